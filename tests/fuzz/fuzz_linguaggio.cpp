// libFuzzer target for the language of typed inequalities. The input is the
// text of one line. It must never crash or hang, and:
//   - a refusal points inside the text or just after it, with a message;
//   - an accepted text, written back in UTF-8 and in ASCII, reads again as
//     the same tree, and is refused or reduced as before;
//   - the reduced polynomial equals, at a few rational points, the value of
//     the tree computed node by node with exact fractions (not through a
//     polynomial);
//   - with the unknown in a denominator, the reduced fraction N/D equals the
//     tree's value wherever both exist;
//   - each product by juxtaposition after a division not in brackets (1/2x)
//     is told as a reading that may surprise, once;
//   - every inequality read and reduced is solved, whatever its degree;
//   - the solution set holds a rational point inside every stretch between
//     its ends and the roots the solver found, each rational root, and the
//     ends of the interval that isolates each root of higher degree, exactly
//     when the typed inequality, evaluated on the tree at that point, exists
//     and is true: a point where a typed divisor is 0 is never in it;
//   - an inequality with absolute values of the unknown is solved by its
//     rule or its cases, and its set checked so, at the points that tell
//     apart the stretches of every case and every condition as well; each
//     system it was taken to, written and read again, is the same tree; its
//     working is written, and its identities, but for the cases' headings
//     (|x − 1| = x − 1 holds only in its case), hold;
//   - a system (or a double inequality) is checked so inequality by
//     inequality, and its set holds such a point exactly when every one of
//     its inequalities does;
//   - every line of the working that reads as one inequality (each step
//     between the typed one and the factored form) is true at those points
//     exactly where the typed inequality is, wherever the typed one exists;
//   - a line with a radical of the unknown is turned into its systems
//     (linguaggio/radicali.h), each inequality of each system checked as
//     above, and the union of the systems' sets holds a point exactly when
//     the typed inequality is true there, decided exactly even where a root
//     is irrational: each side as an interval of rationals narrowed by
//     integer roots at growing precision, or, where the sides are equal, as
//     q·√r compared through q²·r; each step that isolates the radical is
//     checked so too, and the working's identities as below;
//   - every "A = B" of the working where A and B read as expressions, both
//     with the unknown or both without (an identity: an expansion, a
//     factorisation, a computation), holds wherever both sides exist. One side with x and the other
//     without is an equation (x² − 4 = 0, x³ = 8, x = 2), passed over.
//   - a line with a square root among its coefficients (√2·x − 1 ≥ 0) is
//     solved over p + q√d, and its set checked so at the same points, the
//     typed inequality decided exactly by narrowing its roots.
#include "assoluti.h"
#include "casiassoluti.h"
#include "espressione.h"
#include "fratta.h"
#include "irrazionale.h"
#include "irrazionali.h"
#include "lavoro.h"
#include "linguaggio.h"
#include "polinomiale.h"
#include "radicali.h"
#include "radice.h"
#include "radicireali.h"
#include "reale.h"
#include "riduzione.h"
#include "simboli.h"
#include "sistema.h"
#include "svolgimentoassoluti.h"
#include "svolgimentofratta.h"
#include "svolgimentoirrazionale.h"
#include "svolgimentoradicali.h"
#include "svolgimentotipato.h"
#include "valutazione.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using algebra::Razionale;
using linguaggio::Disequazione;
using linguaggio::Errore;
using linguaggio::Espressione;
using linguaggio::Tipo;

void verifica(bool condizione, const char *testo) {
    if (!condizione) {
        (void)std::fprintf(stderr, "fuzz_linguaggio: %s\n", testo);
        std::abort();
    }
}

// Every power's exponent, read as a tree, has the value the reader kept.
void esponenti(const Espressione &e) {
    if (e.tipo == Tipo::POTENZA) {
        verifica(linguaggio::valore(e.figli[1], 0) == Razionale(e.esponente),
                 "an exponent's value is not its own");
    }
    for (const Espressione &figlio : e.figli) {
        esponenti(figlio);
    }
}

