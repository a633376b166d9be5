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
//     (riscritture/radicali.h), each inequality of each system checked as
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
#include "fuzz_linguaggio.h"

namespace fuzzlinguaggio {

void verifica(bool condizione, const char *testo) {
    if (!condizione) {
        (void)std::fprintf(stderr, "fuzz_linguaggio: %s\n", testo);
        std::abort();
    }
}

// Every power's exponent, read as a tree, has the value the reader kept.
void esponenti(const Espressione &e) {
    if (e.tipo == Tipo::POTENZA) {
        verifica(riscritture::valore(e.figli[1], 0) == Razionale(e.esponente),
                 "an exponent's value is not its own");
    }
    for (const Espressione &figlio : e.figli) {
        esponenti(figlio);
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
    if (s.parti.size() == 1 && riscritture::radicaleconincognita(s.parti.front())) {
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
            if (s.parti.size() == 1 && riscritture::conassoluti(d)) {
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

} // namespace fuzzlinguaggio

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    try {
        // A line's budget of work, as the program gives each line.
        const algebra::Budget budget;
        return fuzzlinguaggio::verificariga(data, size);
    } catch (const algebra::Radicitroppovicine &) {
        // Roots that agree for hundreds of digits: the program refuses such
        // a line by name ("radici reali troppo vicine"), as it is meant to.
        return 0;
    } catch (const algebra::Troppolavoro &) {
        // Past the budget, too: "troppo lavoro per questa riga".
        return 0;
    }
}
