// The character set of a POSIX terminal, for the working.
#include "console.h"

#include <cstring>
#include <iostream>
#include <string>

#include <langinfo.h>

// The locale's own answer, once consolestart has set LC_CTYPE from the
// environment: a UTF-8 locale that is named but not installed leaves the C
// locale, whose characters are ASCII, and the line editor sees the same.
bool consoleunicode() {
    static const bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    return unicode;
}

void consolewritetext(const std::string &utf8) {
    std::cout << utf8;
}
