// libFuzzer target for the exact solver. The input's first byte picks the
// relation; the rest are the three coefficient texts, one a line, made of the
// characters the program lets through (anything else is dropped) and cut at
// 49. The answer is judged by exact rational arithmetic of its own:
//   - the numbers read agree with the C library's conversion of the texts;
//   - every root is a root of the trinomial as typed (for (p + q sqrt(r)) / d
//     by the rational and the irrational part of the identity) and in lowest
//     terms, and there are as many as the discriminant says;
//   - at every root and at a rational point below, between and above them,
//     the trinomial's exact sign meets the relation exactly where the set
//     holds the point, and the stretches of the set and of its complement all
//     hold one of these points;
//   - each root's double is within one step of the exact value;
//   - the working: each root's six digits within half a unit of the last of
//     the exact value, a halfway value rounded away from zero, "exact" only
//     when it is; every line within the width, plain ASCII without the
//     option of signs, the exact set as the last line.
#include "esatto.h"
#include "seicifre.h"
#include "svolgimento.h"
#include "testiesatti.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using algebra::Intero;
using algebra::Reale;

[[noreturn]] void guasto(const std::string &testo) {
    (void)std::fprintf(stderr, "fuzz_esatto: %s\n", testo.c_str());
    std::abort();
}

void verifica(bool condizione, const std::string &testo) {
    if (!condizione) {
        guasto(testo);
    }
}

Intero assoluto(const Intero &x) {
    return x < 0 ? Intero(-x) : x;
}

Intero mcd(const Intero &x, const Intero &y) {
    return boost::multiprecision::gcd(assoluto(x), assoluto(y));
}

// A number as the C library reads the start of the text: numeratore / 10^k.
struct Razionale {
    Intero numeratore;
    Intero denominatore = 1;
};

Razionale leggi(const std::string &testo) {
    std::size_t i = !testo.empty() && testo[0] == '-' ? 1 : 0;
    const bool negativo = i == 1;
    Razionale x;
    for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i) {
        x.numeratore = x.numeratore * 10 + (testo[i] - '0');
    }
    if (i < testo.size() && testo[i] == '.') {
        for (++i; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i) {
            x.numeratore = x.numeratore * 10 + (testo[i] - '0');
            x.denominatore *= 10;
        }
    }
    if (negativo) {
        x.numeratore = -x.numeratore;
    }
    return x;
}

// The exact value of a finite double, as a fraction.
Reale dadouble(double v) {
    int esponente = 0;
    const double frazione = std::frexp(v, &esponente);
    // frazione 2^53 is an integer.
    Intero mantissa = static_cast<std::int64_t>(std::ldexp(frazione, 53));
    esponente -= 53;
    Reale x{mantissa, 0, 0, 1};
    if (esponente >= 0) {
        x.p <<= esponente;
    } else {
        x.d <<= -esponente;
    }
    const Intero g = mcd(x.p, x.d);
    x.p /= g;
    x.d /= g;
    return x;
}

Reale razionale(const Intero &p, const Intero &d) {
    const Intero g = mcd(p, d);
    return d < 0 ? Reale{-p / g, 0, 0, -d / g} : Reale{p / g, 0, 0, d / g};
}

int segno(const Intero &x) {
    return x.sign();
}

// The trinomial with integer coefficients: the typed one times 10^k.
struct Trinomio {
    Intero a;
    Intero b;
    Intero c;
};

// The sign of the trinomial at the rational u / v.
int valore(const Trinomio &t, const Reale &x) {
    return segno(t.a * x.p * x.p + t.b * x.p * x.d + t.c * x.d * x.d);
}

bool soddisfa(int s, int verso) {
    switch (verso) {
    case 1:
        return s > 0;
    case 2:
        return s < 0;
    case 3:
        return s >= 0;
    default:
        return s <= 0;
    }
}

