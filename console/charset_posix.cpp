// The character set and width of a POSIX terminal, for the working.
#include "console.h"

#include <cctype>
#include <clocale>
#include <iostream>
#include <string>

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The character set of the locale the environment names (LC_ALL, LC_CTYPE,
// LANG). The program's own LC_CTYPE is put back as it was: only the line
// editor sets it, and numbers are formatted in the classic locale anyway.
bool utf8locale() {
    const char *attuale = std::setlocale(LC_CTYPE, nullptr);
    const std::string prima = attuale != nullptr ? attuale : "C";
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        std::string codifica = nl_langinfo(CODESET);
        std::string semplice;
        for (const char carattere : codifica) {
            if (carattere != '-' && carattere != '_') {
                semplice += static_cast<char>(std::tolower(static_cast<unsigned char>(carattere)));
            }
        }
        utf8 = semplice == "utf8";
    }
    (void)std::setlocale(LC_CTYPE, prima.c_str());
    return utf8;
}

} // namespace

bool consoleunicode() {
    static const bool unicode = utf8locale();
    return unicode;
}

int consolewidth() {
    constexpr int NARROWEST = 40;
    constexpr int UNKNOWN = 80;
    if (isatty(STDOUT_FILENO) != 1) {
        return UNKNOWN;
    }
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        return UNKNOWN;
    }
    return size.ws_col < NARROWEST ? NARROWEST : size.ws_col;
}

void consolewritetext(const std::string &utf8) {
    std::cout << utf8;
}