// left − right at x where both are rational (linguaggio/valutazione.h: the
// one evaluator of trees, which the solver does not use); nothing where a
// divisor is 0 or a root is irrational.
std::optional<Razionale> differenza(const Disequazione &d, const Razionale &x) {
    const std::optional<Razionale> a = linguaggio::valore(d.sinistra, x);
    const std::optional<Razionale> b = linguaggio::valore(d.destra, x);
    return a && b ? std::optional<Razionale>(*a - *b) : std::nullopt;
}

// Whether d is true at x, decided exactly even where a root is irrational:
// false where it does not exist, nothing where it cannot be decided.
std::optional<bool> vera(const Disequazione &d, const Razionale &x) {
    const std::optional<linguaggio::Esito> esito = linguaggio::vale(d, x);
    if (!esito) {
        return std::nullopt;
    }
    return *esito == linguaggio::Esito::VERA;
}

Razionale horner(const algebra::Polinomio &p, const Razionale &x) {
    Razionale v = 0;
    for (std::size_t i = p.size(); i-- > 0;) {
        v = v * x + p[i];
    }
    return v;
}

// floor(x 2^k), exactly: q sqrt(r) 2^k is sign(q) sqrt(q^2 r 4^k); a root
// of higher degree by halving its interval.
algebra::Intero sotto(const algebra::Reale &x, unsigned k) {
    using algebra::Intero;
    if (x.radice) {
        return algebra::pavimentoradice(*x.radice, Razionale(Intero(1) << k));
    }
    Intero radice = 0;
    if (x.q != 0 && x.r != 0) {
        const Intero quadrato = x.q * x.q * x.r << (2 * k);
        radice = boost::multiprecision::sqrt(quadrato);
        if (x.q < 0) {
            // -floor(sqrt(n)) is the ceiling of -sqrt(n) unless n is a square.
            radice = radice * radice == quadrato ? Intero(-radice) : Intero(-radice - 1);
        }
    }
    const Intero numeratore = (x.p << k) + radice;
    Intero quoziente = numeratore / x.d;
    if (numeratore < 0 && quoziente * x.d != numeratore) {
        quoziente -= 1;
    }
    return quoziente;
}

// A fraction strictly between x < y: the first m / 2^k above x that is
// below y.
Razionale tra(const algebra::Reale &x, const algebra::Reale &y) {
    // An end of a root's isolating interval often lies between already:
    // narrowing a root of degree 20 again for each power of 2 takes seconds.
    for (const algebra::Reale *r : {&x, &y}) {
        if (r->radice) {
            for (const Razionale &m : {r->radice->sinistra, r->radice->destra}) {
                if (algebra::confronta(x, algebra::razionale(m)) < 0 &&
                    algebra::confronta(algebra::razionale(m), y) < 0) {
                    return m;
                }
            }
        }
    }
    for (unsigned k = 0;; k += 8) {
        verifica(k < 8192, "two ends too close to tell apart");
        Razionale m = algebra::frazione(sotto(x, k) + 1, algebra::Intero(1) << k);
        if (algebra::confronta(algebra::razionale(m), y) < 0) {
            return m;
        }
    }
}

bool nelinsieme(const std::vector<esatto::Intervallo> &insieme, const algebra::Reale &x) {
    return std::any_of(insieme.begin(), insieme.end(), [&](const esatto::Intervallo &tratto) {
        const int dopo = tratto.inizio.infinito ? 1 : algebra::confronta(x, tratto.inizio.valore);
        const int prima = tratto.fine.infinito ? 1 : algebra::confronta(tratto.fine.valore, x);
        return (dopo > 0 || (dopo == 0 && tratto.inizio.chiuso)) &&
               (prima > 0 || (prima == 0 && tratto.fine.chiuso));
    });
}