bool dentro(const esatto::Intervallo &tratto, const Reale &x) {
    if (!tratto.inizio.infinito) {
        const int c = algebra::confronta(tratto.inizio.valore, x);
        if (c > 0 || (c == 0 && !tratto.inizio.chiuso)) {
            return false;
        }
    }
    if (!tratto.fine.infinito) {
        const int c = algebra::confronta(x, tratto.fine.valore);
        if (c > 0 || (c == 0 && !tratto.fine.chiuso)) {
            return false;
        }
    }
    return true;
}

int quanti(const std::vector<esatto::Intervallo> &insieme, const Reale &x) {
    int n = 0;
    for (const esatto::Intervallo &tratto : insieme) {
        n += dentro(tratto, x) ? 1 : 0;
    }
    return n;
}

// The root in lowest terms, and a root of the trinomial.
void verificaradice(const Trinomio &t, const Reale &x) {
    const std::string nome = testoreale(x, false);
    verifica(x.d > 0, nome + ": denominator not positive");
    if (x.q == 0) {
        verifica(x.r == 0, nome + ": a rational with a radicand");
        verifica(mcd(x.p, x.d) == 1, nome + ": not in lowest terms");
        verifica(valore(t, x) == 0, nome + ": not a root");
        return;
    }
    verifica(x.r > 1, nome + ": radicand below 2");
    verifica(mcd(mcd(x.p, x.q), x.d) == 1, nome + ": not in lowest terms");
    const Intero s = boost::multiprecision::sqrt(x.r);
    verifica(s * s != x.r, nome + ": the radicand is a square");
    // Square factors: none at all below 2^48, where what is left after the
    // primes below 2^16 is 1, a prime, or a product of two primes, a square
    // factor only when it is a square; above, none of a small number.
    if (x.r < (Intero(1) << 48)) {
        auto resto = static_cast<std::uint64_t>(x.r);
        for (std::uint64_t p = 2; p < (1U << 16U); p += p == 2 ? 1 : 2) {
            if (resto % p == 0) {
                resto /= p;
                verifica(resto % p != 0, nome + ": the radicand has a square factor");
            }
        }
        const auto w = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(resto)));
        bool quadrato = false;
        for (std::uint64_t v = w > 0 ? w - 1 : 0; v <= w + 1; ++v) {
            quadrato = quadrato || v * v == resto;
        }
        verifica(resto == 1 || !quadrato, nome + ": the radicand has a square factor");
    } else {
        for (unsigned p = 2; p < 1000; ++p) {
            verifica(boost::multiprecision::integer_modulus(x.r, p * p) != 0,
                     nome + ": the radicand has a square factor");
        }
    }
    // a x^2 + b x + c = 0 for x = (p + q sqrt(r)) / d: the rational part
    // a (p^2 + q^2 r) + b d p + c d^2 and the irrational one (2 a p + b d) q.
    verifica(t.a * (x.p * x.p + x.q * x.q * x.r) + t.b * x.d * x.p + t.c * x.d * x.d == 0 &&
                 2 * t.a * x.p + t.b * x.d == 0,
             nome + ": not a root");
}

// The double of x is within one step of x.
void verificaapprossimazione(const Reale &x) {
    const double v = algebra::approssima(x);
    const std::string nome = testoreale(x, false);
    if (x.p == 0 && x.q == 0) {
        verifica(v == 0 && !std::signbit(v), nome + ": approximation not 0");
        return;
    }
    verifica(std::isfinite(v) && v != 0, nome + ": approximation not finite or zero");
    const double sotto = std::nextafter(v, -std::numeric_limits<double>::infinity());
    const double sopra = std::nextafter(v, std::numeric_limits<double>::infinity());
    verifica(algebra::confronta(dadouble(sotto), x) < 0 &&
                 algebra::confronta(x, dadouble(sopra)) < 0,
             nome + ": approximation more than a step away");
}

