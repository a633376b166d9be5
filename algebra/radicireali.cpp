#include "radicireali.h"

#include "lavoro.h"
#include "modulare.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <utility>

namespace algebra {

namespace {

using Coefficienti = std::vector<Intero>;

// The sign changes along the coefficients, zeros skipped: by Descartes'
// rule, the positive roots counted with multiplicity, or that number plus
// an even number.
unsigned variazioni(const Coefficienti &a) {
    unsigned n = 0;
    int precedente = 0;
    for (const Intero &c : a) {
        const int s = c.sign();
        if (s != 0) {
            n += precedente != 0 && s != precedente ? 1U : 0U;
            precedente = s;
        }
    }
    return n;
}

// The work of a bisection, counted in additions of one limb (64 bits):
// Taylor's shifts are nearly all of it.
struct Lavoro {
    std::uint64_t fatto = 0;
};

// q(x) -> q(x + 1), Taylor's shift by one: n^2 / 2 additions.
void spostadiuno(Coefficienti &a, Lavoro &lavoro) {
    const std::size_t n = a.size();
    std::size_t bit = 0;
    for (const Intero &c : a) {
        if (c != 0) {
            bit = std::max(bit, static_cast<std::size_t>(msb(abs(c))));
        }
    }
    // The coefficients grow by one bit an addition, n in all.
    const auto fatto = static_cast<std::uint64_t>(n * n / 2 * ((bit + n) / 64 + 1));
    lavora(fatto);
    lavoro.fatto += fatto;
    if (lavoro.fatto > LAVOROMASSIMO) {
        throw Radicitroppovicine();
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = n - 1; j-- > i;) {
            a[j] += a[j + 1];
        }
    }
}

// The sign changes of (x + 1)^n q(1 / (x + 1)): the roots of q in (0, 1),
// by Descartes' rule, exactly when the count is 0 or 1.
unsigned variazioniinzerouno(Coefficienti q, Lavoro &lavoro) {
    std::reverse(q.begin(), q.end());
    spostadiuno(q, lavoro);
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
        std::transform(a.begin(), a.end(), a.begin(),
                       [comune](const Intero &c) { return Intero(c >> comune); });
    }
}

// 2^k with every positive root of p below it: Fujiwara's bound,
// 2 max |a_(n-i) / a_n|^(1/i) (the last term halved), in powers of two. It
// follows the roots' size, where Cauchy's 1 + max |a_i / a_n| follows the
// coefficients' and may be the square of it or worse.
unsigned limite(const Coefficienti &a) {
    const std::size_t n = a.size() - 1;
    const auto dominante = static_cast<long>(msb(Intero(abs(a.back()))));
    long k = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const Intero &c = a[n - i];
        if (c == 0) {
            continue;
        }
        // |c / a_n| < 2^(msb(c) + 1 - msb(a_n)): its i-th root below 2^ceil(that / i).
        const long bit = static_cast<long>(msb(Intero(abs(c)))) + 1 - dominante - (i == n ? 1 : 0);
        const auto li = static_cast<long>(i);
        const long radice = bit >= 0 ? (bit + li - 1) / li : -((-bit) / li);
        k = std::max(k, radice + 1);
    }
    return static_cast<unsigned>(std::max(1L, k));
}

Razionale potenzadidue(long e) {
    Intero uno = 1;
    return e >= 0 ? Razionale(uno << static_cast<unsigned>(e))
                  : Razionale(uno, Intero(uno << static_cast<unsigned>(-e)));
}

