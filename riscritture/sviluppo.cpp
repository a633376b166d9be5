// The class's steps from a typed polynomial inequality to its reduced
// polynomial. Every tree built here is checked against riduzione.h's exact
// value of what it replaces: a step that would not hold is left out, and
// the working then shows less, never something false.
#include "sviluppo.h"

#include "polinomi.h"
#include "riduzione.h"

#include <boost/integer/common_factor_rt.hpp>

#include <algorithm>
#include <iterator>
#include <utility>

namespace riscritture {

namespace {

using algebra::Intero;
using algebra::Polinomio;
using algebra::Razionale;

int termini(const Polinomio &p) {
    return static_cast<int>(
        std::count_if(p.data().begin(), p.data().end(), [](const Razionale &c) { return c != 0; }));
}

// p's terms, one monomial each, from the highest power.
std::vector<Polinomio> monomi(const Polinomio &p) {
    std::vector<Polinomio> m;
    for (std::size_t i = p.size(); i-- > 0;) {
        if (p[i] != 0) {
            std::vector<Razionale> c(i + 1, Razionale(0));
            c[i] = p[i];
            m.emplace_back(std::move(c));
        }
    }
    return m;
}

// Each of p's monomials times k, after those of m; nothing when k is 0.
void aggiungi(const Polinomio &p, const Polinomio &k, std::vector<Polinomio> &m) {
    if (k.size() == 0) {
        return;
    }
    const std::vector<Polinomio> u = monomi(p);
    std::transform(u.begin(), u.end(), std::back_inserter(m),
                   [&](const Polinomio &x) { return algebra::per(x, k); });
}

Polinomio segno(bool meno) {
    return Polinomio{Razionale(meno ? -1 : 1)};
}

Espressione nodo(Tipo tipo, std::vector<Espressione> figli) {
    Espressione e;
    e.tipo = tipo;
    e.figli = std::move(figli);
    return e;
}

Espressione numero(const Intero &n) {
    Espressione e;
    e.cifre = n.str();
    return e;
}

bool davanti(const Espressione &e) {
    // What may stand right after a number, juxtaposed: x, a bracket, or a
    // power or product that starts with one.
    switch (e.tipo) {
    case Tipo::INCOGNITA:
    case Tipo::PARENTESI:
        return true;
    case Tipo::POTENZA:
    case Tipo::PRODOTTO:
    case Tipo::QUOZIENTE:
        return davanti(e.figli[0]);
    default:
        return false;
    }
}

Espressione prodotto(Espressione a, Espressione b) {
    const bool implicito = davanti(b);
    Espressione e = nodo(Tipo::PRODOTTO, {std::move(a), std::move(b)});
    e.implicito = implicito;
    return e;
}

// k·x^n as a class writes it, k a positive integer.
Espressione monomio(const Intero &k, std::size_t n) {
    Espressione x;
    x.tipo = Tipo::INCOGNITA;
    if (n > 1) {
        x = nodo(Tipo::POTENZA, {std::move(x), numero(n)});
        x.esponente = static_cast<unsigned>(n);
    }
    if (n == 0) {
        return numero(k);
    }
    return k == 1 ? x : prodotto(numero(k), std::move(x));
}

// A side's terms with their signs: a sum split at its top-level + and −.
void terminidi(const Espressione &e, bool meno, std::vector<std::pair<bool, Espressione>> &t) {
    switch (e.tipo) {
    case Tipo::SOMMA:
    case Tipo::DIFFERENZA:
        terminidi(e.figli[0], meno, t);
        terminidi(e.figli[1], e.tipo == Tipo::DIFFERENZA ? !meno : meno, t);
        break;
    case Tipo::OPPOSTO:
        terminidi(e.figli[0], !meno, t);
        break;
    default:
        t.emplace_back(meno, e);
    }
}

// A side from its terms, the inverse of terminidi.
Espressione lato(const std::vector<std::pair<bool, Espressione>> &t) {
    if (t.empty()) {
        return numero(0);
    }
    Espressione e = t[0].first ? nodo(Tipo::OPPOSTO, {t[0].second}) : t[0].second;
    for (std::size_t i = 1; i < t.size(); ++i) {
        e = nodo(t[i].first ? Tipo::DIFFERENZA : Tipo::SOMMA, {std::move(e), t[i].second});
    }
    return e;
}

void fattoridi(const Espressione &e, std::vector<Espressione> &f) {
    if (e.tipo == Tipo::PRODOTTO) {
        fattoridi(e.figli[0], f);
        fattoridi(e.figli[1], f);
    } else {
        f.push_back(e);
    }
}

// A number typed without a separator, as an integer (its digits may start
// with 0: 012 is twelve).
Intero intero(const Espressione &numero) {
    const Polinomio v = *polinomiodi(numero);
    return v.size() == 0 ? Intero(0) : Intero(boost::multiprecision::numerator(v[0]));
}

bool senzafrazioni(const Espressione &e) {
    if (e.tipo == Tipo::QUOZIENTE ||
        (e.tipo == Tipo::NUMERO && e.cifre.find_first_of(".,") != std::string::npos)) {
        return false;
    }
    return std::all_of(e.figli.begin(), e.figli.end(), senzafrazioni);
}

Intero denominatori(const Polinomio &p) {
    Intero m = 1;
    for (const Razionale &c : p.data()) {
        m = boost::integer::lcm(m, Intero(boost::multiprecision::denominator(c)));
    }
    return m;
}

// A term times m, the least common multiple of the denominators, with no
// fraction left; nothing when that cannot be written simply.
std::optional<std::pair<bool, Espressione>> pertermine(bool meno, const Espressione &t,
                                                       const Intero &m) {
    const std::optional<Polinomio> v = polinomiodi(t);
    if (!v) {
        return std::nullopt;
    }
    std::optional<Espressione> nuovo;
    if (termini(*v) > 0 && senzafrazioni(t)) {
        // No fraction to clear: m in front, as typed after it
        // (6·((2²⁰)²⁰)², not its 241 digits).
        Intero k = m;
        Espressione a = t;
        if (a.tipo == Tipo::PRODOTTO && a.figli[0].tipo == Tipo::NUMERO) {
            k *= intero(a.figli[0]);
            a = a.figli[1];
        } else if (a.tipo == Tipo::NUMERO) {
            k *= intero(a);
            a = numero(1);
        }
        nuovo = a.tipo == Tipo::NUMERO ? numero(k) : prodotto(numero(k), a);
    } else if (termini(*v) == 1) {
        const std::size_t n = v->size() - 1;
        const Razionale k = (*v)[n] * m;
        nuovo = monomio(boost::multiprecision::abs(boost::multiprecision::numerator(k)), n);
        meno = meno != (k < 0);
    } else if (termini(*v) == 0) {
        nuovo = t;
    } else {
        Intero k = m;
        Espressione a = t;
        if (t.tipo == Tipo::QUOZIENTE) {
            const std::optional<Polinomio> d = polinomiodi(t.figli[1]);
            if (!d || d->size() != 1 || boost::multiprecision::denominator((*d)[0]) != 1 ||
                m % boost::multiprecision::numerator((*d)[0]) != 0) {
                return std::nullopt;
            }
            k = m / boost::multiprecision::numerator((*d)[0]);
            a = t.figli[0];
        }
        if (a.tipo == Tipo::PRODOTTO && a.figli[0].tipo == Tipo::NUMERO &&
            senzafrazioni(a.figli[0])) {
            // 3·2(x + 1) is written 6(x + 1).
            k *= intero(a.figli[0]);
            a = a.figli[1];
        }
        if (k == 1) {
            nuovo = a;
        } else if (davanti(a)) {
            nuovo = prodotto(numero(k), a);
        } else {
            return std::nullopt;
        }
    }
    const std::optional<Polinomio> controllo = polinomiodi(*nuovo);
    if (!senzafrazioni(*nuovo) || !controllo || *controllo != *v * Razionale(m)) {
        return std::nullopt;
    }
    return std::make_pair(meno, std::move(*nuovo));
}

std::optional<std::vector<std::pair<bool, Espressione>>>
perlato(const std::vector<std::pair<bool, Espressione>> &t, const Intero &m) {
    std::vector<std::pair<bool, Espressione>> nuovi;
    for (const auto &[meno, termine] : t) {
        std::optional<std::pair<bool, Espressione>> n = pertermine(meno, termine, m);
        if (!n) {
            return std::nullopt;
        }
        nuovi.push_back(std::move(*n));
    }
    return nuovi;
}

bool parentesi(const Espressione &e) {
    return e.tipo == Tipo::PARENTESI;
}

// How many brackets with two terms or more a factor multiplies: its exponent
// for a power of one, 1 for one; 0 for a monomial. -1 for a factor with more
// than one term that is no bracket (a quotient), which is left whole.
int brackets(const Espressione &f) {
    const std::optional<Polinomio> v = polinomiodi(f);
    if (!v || termini(*v) < 2) {
        return 0;
    }
    if (parentesi(f)) {
        return 1;
    }
    if (f.tipo == Tipo::POTENZA && parentesi(f.figli[0])) {
        return static_cast<int>(f.esponente);
    }
    return -1;
}

Notevole notevole(const std::vector<Espressione> &fattori) {
    std::vector<Polinomio> basi(fattori.size());
    std::transform(fattori.begin(), fattori.end(), basi.begin(), [](const Espressione &f) {
        return *polinomiodi(f.tipo == Tipo::POTENZA ? f.figli[0] : f);
    });
    if (fattori.size() == 1 && fattori[0].tipo == Tipo::POTENZA) {
        const int n = termini(basi[0]);
        if (fattori[0].esponente == 2) {
            return n == 2   ? Notevole::QUADRATOBINOMIO
                   : n == 3 ? Notevole::QUADRATOTRINOMIO
                            : Notevole::NESSUNO;
        }
        return fattori[0].esponente == 3 && n == 2 ? Notevole::CUBOBINOMIO : Notevole::NESSUNO;
    }
    if (fattori.size() != 2 || !parentesi(fattori[0]) || !parentesi(fattori[1])) {
        return Notevole::NESSUNO;
    }
    if (termini(basi[0]) == 2 && termini(basi[1]) == 2) {
        const std::vector<Polinomio> a = monomi(basi[0]);
        const std::vector<Polinomio> b = monomi(basi[1]);
        if ((a[0] == b[0] && a[1] == -b[1]) || (a[0] == -b[0] && a[1] == b[1])) {
            return Notevole::SOMMAPERDIFFERENZA;
        }
    }
    // A + B by A² − AB + B², in either order: its terms' cubes summed.
    for (std::size_t i = 0; i < 2; ++i) {
        const Polinomio &binomio = basi[i];
        const Polinomio &trinomio = basi[1 - i];
        if (termini(binomio) == 2 && termini(trinomio) == 3) {
            const std::vector<Polinomio> m = monomi(binomio);
            const Polinomio &a = m[0];
            const Polinomio &b = m[1];
            if (trinomio == algebra::per(a, a) - algebra::per(a, b) + algebra::per(b, b)) {
                const Razionale cubi = algebra::dominante(a) * algebra::dominante(b);
                return cubi > 0 ? Notevole::SOMMACUBI : Notevole::DIFFERENZACUBI;
            }
        }
    }
    return Notevole::NESSUNO;
}

// Two brackets multiplied term by term, when like terms then come out.
std::vector<Polinomio> parziali(const std::vector<Espressione> &fattori,
                                const Polinomio &sviluppo) {
    if (fattori.size() != 2 || !parentesi(fattori[0]) || !parentesi(fattori[1])) {
        return {};
    }
    std::vector<Polinomio> prodotti;
    for (const Polinomio &a : monomi(*polinomiodi(fattori[0]))) {
        aggiungi(*polinomiodi(fattori[1]), a, prodotti);
    }
    if (prodotti.size() <= static_cast<std::size_t>(termini(sviluppo))) {
        return {};
    }
    return prodotti;
}

// The monomials of a term and sign once its bracket, if any, is opened: a
// bracket alone or times a monomial opens term by term; any other term gives
// its value's monomials.
void apri(bool meno, const Espressione &t, const Polinomio &valoretermine,
          std::vector<Polinomio> &m) {
    std::vector<Espressione> fattori;
    fattoridi(t, fattori);
    const Espressione *dentro = nullptr;
    Polinomio coefficiente = segno(meno);
    for (const Espressione &f : fattori) {
        const int b = brackets(f);
        if (b == 1 && parentesi(f) && dentro == nullptr) {
            dentro = f.figli.data();
        } else if (b == 0) {
            coefficiente = algebra::per(coefficiente, *polinomiodi(f));
        } else {
            dentro = nullptr;
            coefficiente = Polinomio();
            break;
        }
    }
    if (dentro != nullptr) {
        std::vector<std::pair<bool, Espressione>> interni;
        terminidi(*dentro, false, interni);
        std::vector<Polinomio> aperti;
        for (const auto &[menointerno, interno] : interni) {
            std::vector<Espressione> f;
            fattoridi(interno, f);
            const std::optional<Polinomio> v = polinomiodi(interno);
            // A bracket inside the bracket is expanded first by the class,
            // which this step does not show.
            if (!v || std::any_of(f.begin(), f.end(),
                                  [](const Espressione &g) { return brackets(g) != 0; })) {
                dentro = nullptr;
                break;
            }
            aggiungi(*v, algebra::per(coefficiente, segno(menointerno)), aperti);
        }
        if (dentro != nullptr) {
            m.insert(m.end(), aperti.begin(), aperti.end());
            return;
        }
    }
    aggiungi(valoretermine, segno(meno), m);
}

// A side's terms analysed: the products to expand collected in `prodotti`.
std::optional<std::vector<Termine>> analizza(const std::vector<std::pair<bool, Espressione>> &t,
                                             std::vector<Prodotto> &prodotti,
                                             std::vector<Polinomio> &aperti) {
    std::vector<Termine> analizzati;
    for (const auto &[meno, tipato] : t) {
        const std::optional<Polinomio> v = polinomiodi(tipato);
        if (!v) {
            return std::nullopt;
        }
        Termine termine{meno, tipato, std::nullopt, std::nullopt};
        std::vector<Espressione> fattori;
        fattoridi(tipato, fattori);
        std::vector<Espressione> tonde;
        std::vector<Espressione> altri;
        int quante = 0;
        bool espandibile = true;
        for (const Espressione &f : fattori) {
            const int b = brackets(f);
            espandibile = espandibile && b >= 0;
            quante += b > 0 ? b : 0;
            (b > 0 ? tonde : altri).push_back(f);
        }
        if (espandibile && quante >= 2) {
            Espressione p = tonde[0];
            for (std::size_t i = 1; i < tonde.size(); ++i) {
                p = prodotto(std::move(p), tonde[i]);
            }
            Prodotto nuovo{p, *polinomiodi(p), notevole(tonde), {}};
            if (nuovo.notevole == Notevole::NESSUNO) {
                nuovo.parziali = parziali(tonde, nuovo.sviluppo);
            }
            if (!altri.empty()) {
                Espressione c = altri[0];
                for (std::size_t i = 1; i < altri.size(); ++i) {
                    c = prodotto(std::move(c), altri[i]);
                }
                termine.coefficiente = c;
            }
            // The same product twice is expanded once.
            const auto uguale =
                std::find_if(prodotti.begin(), prodotti.end(), [&](const Prodotto &q) {
                    return stessoalbero(q.tipato, nuovo.tipato);
                });
            termine.prodotto = static_cast<std::size_t>(uguale - prodotti.begin());
            if (uguale == prodotti.end()) {
                prodotti.push_back(std::move(nuovo));
            }
            const Polinomio c = termine.coefficiente ? *polinomiodi(*termine.coefficiente)
                                                     : Polinomio{Razionale(1)};
            aggiungi(algebra::per(c, prodotti[*termine.prodotto].sviluppo), segno(meno), aperti);
        } else {
            apri(meno, tipato, *v, aperti);
        }
        analizzati.push_back(std::move(termine));
    }
    return analizzati;
}

} // namespace

std::optional<Sviluppo> sviluppa(const Disequazione &disequazione) {
    const Riduzione tutto = riduci(disequazione);
    const auto *p = std::get_if<Polinomio>(&tutto);
    if (p == nullptr) {
        return std::nullopt;
    }
    Sviluppo s;
    s.moltiplicata = disequazione;
    std::vector<std::pair<bool, Espressione>> sinistra;
    std::vector<std::pair<bool, Espressione>> destra;
    terminidi(disequazione.sinistra, false, sinistra);
    terminidi(disequazione.destra, false, destra);
    // A product against 0 is studied factor by factor, never expanded.
    const auto zero = [](const Espressione &e) {
        const std::optional<Polinomio> v = polinomiodi(e);
        return v && v->size() == 0;
    };
    if ((sinistra.size() == 1 && zero(disequazione.destra)) ||
        (destra.size() == 1 && zero(disequazione.sinistra))) {
        return std::nullopt;
    }
    Intero m = 1;
    for (const auto *lato : {&sinistra, &destra}) {
        for (const auto &termine : *lato) {
            const std::optional<Polinomio> v = polinomiodi(termine.second);
            if (!v) {
                return std::nullopt;
            }
            m = boost::integer::lcm(m, denominatori(*v));
        }
    }
    // Only when the sum of the terms keeps that denominator: else the
    // multiplied inequality would not end in the integer polynomial the
    // working goes on with.
    if (m > 1 && m == denominatori(*p)) {
        auto a = perlato(sinistra, m);
        auto b = perlato(destra, m);
        if (a && b) {
            s.mcm = m;
            sinistra = std::move(*a);
            destra = std::move(*b);
            s.moltiplicata.sinistra = lato(sinistra);
            s.moltiplicata.destra = lato(destra);
        }
    }
    auto a = analizza(sinistra, s.prodotti, s.monomisinistra);
    auto b = analizza(destra, s.prodotti, s.monomidestra);
    if (!a || !b) {
        return std::nullopt;
    }
    s.sinistra = std::move(*a);
    s.destra = std::move(*b);
    return s;
}

} // namespace riscritture
