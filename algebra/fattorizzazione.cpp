#include "fattorizzazione.h"

#include "polinomi.h"
#include "polinomiinteri.h"
#include "radicireali.h"
#include "teorianumeri.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace algebra {

namespace {

// The search for quadratic factors without real roots tries the divisors of
// three coefficients: only where they are small enough to take apart at
// once, and with a bounded number of candidates.
constexpr unsigned bitpiccoli = 64;
constexpr std::size_t candidatimassimi = 20000;

using Pezzi = std::vector<PolinomioIntero>;

PolinomioIntero lineare(const Intero &p, const Intero &q) {
    return PolinomioIntero({Intero(-p), q});
}

// The quotient when `divisore` divides p exactly, which it must.
PolinomioIntero diviso(const PolinomioIntero &p, const PolinomioIntero &divisore) {
    auto q = quozienteintero(p, divisore);
    if (!q) {
        throw std::logic_error("un fattore trovato non divide il polinomio");
    }
    return std::move(*q);
}

// A quadratic's rational roots come from its discriminant, a perfect square
// then, with no divisors to find.
Pezzi quadratica(const PolinomioIntero &g) {
    const Intero &a = g[2];
    const Intero &b = g[1];
    const Intero delta = b * b - 4 * a * g[0];
    if (delta < 0) {
        return {g};
    }
    const Intero radice = radiceintera(delta);
    if (radice * radice != delta) {
        return {g};
    }
    Pezzi pezzi;
    for (const Intero &r : {Intero(-radice), radice}) {
        const Razionale x = frazione(-b + r, 2 * a);
        pezzi.push_back(lineare(numerator(x), denominator(x)));
    }
    diviso(diviso(g, pezzi[0]), pezzi[1]);
    return pezzi;
}

// a x^2m + b x^m + c with m >= 2 and a rational t = x^m: the two factors
// q1 x^m - p1 and q2 x^m - p2, as a class writes them after t = x^m.
std::optional<Pezzi> trinomio(const PolinomioIntero &g) {
    const std::size_t n = g.size() - 1;
    if (n < 4 || n % 2 != 0 || g[0] == 0 || g[n / 2] == 0) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (i != n / 2 && g[i] != 0) {
            return std::nullopt;
        }
    }
    PolinomioIntero t({g[0], g[n / 2], g[n]});
    Pezzi int_t = quadratica(t);
    if (int_t.size() != 2) {
        return std::nullopt;
    }
    Pezzi pezzi;
    for (const PolinomioIntero &f : int_t) {
        std::vector<Intero> c(n / 2 + 1, 0);
        c.front() = f[0];
        c.back() = f[1];
        pezzi.emplace_back(c.begin(), c.end());
    }
    diviso(diviso(g, pezzi[0]), pezzi[1]);
    return pezzi;
}

// The rational roots of g (primitive, square-free, degree >= 3, g(0) != 0)
// as linear factors, each from the interval that isolates it; `altre`
// keeps the intervals of the irrational real roots.
Pezzi radicirazionali(PolinomioIntero &g, std::vector<Isolante> &altre) {
    Pezzi lineari;
    altre = isolaradici(g);
    if (senzaradicirazionali(g)) {
        return lineari;
    }
    std::vector<Isolante> irrazionali;
    for (Isolante &i : altre) {
        if (const auto r = radicerazionale(g, i)) {
            lineari.push_back(lineare(numerator(*r), denominator(*r)));
            g = diviso(g, lineari.back());
        } else {
            irrazionali.push_back(std::move(i));
        }
    }
    altre = std::move(irrazionali);
    return lineari;
}

// The integer strictly between a and b, when there is one.
std::optional<Intero> interotra(const Razionale &a, const Razionale &b) {
    Intero n = pavimento(a) + 1;
    if (Razionale(n) < b) {
        return n;
    }
    return std::nullopt;
}

