// The character set of a POSIX terminal, for the working.
#include "console.h"

#include <clocale>
#include <cstring>
#include <iostream>
#include <string>

#include <langinfo.h>

// The locale's own answer: LC_CTYPE set from the environment, once, on the
// first question (the working's, or the line editor's at a terminal; a run
// through a pipe without --spiega never loads a locale). A UTF-8 locale that
// is named but not installed leaves the C locale, whose characters are ASCII,
// and the line editor sees the same.
bool consoleunicode() {
    static const bool unicode = [] {
        (void)std::setlocale(LC_CTYPE, "");
        return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    }();
    return unicode;
}

void consolewritetext(const std::string &utf8) {
    std::cout << utf8;
}
