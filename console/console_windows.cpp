// The console services on the Windows console.
//
// Colours and clearing go through the console functions, and only when
// standard output is a console; otherwise nothing is done, so the output is
// plain text. std::cout is buffered and the console functions are not, so
// the stream is flushed before each of them: every character keeps the
// colour set before it was written. It is also flushed before every wait,
// and the C library flushes it at exit; nothing else flushes it.
//
// The screen is cleared by filling the console's screen buffer with blanks
// and putting the cursor top left, not by running "cls": system() starts
// whatever program the COMSPEC variable names.
//
// A key comes from _getch() when standard input is a console; otherwise it
// is simply the next byte of standard input, taken from the same buffer as
// the line reads. Standard output keeps the C library's text mode, so every
// line ends CR LF, as Windows programs write them.
//
// At a clean end the console gets back the attributes it had at start, and
// the cursor goes to a new line: the command line that started the program
// goes on in its own colours, on a line of its own.
#include "console.h"
#include "failure.h"
#include "pipedkey.h"
#include "widthvariable.h"

#include <cerrno>
#include <conio.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <string>
#include <type_traits>

#include <windows.h>

// The program's colours are the console's own attributes, so they are passed
// to it as they stand.
static_assert(CONSOLE_BLUE == FOREGROUND_BLUE && CONSOLE_GREEN == FOREGROUND_GREEN &&
                  CONSOLE_RED == FOREGROUND_RED && CONSOLE_INTENSITY == FOREGROUND_INTENSITY,
              "the program's colour bits are the console's attribute bits");
static_assert(std::is_same<ConsoleColour, WORD>::value, "a colour is a console attribute");

ConsoleHandle hConsole = -1;

namespace {

bool outputisconsole = false;
bool inputisconsole = false;
// The console's attributes when the program started, given back at its end.
WORD startattributes = COLOUR_LIGHT_GREY;

// The size of standard output's buffer: enough for a whole screen, which is
// written in one go at the next wait.
constexpr std::size_t OUTPUT_BUFFER = 8192;

bool isconsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

} // namespace

void consolestart() {
    outputisconsole = isconsole(GetStdHandle(STD_OUTPUT_HANDLE));
    CONSOLE_SCREEN_BUFFER_INFO screen;
    if (outputisconsole && GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &screen)) {
        startattributes = screen.wAttributes;
    }
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    inputisconsole = isconsole(input);
    // With no standard input at all (closed by the parent) there is no mode
    // to set: every read finds the input ended.
    if (!inputisconsole && input != nullptr && input != INVALID_HANDLE_VALUE) {
        // A key is the next byte of standard input as it stands. In the C
        // library's text mode the CR of every CR LF would vanish and a Ctrl-Z
        // would end the input; the line reader takes CR LF either way.
        (void)_setmode(_fileno(stdin), _O_BINARY);
    }
    // Text is flushed before every wait, so it need not be flushed at every
    // write, as the C library does for a console otherwise.
    (void)std::setvbuf(stdout, nullptr, _IOFBF, OUTPUT_BUFFER);
}

ConsoleHandle consoleoutput() {
    return outputisconsole ? _fileno(stdout) : -1;
}

void consolecolour(ConsoleHandle handle, ConsoleColour colour) {
    if (handle < 0) {
        return;
    }
    std::cout.flush();
    // The descriptor is standard output's, whose console handle is this one.
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), colour);
}

void consoleclear() {
    if (!outputisconsole) {
        return;
    }
    std::cout.flush();
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO screen;
    if (GetConsoleScreenBufferInfo(output, &screen) == 0) {
        return;
    }
    const DWORD cells = static_cast<DWORD>(screen.dwSize.X) * static_cast<DWORD>(screen.dwSize.Y);
    const COORD topleft{0, 0};
    DWORD done = 0;
    FillConsoleOutputCharacterA(output, ' ', cells, topleft, &done);
    FillConsoleOutputAttribute(output, screen.wAttributes, cells, topleft, &done);
    SetConsoleCursorPosition(output, topleft);
}

int consolekey() {
    consoleflush();
    if (inputisconsole) {
        // Already one code per call, with 0 or 0xE0 before a key's scan code.
        const int code = _getch();
        return code < 0 ? KEY_NONE : code;
    }
    return pipedkey();
}

void consolepause(unsigned milliseconds) {
    consoleflush();
    if (outputisconsole) { // nobody is looking at a screen otherwise
        Sleep(milliseconds);
    }
}

void consoleend() {
    if (!outputisconsole) {
        return;
    }
    std::cout.flush();
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), startattributes);
    std::cout << '\n'; // the prompt of the command line on a line of its own
    consoleflush();
}

bool consolekeyboard() {
    return inputisconsole;
}

void consoleflush() {
    std::cout.flush();
    if (std::cout.good() && std::ferror(stdout) == 0) {
        return;
    }
    writefailure(errno);
    std::_Exit(1);
}

std::streambuf &consoleinput(const char * /*riga*/) {
    // The console edits the line itself, with its own history.
    consoleflush();
    return *std::cin.rdbuf();
}

void consolewriteemptyset() {
    if (!outputisconsole) {
        std::cout << consoleemptyset();
        return;
    }
    // A byte would show by the console's code page, and 0x9D is the sign only
    // in code page 850; a wide character shows as itself in every one.
    consolewritetext("\xC3\x98"); // U+00D8
}

const char *consoleemptyset() {
    // Code page 850, the Italian console's, shows 0x9D as the sign; stored
    // transcripts of piped runs have this byte.
    return "\x9D";
}

bool consoleunicode() {
    // The console takes wide characters whatever its code page; through a
    // pipe the bytes would be read by a code page nobody knows.
    return outputisconsole;
}

int consolewidth() {
    if (!outputisconsole) {
        return widthfromvariable(CONSOLE_UNKNOWN_WIDTH);
    }
    CONSOLE_SCREEN_BUFFER_INFO screen;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &screen) == 0) {
        return CONSOLE_UNKNOWN_WIDTH;
    }
    const int width = screen.srWindow.Right - screen.srWindow.Left + 1;
    return width < CONSOLE_NARROWEST ? CONSOLE_NARROWEST : width;
}

void consolewritetext(const std::string &utf8) {
    if (!outputisconsole || utf8.empty()) {
        std::cout << utf8;
        return;
    }
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    std::cout.flush();
    DWORD written = 0;
    WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), wide.data(), static_cast<DWORD>(length),
                  &written, nullptr);
}
