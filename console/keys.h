// Turning the bytes a terminal sends for one key press into the codes the
// Windows console gives for the same key.
//
// A key with a character sends that character. The other keys send an escape
// sequence; the console gives them as two codes, a prefix (0xE0, or 0 for F1
// to F10) and the key's scan code. The decoder reads a whole sequence, so no
// byte of it is ever left for a later read, and maps the keys it knows:
//
//   ESC [ A  ESC O A      Up      E0 48     ESC [ 2 ~             Insert  E0 52
//   ESC [ B  ESC O B      Down    E0 50     ESC [ 3 ~             Delete  E0 53
//   ESC [ C  ESC O C      Right   E0 4D     ESC [ 5 ~             PgUp    E0 49
//   ESC [ D  ESC O D      Left    E0 4B     ESC [ 6 ~             PgDn    E0 51
//   ESC [ H  ESC O H      Home    E0 47     ESC [ 1 ~  ESC [ 7 ~  Home    E0 47
//   ESC [ F  ESC O F      End     E0 4F     ESC [ 4 ~  ESC [ 8 ~  End     E0 4F
//   ESC O P..S  ESC [ 11..14 ~  ESC [ [ A..E          F1..F5   00 3B..3F
//   ESC [ 15 ~  17 ~  18 ~  19 ~  20 ~  21 ~          F5..F10  00 3F..44
//   ESC [ 23 ~  ESC [ 24 ~                            F11 F12  E0 85, E0 86
//   ESC [ Z                                           Shift+Tab 00 0F
//
// Modifier parameters (ESC [ 1 ; 5 A for Ctrl+Up) are ignored: the key is
// given as if pressed alone. A sequence the decoder does not know, or one
// cut short, is dropped whole and the decoder waits for the next key; a byte
// that cuts a sequence short is read again as a key of its own. An
// Escape with nothing after it within the short wait is the Escape key (27);
// an Escape followed at once by something that starts no sequence is Escape
// and then that character.
//
// A character typed on a UTF-8 terminal (è, à, €) is one key, as on the
// console: the code the Italian console (code page 850) gives it, or, for a
// character that code page lacks, the first byte of its encoding; either way
// a code from 0x80 up. Its remaining bytes must come within the same short
// wait as the rest of an escape sequence; a character cut short by a pause or
// by a byte that cannot go on with it is one key all the same (its first
// byte), and such a byte is read again as a key of its own. A byte that
// starts no character (0x80 to 0xC1, 0xF5 to 0xFF) is a key by itself.
#pragma once

// Returned by the byte source when nothing arrived within the wait.
constexpr int KEYBYTE_TIMEOUT = -2;

// How long to wait for the rest of a sequence after an Escape. Terminals send
// a sequence in one write, so its bytes arrive together; a person cannot type
// a second key this fast.
constexpr int KEY_SEQUENCE_WAIT_MS = 50;

