#include "confronto.h"

#include <cmath>
#include <cstddef>

namespace {

using algebra::Intero;
using algebra::Reale;

// The float, which is a binary fraction, exactly; nullptr-like false for a
// value that is not finite.
bool esatto(float v, Reale &x) {
    if (!std::isfinite(v)) {
        return false;
    }
    int esponente = 0;
    const double mantissa = std::frexp(static_cast<double>(v), &esponente);
    // 24 bits of a float's mantissa as an integer.
    const auto m = static_cast<long long>(std::ldexp(mantissa, 24));
    esponente -= 24;
    Intero n = m;
    Intero d = 1;
    if (esponente >= 0) {
        n <<= static_cast<unsigned>(esponente);
    } else {
        d <<= static_cast<unsigned>(-esponente);
    }
    x = algebra::razionale(algebra::frazione(n, d));
    return true;
}

// |v - x| <= 10^(e - 5) with 10^e <= |x| < 10^(e + 1): v is x to six
// significant digits, give or take the last.
bool vicino(float v, const Reale &x) {
    Reale y;
    if (!esatto(v, y)) {
        return false;
    }
    if (algebra::confronta(x, Reale{}) == 0) {
        return v == 0;
    }
    const int e = algebra::esponentedieci(x) - 5;
    const Intero dieci = boost::multiprecision::pow(Intero(10), static_cast<unsigned>(std::abs(e)));
    const algebra::Razionale unita =
        e >= 0 ? algebra::frazione(dieci, 1) : algebra::frazione(1, dieci);
    // x - u < y < x + u, for the exact y and a rational u: y - u and y + u
    // are rationals to compare with x.
    const algebra::Razionale valore = algebra::frazione(y.p, y.d);
    return algebra::confronta(algebra::razionale(valore - unita), x) <= 0 &&
           algebra::confronta(x, algebra::razionale(valore + unita)) <= 0;
}

struct Tratto {
    bool infinitoprima, infinitodopo;
    float da, a;
    bool chiusoprima, chiusodopo;
};

} // namespace

bool stessoinsieme(const Risultato &risultato, const esatto::Soluzione &soluzione) {
    const bool chiuso =
        risultato.verso == algebra::MAGGIOREUGUALE || risultato.verso == algebra::MINOREUGUALE;
    // At most two stretches; an array, where GCC 12 warns of a null pointer
    // in a vector assigned from a list.
    Tratto tratti[2] = {};
    std::size_t quanti = 0;
    const auto metti = [&](const Tratto &t) { tratti[quanti++] = t; };
    switch (risultato.verdetto) {
    case COEFFICIENTEAZERO:
        return soluzione.grado != 2;
    case NESSUNVERDETTO:
        return true;
    case INSIEMEVUOTO:
        break;
    case TUTTIIREALI:
        metti({true, true, 0, 0, false, false});
        break;
    case TUTTITRANNE:
        metti({true, false, 0, risultato.x, false, false});
        metti({false, true, risultato.x, 0, false, false});
        break;
    case SOLOUNPUNTO:
        metti({false, false, risultato.x, risultato.x, true, true});
        break;
    case DUERADICI:
        if (risultato.verso == algebra::MAGGIORE || risultato.verso == algebra::MAGGIOREUGUALE) {
            metti({true, false, 0, risultato.lo, false, chiuso});
            metti({false, true, risultato.hi, 0, chiuso, false});
        } else {
            metti({false, false, risultato.lo, risultato.hi, chiuso, chiuso});
        }
        break;
    }
    const std::vector<esatto::Intervallo> &insieme = soluzione.insieme;
    if (quanti != insieme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < quanti; ++i) {
        const Tratto &t = tratti[i];
        const esatto::Intervallo &e = insieme[i];
        if (t.infinitoprima != e.inizio.infinito || t.infinitodopo != e.fine.infinito) {
            return false;
        }
        if (!t.infinitoprima &&
            (t.chiusoprima != e.inizio.chiuso || !vicino(t.da, e.inizio.valore))) {
            return false;
        }
        if (!t.infinitodopo && (t.chiusodopo != e.fine.chiuso || !vicino(t.a, e.fine.valore))) {
            return false;
        }
    }
    return true;
}
