// The solver's steps written with long double, as the program once computed
// them, for the tests that compare them with the integer steps. A judge only
// where long double is the x87 extended format (x86) and the x87 rounds to
// 64 bits, as it starts on Linux: see x87_extended().
#pragma once

#include "bits.h"
#include "esteso.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace x87 {

using esteso = long double;

inline float delta_x87(float a, float b, float c) {
    const auto b2 = static_cast<float>(std::pow(static_cast<double>(b), 2));
    return static_cast<float>(b2 - static_cast<esteso>(a) * 4 * c);
}

inline float root_x87(float a, float b, double radicedelta) {
    const esteso duea = static_cast<esteso>(a) + a;
    return static_cast<float>((-static_cast<esteso>(b) + radicedelta) / duea);
}

inline float repeated_x87(float a, float b) {
    return static_cast<float>(b / (static_cast<esteso>(a) * -2));
}

// Whether long double arithmetic here really rounds to 64 bits (a C library
// may start the x87 with 53-bit precision).
inline bool x87_extended() {
    volatile esteso one = 1;
    volatile esteso tiny = 0x1p-63L;
    return one + tiny != one;
}

// Compares one triple along the path calcola takes, and the repeated root
// for any triple; returns what differs, or an empty text.
// A signalling not-a-number, which the program itself never meets.
inline bool signalling(float x) {
    return std::isnan(x) && (bits(x) & 0x400000U) == 0;
}

inline std::string compare(float a, float b, float c) {
    std::string out;
    char line[160];
    // Not-a-numbers are compared with their signs and payloads, save where
    // an input is signalling: then only whether the result is one, since
    // when the x87 code a compiler makes quiets the input, and so which
    // operand's sign and payload win, differs from compiler to compiler.
    const bool quiet = !signalling(a) && !signalling(b) && !signalling(c);
    const auto check = [&](const char *what, float mine, float x87) {
        const bool same =
            bits(mine) == bits(x87) || (!quiet && std::isnan(mine) && std::isnan(x87));
        if (!same) {
            (void)std::snprintf(line, sizeof line,
                                "%s: a %08X b %08X c %08X gives %08X, long double %08X\n", what,
                                static_cast<unsigned>(bits(a)), static_cast<unsigned>(bits(b)),
                                static_cast<unsigned>(bits(c)), static_cast<unsigned>(bits(mine)),
                                static_cast<unsigned>(bits(x87)));
            out += line;
        }
    };
    const float delta = delta_x87(a, b, c);
    check("delta", discriminante(a, b, c), delta);
    if (delta > 0) {
        const double r = std::sqrt(static_cast<double>(delta));
        check("x1", radice(a, b, r), root_x87(a, b, r));
        check("x2", radice(a, b, -r), root_x87(a, b, -r));
    }
    check("x", radicedoppia(a, b), repeated_x87(a, b));
    return out;
}

} // namespace x87