// The points that tell a set's stretches apart: the ends of the set and
// the solver's roots, a point between each two and beyond the first and the
// last, and the ends of each isolating interval.
std::vector<Razionale> prove(std::vector<algebra::Reale> punti,
                             const std::vector<esatto::Intervallo> &insieme) {
    for (const esatto::Intervallo &tratto : insieme) {
        for (const esatto::Estremo *e : {&tratto.inizio, &tratto.fine}) {
            if (!e->infinito) {
                punti.push_back(e->valore);
            }
        }
    }
    std::sort(punti.begin(), punti.end(), [](const algebra::Reale &x, const algebra::Reale &y) {
        return algebra::confronta(x, y) < 0;
    });
    punti.erase(std::unique(punti.begin(), punti.end(),
                            [](const algebra::Reale &x, const algebra::Reale &y) {
                                return algebra::confronta(x, y) == 0;
                            }),
                punti.end());
    std::vector<Razionale> trovate;
    if (punti.empty()) {
        trovate = {Razionale(0), Razionale(-1000), Razionale(1000)};
    } else {
        const algebra::Reale &primo = punti.front();
        const algebra::Reale &ultimo = punti.back();
        trovate.push_back(primo.radice ? Razionale(primo.radice->sinistra - 1)
                                       : algebra::frazione(sotto(primo, 0) - 1, 1));
        trovate.push_back(ultimo.radice ? Razionale(ultimo.radice->destra + 1)
                                        : algebra::frazione(sotto(ultimo, 0) + 1, 1));
    }
    for (std::size_t i = 0; i < punti.size(); ++i) {
        if (algebra::erazionale(punti[i])) {
            trovate.push_back(algebra::frazione(punti[i].p, punti[i].d));
        }
        if (punti[i].radice) {
            trovate.push_back(punti[i].radice->sinistra);
            trovate.push_back(punti[i].radice->destra);
        }
        if (i + 1 < punti.size()) {
            trovate.push_back(tra(punti[i], punti[i + 1]));
        }
    }
    return trovate;
}

// The set against the typed inequalities, all of them true, at the points
// that tell its stretches apart.
void verificainsieme(const std::vector<Disequazione> &parti,
                     const std::vector<algebra::Reale> &punti,
                     const std::vector<esatto::Intervallo> &insieme) {
    for (const Razionale &x : prove(punti, insieme)) {
        const bool tutte = std::all_of(parti.begin(), parti.end(), [&](const Disequazione &d) {
            const std::optional<Razionale> v = differenza(d, x);
            return v && algebra::soddisfa(v->sign(), d.verso);
        });
        verifica(tutte == nelinsieme(insieme, algebra::razionale(x)),
                 "the set and the typed inequality disagree at a point");
    }
}

// Each line of the working that reads as one inequality against the typed
// inequality d, at the points that tell its set's stretches apart: where d
// exists, the line exists and is true exactly when d is. A piece of a
// wrapped line could read as an inequality of its own: a working with a
// line of text of half its width or more, which wrapping always leaves, is
// passed over. The chart's lines fill the width, with long runs of blanks
// between its signs, or, the number line, with strokes and marks alone.
constexpr int LARGHEZZA = 4000;

bool delgrafico(const std::string &riga) {
    return riga.find("          ") != std::string::npos ||
           (riga.size() > 2 && riga.compare(riga.size() - 2, 2, " x") == 0 &&
            riga.find_first_not_of("-=o*#") == riga.size() - 2);
}

// A point of hundreds of digits is passed over: raised to the 20th in each
// of the working's lines it would take seconds, and the set is checked at it
// against the typed inequality all the same.
bool piccolo(const Razionale &x) {
    const auto bit = [](const algebra::Intero &n) {
        return n == 0 ? 0U : boost::multiprecision::msb(boost::multiprecision::abs(n)) + 1;
    };
    return bit(boost::multiprecision::numerator(x)) + bit(boost::multiprecision::denominator(x)) <=
           400;
}

