// The console services the program uses: the output handle, the text
// colour, clearing the screen, reading one key and the final pause.
//
// Everything that knows about terminals, escape sequences or the Windows
// console lives behind this header; the rest of the program writes its texts
// to std::cout and calls these functions.
#pragma once

#ifdef _WIN32
#include <windows.h>
using ConsoleHandle = HANDLE;
#else
// Stands in for the console's output handle: the file descriptor of the
// terminal standard output writes to, or -1 when standard output is not a
// terminal (then colour changes write nothing).
using ConsoleHandle = int;

// Console character attribute bits. The background bits are never set, so
// the background stays the terminal's own.
constexpr unsigned short FOREGROUND_BLUE = 0x1;
constexpr unsigned short FOREGROUND_GREEN = 0x2;
constexpr unsigned short FOREGROUND_RED = 0x4;
constexpr unsigned short FOREGROUND_INTENSITY = 0x8;
#endif

// The handle of the console standard output writes to; fetched again at the
// start of every calculation.
extern ConsoleHandle hConsole;

// What consolekey() gives when no key can come any more: standard input has
// ended or the terminal has gone away.
constexpr int KEY_NONE = -1;

// Once, before anything is written: notes whether standard input and output
// are a console, and installs what puts the terminal back however the
// program ends.
void consolestart();

// The handle to keep in hConsole.
ConsoleHandle consoleoutput();

// Everything written to std::cout after this call takes the attribute.
void consolecolour(ConsoleHandle handle, unsigned short attribute);

// Empties the window and puts the cursor top left.
void consoleclear();

// Waits for one key, without echo and without Enter, and returns its code
// (0 to 255). A key with no character comes as two codes, 0 or 0xE0 and then
// the key's scan code, one per call. Returns KEY_NONE when no key can come.
int consolekey();

// Shows everything written so far, then waits.
void consolepause(unsigned milliseconds);

// The bytes that show the empty-set sign on this console.
const char *consoleemptyset();