// The positive roots of p, whose constant term is not 0, each as an
// interval of (0, 2^k) or a rational, in no particular order.
void radicipositive(const Coefficienti &p, std::vector<Isolante> &radici, Lavoro &lavoro) {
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
        const unsigned v = variazioniinzerouno(nodo.q, lavoro);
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
        const Intero meta = std::accumulate(sinistra.begin(), sinistra.end(), Intero(0));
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
        spostadiuno(destra, lavoro);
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
    const auto togli = [&q](const Razionale &r) {
        q = *quozienteintero(q, PolinomioIntero({Intero(-numerator(r)), denominator(r)}));
    };
    if (zeroda) {
        togli(da);
    }
    if (zeroa) {
        togli(a);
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
    Lavoro lavoro;
    if (a.size() > 1) {
        radicipositive(a, radici, lavoro);
        const std::size_t positive = radici.size();
        Coefficienti opposto = a;
        for (std::size_t i = 1; i < opposto.size(); i += 2) {
            opposto[i] = -opposto[i];
        }
        radicipositive(opposto, radici, lavoro);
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

// No step cuts into more than 2^MASSIMECELLE cells: enough for any
// precision a line asks for.
constexpr unsigned MASSIMECELLE = 1U << 16U;

// Abbott's quadratic interval refinement: the interval cut into N cells,
// the secant through its ends names the cell that should hold the root; when
// it does, the next cut is into N^2 cells, else into sqrt(N) (at least 4),
// the interval still narrowed to the side of that cell the root is on. Near
// a simple root the secant is right and the width squares at each step,
// where halving would take as many steps as the bits wanted.
//
// The ends are A / D and B / D, and p's values there the integers
// H(A, D) = D^n p(A / D): the secant's cell is an integer division, and no
// fraction is reduced until the end.
void restringi(const PolinomioIntero &p, Isolante &radice, const Razionale &ampiezza) {
    if (radice.sinistra == radice.destra || radice.destra - radice.sinistra <= ampiezza) {
        return;
    }
    const auto n = static_cast<unsigned>(p.size() - 1);
    Intero D = lcm(denominator(radice.sinistra), denominator(radice.destra));
    Intero A = numerator(radice.sinistra) * (D / denominator(radice.sinistra));
    Intero B = numerator(radice.destra) * (D / denominator(radice.destra));
    Intero Ha = valutaomogenea(p, A, D);
    Intero Hb = valutaomogenea(p, B, D);
    const int sa = Ha.sign();
    const Intero &na = numerator(ampiezza);
    const Intero &da = denominator(ampiezza);
    const auto esatta = [&radice](const Intero &u, const Intero &v) {
        const Razionale x = frazione(u, v);
        radice = {x, x, radice.celle};
    };
    unsigned e = radice.celle; // N = 2^e cells, or fewer where fewer reach `ampiezza`
    while ((B - A) * da > na * D) {
        const Intero L = B - A;
        // A cut finer than the width asked for is work thrown away: the cells
        // that reach it, and two more.
        unsigned passo = e;
        if (na != 0) {
            const std::size_t largo = msb(Intero(L * da));
            const std::size_t voluto = msb(Intero(na * D));
            const std::size_t bastano = (largo > voluto ? largo - voluto : 0) + 3;
            passo = static_cast<unsigned>(std::min<std::size_t>(e, bastano));
        }
        const Intero S = abs(Ha) + abs(Hb);
        Intero k = ((abs(Ha) << (passo + 1)) + S) / (2 * S);
        const Intero N = Intero(1) << passo;
        k = std::max(Intero(1), std::min(k, Intero(N - 1)));
        const Intero Dn = D << passo;
        const Intero M = (A << passo) + k * L;
        const Intero Hm = valutaomogenea(p, M, Dn);
        if (Hm == 0) {
            esatta(M, Dn);
            return;
        }
        // The root is on the side of m where p changes sign: the cell there.
        const bool adestra = Hm.sign() == sa;
        const Intero M2 = adestra ? Intero(M + L) : Intero(M - L);
        const Intero H2 = valutaomogenea(p, M2, Dn);
        if (H2 == 0) {
            esatta(M2, Dn);
            return;
        }
        const bool presa = adestra ? H2.sign() != sa : H2.sign() == sa;
        // The old ends over the new denominator: H(A 2^e, D 2^e) = 2^(e n) H(A, D).
        if (presa) {
            A = adestra ? M : M2;
            B = adestra ? M2 : M;
            Ha = adestra ? Hm : H2;
            Hb = adestra ? H2 : Hm;
        } else if (adestra) {
            A = M2;
            Ha = H2;
            B <<= passo;
            Hb <<= passo * n;
        } else {
            B = M2;
            Hb = H2;
            A <<= passo;
            Ha <<= passo * n;
        }
        D = Dn;
        e = presa ? std::min(std::max(e, 2 * passo), MASSIMECELLE) : std::max(2U, passo / 2);
        // Powers of two the ends and their denominator share, taken out.
        std::size_t t = lsb(D);
        for (const Intero *x : {&A, &B}) {
            if (*x != 0) {
                t = std::min<std::size_t>(t, lsb(abs(*x)));
            }
        }
        if (t > 0) {
            A >>= t;
            B >>= t;
            D >>= t;
            Ha >>= t * n;
            Hb >>= t * n;
        }
    }
    radice = {frazione(A, D), frazione(B, D), e};
}

std::optional<Razionale> radicerazionale(const PolinomioIntero &p, Isolante &radice) {
    if (radice.sinistra == radice.destra) {
        return radice.sinistra;
    }
    const Intero dominante = abs(p.data().back());
    // A rational root u / v in lowest terms has v | a_n: it is w / a_n for
    // an integer w, and an interval narrower than 1 / a_n holds at most one.
    const Razionale soglia(Intero(1), dominante);
    // Each step narrows by twice the bits of the one before: a few steps
    // reach the threshold, and a root of small denominator is met early.
    for (unsigned bit = 8;; bit = std::min(2 * bit, 1U << 16U)) {
        const Razionale prova = piusemplice(radice.sinistra, radice.destra);
        if (dominante % denominator(prova) == 0 && segnoin(p, prova) == 0) {
            radice = {prova, prova, radice.celle};
            return prova;
        }
        if (radice.destra - radice.sinistra < soglia) {
            break;
        }
        const Razionale ampiezza = (radice.destra - radice.sinistra) / (Intero(1) << bit);
        restringi(p, radice, std::max(ampiezza, Razionale(soglia / 2)));
        if (radice.sinistra == radice.destra) {
            return radice.sinistra;
        }
    }
    Razionale candidato = frazione(pavimento(radice.sinistra * dominante) + 1, dominante);
    if (candidato > radice.sinistra && candidato < radice.destra && segnoin(p, candidato) == 0) {
        radice = {candidato, candidato, radice.celle};
        return candidato;
    }
    return std::nullopt;
}

namespace {

// Primes below 2^31 but far above the small ones, which the leading
// coefficient of a polynomial cleared of many fractions is a multiple of.
const std::uint64_t PRIMIGRANDI[] = {2147483647, 2147483629, 2147483587, 2147483579, 2147483563,
                                     2147483549, 2147483543, 2147483497, 2147483489, 2147483477,
                                     2147483423, 2147483399, 2147483353, 2147483323, 2147483269,
                                     2147483249, 2147483237, 2147483179, 2147483171, 2147483137};

// Whether for one of the first `quanti` primes p has no root in the field
// of that prime's elements (or of its square).
bool senzaradicimodulo(const PolinomioIntero &p, bool quadrato, std::size_t quanti) {
    for (std::size_t i = 0; i < quanti; ++i) {
        const std::uint64_t primo = PRIMIGRANDI[i];
        if (p.data().back() % primo == 0) {
            continue;
        }
        if (radicimodulo(modulo(p, primo), primo, quadrato) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

bool senzaradicirazionali(const PolinomioIntero &p) {
    // For an irreducible factor of degree n, about one prime in e has no
    // root of it. Worth it where narrowing an interval to 1 / a_n would
    // cost more: a leading coefficient of many digits.
    if (msb(abs(p.data().back())) < 64) {
        return false;
    }
    return senzaradicimodulo(p, false, std::size(PRIMIGRANDI));
}

bool senzafattoribassi(const PolinomioIntero &p) {
    // About one prime in five shows it for an irreducible factor; what the
    // first six do not show, the search for factors finds or not.
    return senzaradicimodulo(p, true, 6);
}

Razionale piusemplice(const Razionale &a, const Razionale &b) {
    if (a < 0 && b > 0) {
        return 0;
    }
    if (b <= 0) {
        return -piusemplice(-b, -a);
    }
    // 0 <= a < b: the continued fraction they share, and one more term,
    // the smallest that falls between them. On integer pairs, as Euclid's
    // algorithm: an end of a thousand digits (a student's answer, a narrowed
    // root) would have every step reduced by a gcd.
    std::vector<Intero> termini;
    Intero bassonum = numerator(a);
    Intero bassoden = denominator(a);
    Intero altonum = numerator(b);
    Intero altoden = denominator(b);
    bool infinito = false;
    for (;;) {
        const Intero parte = bassonum / bassoden;
        if (infinito || (parte + 1) * altoden < altonum) {
            termini.push_back(parte + 1);
            break;
        }
        termini.push_back(parte);
        // The new low end is 1 / (alto - parte), the new high end 1 / (basso -
        // parte), infinite when basso is the integer parte.
        Intero nuovonum = altoden;
        Intero nuovoden = altonum - parte * altoden;
        infinito = bassonum == parte * bassoden;
        if (!infinito) {
            altonum = bassoden;
            altoden = bassonum - parte * bassoden;
        }
        bassonum = std::move(nuovonum);
        bassoden = std::move(nuovoden);
    }
    // The convergent, from the last term back.
    Intero num = termini.back();
    Intero den = 1;
    for (std::size_t i = termini.size() - 1; i-- > 0;) {
        Intero prossimo = termini[i] * num + den;
        den = std::move(num);
        num = std::move(prossimo);
    }
    return frazione(num, den);
}

} // namespace algebra
