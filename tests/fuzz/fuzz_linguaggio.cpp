// libFuzzer target for the language of typed inequalities. The input is the
// text of one line. It must never crash or hang, and:
//   - a refusal points inside the text or just after it, with a message;
//   - an accepted text, written back in UTF-8 and in ASCII, reads again as
//     the same tree, and is refused or reduced as before;
//   - the reduced polynomial equals, at a few rational points, the value of
//     the tree computed node by node with exact fractions (not through a
//     polynomial).
#include "espressione.h"
#include "linguaggio.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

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

Razionale potenza(const Razionale &base, unsigned esponente) {
    Razionale p = 1;
    for (unsigned i = 0; i < esponente; ++i) {
        p *= base;
    }
    return p;
}

Razionale valore(const Espressione &e, const Razionale &x) {
    switch (e.tipo) {
    case Tipo::NUMERO:
        return e.valore;
    case Tipo::INCOGNITA:
        return x;
    case Tipo::SOMMA:
        return valore(e.figli[0], x) + valore(e.figli[1], x);
    case Tipo::DIFFERENZA:
        return valore(e.figli[0], x) - valore(e.figli[1], x);
    case Tipo::PRODOTTO:
        return valore(e.figli[0], x) * valore(e.figli[1], x);
    case Tipo::QUOZIENTE: {
        // Reduced, so the divisor is a constant other than zero.
        const Razionale divisore = valore(e.figli[1], x);
        verifica(divisore != 0, "a divisor is zero in an accepted text");
        return valore(e.figli[0], x) / divisore;
    }
    case Tipo::POTENZA:
        verifica(valore(e.figli[1], x) == e.esponente, "an exponent's value is not its own");
        return potenza(valore(e.figli[0], x), e.esponente);
    case Tipo::OPPOSTO:
        return -valore(e.figli[0], x);
    case Tipo::PARENTESI:
        return valore(e.figli[0], x);
    }
    verifica(false, "a node of no known kind");
    return 0;
}

Razionale horner(const algebra::Polinomio &p, const Razionale &x) {
    Razionale v = 0;
    for (std::size_t i = p.size(); i-- > 0;) {
        v = v * x + p[i];
    }
    return v;
}

std::string esito(const linguaggio::Riduzione &r) {
    const auto *e = std::get_if<Errore>(&r);
    return e != nullptr ? e->messaggio : "";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string testo(reinterpret_cast<const char *>(data), size);
    const linguaggio::Lettura lettura = linguaggio::leggidisequazione(testo);
    if (const auto *e = std::get_if<Errore>(&lettura)) {
        verifica(!e->messaggio.empty(), "a refusal without a message");
        verifica(e->colonna <= size && e->colonna <= linguaggio::MASSIMOCARATTERI,
                 "a refusal past the end of the text");
        (void)linguaggio::indicazione(testo, e->colonna);
        return 0;
    }
    const Disequazione &d = std::get<Disequazione>(lettura);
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
    const auto *p = std::get_if<algebra::Polinomio>(&riduzione);
    if (p == nullptr) {
        return 0;
    }
    for (const Razionale &x : {Razionale(0), Razionale(1), Razionale(-1), algebra::frazione(1, 2),
                               algebra::frazione(-7, 3)}) {
        verifica(horner(*p, x) == valore(d.sinistra, x) - valore(d.destra, x),
                 "the polynomial and the tree differ at a point");
    }
    return 0;
}