// The six digits of the working: (cifre - 1/2) u <= |x| < (cifre + 1/2) u,
// u = 10^(esponente - 5), equality only when it is exact.
void verificaseicifre(const Reale &x) {
    const scrittura::Seicifre sei = scrittura::seicifre(x);
    const std::string nome = testoreale(x, false);
    const int zero = algebra::confronta(x, Reale{});
    if (zero == 0) {
        verifica(sei.cifre == 0 && sei.esatto, nome + ": six digits of 0");
        return;
    }
    verifica(sei.negativo == (zero < 0) && sei.cifre >= 100000 && sei.cifre < 1000000,
             nome + ": six digits out of form");
    const Reale m = zero < 0 ? Reale{-x.p, -x.q, x.r, x.d} : x;
    const int k = 5 - sei.esponente;
    const Intero dieci = boost::multiprecision::pow(Intero(10), static_cast<unsigned>(std::abs(k)));
    const auto scala = [&](const Intero &n, const Intero &d) {
        return k >= 0 ? razionale(n, d * dieci) : razionale(n * dieci, d);
    };
    verifica(algebra::confronta(scala(2 * sei.cifre - 1, 2), m) <= 0 &&
                 algebra::confronta(m, scala(2 * sei.cifre + 1, 2)) < 0,
             nome + ": six digits not rounded half away from zero");
    verifica(sei.esatto == (algebra::confronta(scala(sei.cifre, 1), m) == 0),
             nome + ": six digits called exact wrongly");
}

// A rational strictly between x and y (x < y).
Reale tra(const Reale &x, const Reale &y) {
    // Conjugate roots: p / d lies halfway.
    if (x.q != 0 && x.p == y.p && x.q == -y.q && x.r == y.r && x.d == y.d) {
        return razionale(x.p, x.d);
    }
    if (x.q == 0 && y.q == 0) {
        return razionale(x.p * y.d + y.p * x.d, 2 * x.d * y.d);
    }
    // Else halfway between the doubles, or, when those are too close, the
    // fractions by repeated halving between x's double below it and y.
    Reale basso =
        dadouble(std::nextafter(algebra::approssima(x), -std::numeric_limits<double>::infinity()));
    Reale alto =
        dadouble(std::nextafter(algebra::approssima(y), std::numeric_limits<double>::infinity()));
    for (int i = 0; i < 400; ++i) {
        Reale m = razionale(basso.p * alto.d + alto.p * basso.d, 2 * basso.d * alto.d);
        const int cx = algebra::confronta(m, x);
        const int cy = algebra::confronta(m, y);
        if (cx > 0 && cy < 0) {
            return m;
        }
        if (cx <= 0) {
            basso = m;
        } else {
            alto = m;
        }
    }
    guasto("no rational found between " + testoreale(x, false) + " and " + testoreale(y, false));
}

// Rationals below and above x, by far: the double of x is within a step.
Reale puntosotto(const Reale &x) {
    const double v = algebra::approssima(x);
    Reale y = dadouble(v - std::fabs(v) - 1);
    verifica(algebra::confronta(y, x) < 0, "no rational below " + testoreale(x, false));
    return y;
}

Reale puntosopra(const Reale &x) {
    const double v = algebra::approssima(x);
    Reale y = dadouble(v + std::fabs(v) + 1);
    verifica(algebra::confronta(x, y) < 0, "no rational above " + testoreale(x, false));
    return y;
}

