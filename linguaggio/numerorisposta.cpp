// The numbers of an answer: their arithmetic on a + b√r and c·ⁿ√m, then a
// recursive descent that reads them.
#include "numerorisposta.h"

#include "cifre.h"
#include "polinomio.h"
#include "radici.h"
#include "rifiuto.h"
#include "teorianumeri.h"

#include <utility>

namespace linguaggio::risposta {

namespace {

using algebra::Intero;
using algebra::Razionale;
using algebra::Reale;

// Holds one of two exact forms, chosen by radicale: (1 − √5)/2 is a = 1/2, b = −1/2, r = 5, and
// −2∛3 is c = −2, n = 3, m = 3. A value that comes out rational is kept in a alone, so that it can
// still combine with either form.
struct Numero {
    Razionale a;
    Razionale b; // 0 when rational
    Intero r;    // square-free > 1 when b != 0
    // c · ⁿ√m, n >= 3: a, b and r are then unused.
    bool radicale = false;
    Razionale c;
    unsigned n = 3;
    Razionale m;
};

// Tests the form, not the value; this is enough because radicedi turns an exact root, such as √9
// or ∛8, into a plain fraction.
bool erazionale(const Numero &x) {
    return !x.radicale && x.b == 0;
}

Numero razionaledi(const Razionale &x) {
    Numero n;
    n.a = x;
    return n;
}

Razionale potenzadi(const Razionale &x, unsigned k) {
    return algebra::frazione(boost::multiprecision::pow(numerator(x), k),
                             boost::multiprecision::pow(denominator(x), k));
}

// The real n-th root of t (t >= 0 when n is even), as a Reale; `minore`
// asks for the negative one of an even index.
Reale radicereale(unsigned n, const Razionale &t, bool minore) {
    if (t == 0) {
        return algebra::razionale(0);
    }
    const Intero p = abs(numerator(t));
    const Intero q = denominator(t);
    // ⁿ√(p/q) = ⁿ√(p·qⁿ⁻¹)/q, so a single integer root settles whether the result is rational: for
    // ∛(8/27), 8·27² = 5832 = 18³, giving 18/27 = 2/3.
    const Intero sotto = p * boost::multiprecision::pow(q, n - 1);
    const Intero k = algebra::radicekesima(sotto, n);
    if (boost::multiprecision::pow(k, n) == sotto) {
        Razionale v = algebra::frazione(k, q);
        return algebra::razionale(t < 0 || minore ? Razionale(-v) : v);
    }
    // q xⁿ − t q: the number is its only real root, or one of two.
    algebra::Polinomio polinomio;
    std::vector<Razionale> coefficienti(n + 1, Razionale(0));
    // The constant term is −t·q, the numerator of t with its sign turned: ∛2 gives x³ − 2, ∛(−2)
    // gives x³ + 2.
    coefficienti[0] = t < 0 ? Razionale(p) : Razionale(-p);
    coefficienti[n] = q;
    polinomio = algebra::Polinomio(coefficienti.begin(), coefficienti.end());
    const algebra::Radicireali radici = algebra::radicireali(algebra::Fattore{polinomio, 1});
    // Relies on the roots coming in ascending order: with n even the first is the negative one and
    // the last the positive; with n odd both are the same root.
    return minore ? radici.radici.front() : radici.radici.back();
}

Reale realedi(const Numero &x) {
    if (x.radicale) {
        if (x.n % 2 == 1) {
            // c goes under the root as cⁿ, and an odd power keeps its sign: −2∛3 becomes the cube
            // root of −8·3 = −24.
            const Razionale t = potenzadi(x.c, x.n) * x.m;
            return radicereale(x.n, t, false);
        }
        // An even power would lose the sign of c, so it travels apart as `minore`: −2·⁴√3 is the
        // negative fourth root of 16·3 = 48.
        return radicereale(x.n, potenzadi(abs(x.c), x.n) * x.m, x.c < 0);
    }
    if (x.b == 0) {
        return algebra::razionale(x.a);
    }
    // Brings both parts over one denominator, (p + q√r)/d: 1/2 + √5/3 has d = 6, p = 3, q = 2.
    const Intero d = boost::multiprecision::lcm(denominator(x.a), denominator(x.b));
    const Intero p = numerator(x.a) * (d / denominator(x.a));
    const Intero q = numerator(x.b) * (d / denominator(x.b));
    return algebra::irrazionale(p, q, x.r, d);
}

[[noreturn]] void nonprevisto(std::size_t colonna) {
    errore(colonna, "forma di numero non prevista: si scrivono frazioni, decimali, radici "
                    "come √2, 3√2/2, (1 − √5)/2, ∛2 o 2^(1/3)");
}

// z, refused at `colonna` when a number in it is past the size a line may
// compute: 2^20 to the 20th four times over would take seconds and
// megabytes to write.
Numero controllato(Numero z, std::size_t colonna) {
    // All four fractions can be checked whatever the form, since those the form does not use are
    // still zero.
    for (const Razionale *x : {&z.a, &z.b, &z.c, &z.m}) {
        controllagrandezza(*x, colonna);
    }
    return z;
}

Numero somma(const Numero &x, const Numero &y, int segno, std::size_t colonna) {
    if (x.radicale || y.radicale) {
        // Zero is the one number that can be added to c·ⁿ√m; even ∛2 + ∛2 is refused. For 0 − ∛2
        // the sign passes to c.
        if (erazionale(x) && x.a == 0) {
            Numero z = y;
            z.c *= segno;
            return z;
        }
        if (erazionale(y) && y.a == 0) {
            return x;
        }
        nonprevisto(colonna);
    }
    // Comparing r is enough because radicedi leaves it square-free: √8 is held as 2√2, so it adds
    // to √2, while √2 + √3 has no place in a + b√r.
    if (x.b != 0 && y.b != 0 && x.r != y.r) {
        nonprevisto(colonna);
    }
    Numero z;
    z.a = x.a + segno * y.a;
    z.b = x.b + segno * y.b;
    // When the roots cancel, r is cleared too: (1 + √2) − √2 is the plain rational 1.
    z.r = z.b == 0 ? Intero(0) : (x.b != 0 ? x.r : y.r);
    return controllato(std::move(z), colonna);
}

Numero prodotto(const Numero &x, const Numero &y, std::size_t colonna) {
    if (x.radicale || y.radicale) {
        const Numero &radice = x.radicale ? x : y;
        const Numero &altro = x.radicale ? y : x;
        if (!erazionale(altro)) {
            nonprevisto(colonna);
        }
        Numero z = radice;
        z.c *= altro.a;
        // A zero must not stay in the radical form, or erazionale would deny it and somma would
        // refuse to add to it.
        if (z.c == 0) {
            return razionaledi(0);
        }
        return controllato(std::move(z), colonna);
    }
    if (x.b != 0 && y.b != 0 && x.r != y.r) {
        nonprevisto(colonna);
    }
    const Intero r = x.b != 0 ? x.r : y.r;
    Numero z;
    // √r·√r gives back r, so that product joins the rational part: (1 + √5)(1 − √5) has a = 1 − 5
    // = −4 and b = 0.
    z.a = x.a * y.a + x.b * y.b * r;
    z.b = x.a * y.b + x.b * y.a;
    z.r = z.b == 0 ? Intero(0) : r;
    return controllato(std::move(z), colonna);
}

Numero quoziente(const Numero &x, const Numero &y, std::size_t colonna) {
    if (y.radicale) {
        nonprevisto(colonna);
    }
    // (a + b√r)/(c + d√r) = (a + b√r)(c − d√r)/(c² − d² r)
    const Razionale norma = y.a * y.a - y.b * y.b * y.r;
    // With r square-free and above 1, a² = b²r has no rational solution but zero, so a null norm
    // means that the divisor itself is zero.
    if (norma == 0) {
        errore(colonna, "divisione per zero");
    }
    Numero coniugato = y;
    coniugato.b = -y.b;
    Numero z = prodotto(x, coniugato, colonna);
    const Numero inverso = razionaledi(Razionale(1) / norma);
    return prodotto(z, inverso, colonna);
}

// The n-th root of x, rational.
Numero radicedi(const Numero &x, unsigned n, std::size_t colonna) {
    if (!erazionale(x)) {
        nonprevisto(colonna);
    }
    if (n < 2 || n > MASSIMOESPONENTE) {
        errore(colonna, "indice di radice non previsto");
    }
    if (x.a < 0 && n % 2 == 0) {
        errore(colonna, "radice di indice pari di un numero negativo");
    }
    if (n > 2) {
        Numero z;
        z.radicale = true;
        z.c = 1;
        z.n = n;
        z.m = x.a;
        // Computed just to learn whether the root is exact; if not, the c·ⁿ√m form is kept so that
        // factors can still multiply it.
        const Reale v = radicereale(n, x.a, false);
        if (algebra::erazionale(v)) {
            return razionaledi(algebra::frazione(v.p, v.d));
        }
        return z;
    }
    // √(p/q) = √(pq)/q = k√r/q.
    const Intero pq = numerator(x.a) * denominator(x.a);
    if (pq == 0) {
        return razionaledi(0);
    }
    // For √(3/4), pq = 12 = 2²·3, so k = 2 and r = 3, and the result is (2/4)√3 = √3/2.
    const algebra::Quadrato quadrato = algebra::quadratolibero(pq);
    const Razionale fuori = algebra::frazione(quadrato.k, denominator(x.a));
    if (quadrato.r == 1) {
        return razionaledi(fuori);
    }
    Numero z;
    z.b = fuori;
    z.r = quadrato.r;
    return z;
}

// x^e, for a rational exponent: k, or p/n as the n-th root of x^p.
Numero elevato(const Numero &x, const Razionale &e, std::size_t colonna) {
    const Intero p = numerator(e);
    const Intero n = denominator(e);
    // These bounds come before the casts to unsigned, which would otherwise mangle a negative or
    // huge value.
    if (p < 0 || p > MASSIMOESPONENTE || n > MASSIMOESPONENTE) {
        errore(colonna, "esponente non previsto");
    }
    const auto k = static_cast<unsigned>(p);
    if (n != 1) {
        if (!erazionale(x)) {
            nonprevisto(colonna);
        }
        // The power is taken before the root, so a negative base may pass when p is even:
        // (−8)^(2/3) is ∛64 = 4.
        const Numero potenza = controllato(razionaledi(potenzadi(x.a, k)), colonna);
        return radicedi(potenza, static_cast<unsigned>(n), colonna);
    }
    // Tested before the radical form is refused, so (∛2)^0 is 1.
    if (k == 0) {
        if (erazionale(x) && x.a == 0) {
            errore(colonna, "0 elevato a 0 non ha valore");
        }
        return razionaledi(1);
    }
    if (x.radicale && k != 1) {
        nonprevisto(colonna);
    }
    Numero z = x;
    // Multiplying step by step lets prodotto check the size each time, so an oversized power stops
    // early.
    for (unsigned i = 1; i < k; ++i) {
        z = prodotto(z, x, colonna);
    }
    return z;
}

Numero numespr(Lettore &l);
Numero numbase(Lettore &l);

// The exponent of a number: an integer, or a fraction between brackets, the
// bracket alone: in 4^(1/3)/2 the division is of the power, not of 1/3.
Razionale esponentedi(Lettore &l) {
    if (e(l, Segno::NUMERO)) {
        Razionale v = valorecifre(ora(l).cifre);
        ++l.i;
        return v;
    }
    if (aperta(l, '(')) {
        const std::size_t colonna = ora(l).colonna;
        // The whole bracket is read as a number, so a sign or a root is accepted here; elevato
        // then refuses a negative value.
        const Numero v = numbase(l);
        if (!erazionale(v)) {
            errore(colonna, "esponente non previsto");
        }
        return v.a;
    }
    atteso(l, "l'esponente");
}

// numbase := NUMERO | '(' numespr ')' | radice numfatt
Numero numfatt(Lettore &l);

Numero numbase(Lettore &l) {
    const Pezzetto &g = ora(l);
    if (e(l, Segno::NUMERO)) {
        ++l.i;
        return razionaledi(valorecifre(g.cifre));
    }
    if (e(l, Segno::RADICE)) {
        const unsigned n = g.indice;
        const std::size_t colonna = g.colonna;
        ++l.i;
        entra(l);
        // The radicand is a whole factor, its exponent included: √2² is √4 = 2, while in √2·3 the
        // root covers the 2 alone.
        const Numero sotto = numfatt(l);
        --l.livello;
        return radicedi(sotto, n, colonna);
    }
    if (aperta(l, '(')) {
        entra(l);
        ++l.i;
        Numero v = numespr(l);
        if (!chiusa(l, ')')) {
            atteso(l, "')'");
        }
        ++l.i;
        --l.livello;
        return v;
    }
    atteso(l, "un numero");
}

Numero numfatt(Lettore &l) {
    Numero b = numbase(l);
    if (e(l, Segno::ALLA)) {
        const std::size_t colonna = ora(l).colonna;
        ++l.i;
        return elevato(b, esponentedi(l), colonna);
    }
    if (e(l, Segno::APICE)) {
        const std::size_t colonna = ora(l).colonna;
        const Razionale k = valorecifre(ora(l).cifre);
        ++l.i;
        return elevato(b, k, colonna);
    }
    return b;
}

Numero numtermine(Lettore &l) {
    Numero t = numfatt(l);
    while (true) {
        const std::size_t colonna = ora(l).colonna;
        if (e(l, Segno::PER) || e(l, Segno::DIVISO)) {
            const bool per = e(l, Segno::PER);
            ++l.i;
            const Numero f = numfatt(l);
            t = per ? prodotto(t, f, colonna) : quoziente(t, f, colonna);
        } else if (e(l, Segno::RADICE) || aperta(l, '(')) {
            // A root or a bracket right after a factor multiplies with the same rank as '·' and
            // '/', left to right: 1/2√3 is (1/2)·√3.
            t = prodotto(t, numfatt(l), colonna);
        } else {
            return t;
        }
    }
}

Numero numespr(Lettore &l) {
    Numero s;
    const std::size_t colonna = ora(l).colonna;
    if (e(l, Segno::MENO)) {
        ++l.i;
        // The minus applies to the finished first term, so −2^2 is −4.
        s = prodotto(razionaledi(-1), numtermine(l), colonna);
    } else {
        if (e(l, Segno::PIU)) {
            ++l.i;
        }
        s = numtermine(l);
    }
    while (e(l, Segno::PIU) || e(l, Segno::MENO)) {
        const int segno = e(l, Segno::PIU) ? 1 : -1;
        const std::size_t dove = ora(l).colonna;
        ++l.i;
        // Each partial sum must fit one of the two forms: √2 + √3 − √3 is refused at the first
        // sign, though its value would fit.
        s = somma(s, numtermine(l), segno, dove);
    }
    return s;
}

} // namespace

Limite numero(Lettore &l) {
    const std::size_t inizio = ora(l).byte;
    const Numero v = numespr(l);
    Limite limite;
    // A Limite starts out infinite, so this must be cleared; chiuso keeps its default, as the
    // bracket is not read here.
    limite.infinito = false;
    limite.valore = realedi(v);
    // The text runs up to the next piece, so it can take in the blanks before it, trimmed below.
    std::string testo(l.testo.substr(inizio, ora(l).byte - inizio));
    while (!testo.empty() && (testo.back() == ' ' || testo.back() == '\t')) {
        testo.pop_back();
    }
    limite.testo = std::move(testo);
    return limite;
}

} // namespace linguaggio::risposta
