/*
 * Splits a polynomial with integer coefficients into a list of recorded steps. scomposizione first
 * takes out the numeric content and the power of x, then avanti tries the methods in a fixed order
 * on what is left. A method that does not apply returns nothing, and the next one is tried. The
 * step found is multiplied out again by regge, appended to the list, and avanti calls itself on
 * each factor, so the list runs depth first. The sorted candidate roots for ruffini are worked out
 * once and passed unchanged through the whole recursion.
 */
#include "scomposizione.h"

#include "polinomi.h"
#include "teorianumeri.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace algebra {

namespace {

// c·x^k.
Polinomio monomio(const Intero &c, std::size_t k) {
    std::vector<Intero> a(k + 1, 0);
    a[k] = c;
    return dainteri(a);
}

// s·x^k + t.
Polinomio binomio(const Intero &s, std::size_t k, const Intero &t) {
    std::vector<Intero> a(k + 1, 0);
    a[k] = s;
    // Added rather than assigned, so that k = 0 would give the constant s + t instead of losing s.
    a[0] += t;
    return dainteri(a);
}

// The powers of x with a coefficient that is not 0, highest first.
std::vector<std::size_t> potenze(const Polinomio &p) {
    std::vector<std::size_t> k;
    for (std::size_t i = p.size(); i-- > 0;) {
        if (p[i] != 0) {
            k.push_back(i);
        }
    }
    return k;
}

// The exact k-th root of n (odd k for a negative n), when n is a k-th power.
std::optional<Intero> radiceesatta(const Intero &n, unsigned k) {
    if (n < 0 && k % 2 == 0) {
        return std::nullopt;
    }
    // radicekesima rounds down, so raising the result back to k tells whether the root is exact:
    // 10 with k = 2 gives 3, and 9 is not 10. Working on abs(n) and restoring the sign at the end
    // turns −27 with k = 3 into −3.
    const Intero r = radicekesima(abs(n), k);
    if (pow(r, k) != abs(n)) {
        return std::nullopt;
    }
    return n < 0 ? Intero(-r) : r;
}

// Throws rather than dropping a denominator, so the conversion doubles as a check wherever a value
// has to be whole.
Intero intero(const Razionale &x) {
    if (denominator(x) != 1) {
        throw std::logic_error("un coefficiente non intero nella scomposizione");
    }
    return numerator(x);
}

// Leaves costante at 1 and gives every factor exponent 1, so prima must be exactly the product of
// dopo. The square and cube methods raise the exponent afterwards.
Passo passo(Procedimento metodo, const Polinomio &prima, std::vector<Polinomio> dopo) {
    Passo p;
    p.metodo = metodo;
    p.prima = prima;
    for (Polinomio &f : dopo) {
        p.dopo.push_back({std::move(f), 1});
    }
    return p;
}

// The terms at `i` and `j` of f (indices into its powers) as one group,
// their common factor taken out with the sign of the first: the monomial
// and what is left.
std::pair<Polinomio, Polinomio> raccogli(const Polinomio &f, const std::vector<std::size_t> &k,
                                         std::size_t i, std::size_t j) {
    // Powers are listed highest first, so i must come before j: otherwise the unsigned difference
    // k[i] − k[j] below would wrap.
    const Intero a = intero(f[k[i]]);
    const Intero b = intero(f[k[j]]);
    Intero g = gcd(a, b);
    // Taking the sign of the first term makes the bracket start with a positive coefficient, so
    // that two brackets can be compared with ==. From −3x − 6 come −3 and x + 2, not 3 and −x − 2.
    if (a < 0) {
        g = -g;
    }
    const Polinomio m = monomio(g, k[j]);
    std::vector<Intero> resto(k[i] - k[j] + 1, 0);
    resto.back() = a / g;
    resto.front() = b / g;
    return {m, dainteri(resto)};
}

// Four terms in two pairs with the same bracket once each pair's common
// factor is out: the first with the second, else with the third.
std::optional<Passo> parziale(const Polinomio &f) {
    const std::vector<std::size_t> k = potenze(f);
    if (k.size() != 4) {
        return std::nullopt;
    }
    // In x³ + 2x² − 3x − 6 the first pairing gives x²·(x + 2) and −3·(x + 2), hence the factors x
    // + 2 and x² − 3.
    for (const auto &[j, h] : {std::pair<std::size_t, std::size_t>{1, 2}, {2, 1}}) {
        const auto [m1, b1] = raccogli(f, k, 0, j);
        const auto [m2, b2] = raccogli(f, k, h, 3);
        if (b1 == b2) {
            Passo p = passo(Procedimento::raccoglimentoparziale, f, {b1, m1 + m2});
            p.gruppi = {m1, m2};
            p.comune = b1;
            return p;
        }
    }
    return std::nullopt;
}

// a·x^n + c, two terms: a difference of squares, or a sum or difference
// of cubes.
std::optional<Passo> binomionotevole(const Polinomio &f) {
    const std::vector<std::size_t> k = potenze(f);
    if (k.size() != 2 || k[1] != 0) {
        return std::nullopt;
    }
    const std::size_t n = k[0];
    const Intero a = intero(f[n]);
    const Intero c = intero(f[0]);
    // Squares are tried before cubes, so x⁶ − 1 becomes (x³ − 1)(x³ + 1) and the cubes follow when
    // avanti reaches those factors. With 8x⁶ − 27 the square roots are not exact, and control
    // falls through to the cubes.
    if (n % 2 == 0 && c < 0) {
        const auto s = radiceesatta(a, 2);
        const auto t = radiceesatta(-c, 2);
        if (s && t) {
            return passo(Procedimento::differenzadiquadrati, f,
                         {binomio(*s, n / 2, -*t), binomio(*s, n / 2, *t)});
        }
    }
    if (n % 3 == 0) {
        const auto s = radiceesatta(a, 3);
        const auto u = radiceesatta(c, 3);
        if (s && u) {
            const std::size_t m = n / 3;
            // One formula serves both cases because u carries the sign of c: for x³ − 8, u = −2
            // gives x − 2 and x² + 2x + 4.
            Polinomio quadrato = monomio(*s * *s, 2 * m) + binomio(-*s * *u, m, *u * *u);
            return passo(*u > 0 ? Procedimento::sommadicubi : Procedimento::differenzadicubi, f,
                         {binomio(*s, m, *u), std::move(quadrato)});
        }
    }
    return std::nullopt;
}

// Whether f's powers are n·m, (n − 1)·m, …, 0 for some m, every one there.
std::optional<std::size_t> passoregolare(const std::vector<std::size_t> &k, std::size_t n) {
    // The size is tested first, so back() is not called on an empty list. Powers 6, 3, 0 with n =
    // 2 give m = 3, while 4, 1, 0 fail in the loop because the middle one should be 2.
    if (k.size() != n + 1 || k.back() != 0 || k[0] % n != 0) {
        return std::nullopt;
    }
    const std::size_t m = k[0] / n;
    for (std::size_t i = 0; i <= n; ++i) {
        if (k[i] != (n - i) * m) {
            return std::nullopt;
        }
    }
    return m;
}

// s²y² ± 2sty + t², and s³y³ + 3s²uy² + 3su²y + u³, y = x^m.
std::optional<Passo> potenzadibinomio(const Polinomio &f) {
    const std::vector<std::size_t> k = potenze(f);
    if (const auto m = passoregolare(k, 2)) {
        const auto s = radiceesatta(intero(f[2 * *m]), 2);
        const auto t = radiceesatta(intero(f[0]), 2);
        if (s && t) {
            const Intero b = intero(f[*m]);
            // The square root of the constant term is never negative, so the sign of the second
            // term comes from the middle coefficient: 4x² − 12x + 9 has s = 2, t = 3, u = −3, and
            // 2su = −12 confirms (2x − 3)².
            const Intero u = b < 0 ? Intero(-*t) : *t;
            if (b == 2 * *s * u) {
                Passo p = passo(Procedimento::quadratodibinomio, f, {binomio(*s, *m, u)});
                p.dopo[0].esponente = 2;
                return p;
            }
        }
    }
    if (const auto m = passoregolare(k, 3)) {
        const auto s = radiceesatta(intero(f[3 * *m]), 3);
        const auto u = radiceesatta(intero(f[0]), 3);
        // Cube roots keep their sign, so none has to be chosen here, but both middle coefficients
        // must agree: 8x³ − 36x² + 54x − 27 has s = 2, u = −3, giving −36 and 54.
        if (s && u && intero(f[2 * *m]) == 3 * *s * *s * *u && intero(f[*m]) == 3 * *s * *u * *u) {
            Passo p = passo(Procedimento::cubodibinomio, f, {binomio(*s, *m, *u)});
            p.dopo[0].esponente = 3;
            return p;
        }
    }
    return std::nullopt;
}

// The two rational roots of a·t² + b·t + c, when it has two: the smaller
// first, as (numerator, denominator) of the linear factors q·t − p.
struct Radicidue {
    Intero radicedelta; // √(b² − 4ac)
    std::vector<Polinomio> lineari;
};

// The roots are rational exactly when the discriminant is a perfect square. A zero discriminant is
// refused: a double root is left to potenzadibinomio.
std::optional<Radicidue> radicirazionali(const Intero &a, const Intero &b, const Intero &c) {
    const Intero delta = b * b - 4 * a * c;
    if (delta <= 0) {
        return std::nullopt;
    }
    const auto r = radiceesatta(delta, 2);
    if (!r) {
        return std::nullopt;
    }
    Radicidue d{*r, {}};
    // Taking −r first puts the smaller root first when a > 0. For 2t² + t − 6, r = 7 gives the
    // roots −2 and 3/2, hence t + 2 and 2t − 3.
    for (const Intero &piumeno : {Intero(-*r), *r}) {
        const Razionale x = frazione(-b + piumeno, 2 * a);
        d.lineari.push_back(dainteri({Intero(-numerator(x)), denominator(x)}));
    }
    return d;
}

// a·x² + b·x + c with rational roots: the two numbers with sum b and
// product a·c; with a ≠ 1 the middle term split by them and grouped.
std::optional<Passo> trinomio(const Polinomio &f) {
    if (grado(f) != 2 || f[0] == 0) {
        return std::nullopt;
    }
    const Intero a = intero(f[2]);
    const Intero b = intero(f[1]);
    const Intero c = intero(f[0]);
    const auto radici = radicirazionali(a, b, c);
    if (!radici) {
        return std::nullopt;
    }
    // −a times each root, the smaller root first.
    const Intero m = (b + radici->radicedelta) / 2;
    // Both halvings are exact: b and radicedelta have the same parity, since the square of
    // radicedelta is b² − 4ac. For 2x² + x − 6 they give m = 4 and n = −3.
    const Intero n = (b - radici->radicedelta) / 2;
    if (a == 1) {
        Passo p = passo(Procedimento::trinomionotevole, f, {binomio(1, 1, m), binomio(1, 1, n)});
        p.numeri = {m, n};
        return p;
    }
    // a·x² + m·x, then n·x + c.
    const Polinomio primo = dainteri({0, m, a});
    // Since m·n = a·c, the two halves have proportional coefficients, so raccogli must leave the
    // same bracket in both: 2x² + 4x and −3x − 6 give 2x·(x + 2) and −3·(x + 2). Neither m nor n
    // can be 0, because a and c are not.
    const Polinomio secondo = dainteri({c, n});
    const auto [g1, comune1] = raccogli(primo, {2, 1}, 0, 1);
    const auto [g2, comune2] = raccogli(secondo, {1, 0}, 0, 1);
    if (comune1 != comune2) {
        throw std::logic_error("il trinomio non si raccoglie");
    }
    Passo p = passo(Procedimento::trinomionotevole, f, {comune1, g1 + g2});
    p.numeri = {m, n};
    p.gruppi = {g1, g2};
    p.comune = comune1;
    return p;
}

// a·x^2n + b·x^n + c, n ≥ 2, whose trinomial in t = xⁿ has rational roots.
std::optional<Passo> sostituzione(const Polinomio &f) {
    const std::vector<std::size_t> k = potenze(f);
    const auto n = passoregolare(k, 2);
    // With n = 1 this would be the plain trinomial, which has its own method.
    if (!n || *n < 2) {
        return std::nullopt;
    }
    const Intero a = intero(f[2 * *n]);
    const Intero b = intero(f[*n]);
    const Intero c = intero(f[0]);
    const auto radici = radicirazionali(a, b, c);
    if (!radici) {
        return std::nullopt;
    }
    // Each factor q·t − p becomes q·xⁿ − p, which avanti may split further: x⁴ − 5x² + 4 gives t −
    // 1 and t − 4, then x² − 1 and x² − 4, both differences of squares.
    std::vector<Polinomio> inx(radici->lineari.size());
    std::transform(radici->lineari.begin(), radici->lineari.end(), inx.begin(),
                   [&n](const Polinomio &t) { return binomio(intero(t[1]), *n, intero(t[0])); });
    Passo p = passo(Procedimento::sostituzione, f, inx);
    p.indice = static_cast<unsigned>(*n);
    p.trinomiot = dainteri({c, b, a});
    p.fattorit = radici->lineari;
    return p;
}

// The order in which a class tries the divisors: the integers by size,
// the positive first, then the fractions by denominator.
bool primacandidato(const Razionale &x, const Razionale &y) {
    // Keys compare from left to right and false sorts before true, giving an order such as 1, −1,
    // 3, −3, 1/2, −1/2.
    const auto chiave = [](const Razionale &r) {
        return std::make_tuple(Intero(denominator(r)), Intero(abs(numerator(r))), r < 0);
    };
    return chiave(x) < chiave(y);
}

std::optional<Passo> ruffini(const Polinomio &f, const std::vector<Razionale> &candidati) {
    if (grado(f) < 3) {
        return std::nullopt;
    }
    // The candidates are roots of the starting polynomial, not necessarily of this factor, so each
    // is evaluated on f. A repeated root is found again on a later quotient because the list is
    // never shortened.
    const auto radice = std::find_if(candidati.begin(), candidati.end(),
                                     [&f](const Razionale &r) { return valuta(f, r) == 0; });
    if (radice == candidati.end()) {
        return std::nullopt;
    }
    TabellaRuffini t;
    t.radice = *radice;
    for (std::size_t i = f.size(); i-- > 0;) {
        t.coefficienti.push_back(intero(f[i]));
    }
    // sotto is the current entry of the bottom row: multiplied by the root, it gives the product
    // to add to the next coefficient. For 2x³ + x² + x − 1 and root 1/2 the row is 2, 2, 2 and
    // then the remainder 0, which is checked but not stored.
    Razionale sotto = f[f.size() - 1];
    t.quoziente.push_back(intero(sotto));
    for (std::size_t j = 1; j < t.coefficienti.size(); ++j) {
        const Razionale prodotto = t.radice * sotto;
        t.prodotti.push_back(intero(prodotto));
        sotto = Razionale(t.coefficienti[j]) + prodotto;
        if (j + 1 < t.coefficienti.size()) {
            t.quoziente.push_back(intero(sotto));
        }
    }
    if (sotto != 0) {
        throw std::logic_error("la divisione di Ruffini lascia un resto");
    }
    // The table runs from the highest power, dainteri from the constant term, hence the reversal.
    // The table divides by x − p/d, but the factor recorded is d·x − p, so the quotient must lose
    // a factor d: 2, 2, 2 becomes x² + x + 1 beside 2x − 1.
    std::vector<Intero> q(t.quoziente.rbegin(), t.quoziente.rend());
    const Intero d = denominator(t.radice);
    for (Intero &c : q) {
        if (c % d != 0) {
            throw std::logic_error("il quoziente di Ruffini non si divide");
        }
        c /= d;
    }
    Passo p =
        passo(Procedimento::ruffini, f, {dainteri({Intero(-numerator(t.radice)), d}), dainteri(q)});
    p.ruffini = std::move(t);
    return p;
}

Polinomio potenza(const Polinomio &f, unsigned e) {
    Polinomio p{Razionale(1)};
    for (unsigned i = 0; i < e; ++i) {
        p = per(p, f);
    }
    return p;
}

// f primitive with a positive leading coefficient and f(0) ≠ 0: the steps
// that take it apart, each factor as far as it goes.
void avanti(const Polinomio &f, const std::vector<Razionale> &candidati,
            std::vector<Passo> &passi) {
    // Linear factors and constants end the recursion. It gets there because each method leaves
    // only factors of lower degree than f.
    if (grado(f) < 2) {
        return;
    }
    std::optional<Passo> p = parziale(f);
    for (const auto &metodo : {binomionotevole, potenzadibinomio, trinomio, sostituzione}) {
        if (!p) {
            p = metodo(f);
        }
    }
    if (!p) {
        p = ruffini(f, candidati);
    }
    if (!p) {
        return;
    }
    // Checked before it is recorded, so a wrong step throws instead of reaching the list.
    if (!regge(*p)) {
        throw std::logic_error("un passo della scomposizione non regge");
    }
    // Copied before the step is moved away. A reference into passi would not do either, since the
    // recursive calls append to it and may reallocate its storage.
    const std::vector<Fattore> dopo = p->dopo;
    passi.push_back(std::move(*p));
    // A factor is taken apart once whatever its exponent: x⁴ − 2x² + 1 is recorded as (x² − 1)²,
    // and then x² − 1 is split a single time.
    for (const Fattore &d : dopo) {
        avanti(d.polinomio, candidati, passi);
    }
}

} // namespace

