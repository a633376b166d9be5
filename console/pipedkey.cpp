/*
 * Takes keys straight from std::cin's buffer, leaving its state flags untouched.
 */
#include "pipedkey.h"

#include "console.h"

#include <iostream>
#include <string>

int pipedkey() {
    const int byte = std::cin.rdbuf()->sbumpc();
    // Byte 0xFF arrives as 255, distinct from eof.
    return byte == std::char_traits<char>::eof() ? KEY_NONE : byte;
}
