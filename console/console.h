// The console services the program uses: the output handle, the text
// colour, clearing the screen, reading one key and the final pause.
//
// Everything that knows about terminals, escape sequences or the Windows
// console lives behind this header; the rest of the program writes its texts
// to std::cout and calls these functions.
#pragma once

#include <streambuf>
#include <string>
#include <vector>

// Stands in for the console's output handle: the file descriptor of the
// console (or terminal) standard output writes to, or -1 when standard output
// is not one (then colour changes write nothing).
using ConsoleHandle = int;

// A text colour, as the console numbers it: the sum of the bits below. The
// background bits are never set, so the background stays black (on a
// terminal, its own).
using ConsoleColour = unsigned short;
constexpr ConsoleColour CONSOLE_BLUE = 0x1;
constexpr ConsoleColour CONSOLE_GREEN = 0x2;
constexpr ConsoleColour CONSOLE_RED = 0x4;
constexpr ConsoleColour CONSOLE_INTENSITY = 0x8;

// The colours the program uses, with the console's numbers 3, 4, 6, 7 and 9.
// Header: title and attribution lines; the line saying what it does; model.
constexpr ConsoleColour COLOUR_DARK_CYAN = CONSOLE_GREEN | CONSOLE_BLUE;
constexpr ConsoleColour COLOUR_DARK_RED = CONSOLE_RED;
constexpr ConsoleColour COLOUR_DARK_YELLOW = CONSOLE_RED | CONSOLE_GREEN;
// Prompts, the relation menu, the inequality, the solution and the question.
constexpr ConsoleColour COLOUR_LIGHT_GREY = CONSOLE_RED | CONSOLE_GREEN | CONSOLE_BLUE;
// The end screen; the console keeps it after the program has ended.
constexpr ConsoleColour COLOUR_BRIGHT_BLUE = CONSOLE_INTENSITY | CONSOLE_BLUE;

// The handle of the console standard output writes to; fetched again at the
// start of every calculation.
extern ConsoleHandle hConsole;

// What consolekey() gives when no key can come any more: standard input has
// ended or the terminal has gone away.
constexpr int KEY_NONE = -1;

// Once, before anything is written: notes whether standard input and output
// are a console, and installs what puts the terminal back however the program
// ends.
void consolestart();

// The handle to keep in hConsole.
ConsoleHandle consoleoutput();

// Everything written to std::cout after this call takes the colour.
void consolecolour(ConsoleHandle handle, ConsoleColour colour);

// Empties the window and puts the cursor top left.
void consoleclear();

// Waits for one key, without echo and without Enter, and returns its code
// (0 to 255). A key with no character comes as two codes, 0 or 0xE0 and then
// the key's scan code, one per call. Returns KEY_NONE when no key can come.
int consolekey();

// Shows everything written so far, then waits; only where someone can see
// it, when standard output is a console.
void consolepause(unsigned milliseconds);

// After the end screen and its pause: on a terminal or the console, the
// colours it had before the program (the cursor on a new line, so that what
// comes next starts on a line of its own); nothing through a pipe.
void consoleend();

// True when keys are typed at a keyboard (standard input is a terminal or
// the console); false when they are the bytes of a pipe or a file.
bool consolekeyboard();

// Shows everything written so far. When that fails (a full disk, a closed
// output, a reader gone), the program puts the console back, says why on
// standard error and ends with status 1: nothing after a lost answer could
// reach the user.
void consoleflush();

// Shows everything written so far, then gives the stream to read the next
// typed line from, up to its line end. `riga` is the prompt's line as
// written, which an editor of the line needs to redraw it. Where the console
// edits lines itself (GNU Readline on a terminal) the stream holds the
// finished line; at the end of input it is empty, and stays so.
std::streambuf &consoleinput(const char *riga);

// Writes the empty-set sign to std::cout, in its place among the text.
void consolewriteemptyset();

// The bytes that stand for the empty-set sign when standard output is not a
// console: what a pipe or a file gets.
const char *consoleemptyset();

// True when the signs of the working (such as the square root, the
// discriminant's delta and the filled dot) can be shown: the character set of
// the user's locale is UTF-8, or standard output is the Windows console,
// which takes wide characters. Otherwise the working is plain ASCII.
bool consoleunicode();

// The width of the window in columns, never below CONSOLE_NARROWEST. When
// standard output is not a console: the COLUMNS variable's, if set, up to
// CONSOLE_WIDEST, else CONSOLE_UNKNOWN_WIDTH.
constexpr int CONSOLE_NARROWEST = 40;
constexpr int CONSOLE_WIDEST = 1000;
constexpr int CONSOLE_UNKNOWN_WIDTH = 80;
int consolewidth();

// Writes UTF-8 text to std::cout, in its place among the text; on the
// Windows console as wide characters, which show whatever the code page.
void consolewritetext(const std::string &utf8);

// The program's arguments, argv[0] first, in UTF-8 whatever the platform's
// own encoding of the command line.
std::vector<std::string> consolearguments(int argc, char *argv[]);