namespace keys {

constexpr int ESC = 0x1B;
constexpr int PREFIX_GREY = 0xE0;
constexpr int PREFIX_FUNCTION = 0x00;

// Scan codes of the keys the decoder knows, prefix in the high byte.
constexpr int pair(int prefix, int scan) {
    return prefix << 8 | scan;
}
constexpr int UP = pair(PREFIX_GREY, 0x48);
constexpr int DOWN = pair(PREFIX_GREY, 0x50);
constexpr int RIGHT = pair(PREFIX_GREY, 0x4D);
constexpr int LEFT = pair(PREFIX_GREY, 0x4B);
constexpr int HOME = pair(PREFIX_GREY, 0x47);
constexpr int END = pair(PREFIX_GREY, 0x4F);
constexpr int INSERT = pair(PREFIX_GREY, 0x52);
// Not DELETE: <windows.h> defines that name as a macro.
constexpr int DELETE_KEY = pair(PREFIX_GREY, 0x53);
constexpr int PAGEUP = pair(PREFIX_GREY, 0x49);
constexpr int PAGEDOWN = pair(PREFIX_GREY, 0x51);
constexpr int F1 = pair(PREFIX_FUNCTION, 0x3B); // F2..F10 follow on
constexpr int F11 = pair(PREFIX_GREY, 0x85);
constexpr int F12 = pair(PREFIX_GREY, 0x86);
constexpr int BACKTAB = pair(PREFIX_FUNCTION, 0x0F);
constexpr int UNKNOWN = -1;

// The key of the sequence ESC [ <params> <final>; `first` is the number
// before any ';' (0 when there is none).
int csikey(int first, int final);
// The key of ESC O <final>.
int ss3key(int final);
// The key of ESC [ [ <final> (the Linux console's F1 to F5).
int linuxkey(int final);
// Each gives UNKNOWN for a final byte that is none of theirs, a timeout or
// the end of input included.

// How many bytes the UTF-8 character that `lead` starts has (2 to 4), or 0
// when `lead` starts none.
int utf8length(int lead);
// Whether `byte` may stand at `position` (1 to 3) of the character `lead`
// starts: the second byte is narrower after E0, ED, F0 and F4, which rules
// out overlong forms, surrogates and code points beyond U+10FFFF.
bool utf8continues(int lead, int position, int byte);
// The code page 850 byte of `codepoint`, or UNKNOWN when it has none.
int cp850byte(unsigned codepoint);

// The code of the key whose first byte `lead` (0x80 to 0xFF) was; reads the
// rest of its character with `next` and hands back a byte that cuts it short.
template <typename Next, typename Unread> int characterkey(int lead, Next &next, Unread &unread) {
    const int length = utf8length(lead);
    unsigned codepoint = static_cast<unsigned>(lead) & (0x7FU >> length);
    for (int position = 1; position < length; ++position) {
        const int byte = next(KEY_SEQUENCE_WAIT_MS);
        if (!utf8continues(lead, position, byte)) {
            if (byte >= 0) {
                unread(byte);
            }
            return lead;
        }
        codepoint = codepoint << 6 | (static_cast<unsigned>(byte) & 0x3FU);
    }
    const int code = length == 0 ? UNKNOWN : cp850byte(codepoint);
    return code == UNKNOWN ? lead : code;
}

} // namespace keys

// Reads one key press and returns its first code (0 to 255), or -1 when
// input has ended. When the key has a second code it is stored in `second`;
// otherwise `second` is set to -1.
//
// `next(wait_ms)` gives the next byte (0 to 255), KEYBYTE_TIMEOUT when none
// came within wait_ms milliseconds (a negative wait_ms waits for ever), or -1
// when input has ended. `unread(byte)` hands a byte back, so that the next
// call to `next` gives it again.
template <typename Next, typename Unread> int decodekey(Next &&next, Unread &&unread, int &second) {
    second = -1;
    for (;;) {
        const int c = next(-1);
        if (c == KEYBYTE_TIMEOUT) {
            continue;
        }
        if (c < 0) {
            return -1;
        }
        if (c >= 0x80) {
            return keys::characterkey(c, next, unread);
        }
        if (c != keys::ESC) {
            return c;
        }
        const int intro = next(KEY_SEQUENCE_WAIT_MS);
        if (intro < 0) {
            return keys::ESC; // the Escape key on its own
        }
        int key = keys::UNKNOWN;
        if (intro == 'O') {
            key = keys::ss3key(next(KEY_SEQUENCE_WAIT_MS));
        } else if (intro == '[') {
            int c2 = next(KEY_SEQUENCE_WAIT_MS);
            if (c2 == '[') {
                key = keys::linuxkey(next(KEY_SEQUENCE_WAIT_MS));
            } else {
                // Parameter bytes, then intermediate bytes, then one final
                // byte; anything else cuts the sequence short.
                int first = 0;
                bool infirst = true;
                while (c2 >= 0x20 && c2 <= 0x3F) {
                    if (infirst && c2 >= '0' && c2 <= '9') {
                        first = first < 1000 ? first * 10 + (c2 - '0') : first;
                    } else if (infirst && c2 != ';' && c2 >= 0x30) {
                        first = -1; // a private marker such as '<' or '?'
                        infirst = false;
                    } else {
                        infirst = false;
                    }
                    c2 = next(KEY_SEQUENCE_WAIT_MS);
                }
                if (c2 >= 0x40 && c2 <= 0x7E) {
                    key = keys::csikey(first, c2);
                } else if (c2 >= 0) {
                    unread(c2); // not part of the sequence: a key of its own
                }
            }
        } else {
            // Escape, then a key typed right after it: give Escape now and
            // decode the rest on the next read.
            unread(intro);
            return keys::ESC;
        }
        if (key != keys::UNKNOWN) {
            second = key & 0xFF;
            return key >> 8;
        }
        // An unknown or broken sequence is not a key: wait for the next one.
    }
}