void verificapassi(const Disequazione &d, const std::vector<std::string> &svolgimento,
                   const std::vector<Razionale> &punti) {
    if (std::any_of(svolgimento.begin(), svolgimento.end(), [](const std::string &riga) {
            return !delgrafico(riga) && colonnedi(riga) >= LARGHEZZA / 2 - 1;
        })) {
        return;
    }
    std::vector<std::pair<Razionale, bool>> vere;
    for (const Razionale &x : punti) {
        const std::optional<Razionale> v = piccolo(x) ? differenza(d, x) : std::nullopt;
        if (v) {
            vere.emplace_back(x, algebra::soddisfa(v->sign(), d.verso));
        }
    }
    for (const std::string &riga : svolgimento) {
        const linguaggio::Lettura letta = linguaggio::leggidisequazione(riga);
        const auto *passo = std::get_if<Disequazione>(&letta);
        if (passo == nullptr) {
            continue;
        }
        for (const auto &[x, attesa] : vere) {
            const std::optional<Razionale> w = differenza(*passo, x);
            verifica(w.has_value() && algebra::soddisfa(w->sign(), passo->verso) == attesa,
                     "a step of the working and the typed inequality disagree at a point");
        }
    }
}

// The expression `testo` alone, when it reads as one.
std::optional<Espressione> espressione(const std::string &testo) {
    if (testo.empty() || testo.find_first_of("<>") != std::string::npos) {
        return std::nullopt;
    }
    const linguaggio::Lettura letta = linguaggio::leggidisequazione(testo + " > 0");
    const auto *d = std::get_if<Disequazione>(&letta);
    return d != nullptr ? std::optional<Espressione>(d->sinistra) : std::nullopt;
}

bool conincognita(const Espressione &e) {
    return e.tipo == Tipo::INCOGNITA || std::any_of(e.figli.begin(), e.figli.end(), conincognita);
}

// Where prose parts from a formula: a word of two letters or more ("per",
// "cioe"), the ASCII "V" and "U", or a ':', ',' or ';'. A formula read from
// any other place could be part of one (the "1" of "10t + 1").
bool parola(const std::string &testo) {
    return testo == "V" || testo == "U" ||
           (testo.size() >= 2 && std::all_of(testo.begin(), testo.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            }));
}

bool inizio(const std::string &testo, std::size_t i) {
    if (i == 0) {
        return true;
    }
    if (testo[i - 1] != ' ') {
        return false;
    }
    const std::string prima = testo.substr(0, i - 1);
    const std::size_t spazio = prima.rfind(' ');
    const std::string ultima = spazio == std::string::npos ? prima : prima.substr(spazio + 1);
    return parola(ultima) ||
           (!ultima.empty() && std::string(":,;").find(ultima.back()) != std::string::npos);
}

bool fine(const std::string &testo, std::size_t n) {
    if (n == testo.size() || std::string(":,;").find(testo[n]) != std::string::npos) {
        return true;
    }
    if (testo[n] == '.') {
        return n + 1 == testo.size() || testo[n + 1] == ' ';
    }
    if (testo[n] != ' ') {
        return false;
    }
    const std::size_t spazio = testo.find(' ', n + 1);
    return parola(
        testo.substr(n + 1, spazio == std::string::npos ? std::string::npos : spazio - n - 1));
}

// The longest end of `testo` that reads as an expression and starts where
// prose parts from it, and the longest such start.
std::optional<Espressione> finale(const std::string &testo) {
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (inizio(testo, i)) {
            if (std::optional<Espressione> e = espressione(testo.substr(i))) {
                return e;
            }
        }
    }
    return std::nullopt;
}

std::optional<Espressione> iniziale(const std::string &testo) {
    for (std::size_t n = testo.size(); n > 0; --n) {
        if (fine(testo, n)) {
            if (std::optional<Espressione> e = espressione(testo.substr(0, n))) {
                return e;
            }
        }
    }
    return std::nullopt;
}