bool regge(const Passo &passo) {
    Polinomio prodotto{passo.costante};
    for (const Fattore &f : passo.dopo) {
        prodotto = per(prodotto, potenza(f.polinomio, f.esponente));
    }
    if (prodotto != passo.prima) {
        return false;
    }
    if (!passo.gruppi.empty() &&
        per(passo.gruppi[0] + passo.gruppi[1], passo.comune) != passo.prima) {
        return false;
    }
    // Only the trinomial fills numeri, so prima has degree 2 here and its three coefficients can
    // be read directly.
    if (passo.numeri.size() == 2) {
        const Razionale a = passo.prima[2];
        if (Razionale(passo.numeri[0] + passo.numeri[1]) != passo.prima[1] ||
            Razionale(passo.numeri[0] * passo.numeri[1]) != a * passo.prima[0]) {
            return false;
        }
    }
    if (passo.metodo == Procedimento::sostituzione) {
        const Polinomio t = std::accumulate(passo.fattorit.begin(), passo.fattorit.end(),
                                            Polinomio{Razionale(1)}, per);
        if (t != passo.trinomiot) {
            return false;
        }
    }
    if (passo.metodo == Procedimento::ruffini) {
        const TabellaRuffini &t = passo.ruffini;
        const std::size_t n = t.prodotti.size();
        // The row lengths are compared before the loop indexes them.
        if (t.coefficienti.size() != n + 1 || t.quoziente.size() != n ||
            t.quoziente[0] != t.coefficienti[0]) {
            return false;
        }
        for (std::size_t j = 1; j <= n; ++j) {
            // Each column must add up to the next entry of the quotient, and the last one to 0,
            // the remainder that the table leaves out.
            const Intero sotto = j < n ? t.quoziente[j] : Intero(0);
            if (Razionale(t.prodotti[j - 1]) != t.radice * t.quoziente[j - 1] ||
                t.coefficienti[j] + t.prodotti[j - 1] != sotto) {
                return false;
            }
        }
    }
    return true;
}

