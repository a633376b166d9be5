#include "radicireali.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace algebra {

namespace {

using Coefficienti = std::vector<Intero>;

// The sign changes along the coefficients, zeros skipped: by Descartes'
// rule, the positive roots counted with multiplicity, or that number plus
// an even number.
unsigned variazioni(const Coefficienti &a) {
    unsigned n = 0;
    int prima = 0;
    for (const Intero &c : a) {
        const int s = c.sign();
        if (s != 0) {
            n += prima != 0 && s != prima ? 1U : 0U;
            prima = s;
        }
    }
    return n;
}

// q(x) -> q(x + 1), Taylor's shift by one: n^2 / 2 additions.
void spostadiuno(Coefficienti &a) {
    const std::size_t n = a.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = n - 1; j-- > i;) {
            a[j] += a[j + 1];
        }
    }
}

// The sign changes of (x + 1)^n q(1 / (x + 1)): the roots of q in (0, 1),
// by Descartes' rule, exactly when the count is 0 or 1.
unsigned variazioniinzerouno(Coefficienti q) {
    std::reverse(q.begin(), q.end());
    spostadiuno(q);
    return variazioni(q);
}

// The common power of two taken out of the coefficients: it changes no
// root, and the numbers of the bisection stay short.
void togliduepotenza(Coefficienti &a) {
    std::size_t comune = 0;
    bool primo = true;
    for (const Intero &c : a) {
        if (c == 0) {
            continue;
        }
        const std::size_t zeri = lsb(abs(c));
        comune = primo ? zeri : std::min(comune, zeri);
        primo = false;
    }
    if (comune > 0) {
        for (Intero &c : a) {
            c >>= comune;
        }
    }
}

// 2^k with every positive root of p below it: Cauchy's bound, 1 + max
// |a_i| / |a_n|, rounded up to a power of two.
unsigned limite(const Coefficienti &a) {
    Intero massimo = 0;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        massimo = std::max(massimo, Intero(abs(a[i])));
    }
    if (massimo == 0) {
        return 0;
    }
    const auto alto = static_cast<long>(msb(massimo));
    const auto basso = static_cast<long>(msb(Intero(abs(a.back()))));
    return static_cast<unsigned>(std::max(1L, alto - basso + 2));
}

Razionale potenzadidue(long e) {
    Intero uno = 1;
    return e >= 0 ? Razionale(uno << static_cast<unsigned>(e))
                  : Razionale(uno, Intero(uno << static_cast<unsigned>(-e)));
}

