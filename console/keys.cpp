/*
 * Translates the parts of a terminal's escape sequences into key codes, checks UTF-8 input byte by
 * byte and maps code points to code page 850. The functions keep no state between calls: the
 * caller splits the sequence and passes its number and final byte. Whatever has no match gives
 * UNKNOWN, or 0 and false in the UTF-8 checks.
 */
#include "keys.h"

namespace keys {

namespace {

int arrowkey(int final) {
    switch (final) {
    case 'A':
        return UP;
    case 'B':
        return DOWN;
    case 'C':
        return RIGHT;
    case 'D':
        return LEFT;
    case 'H':
        return HOME;
    case 'F':
        return END;
    default:
        return UNKNOWN;
    }
}

int functionkey(int number) { // 1 to 12
    if (number >= 1 && number <= 10) {
        // Relies on F1 to F10 being consecutive codes; F11 and F12 are outside that run, so they
        // are returned by name.
        return F1 + number - 1;
    }
    return number == 11 ? F11 : number == 12 ? F12 : UNKNOWN;
}

} // namespace

int csikey(int first, int final) {
    if (first < 0) {
        return UNKNOWN;
    }
    if (final == '~') {
        switch (first) {
        case 1:
        case 7:
            return HOME;
        case 2:
            return INSERT;
        case 3:
            return DELETE_KEY;
        case 4:
        case 8:
            return END;
        case 5:
            return PAGEUP;
        case 6:
            return PAGEDOWN;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            // The numbers skip 16 and 22, so the offset grows by one after each gap: 15 - 10 gives
            // F5, 17 - 11 gives F6, 23 - 12 gives F11.
            return functionkey(first - 10);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return functionkey(first - 11);
        case 23:
        case 24:
            return functionkey(first - 12);
        default:
            return UNKNOWN;
        }
    }
    // With a letter as final byte, only 0 or 1 is accepted as the first number.
    if (first > 1) {
        return UNKNOWN;
    }
    if (final == 'Z') {
        return BACKTAB;
    }
    if (final >= 'P' && final <= 'S') { // F1 to F4 with a modifier: ESC [ 1 ; 2 P
        return functionkey(final - 'P' + 1);
    }
    return arrowkey(final);
}

int ss3key(int final) {
    if (final >= 'P' && final <= 'S') {
        return functionkey(final - 'P' + 1);
    }
    return arrowkey(final);
}

// The whole length of a sequence, lead byte included. 0 covers ASCII, continuation bytes, and
// leads that no valid sequence has: C0 and C1 could only start overlong forms, F5 and above would
// pass U+10FFFF.
int utf8length(int lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool utf8continues(int lead, int position, int byte) {
    int low = 0x80;
    int high = 0xBF;
    // Only the byte right after the lead has a narrower range. E0 and F0 raise the lower bound
    // against overlong forms, ED lowers the upper one to keep out surrogates, and F4 stops at
    // U+10FFFF. So E0 9F is refused: it would spell a character below U+0800, which fits in two
    // bytes.
    if (position == 1) {
        switch (lead) {
        case 0xE0:
            low = 0xA0;
            break;
        case 0xED:
            high = 0x9F;
            break;
        case 0xF0:
            low = 0x90;
            break;
        case 0xF4:
            high = 0x8F;
            break;
        default:
            break;
        }
    }
    return byte >= low && byte <= high;
}

int cp850byte(unsigned codepoint) {
    // The characters of code page 850's bytes 0x80 to 0xFF.
    static const unsigned short upper[128] = {
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, // 80
        0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 88
        0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, // 90
        0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, // 98
        0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, // A0
        0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // A8
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, // B0
        0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, // B8
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, // C0
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, // C8
        0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, // D0
        0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, // D8
        0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, // E0
        0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, // E8
        0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, // F0
        0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0, // F8
    };
    // The index is the byte's distance from 0x80: U+00E9 is at index 2, so it gives 0x82. ASCII is
    // not in the table and gives UNKNOWN, so the caller must handle it apart.
    for (int i = 0; i < 128; ++i) {
        if (upper[i] == codepoint) {
            return 0x80 + i;
        }
    }
    return UNKNOWN;
}

int linuxkey(int final) {
    // Here the letters count function keys, so 'A' is F1, while arrowkey reads the same letter as
    // UP; the caller must tell the two forms apart.
    if (final >= 'A' && final <= 'E') {
        return functionkey(final - 'A' + 1);
    }
    return UNKNOWN;
}

} // namespace keys