std::vector<Passo> scomposizione(const Polinomio &p, const Fattorizzazione &f) {
    std::vector<Passo> passi;
    if (grado(p) < 1) {
        return passi;
    }
    std::vector<Razionale> candidati;
    for (const Fattore &fattore : f.fattori) {
        // The factor x is skipped: its root 0 goes out with the power of x below. A factor 2x − 3
        // gives the candidate 3/2.
        if (grado(fattore.polinomio) == 1 && fattore.polinomio[0] != 0) {
            candidati.push_back(-fattore.polinomio[0] / fattore.polinomio[1]);
        }
    }
    std::sort(candidati.begin(), candidati.end(), primacandidato);
    const Razionale c = contenuto(p);
    Polinomio q = primitivo(p);
    std::size_t zeri = 0;
    // Ends within the coefficients, because a polynomial of degree at least 1 has one that is not
    // 0.
    while (q[zeri] == 0) {
        ++zeri;
    }
    if (c != 1 || zeri > 0) {
        // Dropping the lowest zeri coefficients divides by that power of x. For 6x³ − 12x², c = 6
        // and zeri = 2 leave x − 2, and the step reads 6·x²·(x − 2).
        std::vector<Razionale> resto(q.data().begin() + static_cast<std::ptrdiff_t>(zeri),
                                     q.data().end());
        q = Polinomio(std::move(resto));
        Passo raccolto;
        raccolto.prima = p;
        raccolto.costante = c;
        if (zeri > 0) {
            raccolto.dopo.push_back({dainteri({0, 1}), static_cast<unsigned>(zeri)});
        }
        // After a single term such as 5x³ only a constant is left, which is not listed as a
        // factor.
        if (grado(q) > 0) {
            raccolto.dopo.push_back({q, 1});
        }
        if (!regge(raccolto)) {
            throw std::logic_error("il raccoglimento totale non regge");
        }
        passi.push_back(std::move(raccolto));
    }
    avanti(q, candidati, passi);
    return passi;
}

} // namespace algebra
