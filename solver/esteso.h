// The arithmetic of the solution set, carried out step by step on integers,
// so that every processor gives the same bits.
//
// The coefficients, b^2, the discriminant and the roots are single
// precision; in between, values carry a 64-bit significand and an exponent
// that never overflows or underflows, and every result is rounded to
// nearest, ties to even. Rounding first to 64 bits and then to 24 is part
// of the program's answers (0.1, 0.2, 0.1 has two roots because of it), so
// it is done here just so, never in one step.
//
// Infinities, signed zeros and not-a-numbers follow IEEE 754 with x86's
// choices: an invalid operation gives the not-a-number whose sign bit is
// set, and of two not-a-number operands the one with the larger
// significand wins (the positive one when they are equal).
#pragma once

#include <cstdint>

namespace esteso {

struct Esteso {
    enum Tipo : unsigned char { ZERO, FINITO, INFINITO, NONNUMERO };
    Tipo tipo;
    bool negativo;
    // FINITO: the value is significando * 2^esponente, with bit 63 of
    // significando set. NONNUMERO: the significand as x87 holds it, which
    // decides between two not-a-numbers.
    int esponente;
    std::uint64_t significando;
};

// Exact conversions.
Esteso dafloat(float x);
Esteso dadouble(double x);

// Rounded to a 64-bit significand.
Esteso somma(Esteso x, Esteso y);
// x - y: as x + (-y), except that a not-a-number y keeps its sign.
Esteso differenza(Esteso x, Esteso y);
Esteso prodotto(Esteso x, Esteso y);
Esteso quoziente(Esteso x, Esteso y);
// The sign flipped, a not-a-number's too.
Esteso opposto(Esteso x);

// Rounded to single precision, subnormals and overflow to an infinity
// included.
float afloat(Esteso x);

} // namespace esteso

// b^2 rounded to single precision.
float quadrato(float b);

// b^2 - 4ac: b^2 rounded to single precision, 4ac exact, the difference
// rounded to 64 bits and then to single precision.
float discriminante(float a, float b, float c);

// (-b + radicedelta) / (a + a): the sum rounded to 64 bits, the quotient rounded
// to 64 bits and then to single precision. With -radicedelta, the other root.
float radice(float a, float b, double radicedelta);

// The repeated root b / (-2a), rounded to single precision.
float radicedoppia(float a, float b);