// Identities are checked at small integers, cheap to evaluate where the
// set's points can be fractions of hundreds of digits: two polynomials of
// degree at most 20 that agree at 45 points are equal, and so are two
// fractions whose numerators and denominators, cross-multiplied, are of
// degree at most 44.
void verificauguaglianze(const std::vector<std::string> &svolgimento) {
    std::vector<Razionale> punti;
    for (int x = -22; x <= 22; ++x) {
        punti.emplace_back(x);
    }
    const std::string uguale = " = ";
    for (const std::string &riga : svolgimento) {
        if (delgrafico(riga)) {
            continue;
        }
        std::vector<std::string> pezzi;
        std::size_t da = 0;
        for (std::size_t i = riga.find(uguale); i != std::string::npos; i = riga.find(uguale, da)) {
            pezzi.push_back(riga.substr(da, i - da));
            da = i + uguale.size();
        }
        pezzi.push_back(riga.substr(da));
        for (std::size_t i = 0; i + 1 < pezzi.size(); ++i) {
            const std::optional<Espressione> a = finale(pezzi[i]);
            const std::optional<Espressione> b = a ? iniziale(pezzi[i + 1]) : std::nullopt;
            if (!b || conincognita(*a) != conincognita(*b)) {
                continue;
            }
            for (const Razionale &x : punti) {
                const std::optional<Razionale> u = linguaggio::valore(*a, x);
                const std::optional<Razionale> v = linguaggio::valore(*b, x);
                verifica(!u || !v || *u == *v, "an identity of the working is false at a point");
            }
        }
    }
}

// The products by juxtaposition whose left factor is a division not in
// brackets (1/2x): each one a reading the line must tell.
std::size_t dubbie(const Espressione &e) {
    std::size_t n =
        e.tipo == Tipo::PRODOTTO && e.implicito && e.figli[0].tipo == Tipo::QUOZIENTE ? 1 : 0;
    for (const Espressione &figlio : e.figli) {
        n += dubbie(figlio);
    }
    return n;
}

// Those of a line, the middle of a double inequality (the two halves share
// it, at the same column) counted once.
std::size_t dubbie(const std::vector<Disequazione> &parti) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < parti.size(); ++i) {
        const Espressione &sinistra = parti[i].sinistra;
        const bool condivisa = i > 0 && sinistra.colonna == parti[i - 1].destra.colonna &&
                               linguaggio::stessoalbero(sinistra, parti[i - 1].destra);
        n += (condivisa ? 0 : dubbie(sinistra)) + dubbie(parti[i].destra);
    }
    return n;
}

std::string esito(const linguaggio::Riduzione &r) {
    const auto *e = std::get_if<Errore>(&r);
    return e != nullptr ? e->messaggio : "";
}

// One inequality of the line: its round trip through the writer, its
// reduction against the tree, and its set, checked; the set and the roots
// that tell its stretches apart, or nothing when it is refused.
struct Risolta {
    std::vector<esatto::Intervallo> insieme;
    std::vector<algebra::Reale> radici;
    sistema::Parte parte;
};

