#include "esteso.h"

#include <cassert>
#include <cmath>
#include <cstring>

namespace esteso {

namespace {

// Exact products of two 64-bit significands and quotients with guard bits
// need 128 bits.
__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t BIT63 = std::uint64_t{1} << 63;
// The significand x87 gives the not-a-number of an invalid operation:
// integer bit and quiet bit, no payload.
constexpr std::uint64_t NAN_DEFAULT = BIT63 | (std::uint64_t{1} << 62);

Esteso zero(bool negativo) {
    return {Esteso::ZERO, negativo, 0, 0};
}

Esteso infinito(bool negativo) {
    return {Esteso::INFINITO, negativo, 0, 0};
}

Esteso nonvalido() {
    return {Esteso::NONNUMERO, true, 0, NAN_DEFAULT};
}

// The operand a not-a-number result passes on.
Esteso sceltanonnumero(const Esteso &x, const Esteso &y) {
    if (x.tipo != Esteso::NONNUMERO) {
        return y;
    }
    if (y.tipo != Esteso::NONNUMERO || x.significando > y.significando) {
        return x;
    }
    if (y.significando > x.significando) {
        return y;
    }
    return x.negativo ? y : x;
}

// Leading zero bits of v, which must not be 0: the builtin is undefined there.
int zeriiniziali(u128 v) {
    assert(v != 0);
    const auto alto = static_cast<std::uint64_t>(v >> 64);
    if (alto != 0) {
        return __builtin_clzll(alto);
    }
    return 64 + __builtin_clzll(static_cast<std::uint64_t>(v));
}

// (v + a little, when resto) * 2^scala, v not 0, rounded to 64 bits.
Esteso arrotonda(bool negativo, u128 v, int scala, bool resto) {
    const int spinta = zeriiniziali(v);
    v <<= spinta;
    scala -= spinta;
    auto significando = static_cast<std::uint64_t>(v >> 64);
    const auto basso = static_cast<std::uint64_t>(v);
    const bool su = basso > BIT63 || (basso == BIT63 && (resto || (significando & 1U) != 0));
    int esponente = scala + 64;
    if (su && significando == ~std::uint64_t{0}) {
        significando = BIT63; // carried out into the next power of two
        ++esponente;
    } else if (su) {
        ++significando;
    }
    return {Esteso::FINITO, negativo, esponente, significando};
}

// An integer significand times a power of two, exactly.
Esteso esatto(bool negativo, std::uint64_t intero, int scala) {
    if (intero == 0) {
        return zero(negativo);
    }
    return arrotonda(negativo, intero, scala, false);
}

// Shifts right by spinta (at least 1) and rounds to nearest, ties to even.
std::uint64_t spostaarrotonda(std::uint64_t m, int spinta) {
    if (spinta > 64) {
        return 0; // below half the last place
    }
    const u128 intero = (static_cast<u128>(m) << 64) >> spinta;
    auto q = static_cast<std::uint64_t>(intero >> 64);
    const auto basso = static_cast<std::uint64_t>(intero);
    if (basso > BIT63 || (basso == BIT63 && (q & 1U) != 0)) {
        ++q;
    }
    return q;
}

} // namespace

Esteso dafloat(float x) {
    std::uint32_t bit = 0;
    std::memcpy(&bit, &x, sizeof bit);
    const bool negativo = (bit >> 31) != 0;
    const auto campo = static_cast<int>((bit >> 23) & 0xFFU);
    const std::uint32_t frazione = bit & 0x7FFFFFU;
    if (campo == 0xFF) {
        if (frazione == 0) {
            return infinito(negativo);
        }
        // Widened and quieted, as x87 loads it.
        return {Esteso::NONNUMERO, negativo, 0,
                NAN_DEFAULT | (static_cast<std::uint64_t>(frazione) << 40)};
    }
    if (campo == 0) {
        return esatto(negativo, frazione, -149);
    }
    return esatto(negativo, frazione | 0x800000U, campo - 150);
}

Esteso dadouble(double x) {
    std::uint64_t bit = 0;
    std::memcpy(&bit, &x, sizeof bit);
    const bool negativo = (bit >> 63) != 0;
    const auto campo = static_cast<int>((bit >> 52) & 0x7FFU);
    const std::uint64_t frazione = bit & 0xFFFFFFFFFFFFFULL;
    if (campo == 0x7FF) {
        if (frazione == 0) {
            return infinito(negativo);
        }
        return {Esteso::NONNUMERO, negativo, 0, NAN_DEFAULT | (frazione << 11)};
    }
    if (campo == 0) {
        return esatto(negativo, frazione, -1074);
    }
    return esatto(negativo, frazione | (std::uint64_t{1} << 52), campo - 1075);
}

Esteso opposto(Esteso x) {
    x.negativo = !x.negativo;
    return x;
}

Esteso somma(Esteso x, Esteso y) {
    if (x.tipo == Esteso::NONNUMERO || y.tipo == Esteso::NONNUMERO) {
        return sceltanonnumero(x, y);
    }
    if (x.tipo == Esteso::INFINITO || y.tipo == Esteso::INFINITO) {
        if (x.tipo == Esteso::INFINITO && y.tipo == Esteso::INFINITO && x.negativo != y.negativo) {
            return nonvalido(); // inf - inf
        }
        return x.tipo == Esteso::INFINITO ? x : y;
    }
    if (y.tipo == Esteso::ZERO) {
        // -0 + -0 is -0; +0 + -0 is +0 when rounding to nearest.
        return x.tipo == Esteso::ZERO ? zero(x.negativo && y.negativo) : x;
    }
    if (x.tipo == Esteso::ZERO) {
        return y;
    }
    if (y.esponente > x.esponente ||
        (y.esponente == x.esponente && y.significando > x.significando)) {
        const Esteso t = x;
        x = y;
        y = t;
    }
    // Both significands shifted to bit 126, leaving a bit for the carry of
    // a sum; what falls off the smaller one is kept as a sticky last bit,
    // well below where the result is rounded.
    const int distanza = x.esponente - y.esponente;
    const u128 grande = static_cast<u128>(x.significando) << 63;
    u128 piccolo = static_cast<u128>(y.significando) << 63;
    bool perso = false;
    if (distanza >= 127) {
        perso = true;
        piccolo = 0;
    } else if (distanza > 0) {
        perso = (piccolo & ((static_cast<u128>(1) << distanza) - 1)) != 0;
        piccolo >>= distanza;
    }
    if (perso) {
        piccolo |= 1U;
    }
    const u128 v = x.negativo == y.negativo ? grande + piccolo : grande - piccolo;
    if (v == 0) {
        return zero(false); // x + (-x) is +0 when rounding to nearest
    }
    return arrotonda(x.negativo, v, x.esponente - 63, false);
}

Esteso differenza(Esteso x, Esteso y) {
    if (x.tipo == Esteso::NONNUMERO || y.tipo == Esteso::NONNUMERO) {
        return sceltanonnumero(x, y);
    }
    return somma(x, opposto(y));
}

Esteso prodotto(Esteso x, Esteso y) {
    if (x.tipo == Esteso::NONNUMERO || y.tipo == Esteso::NONNUMERO) {
        return sceltanonnumero(x, y);
    }
    const bool negativo = x.negativo != y.negativo;
    if (x.tipo == Esteso::INFINITO || y.tipo == Esteso::INFINITO) {
        if (x.tipo == Esteso::ZERO || y.tipo == Esteso::ZERO) {
            return nonvalido(); // 0 * inf
        }
        return infinito(negativo);
    }
    if (x.tipo == Esteso::ZERO || y.tipo == Esteso::ZERO) {
        return zero(negativo);
    }
    return arrotonda(negativo, static_cast<u128>(x.significando) * y.significando,
                     x.esponente + y.esponente, false);
}

Esteso quoziente(Esteso x, Esteso y) {
    if (x.tipo == Esteso::NONNUMERO || y.tipo == Esteso::NONNUMERO) {
        return sceltanonnumero(x, y);
    }
    const bool negativo = x.negativo != y.negativo;
    if (x.tipo == y.tipo && (x.tipo == Esteso::INFINITO || x.tipo == Esteso::ZERO)) {
        return nonvalido(); // inf / inf, 0 / 0
    }
    if (x.tipo == Esteso::INFINITO || y.tipo == Esteso::ZERO) {
        return infinito(negativo);
    }
    if (x.tipo == Esteso::ZERO || y.tipo == Esteso::INFINITO) {
        return zero(negativo);
    }
    // 64 or 65 quotient bits, two more, and whether anything remains.
    // Bit 63 of a finite significand is always set; written out, it shows
    // the divisor is never 0.
    const std::uint64_t divisore = y.significando | BIT63;
    const u128 dividendo = static_cast<u128>(x.significando) << 64;
    u128 q = dividendo / divisore;
    u128 r = dividendo % divisore;
    for (int i = 0; i < 2; ++i) {
        r <<= 1;
        q <<= 1;
        if (r >= divisore) {
            r -= divisore;
            q |= 1U;
        }
    }
    return arrotonda(negativo, q, x.esponente - y.esponente - 66, r != 0);
}

float afloat(Esteso x) {
    std::uint32_t bit = x.negativo ? 0x80000000U : 0U;
    switch (x.tipo) {
    case Esteso::ZERO:
        break;
    case Esteso::INFINITO:
        bit |= 0x7F800000U;
        break;
    case Esteso::NONNUMERO:
        bit |= 0x7F800000U | static_cast<std::uint32_t>((x.significando >> 40) & 0x7FFFFFU);
        break;
    case Esteso::FINITO: {
        // The exponent of the leading bit; from 2^-126 down, the last place
        // stays 2^-149 and fewer bits are kept.
        const int guida = x.esponente + 63;
        if (guida > 127) {
            bit |= 0x7F800000U;
            break;
        }
        const bool subnormale = guida < -126;
        const int spinta = subnormale ? -149 - x.esponente : 40;
        const auto q = static_cast<std::uint32_t>(spostaarrotonda(x.significando, spinta));
        // The leading bit of q adds one to the exponent field, and a carry
        // out of the rounding moves it up once more, up to infinity.
        const std::uint32_t corpo =
            subnormale ? q : (static_cast<std::uint32_t>(guida + 126) << 23) + q;
        bit |= corpo < 0x7F800000U ? corpo : 0x7F800000U;
        break;
    }
    }
    float out = 0;
    std::memcpy(&out, &bit, sizeof out);
    return out;
}

} // namespace esteso

