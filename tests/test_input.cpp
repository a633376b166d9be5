/*
 * Feeds scripted text to the console readers and checks what they return, what they print and, for
 * some, how much input they leave. Redirect supplies the input and captures the output, so
 * prompts, refusals and menu text are compared as one exact string. The tables cover the character
 * check, the reading of a coefficient and the choice of a relation; separate tests cover repeated
 * reads, where state carries over from one call to the next.
 */
#include "input.h"
#include "redirect.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_input {

namespace {

// A result of 1 means the text holds a refused character, 0 that it holds none. The check looks at
// characters and not at form, so "--5", "1.2.3" and the empty text all give 0.
struct CheckCase {
    const char *name;
    std::string text;
    int result;
};

class CharacterCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(CharacterCheck, AcceptsOnlyDigitsMinusAndPoint) {
    Redirect io;
    EXPECT_EQ(controllonumeri(GetParam().text.c_str()), GetParam().result);
    // One message however many bad characters the text holds.
    EXPECT_EQ(io.output(), GetParam().result ? BAD : "");
}

// GoogleTest builds the test names from the name field, which must therefore be unique within the
// table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterCheck,
    testing::Values(CheckCase{"empty", "", 0}, CheckCase{"lone_minus", "-", 0},
                    CheckCase{"lone_point", ".", 0}, CheckCase{"every_digit", "0123456789", 0},
                    CheckCase{"doubled_minus", "--5", 0}, CheckCase{"minus_after_digits", "5-3", 0},
                    CheckCase{"two_points", "1.2.3", 0}, CheckCase{"comma", "1,5", 1},
                    CheckCase{"plus", "+5", 1}, CheckCase{"leading_space", " 5", 1},
                    CheckCase{"exponent_letter", "1e5", 1},
                    CheckCase{"several_bad_characters", "abc,;!", 1},
                    CheckCase{"carriage_return", "5\r", 1}, CheckCase{"byte_0x80", "\x80", 1},
                    CheckCase{"utf8_letter", "1\xC3\xA8", 1}),
    [](const testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

// In messages a '|' stands for the prompt being shown again, so every message has to end with one:
// text after the last '|' is never compared.
struct EntryCase {
    const char *name;
    std::string input;
    float value;
    std::string messages; // what is written between the prompts
    std::string unread;   // what the next read would start from
};

class CoefficientEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(CoefficientEntry, ConvertsTheFirstValidLine) {
    const auto &param = GetParam();
    Redirect io(param.input);
    const float value = coefficiente('b');
    // NaN is unequal even to itself, so an expected NaN needs a branch of its own.
    if (std::isnan(param.value)) {
        EXPECT_TRUE(std::isnan(value));
    } else {
        EXPECT_EQ(value, param.value);
        // 0.0F and -0.0F compare equal; the sign bit is what tells the result of "-0" from plain
        // zero.
        EXPECT_EQ(std::signbit(value), std::signbit(param.value));
    }
    // The prompt comes first and again after every message.
    std::string expected = prompt('b');
    std::string messages = param.messages;
    // Turns each '|' into a prompt. For BAD|BAD| the expected output is prompt, BAD, prompt, BAD,
    // prompt.
    for (auto at = messages.find('|'); at != std::string::npos; at = messages.find('|')) {
        expected += messages.substr(0, at) + prompt('b');
        messages.erase(0, at + 1);
    }
    EXPECT_EQ(io.output(), expected);
    // Shows that the line end was consumed too, and nothing after it.
    EXPECT_EQ(io.unread(), param.unread);
}

const float INF = std::numeric_limits<float>::infinity();
// Nearly 10^39, above the largest finite float of about 3.4 * 10^38, hence infinity.
const std::string NINES_39(39, '9');
// 2 + 46 + 1 = 49 characters, the longest line accepted. The final 5 is far below float precision,
// so the value is exactly 1.
const std::string FORTY_NINE = "1." + std::string(46, '0') + "5";
// One character over the limit.
const std::string FIFTY = std::string(50, '7');

INSTANTIATE_TEST_SUITE_P(
    Lines, CoefficientEntry,
    testing::Values(
        EntryCase{"empty_line_is_zero", "\nrest", 0.0F, "", "rest"},
        EntryCase{"lone_minus", "-\n", 0.0F, "", ""}, EntryCase{"lone_point", ".\n", 0.0F, "", ""},
        EntryCase{"minus_zero", "-0\n", -0.0F, "", ""},
        EntryCase{"second_point_ends_the_number", "1.2.3\n", 1.2F, "", ""},
        EntryCase{"minus_after_digits", "5-3\n", 5.0F, "", ""},
        EntryCase{"doubled_minus", "--5\n", 0.0F, "", ""},
        EntryCase{"no_leading_zero", "-.5\n", -0.5F, "", ""},
        EntryCase{"comma_refused", "1,5\n2.5\n", 2.5F, BAD + "|", ""},
        EntryCase{"one_message_per_line", "a b c\n+1\n7\n", 7.0F, BAD + "|" + BAD + "|", ""},
        EntryCase{"too_large_for_single_precision", NINES_39 + "\n", INF, "", ""},
        EntryCase{"rounded_to_single_precision", "0.1\n", 0.1F, "", ""},
        EntryCase{"forty_nine_characters_taken_whole", FORTY_NINE + "\nnext", 1.0F, "", "next"},
        EntryCase{"forty_nine_characters_then_crlf", FORTY_NINE + "\r\nnext", 1.0F, "", "next"},
        EntryCase{"fifty_characters_dropped_whole", FIFTY + "\n3\nnext", 3.0F, TOO_LONG + "|",
                  "next"},
        EntryCase{"long_line_then_end_of_input", FIFTY + "999", 0.0F, TOO_LONG + "|", ""},
        EntryCase{"crlf_line_end", "7\r\n8\n", 7.0F, "", "8\n"},
        EntryCase{"lone_cr_is_a_character", "7\r8\n9\n", 9.0F, BAD + "|", ""},
        EntryCase{"last_line_without_line_end", "42", 42.0F, "", ""},
        EntryCase{"end_of_input_is_an_empty_line", "", 0.0F, "", ""}),
    [](const testing::TestParamInfo<EntryCase> &info) { return std::string(info.param.name); });

// The 5 counts as a line although no line end follows it. Later reads prompt once and return zero,
// with no message and no endless retry.
TEST(CoefficientEntry, OnceInputHasEndedEveryReadIsZeroAtOnce) {
    Redirect io("5");
    EXPECT_EQ(coefficiente('a'), 5.0F);
    EXPECT_EQ(coefficiente('b'), 0.0F);
    EXPECT_EQ(coefficiente('c'), 0.0F);
    EXPECT_EQ(io.output(), prompt('a') + prompt('b') + prompt('c'));
}

// One buffer serves three calls, so an accepted line must fully replace the previous one, and the
// end of input must leave an empty string.
TEST(CoefficientEntry, KeepsTheAcceptedLineAsTyped) {
    // Refused lines, too long or with other characters, leave nothing behind.
    Redirect io("1,5\n" + FIFTY + "\n-2.50\n5-3");
    char testo[RIGA_MAX];
    EXPECT_EQ(coefficiente('a', testo), -2.5F);
    EXPECT_EQ(std::string(testo), "-2.50");
    EXPECT_EQ(coefficiente('b', testo), 5.0F);
    EXPECT_EQ(std::string(testo), "5-3");
    EXPECT_EQ(coefficiente('c', testo), 0.0F);
    EXPECT_EQ(std::string(testo), "");
    EXPECT_EQ(io.output(),
              prompt('a') + BAD + prompt('a') + TOO_LONG + prompt('a') + prompt('b') + prompt('c'));
}

TEST(LineReader, StoresAtMostFortyNineCharacters) {
    char text[RIGA_MAX];
    std::stringbuf in(std::string(49, '1') + "\n" + std::string(50, '2') + "\n3");
    ASSERT_TRUE(leggiriga(in, text));
    EXPECT_EQ(std::string(text), std::string(49, '1'));
    // A line of 50 is reported as false but still consumed to its end; otherwise the next read
    // would not start at "3".
    EXPECT_FALSE(leggiriga(in, text));
    ASSERT_TRUE(leggiriga(in, text));
    EXPECT_EQ(std::string(text), "3");
}

// The field refusals counts key codes, not key presses, since an arrow or function key sends two.
// A verso of 0 means the input ended before a valid choice.
struct KeyCase {
    const char *name;
    std::string keys;
    int verso;
    int refusals;
};

class RelationChoice : public testing::TestWithParam<KeyCase> {};

TEST_P(RelationChoice, AcceptsOneToFourAndRefusesEverythingElse) {
    Redirect io(GetParam().keys);
    EXPECT_EQ(sceltasegno(), GetParam().verso);
    std::string expected = MENU;
    // The menu is written once; a refusal adds its own text without repeating it.
    for (int i = 0; i < GetParam().refusals; ++i) {
        expected += REFUSED;
    }
    EXPECT_EQ(io.output(), expected);
}

// Some literals are split because a hex escape would otherwise swallow the digit 1 after it. The
// key text starting with a zero byte needs its explicit length of 3, or the string would be empty.
// The byte 0xff becomes -1 as a signed char, the usual value of EOF, yet must count as a refusal
// and not as the end of input.
INSTANTIATE_TEST_SUITE_P(
    Keys, RelationChoice,
    testing::Values(KeyCase{"one", "1", 1, 0}, KeyCase{"two", "2", 2, 0},
                    KeyCase{"three", "3", 3, 0}, KeyCase{"four", "4x", 4, 0},
                    KeyCase{"zero_and_five_to_nine", "0567894", 4, 6},
                    KeyCase{"letters_enter_escape",
                            "a\n\r\x1b"
                            "1",
                            1, 4},
                    KeyCase{"arrow_gives_two_codes", "\xe0H2", 2, 2},
                    KeyCase{"function_key_gives_two_codes", std::string("\0;3", 3), 3, 2},
                    KeyCase{"codes_from_0x80_are_negative",
                            "\x80\xb1\xff"
                            "1",
                            1, 3},
                    KeyCase{"end_of_input", "", 0, 0},
                    KeyCase{"end_of_input_after_refusals", "9x", 0, 2}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace test_input