std::optional<Risolta> verificaparte(const Disequazione &d) {
    const linguaggio::Riduzione riduzione = linguaggio::riduci(d);
    for (const bool unicode : {true, false}) {
        const std::string scritta = scrittura::testodisequazione(d, unicode);
        const linguaggio::Lettura riletta = linguaggio::leggidisequazione(scritta);
        const auto *r = std::get_if<Disequazione>(&riletta);
        verifica(r != nullptr, "a written inequality is refused");
        verifica(linguaggio::stessoalbero(d, *r), "a written inequality reads as another tree");
        verifica(esito(linguaggio::riduci(*r)) == esito(riduzione),
                 "a written inequality reduces otherwise");
    }
    const linguaggio::RiduzioneFratta fratta = linguaggio::riducifratta(d);
    const auto *f = std::get_if<linguaggio::Fratta>(&fratta);
    const auto *p = std::get_if<algebra::Polinomio>(&riduzione);
    verifica(p == nullptr || (f != nullptr && f->divisori.empty() && f->numeratore == *p),
             "a polynomial reduces otherwise as a fraction");
    if (f == nullptr) {
        return std::nullopt;
    }
    const Razionale punti[] = {Razionale(0), Razionale(1), Razionale(-1), algebra::frazione(1, 2),
                               algebra::frazione(-7, 3)};
    for (const Razionale &x : punti) {
        const std::optional<Razionale> v = differenza(d, x);
        const Razionale denominatore = horner(f->denominatore, x);
        verifica(v.has_value() || !f->divisori.empty(), "a divisor is zero in a polynomial");
        if (v && denominatore != 0) {
            verifica(horner(f->numeratore, x) / denominatore == *v,
                     "the fraction and the tree differ at a point");
        }
    }
    Risolta risolta;
    std::vector<std::string> svolgimento;
    if (f->divisori.empty()) {
        const polinomiale::Risoluzione risoluzione =
            polinomiale::risolvipolinomio(f->numeratore, d.verso, f->fattori);
        risolta = Risolta{risoluzione.insieme,
                          risoluzione.grado <= 2 ? risoluzione.quadratica.radici
                                                 : risoluzione.schema.radici,
                          risoluzione};
        svolgimento = svolgimentotipato(d, risoluzione, LARGHEZZA, false);
    } else {
        const fratta::Risoluzione risoluzione =
            fratta::risolvifratta(f->numeratore, f->denominatore, f->divisori, d.verso);
        risolta = Risolta{risoluzione.insieme, risoluzione.schema.radici, risoluzione};
        svolgimento = svolgimentofratta(d, risoluzione, LARGHEZZA, false);
    }
    verificainsieme({d}, risolta.radici, risolta.insieme);
    verificapassi(d, svolgimento, prove(risolta.radici, risolta.insieme));
    verificauguaglianze(svolgimento);
    return risolta;
}

// The solved parts of a list of inequalities, or nothing when one is
// refused.
std::optional<std::vector<Risolta>> verificaparti(const std::vector<Disequazione> &parti) {
    std::vector<Risolta> risolte;
    for (const Disequazione &d : parti) {
        std::optional<Risolta> r = verificaparte(d);
        if (!r) {
            return std::nullopt;
        }
        risolte.push_back(std::move(*r));
    }
    return risolte;
}

std::vector<sistema::Parte> partidi(const std::vector<Risolta> &risolte) {
    std::vector<sistema::Parte> parti;
    parti.reserve(risolte.size());
    for (const Risolta &r : risolte) {
        parti.push_back(r.parte);
    }
    return parti;
}

