/*
 * Keeps the signs of the working in two fixed tables, UTF-8 and ASCII, and builds superscripts,
 * subscripts and column counts on UTF-8 bytes.
 */
#include "simboli.h"

#include <algorithm>

const Simboli &simboli(bool unicode) {
    // The values follow the order of the fields in Simboli. Both tables are static, so the
    // references returned here and by segnomeno stay valid after the call.
    static const Simboli utf8{"\u2212", "\u00B7", "\u00B2", "\u0394", "\u221A\u0394", "\u00B1",
                              "\u2248", "\u25CF", "\u25CB", "\u2550", "\u2500",       "\u00D7"};
    static const Simboli ascii{"-", "*", "^2", "Delta", "sqrt(Delta)", "+-",
                               "~", "*", "o",  "=",     "-",           "#"};
    return unicode ? utf8 : ascii;
}

const std::string &segnomeno() {
    return simboli(true).meno;
}

std::string apice(long long n) {
    static const char *const cifre[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string testo = n < 0 ? "\u207B" : "";
    // The digits of |n| from the sign's own text: -n overflows for the
    // least long long.
    const std::string numero = std::to_string(n);
    for (const char c : numero) {
        if (c != '-') {
            testo += cifre[c - '0'];
        }
    }
    return testo;
}

std::string pedice(std::size_t n) {
    std::string testo;
    for (const char cifra : std::to_string(n)) {
        // U+2080 + the digit: E2 82 80…89.
        testo += "\xE2\x82";
        testo += static_cast<char>(0x80 + (cifra - '0'));
    }
    return testo;
}

int colonnedi(const std::string &testo) {
    return static_cast<int>(std::count_if(testo.begin(), testo.end(), [](char byte) {
        // A byte of the form 10xxxxxx continues a character and is not counted: x₁ is four bytes
        // but two columns.
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}