// The positive roots of p, whose constant term is not 0, each as an
// interval of (0, 2^k) or a rational, in no particular order.
void radicipositive(const Coefficienti &p, std::vector<Isolante> &radici) {
    const unsigned tutte = variazioni(p);
    if (tutte == 0) {
        return;
    }
    const unsigned k = limite(p);
    const Razionale alto = potenzadidue(k);
    if (tutte == 1) {
        radici.push_back({0, alto});
        return;
    }
    // q(x) = p(2^k x): its roots in (0, 1). Each node of the bisection is q
    // for the stretch (c / 2^j, (c + 1) / 2^j) of (0, 1), mapped onto (0, 1).
    struct Nodo {
        Coefficienti q;
        Intero c;
        unsigned j;
    };
    Coefficienti q = p;
    for (std::size_t i = 0; i < q.size(); ++i) {
        q[i] <<= k * i;
    }
    togliduepotenza(q);
    const auto estremo = [k](const Intero &c, unsigned j) {
        return Razionale(c) * potenzadidue(static_cast<long>(k) - static_cast<long>(j));
    };
    std::vector<Nodo> pila{{std::move(q), 0, 0}};
    while (!pila.empty()) {
        Nodo nodo = std::move(pila.back());
        pila.pop_back();
        const unsigned v = variazioniinzerouno(nodo.q);
        if (v == 0) {
            continue;
        }
        if (v == 1) {
            radici.push_back({estremo(nodo.c, nodo.j), estremo(nodo.c + 1, nodo.j)});
            continue;
        }
        // The left half: 2^n q(x / 2); its value at 1 is 2^n q(1 / 2).
        const std::size_t n = nodo.q.size() - 1;
        Coefficienti sinistra = nodo.q;
        for (std::size_t i = 0; i < n; ++i) {
            sinistra[i] <<= n - i;
        }
        Intero meta = 0;
        for (const Intero &c : sinistra) {
            meta += c;
        }
        if (meta == 0) {
            // The midpoint is a root: q = (2x - 1) s over the integers, and
            // the halves of s go on (the midpoint, a root of p, is an end of
            // both: isolaradici moves such ends off the root).
            radici.push_back(
                {estremo(2 * nodo.c + 1, nodo.j + 1), estremo(2 * nodo.c + 1, nodo.j + 1)});
            const auto s = quozienteintero(PolinomioIntero(nodo.q.begin(), nodo.q.end()),
                                           PolinomioIntero({Intero(-1), Intero(2)}));
            nodo.q = s->data();
            if (nodo.q.size() <= 1) {
                continue;
            }
            sinistra = nodo.q;
            const std::size_t m = nodo.q.size() - 1;
            for (std::size_t i = 0; i < m; ++i) {
                sinistra[i] <<= m - i;
            }
        }
        Coefficienti destra = sinistra;
        spostadiuno(destra);
        togliduepotenza(sinistra);
        togliduepotenza(destra);
        pila.push_back({std::move(destra), 2 * nodo.c + 1, nodo.j + 1});
        pila.push_back({std::move(sinistra), 2 * nodo.c, nodo.j + 1});
    }
}

bool prima(const Isolante &a, const Isolante &b) {
    return a.sinistra < b.sinistra || (a.sinistra == b.sinistra && a.destra < b.destra);
}

// An interval whose end is a rational root of p (found on a midpoint)
// narrowed until neither end is: halved by the sign of q, p without those
// roots, which has the interval's one root alone and is not 0 at its ends.
void lontanodallealtre(const PolinomioIntero &p, const std::vector<Razionale> &esatte,
                       Isolante &i) {
    const Razionale da = i.sinistra;
    const Razionale a = i.destra;
    const bool zeroda = std::find(esatte.begin(), esatte.end(), da) != esatte.end();
    const bool zeroa = std::find(esatte.begin(), esatte.end(), a) != esatte.end();
    if (!zeroda && !zeroa) {
        return;
    }
    PolinomioIntero q = p;
    for (const Razionale *r : {&da, &a}) {
        if ((r == &da && zeroda) || (r == &a && zeroa)) {
            q = *quozienteintero(q, PolinomioIntero({Intero(-numerator(*r)), denominator(*r)}));
        }
    }
    const int asinistra = segnoin(q, da);
    while ((zeroda && i.sinistra == da) || (zeroa && i.destra == a)) {
        Razionale meta = (i.sinistra + i.destra) / 2;
        const int s = segnoin(q, meta);
        if (s == 0) {
            i = {meta, meta};
            return;
        }
        (s == asinistra ? i.sinistra : i.destra) = std::move(meta);
    }
}

} // namespace

std::vector<Isolante> isolaradici(const PolinomioIntero &p) {
    std::vector<Isolante> radici;
    Coefficienti a = p.data();
    if (a.size() <= 1) {
        return radici;
    }
    if (a.front() == 0) {
        // Square-free: x divides p once.
        radici.push_back({0, 0});
        a.erase(a.begin());
    }
    if (a.size() > 1) {
        radicipositive(a, radici);
        const std::size_t positive = radici.size();
        Coefficienti opposto = a;
        for (std::size_t i = 1; i < opposto.size(); i += 2) {
            opposto[i] = -opposto[i];
        }
        radicipositive(opposto, radici);
        for (std::size_t i = positive; i < radici.size(); ++i) {
            radici[i] = {-radici[i].destra, -radici[i].sinistra};
        }
    }
    std::vector<Razionale> esatte;
    for (const Isolante &i : radici) {
        if (i.sinistra == i.destra) {
            esatte.push_back(i.sinistra);
        }
    }
    for (Isolante &i : radici) {
        if (i.sinistra != i.destra) {
            lontanodallealtre(p, esatte, i);
        }
    }
    std::sort(radici.begin(), radici.end(), prima);
    return radici;
}

