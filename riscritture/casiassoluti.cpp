/*
 * Rewrites an inequality with absolute values of the unknown as systems of inequalities free of
 * them. casiassoluti first tries formabase, which handles an absolute value against a number by
 * the usual rule; failing that, it collects the absolute values of both sides and builds a system
 * for each combination of signs. raccogliassoluti and sostituisciassoluti must visit the trees in
 * the same order, children before parent and left side before right, because position alone pairs
 * a sign with its absolute value.
 */
#include "casiassoluti.h"

#include "riduzione.h"

#include <algorithm>
#include <string>
#include <utility>

namespace riscritture {

namespace {

// An absolute value of plain numbers, such as |−3|, does not count and makes no cases.
bool assolutodix(const Espressione &e) {
    return e.tipo == Tipo::ASSOLUTO && contiene(e.figli[0], Tipo::INCOGNITA);
}

bool contieneassoluti(const Espressione &e) {
    return assolutodix(e) || std::any_of(e.figli.begin(), e.figli.end(), contieneassoluti);
}

Espressione nuovonodo(Tipo tipo, std::size_t colonna, std::vector<Espressione> figli = {}) {
    Espressione n;
    n.tipo = tipo;
    n.colonna = colonna;
    n.figli = std::move(figli);
    return n;
}

Espressione numerointero(const algebra::Intero &n, std::size_t colonna) {
    Espressione e = nuovonodo(Tipo::NUMERO, colonna);
    e.cifre = n.str();
    return e;
}

Espressione traparentesi(Espressione dentro) {
    // Read before dentro is moved from.
    const std::size_t colonna = dentro.colonna;
    Espressione p = nuovonodo(Tipo::PARENTESI, colonna, {std::move(dentro)});
    p.parentesi = '(';
    return p;
}

// k as a tree: as typed when it is a number, else its value, which reads
// better in −k < A < k than −(2·3 − 1).
Espressione alberodik(const Espressione &typed, const algebra::Razionale &k, bool opposto) {
    const std::size_t colonna = typed.colonna;
    // Zero returns early, so it never gets a minus in front.
    if (k == 0) {
        return numerointero(0, colonna);
    }
    Espressione e = typed;
    // For 2·3 − 1 with k = 5 and opposto true, the tree becomes the number 5 and then −5. A plain
    // number keeps its typed digits.
    if (typed.tipo != Tipo::NUMERO || k < 0) {
        const algebra::Razionale a = k < 0 ? algebra::Razionale(-k) : k;
        e = numerointero(boost::multiprecision::numerator(a), colonna);
        if (boost::multiprecision::denominator(a) != 1) {
            e = nuovonodo(
                Tipo::QUOZIENTE, colonna,
                {std::move(e), numerointero(boost::multiprecision::denominator(a), colonna)});
        }
        // e now holds the magnitude, so a negative k flips the sign asked for: k = −5 with opposto
        // true gives 5.
        opposto = opposto != (k < 0);
    }
    return opposto ? nuovonodo(Tipo::OPPOSTO, colonna, {std::move(e)}) : e;
}

Disequazione disequazionedi(Espressione sinistra, algebra::Verso verso, Espressione destra) {
    return Disequazione{std::move(sinistra), verso, std::move(destra)};
}

// |A| ⋚ k with k a number and nothing else on A's side, A without absolute
// values: the rule's systems. False for any other inequality.
bool formabase(const Disequazione &d, Casi &c) {
    const Espressione *assoluto = &d.sinistra;
    const Espressione *k = &d.destra;
    c.verso = d.verso;
    // The absolute value is brought to the left by mirroring the relation: 3 > |x| is treated as
    // |x| < 3.
    if (!assolutodix(d.sinistra)) {
        assoluto = &d.destra;
        k = &d.sinistra;
        c.verso = algebra::specchio(d.verso);
    }
    // The first test also catches the case where neither side is an absolute value, and it guards
    // the access to figli[0].
    if (!assolutodix(*assoluto) || contiene(*k, Tipo::INCOGNITA) ||
        contieneassoluti(assoluto->figli[0])) {
        return false;
    }
    const Riduzione valore = riduci(*k);
    const auto *p = std::get_if<algebra::Polinomio>(&valore);
    if (p == nullptr) {
        return false;
    }
    // An empty polynomial stands for zero; otherwise k has no unknown, so its constant term is its
    // value.
    c.k = p->size() == 0 ? algebra::Razionale(0) : (*p)[0];
    const Espressione &a = assoluto->figli[0];
    c.argomenti = {a};
    const Espressione zero = numerointero(0, k->colonna);
    const bool largo = c.verso == algebra::MINOREUGUALE || c.verso == algebra::MAGGIOREUGUALE;
    if (c.verso == algebra::MINORE || c.verso == algebra::MINOREUGUALE) {
        const algebra::Verso minore = largo ? algebra::MINOREUGUALE : algebra::MINORE;
        // Both bounds go in a single system, as both must hold: |2x − 1| < 3 gives −3 < 2x − 1 and
        // 2x − 1 < 3.
        if (c.k > 0) {
            c.forma = Forma::DENTRO;
            c.sistemi = {{disequazionedi(alberodik(*k, c.k, true), minore, a),
                          disequazionedi(a, minore, alberodik(*k, c.k, false))}};
        } else if (c.k == 0 && largo) {
            // |A| ≤ 0 holds just where A = 0, expressed as A ≥ 0 together with A ≤ 0.
            c.forma = Forma::ZERO;
            c.sistemi = {{disequazionedi(a, algebra::MAGGIOREUGUALE, zero),
                          disequazionedi(a, algebra::MINOREUGUALE, zero)}};
        } else {
            // An absolute value is never below zero, so |A| < 0, or any k < 0, leaves sistemi
            // empty.
            c.forma = Forma::MAI;
        }
        return true;
    }
    const algebra::Verso maggiore = largo ? algebra::MAGGIOREUGUALE : algebra::MAGGIORE;
    const algebra::Verso minore = largo ? algebra::MINOREUGUALE : algebra::MINORE;
    // Here there are two systems of one inequality each, as either may hold: |x| ≥ 2 gives x ≤ −2
    // or x ≥ 2.
    if (c.k > 0) {
        c.forma = Forma::FUORI;
        c.sistemi = {{disequazionedi(a, minore, alberodik(*k, c.k, true))},
                     {disequazionedi(a, maggiore, alberodik(*k, c.k, false))}};
    } else if (c.k == 0 && !largo) {
        // |A| > 0 fails just at A = 0, hence A < 0 or A > 0.
        c.forma = Forma::DIVERSO;
        c.sistemi = {{disequazionedi(a, algebra::MINORE, zero)},
                     {disequazionedi(a, algebra::MAGGIORE, zero)}};
    } else {
        // Reached with k < 0, or with k = 0 and ≥, where the relation holds whatever the value of
        // A. The two systems split on the sign of A and between them cover both signs and zero.
        c.forma = Forma::SEMPRE;
        c.sistemi = {{disequazionedi(a, algebra::MAGGIOREUGUALE, zero)},
                     {disequazionedi(a, algebra::MINORE, zero)}};
    }
    return true;
}

// Children come first: |x + |x − 1|| yields |x − 1| and then the outer one. The pointers refer
// into the caller's tree, which must outlive them.
void raccogliassoluti(const Espressione &e, std::vector<const Espressione *> &assoluti) {
    for (const Espressione &figlio : e.figli) {
        raccogliassoluti(figlio, assoluti);
    }
    if (assolutodix(e)) {
        assoluti.push_back(&e);
    }
}

// One combination of signs applied to a tree, the innermost absolute value
// first, in the order raccogliassoluti finds them.
struct Combinazione {
    // A reference, so the vector of signs must outlive the combination.
    const std::vector<bool> &positivi;
    std::size_t prossimo = 0;
    std::vector<Disequazione> condizioni;
    std::vector<Espressione> sostituti;
};

// −(A) may stand where a sign may start the text: first in a sum, alone
// between brackets or bars, or as a radicand (written in brackets); after
// + or − the two signs become one; elsewhere (2·−(A), (−x)², −−x, and first
// in a product, which may itself follow a +) it takes brackets, or the text
// would read otherwise or not at all.
void sistemaopposto(Espressione &padre, std::size_t i) {
    Espressione &figlio = padre.figli[i];
    const bool somma = padre.tipo == Tipo::SOMMA || padre.tipo == Tipo::DIFFERENZA;
    // 3 − |x| with x negative arrives as 3 − (−x) and leaves as 3 + x: the operator flips and the
    // child loses its minus.
    if (somma && i == 1) {
        padre.tipo = padre.tipo == Tipo::SOMMA ? Tipo::DIFFERENZA : Tipo::SOMMA;
        // Moved out to a local first, because assigning to figlio replaces the very node that owns
        // this child.
        Espressione dentro = std::move(figlio.figli[0]);
        figlio = std::move(dentro);
        return;
    }
    if (!(somma && i == 0) && padre.tipo != Tipo::PARENTESI && padre.tipo != Tipo::ASSOLUTO &&
        padre.tipo != Tipo::RADICE) {
        figlio = traparentesi(std::move(figlio));
    }
}

// The tree with its absolute values replaced; `opposto` says whether the
// tree itself became −(A).
Espressione sostituisciassoluti(const Espressione &e, Combinazione &c, bool &opposto) {
    Espressione r = e;
    for (std::size_t i = 0; i < r.figli.size(); ++i) {
        bool suo = false;
        // The children are replaced before the node itself, so an outer argument no longer holds
        // inner absolute values when its own condition is written.
        r.figli[i] = sostituisciassoluti(e.figli[i], c, suo);
        if (suo) {
            sistemaopposto(r, i);
        }
    }
    opposto = false;
    if (!assolutodix(e)) {
        return r;
    }
    const bool positivo = c.positivi[c.prossimo++];
    Espressione argomento = std::move(r.figli[0]);
    // The condition takes a copy of the argument, so this must precede the move into sostituto
    // below.
    c.condizioni.push_back(disequazionedi(argomento,
                                          positivo ? algebra::MAGGIOREUGUALE : algebra::MINORE,
                                          numerointero(0, e.colonna)));
    // A lone unknown or a bracketed argument needs no further brackets: |x| becomes x, while |x −
    // 1| becomes (x − 1).
    const bool atomo = argomento.tipo == Tipo::INCOGNITA || argomento.tipo == Tipo::PARENTESI;
    Espressione sostituto = atomo ? std::move(argomento) : traparentesi(std::move(argomento));
    // Keeps the column of the absolute value, so the substitute still points at its place in the
    // typed line.
    sostituto.colonna = e.colonna;
    if (!positivo) {
        sostituto = nuovonodo(Tipo::OPPOSTO, e.colonna, {std::move(sostituto)});
        opposto = true;
    }
    c.sostituti.push_back(sostituto);
    return sostituto;
}

} // namespace

bool conassoluti(const Disequazione &disequazione) {
    return contieneassoluti(disequazione.sinistra) || contieneassoluti(disequazione.destra);
}

LetturaCasi casiassoluti(const Disequazione &disequazione) {
    Casi c;
    if (formabase(disequazione, c)) {
        return c;
    }
    // formabase sets verso even when it returns false, so the general path starts from a clean
    // value.
    c = Casi{};
    std::vector<const Espressione *> assoluti;
    raccogliassoluti(disequazione.sinistra, assoluti);
    raccogliassoluti(disequazione.destra, assoluti);
    // Checked before the loop, since the systems double with each absolute value. The refusal
    // points at the first one beyond the limit, in collection order.
    if (assoluti.size() > MASSIMIASSOLUTI) {
        return Errore{assoluti[MASSIMIASSOLUTI]->colonna,
                      "più di " + std::to_string(MASSIMIASSOLUTI) +
                          " valori assoluti con l'incognita: troppi casi"};
    }
    for (const Espressione *a : assoluti) {
        c.argomenti.push_back(a->figli[0]);
    }
    const std::size_t n = assoluti.size();
    for (std::size_t combinazione = 0; combinazione < (std::size_t{1} << n); ++combinazione) {
        std::vector<bool> positivi(n);
        for (std::size_t i = 0; i < n; ++i) {
            // The highest bit belongs to the first absolute value and a 0 bit means positive: for
            // n = 2 the order is ++, +−, −+, −−.
            positivi[i] = ((combinazione >> (n - 1 - i)) & 1U) == 0;
        }
        Combinazione k{positivi, 0, {}, {}};
        bool opposto = false;
        Disequazione sostituita{
            sostituisciassoluti(disequazione.sinistra, k, opposto), disequazione.verso, {}};
        // The right side comes after the left with the same k, whose position carries on from
        // there. opposto is not used at this level, as a whole side may begin with a minus.
        sostituita.destra = sostituisciassoluti(disequazione.destra, k, opposto);
        std::vector<Disequazione> sistema = std::move(k.condizioni);
        // The sign conditions come first and the rewritten inequality last. For |x − 1| < x the
        // systems are x − 1 ≥ 0 with (x − 1) < x, and x − 1 < 0 with −(x − 1) < x.
        sistema.push_back(std::move(sostituita));
        c.sistemi.push_back(std::move(sistema));
        c.sostituti.push_back(std::move(k.sostituti));
    }
    c.forma = Forma::CASI;
    return c;
}

} // namespace riscritture