// A line with a radical of the unknown: its systems solved and joined, and
// the union against the typed inequality, and against each step that
// isolates the radical, at the points that tell its stretches apart.
void verificaradicale(const Disequazione &d, std::size_t lunghezza) {
    const linguaggio::LetturaRadicale lettura = linguaggio::radicali(d);
    if (const auto *e = std::get_if<Errore>(&lettura)) {
        verifica(!e->messaggio.empty() && e->colonna <= lunghezza,
                 "a radical refused without a message or past the end of the text");
        return;
    }
    const linguaggio::Radicale &radicale = std::get<linguaggio::Radicale>(lettura);
    RadicaleRisolto risolto;
    std::vector<algebra::Reale> radici;
    for (const std::vector<Disequazione> &s : radicale.sistemi) {
        const std::optional<std::vector<Risolta>> risolte = verificaparti(s);
        if (!risolte) {
            return;
        }
        for (const Risolta &r : *risolte) {
            radici.insert(radici.end(), r.radici.begin(), r.radici.end());
        }
        risolto.sistemi.push_back(partidi(*risolte));
    }
    risolto.unione = sistema::unionedisistemi(risolto.sistemi);
    const std::vector<esatto::Intervallo> &insieme = risolto.unione.unione.insieme;
    std::vector<const Disequazione *> passi{&d, &radicale.canonica};
    if (radicale.girata) {
        passi.push_back(&radicale.dopogiro);
    }
    if (radicale.isolata) {
        passi.push_back(&radicale.dopoisolamento);
    }
    for (const Razionale &x : prove(radici, insieme)) {
        if (!piccolo(x)) {
            continue;
        }
        for (const Disequazione *passo : passi) {
            const std::optional<bool> v = vera(*passo, x);
            verifica(!v || *v == nelinsieme(insieme, algebra::razionale(x)),
                     "the set of a radical and the typed inequality disagree at a point");
        }
    }
    const std::optional<std::vector<Risolta>> esistenza = verificaparti(radicale.esistenza);
    if (!esistenza) {
        return;
    }
    risolto.esistenza = partidi(*esistenza);
    std::vector<std::vector<esatto::Intervallo>> insiemi;
    for (const Risolta &r : *esistenza) {
        insiemi.push_back(r.insieme);
    }
    risolto.condizioni = sistema::interseca(insiemi);
    for (const bool unicode : {true, false}) {
        verificauguaglianze(svolgimentoradicali(d, radicale, risolto, LARGHEZZA, unicode));
    }
}

// An inequality with absolute values of the unknown, which the reduction
// refuses: solved by its rule or by its cases.
void verificaassoluti(const Disequazione &d) {
    const sistema::RisoluzioneAssoluti r = sistema::risolviassoluti(d);
    const auto *a = std::get_if<sistema::Assoluti>(&r);
    if (a == nullptr) {
        return;
    }
    for (const std::vector<Disequazione> &sistema : a->casi.sistemi) {
        for (const Disequazione &parte : sistema) {
            verifica(!linguaggio::conassoluti(parte), "a case still holds an absolute value");
            for (const bool unicode : {true, false}) {
                const linguaggio::Lettura riletta =
                    linguaggio::leggidisequazione(scrittura::testodisequazione(parte, unicode));
                const auto *t = std::get_if<Disequazione>(&riletta);
                verifica(t != nullptr && linguaggio::stessoalbero(parte, *t),
                         "a case written reads as another tree");
            }
        }
    }
    std::vector<algebra::Reale> radici;
    for (const std::vector<sistema::Risoluzione> *tutte : {&a->unione.sistemi, &a->condizioni}) {
        for (const sistema::Risoluzione &s : *tutte) {
            radici.insert(radici.end(), s.estremi.begin(), s.estremi.end());
        }
    }
    verificainsieme({d}, radici, a->unione.unione.insieme);
    sistema::LetturaSegni segni = sistema::Segni{};
    if (a->casi.forma == linguaggio::Forma::CASI) {
        segni = sistema::segniargomenti(a->casi.argomenti);
        if (std::holds_alternative<Errore>(segni)) {
            return;
        }
    }
    std::vector<std::string> svolgimento =
        svolgimentoassoluti(d, *a, std::get<sistema::Segni>(segni), LARGHEZZA, false);
    svolgimento.erase(std::remove_if(svolgimento.begin(), svolgimento.end(),
                                     [](const std::string &riga) {
                                         return riga.find(" caso, per ") != std::string::npos;
                                     }),
                      svolgimento.end());
    verificauguaglianze(svolgimento);
}

} // namespace

