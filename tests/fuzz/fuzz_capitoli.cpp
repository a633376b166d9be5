// Each inequality of a line reduced and solved, and the chapters beyond
// polynomials and fractions: radicals, absolute values, irrational
// coefficients.
#include "fuzz_linguaggio.h"

namespace fuzzlinguaggio {

// Reduces an outcome to its refusal message, so two successful reductions compare equal here
// whatever polynomials they hold.
std::string esito(const riscritture::Riduzione &r) {
    const auto *e = std::get_if<Errore>(&r);
    return e != nullptr ? e->messaggio : "";
}

// Takes one inequality through the whole chain: written and read back, reduced both as a
// polynomial and as a fraction, compared with the tree at a few points, solved, and its set and
// working checked. Nothing is returned when even the fraction reduction refuses it, and callers
// then give up the line.
std::optional<Risolta> verificaparte(const Disequazione &d) {
    const riscritture::Riduzione riduzione = riscritture::riduci(d);
    for (const bool unicode : {true, false}) {
        const std::string scritta = scrittura::testodisequazione(d, unicode);
        const linguaggio::Lettura riletta = linguaggio::leggidisequazione(scritta);
        const auto *r = std::get_if<Disequazione>(&riletta);
        verifica(r != nullptr, "a written inequality is refused");
        // Reading *r relies on verifica not returning when its condition fails.
        verifica(linguaggio::stessoalbero(d, *r), "a written inequality reads as another tree");
        verifica(esito(riscritture::riduci(*r)) == esito(riduzione),
                 "a written inequality reduces otherwise");
    }
    const riscritture::RiduzioneFratta fratta = riscritture::riducifratta(d);
    const auto *f = std::get_if<riscritture::Fratta>(&fratta);
    const auto *p = std::get_if<algebra::Polinomio>(&riduzione);
    // Goes one way only: what reduces to a polynomial must give the same numerator and no divisors
    // as a fraction, while a line such as 1/x > 0 may be refused as a polynomial and still pass.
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
        // An empty v means the tree has no value at x, which is acceptable only if the line has
        // divisors.
        verifica(v.has_value() || !f->divisori.empty(), "a divisor is zero in a polynomial");
        // Points where either side is undefined are skipped, since there is no quotient to
        // compare.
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
        // Up to degree 2 the roots must come from quadratica: the chart is filled there only when
        // x can be collected, so for x² − 1 > 0 schema.radici is empty although the roots are −1
        // and 1.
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

// Keeps the order, so each part still stands at the index of its inequality; the set is read again
// from inside the part.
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
    const riscritture::LetturaRadicale lettura = riscritture::radicali(d);
    if (const auto *e = std::get_if<Errore>(&lettura)) {
        verifica(!e->messaggio.empty() && e->colonna <= lunghezza,
                 "a radical refused without a message or past the end of the text");
        return;
    }
    const riscritture::Radicale &radicale = std::get<riscritture::Radicale>(lettura);
    esercizi::RadicaleRisolto risolto;
    std::vector<algebra::Reale> radici;
    for (const std::vector<Disequazione> &s : radicale.sistemi) {
        const std::optional<std::vector<Risolta>> risolte = verificaparti(s);
        // One refused part abandons the whole line, because a union lacking one of its systems
        // could not be compared with the typed inequality.
        if (!risolte) {
            return;
        }
        for (const Risolta &r : *risolte) {
            radici.insert(radici.end(), r.radici.begin(), r.radici.end());
        }
        risolto.sistemi.push_back(partidi(*risolte));
    }
    risolto.unione = sistema::unionedisistemi(risolto.sistemi);
    // Refers into risolto, so risolto.unione must stay untouched while the points below are being
    // tested.
    const std::vector<esatto::Intervallo> &insieme = risolto.unione.unione.insieme;
    // Each step must be true at the same points as the typed line, so a mistake in turning or
    // isolating shows up even when the final set is right. The two optional steps are added only
    // when their flag says they took place.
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
            // An undecided truth value counts as agreement; only a definite answer can contradict
            // the set.
            verifica(!v || *v == nelinsieme(insieme, algebra::razionale(x)),
                     "the set of a radical and the typed inequality disagree at a point");
        }
    }
    // Solved after the set has been tested, so a refusal here costs only the check of the
    // conditions and of the working.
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
    const esercizi::RisoluzioneAssoluti r = esercizi::risolviassoluti(d);
    const auto *a = std::get_if<esercizi::Assoluti>(&r);
    if (a == nullptr) {
        return;
    }
    // Splitting into cases has to remove every absolute value, and each resulting inequality must
    // survive being written and read back, just as a typed one does.
    for (const std::vector<Disequazione> &sistema : a->casi.sistemi) {
        for (const Disequazione &parte : sistema) {
            verifica(!riscritture::conassoluti(parte), "a case still holds an absolute value");
            for (const bool unicode : {true, false}) {
                const linguaggio::Lettura riletta =
                    linguaggio::leggidisequazione(scrittura::testodisequazione(parte, unicode));
                const auto *t = std::get_if<Disequazione>(&riletta);
                verifica(t != nullptr && linguaggio::stessoalbero(parte, *t),
                         "a case written reads as another tree");
            }
        }
    }
    // Takes the ends from the systems and the conditions, not from the joined set, which may have
    // lost some. If the cases give 0 ≤ x < 3 and −3 < x < 0, the union is −3 < x < 3 and 0 is no
    // longer one of its ends, yet it is where a mistake between the cases would show.
    std::vector<algebra::Reale> radici;
    for (const std::vector<sistema::Risoluzione> *tutte : {&a->unione.sistemi, &a->condizioni}) {
        for (const sistema::Risoluzione &s : *tutte) {
            radici.insert(radici.end(), s.estremi.begin(), s.estremi.end());
        }
    }
    verificainsieme({d}, radici, a->unione.unione.insieme);
    esercizi::LetturaSegni segni = esercizi::Segni{};
    // The signs of the arguments are worked out only for a solution by cases; the other forms pass
    // an empty Segni. A refusal has to return here, since the std::get below would throw on an
    // Errore, but the set has been checked by then.
    if (a->casi.forma == riscritture::Forma::CASI) {
        segni = esercizi::segniargomenti(a->casi.argomenti);
        if (std::holds_alternative<Errore>(segni)) {
            return;
        }
    }
    std::vector<std::string> svolgimento =
        svolgimentoassoluti(d, *a, std::get<esercizi::Segni>(segni), LARGHEZZA, false);
    // Lines that introduce a case are dropped before the equalities are checked, so nothing in
    // them is tested here. The match is on the literal text: if the working words those lines
    // differently, they silently stay in.
    svolgimento.erase(std::remove_if(svolgimento.begin(), svolgimento.end(),
                                     [](const std::string &riga) {
                                         return riga.find(" caso, per ") != std::string::npos;
                                     }),
                      svolgimento.end());
    verificauguaglianze(svolgimento);
}

// An inequality with a square root among its coefficients, which the
// rational reduction refuses: reduced over p + q√d and solved, its set
// against the typed inequality decided exactly at the points that tell its
// stretches apart, and the working's identities.
void verificairrazionale(const Disequazione &d, std::size_t lunghezza) {
    const riscritture::RiduzioneIrrazionale r = riscritture::riduciirrazionale(d);
    if (const auto *e = std::get_if<Errore>(&r)) {
        verifica(!e->messaggio.empty() && e->colonna <= lunghezza,
                 "a line with a root among its coefficients refused without a message or past "
                 "the end of the text");
        return;
    }
    const auto &ridotta = std::get<riscritture::Irrazionale>(r);
    // Takes the relation as typed: the solver mirrors it itself if it negates the polynomial, so
    // the set can be compared directly with d.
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
    // The working is checked in both spellings, from the one solution already tested above.
    for (const bool unicode : {true, false}) {
        verificauguaglianze(svolgimentoirrazionale(d, s, LARGHEZZA, unicode));
    }
}

} // namespace fuzzlinguaggio
