#include "radici.h"

#include "polinomi.h"
#include "radicireali.h"
#include "teorianumeri.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace algebra {

namespace {

// A root as a name gives it, before it is matched with its interval: a
// Radicale or an Annidato, or a surd (a Radicale whose index came down to 2).
struct Candidato {
    Nome nome;
    bool quadratico = false;
    Reale surd;
};

Intero elevato(const Intero &x, unsigned n) {
    return boost::multiprecision::pow(x, n);
}

Razionale elevato(const Razionale &x, unsigned n) {
    return frazione(elevato(numerator(x), n), elevato(denominator(x), n));
}

// The sign of the candidate minus y, exactly: the candidate is
// irrational and y rational, so never 0.
int confrontacandidato(const Candidato &c, const Razionale &y) {
    if (c.quadratico) {
        return confronta(c.surd, razionale(y));
    }
    int verso = 1;
    unsigned n = 0;
    // |candidate|^n against |y|^n, as a sign.
    int potenze = 0;
    if (const auto *r = std::get_if<Radicale>(&c.nome)) {
        verso = r->coefficiente.sign();
        n = r->indice;
        const Razionale modulo = abs(r->coefficiente);
        const Razionale sinistra = elevato(modulo, n) * r->radicando;
        const Razionale destra = elevato(Razionale(abs(y)), n);
        potenze = sinistra < destra ? -1 : (sinistra > destra ? 1 : 0);
    } else {
        const auto &a = std::get<Annidato>(c.nome);
        verso = a.segno;
        n = a.indice;
        potenze = confronta(a.sotto, razionale(elevato(Razionale(abs(y)), n)));
    }
    if (y.sign() != verso) {
        return verso;
    }
    return verso > 0 ? potenze : -potenze;
}

// The real n-th roots of k, n >= 1, k != 0, increasing: n-th powers taken
// out of the radicand, as far as the bounded factoring of teorianumeri.h
// finds them, and the index lowered where the radicand is a power itself.
std::vector<Candidato> ennesime(const Razionale &k, unsigned n) {
    if (k < 0 && n % 2 == 0) {
        return {};
    }
    // |k|^(1/n) = (u v^(n - 1))^(1/n) / v.
    const Intero u = abs(numerator(k));
    const Intero v = denominator(k);
    Intero fuori = 1;
    Intero dentro = 1;
    const std::vector<Potenza> fattori = fattorizza(u * elevato(v, n - 1));
    unsigned comune = n;
    for (const Potenza &f : fattori) {
        fuori *= elevato(f.base, f.esponente / n);
        if (f.esponente % n != 0) {
            comune = static_cast<unsigned>(boost::integer::gcd(comune, f.esponente % n));
        }
    }
    const unsigned indice = n / comune;
    for (const Potenza &f : fattori) {
        dentro *= elevato(f.base, (f.esponente % n) / comune);
    }
    const Razionale coefficiente = frazione(fuori, v);
    std::vector<Candidato> radici;
    const auto metti = [&](int verso) {
        Candidato c;
        if (indice == 2) {
            c.quadratico = true;
            c.surd =
                irrazionale(0, verso * numerator(coefficiente), dentro, denominator(coefficiente));
        } else {
            c.nome = Radicale{verso * coefficiente, indice, dentro};
        }
        radici.push_back(std::move(c));
    };
    if (n % 2 == 0) {
        metti(-1);
        metti(1);
    } else {
        metti(k < 0 ? -1 : 1);
    }
    return radici;
}

// √t = √u + √w, u, w rational, when t = A + B√r (A, B rational, t > 0)
// has A² − B²r a rational square C²: u = (A + C)/2, w = (A − C)/2, and
// the second root takes B's sign.
void denesta(Annidato &a) {
    const Reale &t = a.sotto;
    const Intero quadrato = t.p * t.p - t.q * t.q * t.r;
    if (quadrato < 0) {
        return;
    }
    const Intero c = radiceintera(quadrato);
    if (c * c != quadrato) {
        return;
    }
    // √(m / (2d)) as a surd: √(2 d m) / (2 d).
    const auto radice = [&t](const Intero &m, int verso) {
        const Intero due = 2 * t.d;
        const Quadrato q = quadratolibero(m * due);
        return q.r == 1 ? razionale(frazione(verso * q.k, due))
                        : irrazionale(0, verso * q.k, q.r, due);
    };
    a.denestato = true;
    a.primo = radice(t.p + c, 1);
    a.secondo = t.p == c ? razionale(0) : radice(t.p - c, t.q.sign());
}

// The real roots of x^n = t, t a real root of the equation in t.
std::vector<Candidato> radicidit(const Reale &t, unsigned n) {
    if (erazionale(t)) {
        return ennesime(frazione(t.p, t.d), n);
    }
    const int verso = confronta(t, Reale{});
    if (verso < 0 && n % 2 == 0) {
        return {};
    }
    Annidato a;
    a.indice = n;
    a.sotto = verso < 0 ? irrazionale(-t.p, -t.q, t.r, t.d) : t;
    if (n == 2) {
        denesta(a);
    }
    std::vector<Candidato> radici;
    if (n % 2 == 0) {
        a.segno = -1;
        radici.push_back({a, false, {}});
    }
    a.segno = n % 2 == 0 ? 1 : verso;
    radici.push_back({a, false, {}});
    return radici;
}

// Each candidate with the interval that holds it, all or nothing: the roots
// in increasing order, and where each candidate went.
struct Accoppiate {
    std::vector<Reale> radici;
    std::vector<std::size_t> posto;
};

std::optional<Accoppiate> accoppia(const PolinomioIntero &f,
                                   const std::vector<Isolante> &intervalli,
                                   const std::vector<Candidato> &candidati) {
    if (candidati.size() != intervalli.size()) {
        return std::nullopt;
    }
    Accoppiate a;
    a.radici.resize(intervalli.size());
    std::vector<bool> preso(intervalli.size(), false);
    for (const Candidato &c : candidati) {
        std::size_t i = 0;
        while (i < intervalli.size() && !(confrontacandidato(c, intervalli[i].sinistra) > 0 &&
                                          confrontacandidato(c, intervalli[i].destra) < 0)) {
            ++i;
        }
        if (i == intervalli.size() || preso[i]) {
            return std::nullopt;
        }
        preso[i] = true;
        a.posto.push_back(i);
        a.radici[i] = c.quadratico
                          ? c.surd
                          : comereale(Radice{f, intervalli[i].sinistra, intervalli[i].destra,
                                             c.nome, intervalli[i].celle});
    }
    return a;
}

// The nonzero coefficients' powers, when there are exactly two or three.
std::vector<std::size_t> termini(const PolinomioIntero &f) {
    std::vector<std::size_t> e;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != 0) {
            e.push_back(i);
        }
    }
    return e;
}

} // namespace