// An inequality with a square root among its coefficients, which the
// rational reduction refuses: reduced over p + q√d and solved, its set
// against the typed inequality decided exactly at the points that tell its
// stretches apart, and the working's identities.
void verificairrazionale(const Disequazione &d, std::size_t lunghezza) {
    const linguaggio::RiduzioneIrrazionale r = linguaggio::riduciirrazionale(d);
    if (const auto *e = std::get_if<Errore>(&r)) {
        verifica(!e->messaggio.empty() && e->colonna <= lunghezza,
                 "a line with a root among its coefficients refused without a message or past "
                 "the end of the text");
        return;
    }
    const auto &ridotta = std::get<linguaggio::Irrazionale>(r);
    const irrazionale::Risoluzione s =
        irrazionale::risolviirrazionale(ridotta.d, ridotta.polinomio, d.verso);
    for (const Razionale &x : prove(s.radici, s.insieme)) {
        if (!piccolo(x)) {
            continue;
        }
        const std::optional<bool> v = vera(d, x);
        verifica(!v || *v == nelinsieme(s.insieme, algebra::razionale(x)),
                 "the set of a line with a root among its coefficients and the typed inequality "
                 "disagree at a point");
    }
    for (const bool unicode : {true, false}) {
        verificauguaglianze(svolgimentoirrazionale(d, s, LARGHEZZA, unicode));
    }
}

namespace {

int verificariga(const std::uint8_t *data, std::size_t size) {
    const std::string testo(reinterpret_cast<const char *>(data), size);
    const linguaggio::LetturaSistema lettura = linguaggio::leggisistema(testo);
    if (const auto *e = std::get_if<Errore>(&lettura)) {
        verifica(!e->messaggio.empty(), "a refusal without a message");
        verifica(e->colonna <= size && e->colonna <= linguaggio::MASSIMOCARATTERI,
                 "a refusal past the end of the text");
        (void)linguaggio::indicazione(testo, e->colonna);
        return 0;
    }
    const linguaggio::Sistema &s = std::get<linguaggio::Sistema>(lettura);
    verifica(!s.parti.empty(), "a line read as no inequality");
    for (const Disequazione &d : s.parti) {
        esponenti(d.sinistra);
        esponenti(d.destra);
    }
    verifica(!s.doppia || s.parti.size() == 2, "a double inequality without two halves");
    // A division's readings, one each; the bars' pairing, said once at most.
    const auto barre = std::count_if(s.dubbie.begin(), s.dubbie.end(),
                                     [](const linguaggio::LetturaDubbia &d) { return d.barre; });
    verifica(s.dubbie.size() - static_cast<std::size_t>(barre) == dubbie(s.parti),
             "a reading that may surprise not told once");
    verifica(barre <= 1, "the pairing of the bars told twice");
    if (s.parti.size() == 1 && linguaggio::radicaleconincognita(s.parti.front())) {
        // Its round trip through the writer; a radicand such as x⁰ even
        // reduces, and is then checked as a polynomial too.
        (void)verificaparte(s.parti.front());
        verificaradicale(s.parti.front(), size);
        return 0;
    }
    std::vector<std::vector<esatto::Intervallo>> insiemi;
    std::vector<algebra::Reale> radici;
    for (const Disequazione &d : s.parti) {
        const std::optional<Risolta> r = verificaparte(d);
        if (!r) {
            if (s.parti.size() == 1 && linguaggio::conassoluti(d)) {
                verificaassoluti(d);
            } else if (s.parti.size() == 1 && linguaggio::contiene(d, Tipo::RADICE) &&
                       !linguaggio::conincognita(d, Tipo::RADICE)) {
                verificairrazionale(d, size);
            }
            return 0;
        }
        insiemi.push_back(r->insieme);
        radici.insert(radici.end(), r->radici.begin(), r->radici.end());
    }
    if (s.parti.size() > 1) {
        verificainsieme(s.parti, radici, sistema::interseca(insiemi).insieme);
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    try {
        // A line's budget of work, as the program gives each line.
        const algebra::Budget budget;
        return verificariga(data, size);
    } catch (const algebra::Radicitroppovicine &) {
        // Roots that agree for hundreds of digits: the program refuses such
        // a line by name ("radici reali troppo vicine"), as it is meant to.
        return 0;
    } catch (const algebra::Troppolavoro &) {
        // Past the budget, too: "troppo lavoro per questa riga".
        return 0;
    }
}
