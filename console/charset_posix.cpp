// The character set and width of a POSIX terminal, for the working.
#include "console.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The character set of the locale the environment names for characters: the
// first of LC_ALL, LC_CTYPE and LANG that is set, as setlocale(LC_CTYPE, "")
// would choose, read from the name's codeset (the part after the point, up
// to a modifier). The locale itself is not loaded: that would map its tables
// into the program for the sake of one name, and leave LC_CTYPE changed.
bool utf8locale() {
    const char *nome = nullptr;
    for (const char *variabile : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        nome = std::getenv(variabile);
        if (nome != nullptr && *nome != '\0') {
            break;
        }
    }
    if (nome == nullptr || *nome == '\0') {
        return false; // the C locale
    }
    const char *punto = std::strchr(nome, '.');
    if (punto == nullptr) {
        return false;
    }
    std::string codifica;
    for (const char *c = punto + 1; *c != '\0' && *c != '@'; ++c) {
        if (*c != '-' && *c != '_') {
            codifica += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
    }
    return codifica == "utf8";
}

} // namespace

bool consoleunicode() {
    static const bool unicode = utf8locale();
    return unicode;
}

int consolewidth() {
    if (isatty(STDOUT_FILENO) != 1) {
        return CONSOLE_UNKNOWN_WIDTH;
    }
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        return CONSOLE_UNKNOWN_WIDTH;
    }
    return size.ws_col < CONSOLE_NARROWEST ? CONSOLE_NARROWEST : size.ws_col;
}

void consolewritetext(const std::string &utf8) {
    std::cout << utf8;
}