// The quadratic factors of g with two real roots: for a factor c x^2 + b x
// + e, c divides g's leading coefficient a_n, so a_n times the two roots'
// sum and product are integers. The intervals are narrowed until each of
// those integers is the only one its interval of values can hold, and the
// quadratic they give is tried by exact division.
Pezzi quadraticireali(PolinomioIntero &g, std::vector<Isolante> &radici) {
    Pezzi trovati;
    if (radici.size() < 2 || gradointero(g) < 4 || senzafattoribassi(g)) {
        return trovati;
    }
    for (bool trovato = true; trovato && radici.size() >= 2 && gradointero(g) >= 4;) {
        trovato = false;
        const Intero an = g.data().back();
        Razionale raggio = 1;
        for (const Isolante &i : radici) {
            raggio =
                std::max({raggio, Razionale(abs(i.sinistra) + 1), Razionale(abs(i.destra) + 1)});
        }
        // a_n (sum) within a_n 2w <= 1/4; a_n (product) within
        // a_n w (2 raggio + 1) < 1/2.
        const Razionale ampiezza = 1 / (8 * an * raggio);
        for (Isolante &i : radici) {
            restringi(g, i, ampiezza);
        }
        for (std::size_t i = 0; i < radici.size() && !trovato; ++i) {
            for (std::size_t j = i + 1; j < radici.size() && !trovato; ++j) {
                const Isolante &x = radici[i];
                const Isolante &y = radici[j];
                const auto somma =
                    interotra(an * (x.sinistra + y.sinistra), an * (x.destra + y.destra));
                const Razionale prodotti[] = {x.sinistra * y.sinistra, x.sinistra * y.destra,
                                              x.destra * y.sinistra, x.destra * y.destra};
                const auto [minimo, massimo] =
                    std::minmax_element(std::begin(prodotti), std::end(prodotti));
                const auto prodotto = interotra(an * *minimo, an * *massimo);
                if (!somma || !prodotto) {
                    continue;
                }
                const PolinomioIntero fattore =
                    primitivointero(PolinomioIntero({*prodotto, Intero(-*somma), an}));
                if (auto quoziente = quozienteintero(g, fattore)) {
                    trovati.push_back(fattore);
                    g = std::move(*quoziente);
                    radici.erase(radici.begin() + static_cast<std::ptrdiff_t>(j));
                    radici.erase(radici.begin() + static_cast<std::ptrdiff_t>(i));
                    trovato = true;
                }
            }
        }
    }
    return trovati;
}

// The positive divisors of n > 0, when n is small and they are few.
std::optional<std::vector<Intero>> divisori(const Intero &n) {
    if (n == 0 || msb(n) >= bitpiccoli) {
        return std::nullopt;
    }
    std::vector<Intero> tutti{1};
    for (const Potenza &f : fattorizza(n)) {
        const std::size_t finora = tutti.size();
        Intero potenza = 1;
        for (unsigned e = 1; e <= f.esponente; ++e) {
            potenza *= f.base;
            for (std::size_t i = 0; i < finora; ++i) {
                tutti.push_back(tutti[i] * potenza);
            }
        }
        if (tutti.size() > candidatimassimi) {
            return std::nullopt;
        }
    }
    std::sort(tutti.begin(), tutti.end());
    return tutti;
}

