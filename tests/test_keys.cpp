/*
 * Runs scripted lists of input bytes through decodekey and compares the codes that come back with
 * those each table entry expects. decodeall turns a script into a queue with two callbacks, one
 * that takes the next byte and one that puts a byte back, and calls decodekey until it returns a
 * negative value. A pause marker in the script stands for a wait that ran out, so sequences cut
 * off in time are tested without any real delay. GoogleTest runs each entry of the table as a test
 * of its own.
 */
#include "console.h"
#include "keys.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_keys {

namespace {

constexpr int PAUSE = KEYBYTE_TIMEOUT; // in a script: nothing arrives for a while

// Decodes key after key from `script` until input ends; gives every code in
// the order the console would hand them out.
std::vector<int> decodeall(const std::vector<int> &script) {
    std::deque<int> bytes(script.begin(), script.end());
    // A negative wait_ms means wait without limit, so leading pauses are skipped. With a limit,
    // the pause itself is taken from the queue and returned as the timeout value.
    auto next = [&bytes](int wait_ms) {
        while (!bytes.empty() && bytes.front() == PAUSE && wait_ms < 0) {
            bytes.pop_front(); // waiting for ever outlasts any pause
        }
        if (bytes.empty()) {
            return -1;
        }
        const int byte = bytes.front();
        bytes.pop_front();
        return byte;
    };
    // The byte goes back to the front, so the next read returns it before the rest of the script:
    // in ESC 'x' the 'x' can still become a key of its own.
    auto unread = [&bytes](int byte) { bytes.push_front(byte); };
    std::vector<int> codes;
    for (;;) {
        // Reset for each key, so that the second code of the key before is not added again.
        int second = -1;
        const int first = decodekey(next, unread, second);
        if (first < 0) {
            return codes;
        }
        codes.push_back(first);
        if (second >= 0) {
            codes.push_back(second);
        }
    }
}

std::vector<int> bytesof(const std::string &text) {
    std::vector<int> out;
    for (const char c : text) {
        // Without the cast a platform with signed char would turn 0xE2 into -30, and a negative
        // value reads as the end of input instead of a byte.
        out.push_back(static_cast<unsigned char>(c));
    }
    return out;
}

struct KeyCase {
    const char *name;
    std::vector<int> script;
    std::vector<int> codes;
};

class KeyDecoding : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyDecoding, GivesTheConsoleCodes) {
    EXPECT_EQ(decodeall(GetParam().script), GetParam().codes);
}

// Joins texts and pauses into one script. The left list is taken by value, so the caller's list
// stays as it was.
std::vector<int> operator+(std::vector<int> a, const std::vector<int> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Extended keys give two codes: ESC [ A becomes 0xE0, 0x48. A sequence cut short gives nothing, so
// ESC [ 1, a pause and '3' leave only '3'. A UTF-8 character cut short gives its first byte alone:
// 0xE2, 0x82, '2' becomes 0xE2, '2'.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDecoding,
    testing::Values(
        KeyCase{"plain_characters", bytesof("1s\n"), {'1', 's', '\n'}},
        KeyCase{"high_byte", {0xE0, 0x80, 0xFF}, {0xE0, 0x80, 0xFF}},
        KeyCase{"up", bytesof("\x1b[A"), {0xE0, 0x48}},
        KeyCase{"down_application_mode", bytesof("\x1bOB"), {0xE0, 0x50}},
        KeyCase{"right_left", bytesof("\x1b[C\x1b[D"), {0xE0, 0x4D, 0xE0, 0x4B}},
        KeyCase{"home_end",
                bytesof("\x1b[H\x1b[F\x1b[1~\x1b[4~"),
                {0xE0, 0x47, 0xE0, 0x4F, 0xE0, 0x47, 0xE0, 0x4F}},
        KeyCase{"insert_delete_pages",
                bytesof("\x1b[2~\x1b[3~\x1b[5~\x1b[6~"),
                {0xE0, 0x52, 0xE0, 0x53, 0xE0, 0x49, 0xE0, 0x51}},
        KeyCase{"f1_xterm_and_linux_console",
                bytesof("\x1bOP\x1b[[A\x1b[11~"),
                {0, 0x3B, 0, 0x3B, 0, 0x3B}},
        KeyCase{"f5_f10", bytesof("\x1b[15~\x1b[21~"), {0, 0x3F, 0, 0x44}},
        KeyCase{"f11_f12", bytesof("\x1b[23~\x1b[24~"), {0xE0, 0x85, 0xE0, 0x86}},
        KeyCase{"modifiers_ignored",
                bytesof("\x1b[1;5A\x1b[3;2~\x1b[1;2P"),
                {0xE0, 0x48, 0xE0, 0x53, 0, 0x3B}},
        KeyCase{"lone_escape_after_a_pause",
                bytesof("\x1b") + std::vector<int>{PAUSE} + bytesof("1"),
                {27, '1'}},
        KeyCase{"escape_at_end_of_input", bytesof("\x1b"), {27}},
        KeyCase{"escape_then_a_letter", bytesof("\x1bx"), {27, 'x'}},
        KeyCase{"escape_then_a_sequence", bytesof("\x1b\x1b[A"), {27, 0xE0, 0x48}},
        KeyCase{"unknown_sequences_dropped", bytesof("\x1b[99~\x1b[<0;3;4M\x1b[?1u2"), {'2'}},
        KeyCase{"cut_short_by_a_pause",
                bytesof("\x1b[1") + std::vector<int>{PAUSE} + bytesof("3"),
                {'3'}},
        KeyCase{"cut_short_by_a_character", bytesof("\x1b[1\n"), {'\n'}},
        KeyCase{"long_parameters", bytesof("\x1b[" + std::string(300, '9') + "~4"), {'4'}},
        // Characters of an Italian keyboard: one key each, with the code the
        // Italian console gives them; the euro sign is not in its code page.
        KeyCase{"accented_letters",
                bytesof("\u00e8\u00e0\u00f2\u00f9\u00ec\u00c8\u00e9"),
                {0x8A, 0x85, 0x95, 0x97, 0x8D, 0xD4, 0x82}},
        KeyCase{"euro_sign_and_a_four_byte_character",
                bytesof("\u20ac1\U0001F600s"),
                {0xE2, '1', 0xF0, 's'}},
        KeyCase{"character_cut_short_by_a_pause",
                std::vector<int>{0xC3} + std::vector<int>{PAUSE} + std::vector<int>{0xA8},
                {0xC3, 0xA8}},
        KeyCase{"character_cut_short_by_a_byte",
                {0xE2, 0x82, '2', 0xC3, 0x1B, '[', 'A'},
                {0xE2, '2', 0xC3, 0xE0, 0x48}},
        KeyCase{"character_cut_short_by_the_end_of_input", {0xE2, 0x82}, {0xE2}},
        KeyCase{"bytes_that_start_no_character",
                {0xC0, 0xAF, 0xC1, 0xF5, 0xFF, 0xBF, 0xE0, 0x9F, 0x80},
                {0xC0, 0xAF, 0xC1, 0xF5, 0xFF, 0xBF, 0xE0, 0x9F, 0x80}},
        KeyCase{"surrogate_and_beyond_unicode",
                {0xED, 0xA0, 0x80, 0xF4, 0x90, 0x80, 0x80},
                {0xED, 0xA0, 0x80, 0xF4, 0x90, 0x80, 0x80}}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace test_keys