void restringi(const PolinomioIntero &p, Isolante &radice, const Razionale &ampiezza) {
    if (radice.sinistra == radice.destra || radice.destra - radice.sinistra <= ampiezza) {
        return;
    }
    const int asinistra = segnoin(p, radice.sinistra);
    while (radice.destra - radice.sinistra > ampiezza) {
        Razionale meta = (radice.sinistra + radice.destra) / 2;
        const int s = segnoin(p, meta);
        if (s == 0) {
            radice.sinistra = meta;
            radice.destra = std::move(meta);
            return;
        }
        (s == asinistra ? radice.sinistra : radice.destra) = std::move(meta);
    }
}

std::optional<Razionale> radicerazionale(const PolinomioIntero &p, Isolante &radice) {
    if (radice.sinistra == radice.destra) {
        return radice.sinistra;
    }
    const Intero dominante = abs(p.data().back());
    // A rational root u / v in lowest terms has v | a_n: it is w / a_n for
    // an integer w, and an interval narrower than 1 / a_n holds at most one.
    const Razionale soglia(Intero(1), dominante);
    for (unsigned passo = 0;; ++passo) {
        if (passo % 8 == 0) {
            const Razionale prova = piusemplice(radice.sinistra, radice.destra);
            if (dominante % denominator(prova) == 0 && segnoin(p, prova) == 0) {
                radice = {prova, prova};
                return prova;
            }
        }
        if (radice.destra - radice.sinistra < soglia) {
            break;
        }
        Razionale ampiezza = (radice.destra - radice.sinistra) / 2;
        restringi(p, radice, ampiezza);
        if (radice.sinistra == radice.destra) {
            return radice.sinistra;
        }
    }
    Razionale candidato = frazione(pavimento(radice.sinistra * dominante) + 1, dominante);
    if (candidato > radice.sinistra && candidato < radice.destra && segnoin(p, candidato) == 0) {
        radice = {candidato, candidato};
        return candidato;
    }
    return std::nullopt;
}

bool senzaradicirazionali(const PolinomioIntero &p) {
    static const unsigned primi[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                     43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};
    const Coefficienti &a = p.data();
    std::vector<unsigned> resti(a.size());
    for (const unsigned primo : primi) {
        if (a.back() % primo == 0) {
            continue;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            Intero r = a[i] % primo;
            if (r < 0) {
                r += primo;
            }
            resti[i] = r.convert_to<unsigned>();
        }
        bool radice = false;
        for (unsigned x = 0; x < primo && !radice; ++x) {
            unsigned valore = 0;
            for (std::size_t i = resti.size(); i-- > 0;) {
                valore = (valore * x + resti[i]) % primo;
            }
            radice = valore == 0;
        }
        if (!radice) {
            return true;
        }
    }
    return false;
}

Razionale piusemplice(const Razionale &a, const Razionale &b) {
    if (a < 0 && b > 0) {
        return 0;
    }
    if (b <= 0) {
        return -piusemplice(-b, -a);
    }
    // 0 <= a < b: the continued fraction they share, and one more term,
    // the smallest that falls between them.
    std::vector<Intero> termini;
    Razionale basso = a;
    Razionale alto = b;
    bool infinito = false;
    for (;;) {
        const Intero parte = pavimento(basso);
        if (infinito || Razionale(parte + 1) < alto) {
            termini.push_back(parte + 1);
            break;
        }
        termini.push_back(parte);
        const Razionale nuovobasso = 1 / (alto - parte);
        infinito = basso == parte;
        if (!infinito) {
            alto = 1 / (basso - parte);
        }
        basso = nuovobasso;
    }
    Razionale valore = termini.back();
    for (std::size_t i = termini.size() - 1; i-- > 0;) {
        valore = termini[i] + 1 / valore;
    }
    return valore;
}

} // namespace algebra
