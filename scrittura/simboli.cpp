#include "simboli.h"

#include <algorithm>

const Simboli &simboli(bool unicode) {
    static const Simboli utf8{"\u2212", "\u00B7", "\u00B2", "\u0394", "\u221A\u0394", "\u00B1",
                              "\u2248", "\u25CF", "\u25CB", "\u2550", "\u2500",       "\u00D7"};
    static const Simboli ascii{"-", "*", "^2", "Delta", "sqrt(Delta)", "+-",
                               "~", "*", "o",  "=",     "-",           "#"};
    return unicode ? utf8 : ascii;
}

int colonnedi(const std::string &testo) {
    return static_cast<int>(std::count_if(testo.begin(), testo.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}