Radicireali radicireali(const Fattore &fattore) {
    Radicireali r;
    const PolinomioIntero f = interodi(fattore.polinomio);
    std::vector<Isolante> intervalli = fattore.radici ? *fattore.radici : isolaradici(f);
    // Narrow enough that most comparisons between roots are settled by the
    // intervals alone, and twenty digits of each are there without narrowing
    // it again: to 2^-80 of the root's size, below 1 too, where a root near
    // 10^-241 would otherwise be narrowed anew from (0, 2^-80) for each
    // digit and each power of ten asked of it. 0 itself is a root only where
    // the constant term is 0.
    const Intero due80 = Intero(1) << 80;
    for (Isolante &i : intervalli) {
        const Razionale scala =
            std::max({Razionale(1), Razionale(abs(i.sinistra)), Razionale(abs(i.destra))});
        restringi(f, i, scala / due80);
        // While the interval holds 0 its width says nothing of the root's
        // size: it is narrowed by twice as many bits at each pass.
        for (unsigned bit = 16, passi = 0; passi < 1000 && i.sinistra != i.destra;
             bit = std::min(2 * bit, BITMASSIMI), ++passi) {
            const bool zero = i.sinistra <= 0 && i.destra >= 0;
            if (zero && f[0] == 0) {
                break;
            }
            const Razionale vicino =
                zero ? Razionale(0) : Razionale(i.sinistra > 0 ? i.sinistra : -i.destra);
            const Razionale voluta = zero ? Razionale((i.destra - i.sinistra) / (Intero(1) << bit))
                                          : Razionale(vicino / due80);
            if (!zero && i.destra - i.sinistra <= voluta) {
                break;
            }
            restringi(f, i, voluta);
        }
    }
    const std::vector<std::size_t> e = termini(f);
    std::optional<Accoppiate> nominate;
    if (e.size() == 2 && e[0] == 0) {
        const auto n = static_cast<unsigned>(e[1]);
        nominate = accoppia(f, intervalli, ennesime(frazione(-f[0], f[n]), n));
        r.metodo = Metodo::binomio;
    } else if (e.size() == 3 && e[0] == 0 && e[2] == 2 * e[1]) {
        r.metodo = Metodo::trinomio;
        r.indice = static_cast<unsigned>(e[1]);
        r.a = f[e[2]];
        r.b = f[e[1]];
        r.c = f[0];
        r.t = radiciquadratica(r.a, r.b, r.c);
        std::vector<Candidato> candidati;
        std::vector<std::size_t> quale; // the t of each candidate
        for (std::size_t k = 0; k < r.t.size(); ++k) {
            for (Candidato &c : radicidit(r.t[k], r.indice)) {
                candidati.push_back(std::move(c));
                quale.push_back(k);
            }
        }
        nominate = accoppia(f, intervalli, candidati);
        if (nominate) {
            r.dallat.resize(r.t.size());
            for (std::size_t i = 0; i < candidati.size(); ++i) {
                r.dallat[quale[i]].push_back(nominate->radici[nominate->posto[i]]);
            }
        }
    }
    if (nominate) {
        r.radici = std::move(nominate->radici);
        return r;
    }
    r.metodo = Metodo::bisezione;
    for (Isolante &i : intervalli) {
        r.radici.push_back(
            comereale(Radice{f, std::move(i.sinistra), std::move(i.destra), Alfa{}, i.celle}));
    }
    return r;
}

} // namespace algebra