void prova(const std::string (&testi)[3], int verso) {
    const esatto::Soluzione s = esatto::risolviesatta(
        testi[0].c_str(), testi[1].c_str(), testi[2].c_str(), static_cast<algebra::Verso>(verso));
    const std::string caso = "\"" + testi[0] + "\" \"" + testi[1] + "\" \"" + testi[2] +
                             "\" verso " + std::to_string(verso) + ": ";

    // The numbers read: the C library's conversion of the same texts, and
    // this reading of them.
    const algebra::Decimale letti[] = {s.a0, s.b0, s.c0};
    Razionale r[3];
    for (int i = 0; i < 3; ++i) {
        r[i] = leggi(testi[i]);
        const algebra::Decimale &d = letti[i];
        verifica(d.cifre * r[i].denominatore ==
                     r[i].numeratore * boost::multiprecision::pow(Intero(10), d.scala),
                 caso + "coefficient " + std::to_string(i) + " read as " + testodecimale(d, false));
        verifica(d.scala == 0 || d.cifre % 10 != 0, caso + "trailing zero in a coefficient");
        const double libreria = std::atof(testi[i].c_str()); // NOLINT(cert-err34-c)
        if (d.cifre != 0) {
            verifica(algebra::approssima(razionale(
                         d.cifre, boost::multiprecision::pow(Intero(10), d.scala))) == libreria,
                     caso + "the C library reads coefficient " + std::to_string(i) + " otherwise");
        } else {
            verifica(libreria == 0,
                     caso + "the C library reads a nonzero coefficient " + std::to_string(i));
        }
    }
    // The typed trinomial with integer coefficients.
    const Intero comune = r[0].denominatore * r[1].denominatore * r[2].denominatore;
    const Trinomio t{r[0].numeratore * (comune / r[0].denominatore),
                     r[1].numeratore * (comune / r[1].denominatore),
                     r[2].numeratore * (comune / r[2].denominatore)};
    verifica(s.invertita == (t.a < 0), caso + "multiplied by -1 or not, wrongly");

    // How many roots.
    std::size_t attese = 0;
    if (t.a != 0) {
        const Intero delta = t.b * t.b - 4 * t.a * t.c;
        attese = delta > 0 ? 2 : (delta == 0 ? 1 : 0);
        verifica(s.grado == 2, caso + "not of degree 2");
        // The discriminant written in the working, and its square root.
        const Intero d2 = comune * comune;
        verifica(s.delta.cifre * d2 ==
                     delta * boost::multiprecision::pow(Intero(10), s.delta.scala),
                 caso + "delta is " + testodecimale(s.delta, false));
        if (delta >= 0) {
            const Reale &rd = s.radicedelta;
            verifica(rd.p >= 0 && rd.q >= 0 && rd.d > 0 && (rd.p == 0 || rd.q == 0),
                     caso + "square root of delta not in form");
            const Intero quadrato = rd.q == 0 ? Intero(rd.p * rd.p) : Intero(rd.q * rd.q * rd.r);
            verifica(quadrato * d2 == delta * rd.d * rd.d,
                     caso + "the square root of delta is " + testoreale(rd, false));
        }
    } else if (t.b != 0) {
        attese = 1;
        verifica(s.grado == 1, caso + "not of degree 1");
    } else {
        verifica(s.grado == 0, caso + "not of degree 0");
    }
    verifica(s.radici.size() == attese, caso + "wrong number of roots");
    verifica(s.segni.size() == attese + 1, caso + "wrong number of signs");
    for (std::size_t i = 0; i < s.radici.size(); ++i) {
        verificaradice(t, s.radici[i]);
        verificaapprossimazione(s.radici[i]);
        verificaseicifre(s.radici[i]);
        if (i > 0) {
            verifica(algebra::confronta(s.radici[i - 1], s.radici[i]) < 0,
                     caso + "roots not in increasing order");
        }
    }

    // The points: the roots and a rational on each stretch.
    std::vector<Reale> punti;
    std::vector<int> stretti; // the stretch of each point, -1 for a root
    if (s.radici.empty()) {
        punti.push_back(Reale{0, 0, 0, 1});
        stretti.push_back(0);
    } else {
        punti.push_back(puntosotto(s.radici.front()));
        stretti.push_back(0);
        for (std::size_t i = 0; i < s.radici.size(); ++i) {
            punti.push_back(s.radici[i]);
            stretti.push_back(-1);
            punti.push_back(i + 1 < s.radici.size() ? tra(s.radici[i], s.radici[i + 1])
                                                    : puntosopra(s.radici[i]));
            stretti.push_back(static_cast<int>(i) + 1);
        }
    }
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const Reale &x = punti[i];
        const bool radice = stretti[i] < 0;
        int v = 0;
        if (!radice) {
            v = valore(t, x);
            verifica(v != 0 || (t.a == 0 && t.b == 0 && t.c == 0),
                     caso + "a root between the roots");
            verifica(s.segni[static_cast<std::size_t>(stretti[i])] == v * (s.invertita ? -1 : 1),
                     caso + "wrong sign on stretch " + std::to_string(stretti[i]));
        }
        const int n = quanti(s.insieme, x);
        verifica(n <= 1, caso + "stretches of the set overlap at " + testoreale(x, false));
        verifica((n == 1) == soddisfa(v, verso), caso + "the set is wrong at " +
                                                     testoreale(x, false) + " (" +
                                                     testoinsieme(s.insieme, false) + ")");
    }

    // The stretches: in order, apart, ending at roots, each holding one of
    // the points; so the complement's stretches hold one each too.
    for (std::size_t i = 0; i < s.insieme.size(); ++i) {
        const esatto::Intervallo &tratto = s.insieme[i];
        bool tiene = false;
        for (const Reale &x : punti) {
            tiene = tiene || dentro(tratto, x);
        }
        verifica(tiene, caso + "a stretch of the set without a point");
        for (const esatto::Estremo *e : {&tratto.inizio, &tratto.fine}) {
            if (e->infinito) {
                continue;
            }
            bool radice = false;
            for (const Reale &x : s.radici) {
                radice = radice || algebra::confronta(x, e->valore) == 0;
            }
            verifica(radice, caso + "an end that is no root");
        }
        if (i > 0) {
            const esatto::Estremo &prima = s.insieme[i - 1].fine;
            verifica(!prima.infinito && !tratto.inizio.infinito, caso + "stretches overlap");
            const int c = algebra::confronta(prima.valore, tratto.inizio.valore);
            verifica(c < 0 || (c == 0 && !prima.chiuso && !tratto.inizio.chiuso),
                     caso + "stretches out of order or touching");
        }
    }
    // The texts: plain ASCII without the option of signs.
    for (const std::string &testo :
         {testoinsieme(s.insieme, false), testodecimale(s.delta, false)}) {
        for (const char ch : testo) {
            verifica(ch >= ' ' && ch <= '~', std::string(caso).append("not ASCII: ").append(testo));
        }
    }
    (void)testoinsieme(s.insieme, true);

    // The working, in a narrow window and through a pipe.
    for (const int colonne : {31, 71}) {
        for (const bool unicode : {false, true}) {
            const std::vector<std::string> righe = svolgimento(s, colonne, unicode);
            verifica(righe.back() == testoinsieme(s.insieme, unicode),
                     caso + "the working does not end with the set");
            for (std::size_t i = 0; i + 1 < righe.size(); ++i) {
                const std::string &riga = righe[i];
                int colonnetesto = 0;
                for (const char ch : riga) {
                    colonnetesto += (static_cast<unsigned char>(ch) & 0xC0U) != 0x80U ? 1 : 0;
                    verifica(unicode || (ch >= ' ' && ch <= '~'),
                             std::string(caso).append("not ASCII in the working: ").append(riga));
                }
                verifica(colonnetesto <= colonne,
                         std::string(caso).append("a line wider than the window: ").append(riga));
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int verso = 1 + data[0] % 4;
    std::string testi[3];
    std::size_t riga = 0;
    for (std::size_t i = 1; i < size && riga < 3; ++i) {
        const char ch = static_cast<char>(data[i]);
        if (ch == '\n') {
            ++riga;
        } else if (((ch >= '0' && ch <= '9') || ch == '-' || ch == '.') &&
                   testi[riga].size() < 49) {
            testi[riga] += ch;
        }
    }
    prova(testi, verso);
    return 0;
}