// A bounded Kronecker search for a factor c x^2 + b x + d of g, which has
// no rational root: c | a_n, d | a_0, and the factor's values at 1, -1 and
// 2 divide g's there (none is zero, or g would have a rational root).
std::optional<PolinomioIntero> fattorequadratico(const PolinomioIntero &g) {
    const Intero inuno = valutaomogenea(g, 1, 1);
    const Intero inmenouno = valutaomogenea(g, -1, 1);
    const Intero indue = valutaomogenea(g, 2, 1);
    const auto dominanti = divisori(g.data().back());
    const auto noti = divisori(abs(g[0]));
    const auto valori = divisori(abs(inuno));
    if (!dominanti || !noti || !valori ||
        4 * dominanti->size() * noti->size() * valori->size() > candidatimassimi) {
        return std::nullopt;
    }
    for (const Intero &c : *dominanti) {
        for (const Intero &modulod : *noti) {
            for (const Intero &d : {modulod, Intero(-modulod)}) {
                for (const Intero &modulos : *valori) {
                    for (const Intero &s : {modulos, Intero(-modulos)}) {
                        const Intero b = s - c - d;
                        const Intero t = c - b + d;
                        const Intero u = 4 * c + 2 * b + d;
                        if (t == 0 || inmenouno % t != 0 || u == 0 || indue % u != 0 ||
                            gcd(gcd(c, b), d) != 1) {
                            continue;
                        }
                        const PolinomioIntero fattore({d, b, c});
                        if (quozienteintero(g, fattore)) {
                            return fattore;
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

std::vector<Fattore> comefattori(const Pezzi &pezzi) {
    std::vector<Fattore> fattori(pezzi.size());
    std::transform(pezzi.begin(), pezzi.end(), fattori.begin(), [](const PolinomioIntero &g) {
        return Fattore{razionaledi(g), 1};
    });
    return fattori;
}

// g primitive, square-free, g(0) != 0: its factors, as far as they are
// found, each with exponent 1; what is left of degree 3 or more keeps the
// intervals of its real roots.
std::vector<Fattore> scomponi(const PolinomioIntero &g) {
    if (gradointero(g) <= 1) {
        return comefattori({g});
    }
    if (gradointero(g) == 2) {
        return comefattori(quadratica(g));
    }
    if (auto pezzi = trinomio(g)) {
        std::vector<Fattore> tutti;
        for (const PolinomioIntero &f : *pezzi) {
            std::vector<Fattore> suoi = scomponi(f);
            std::move(suoi.begin(), suoi.end(), std::back_inserter(tutti));
        }
        return tutti;
    }
    PolinomioIntero resto = g;
    std::vector<Isolante> irrazionali;
    Pezzi pezzi = radicirazionali(resto, irrazionali);
    if (gradointero(resto) == 2) {
        pezzi.push_back(resto);
        return comefattori(pezzi);
    }
    Pezzi quadratici = quadraticireali(resto, irrazionali);
    std::move(quadratici.begin(), quadratici.end(), std::back_inserter(pezzi));
    while (gradointero(resto) >= 4) {
        auto fattore = fattorequadratico(resto);
        if (!fattore) {
            break;
        }
        resto = diviso(resto, *fattore);
        pezzi.push_back(std::move(*fattore));
    }
    std::vector<Fattore> fattori = comefattori(pezzi);
    if (gradointero(resto) >= 3) {
        // The complex factors taken out leave its real roots as they were.
        fattori.push_back({razionaledi(resto), 1, std::move(irrazionali)});
    } else if (gradointero(resto) >= 1) {
        fattori.push_back({razionaledi(resto), 1});
    }
    return fattori;
}

// Yun's square-free decomposition of f, primitive with f(0) != 0: the
// parts g_i, square-free and pairwise coprime, primitive, with f = prod
// g_i^i, each with its multiplicity. Over the integers: each gcd is
// primitive, and every quotient by it exact (Gauss's lemma); b and c keep
// the same scale, as Yun's d = c − b' needs.
std::vector<std::pair<PolinomioIntero, unsigned>> senzaquadrati(const PolinomioIntero &f) {
    std::vector<std::pair<PolinomioIntero, unsigned>> parti;
    const PolinomioIntero derivata = f.prime();
    PolinomioIntero a = mcdintero(f, derivata);
    PolinomioIntero b = diviso(f, a);
    PolinomioIntero c = diviso(derivata, a);
    PolinomioIntero d = c - b.prime();
    for (unsigned i = 1; gradointero(b) > 0; ++i) {
        a = mcdintero(b, d);
        if (gradointero(a) > 0) {
            parti.emplace_back(a, i);
        }
        b = diviso(b, a);
        c = diviso(d, a);
        d = c - b.prime();
    }
    return parti;
}

// x first, as a class writes a monomial before the brackets: x(x + 2)(x − 2).
bool precede(const Fattore &x, const Fattore &y) {
    const Polinomio monomio = dainteri({0, 1});
    if ((x.polinomio == monomio) != (y.polinomio == monomio)) {
        return x.polinomio == monomio;
    }
    const int gx = grado(x.polinomio);
    const int gy = grado(y.polinomio);
    if (gx != gy) {
        return gx < gy;
    }
    if (gx == 1) {
        // The roots -a_0 / a_1.
        return -x.polinomio[0] / x.polinomio[1] < -y.polinomio[0] / y.polinomio[1];
    }
    const auto &cx = x.polinomio.data();
    const auto &cy = y.polinomio.data();
    return std::lexicographical_compare(cx.rbegin(), cx.rend(), cy.rbegin(), cy.rend());
}

// costante times the factors' product is p: checked, as a wrong
// factorisation must never leave here (Gauss's lemma makes the product of
// the primitive factors the primitive part itself).
void verifica(const Fattorizzazione &f, const Polinomio &p) {
    Polinomio prodotto(f.costante);
    for (const Fattore &fattore : f.fattori) {
        for (unsigned e = 0; e < fattore.esponente; ++e) {
            prodotto = per(prodotto, fattore.polinomio);
        }
    }
    if (prodotto != p) {
        throw std::logic_error("i fattori non danno il polinomio");
    }
}

} // namespace

Fattorizzazione fattorizza(const Polinomio &p) {
    Fattorizzazione f{contenuto(p), {}};
    if (grado(p) < 1) {
        return f;
    }
    std::vector<Intero> a = coefficientiinteri(primitivo(p));
    // The power of x first: what is left has a non-zero constant term.
    const auto zeri = static_cast<unsigned>(
        std::find_if(a.begin(), a.end(), [](const Intero &c) { return c != 0; }) - a.begin());
    if (zeri > 0) {
        f.fattori.push_back({dainteri({0, 1}), zeri});
        a.erase(a.begin(), a.begin() + zeri);
    }
    for (const auto &[parte, esponente] : senzaquadrati(PolinomioIntero(a.begin(), a.end()))) {
        for (Fattore &g : scomponi(parte)) {
            g.esponente = esponente;
            f.fattori.push_back(std::move(g));
        }
    }
    std::sort(f.fattori.begin(), f.fattori.end(), precede);
    verifica(f, p);
    return f;
}

Fattorizzazione fattorizzaprodotto(const Polinomio &p, const std::vector<Fattore> &tipati) {
    Polinomio prodotto(Razionale(1));
    for (const Fattore &t : tipati) {
        for (unsigned e = 0; e < t.esponente; ++e) {
            prodotto = per(prodotto, t.polinomio);
        }
    }
    if (grado(p) < 1 || grado(prodotto) != grado(p) || !divide(prodotto, p)) {
        return fattorizza(p);
    }
    Fattorizzazione f{contenuto(p), {}};
    for (const Fattore &t : tipati) {
        for (const Fattore &fattore : fattorizza(t.polinomio).fattori) {
            const unsigned volte = fattore.esponente * t.esponente;
            const auto uguale =
                std::find_if(f.fattori.begin(), f.fattori.end(),
                             [&](const Fattore &g) { return g.polinomio == fattore.polinomio; });
            if (uguale != f.fattori.end()) {
                uguale->esponente += volte;
            } else {
                f.fattori.push_back({fattore.polinomio, volte, fattore.radici});
            }
        }
    }
    std::sort(f.fattori.begin(), f.fattori.end(), precede);
    verifica(f, p);
    return f;
}

} // namespace algebra