using namespace esteso;

float quadrato(float b) {
    if (std::isnan(b)) {
        return afloat(dafloat(b)); // quieted, sign and payload kept
    }
    // The square of a 24-bit significand has at most 48 bits and its
    // exponent stays within double's range: exact, so the one rounding is
    // the conversion to single precision.
    return static_cast<float>(static_cast<double>(b) * static_cast<double>(b));
}

float discriminante(float a, float b, float c) {
    const Esteso quattroac = prodotto(prodotto(dafloat(a), dafloat(4.0F)), dafloat(c));
    return afloat(differenza(dafloat(quadrato(b)), quattroac));
}

float radice(float a, float b, double radicedelta) {
    const Esteso duea = somma(dafloat(a), dafloat(a));
    return afloat(quoziente(somma(opposto(dafloat(b)), dadouble(radicedelta)), duea));
}

float radicedoppia(float a, float b) {
    if (std::isnan(a) || std::isnan(b) || (std::isinf(a) && std::isinf(b)) || a == 0) {
        return afloat(quoziente(dafloat(b), prodotto(dafloat(a), dafloat(-2.0F))));
    }
    // Otherwise double precision gives the same: -2a is exact and not 0, and the
    // quotient of two 24-bit significands rounded to 53 bits, 53 >= 2*24 + 2,
    // rounds to single precision as the exact quotient would, subnormal or
    // overflowing results included (double neither overflows nor underflows
    // here).
    return static_cast<float>(static_cast<double>(b) / (static_cast<double>(a) * -2.0));
}
