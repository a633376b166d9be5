// The class's method for an irrational inequality, on the syntax tree: the
// radical brought alone to the left, then the systems that replace it. The
// trees built here are written in the working and read again by the fuzz
// target, so each is built as the reader would read its own text: an
// opposite only at the start of a side, a bracket wherever a sum stands in
// a product, a power or a quotient.
#include "radicali.h"

#include "riduzione.h"
#include "rifiuto.h"

#include <string>
#include <utility>

namespace riscritture {

namespace {

using algebra::Intero;
using algebra::Razionale;

bool radicex(const Espressione &e) {
    return e.tipo == Tipo::RADICE && contiene(e.figli[0], Tipo::INCOGNITA);
}

// The radicals of the unknown in a tree, outermost first.
void raccogliradicali(const Espressione &e, std::vector<const Espressione *> &radici) {
    if (radicex(e)) {
        radici.push_back(&e);
    }
    for (const Espressione &figlio : e.figli) {
        raccogliradicali(figlio, radici);
    }
}

std::vector<const Espressione *> radicalidi(const Espressione &e) {
    std::vector<const Espressione *> radici;
    raccogliradicali(e, radici);
    return radici;
}

Espressione ramo(Tipo tipo, std::vector<Espressione> figli) {
    Espressione e;
    e.tipo = tipo;
    e.figli = std::move(figli);
    return e;
}

Espressione cifredi(const Intero &n) {
    Espressione e;
    e.cifre = n.str();
    return e;
}

Espressione nodozero() {
    return cifredi(0);
}

Espressione tonda(Espressione e) {
    if (e.tipo == Tipo::PARENTESI) {
        return e;
    }
    Espressione p = ramo(Tipo::PARENTESI, {std::move(e)});
    p.parentesi = '(';
    return p;
}

// B², B³: x² as it stands, any other B in brackets.
Espressione elevata(Espressione base, unsigned esponente) {
    if (base.tipo != Tipo::INCOGNITA) {
        base = tonda(std::move(base));
    }
    Espressione p = ramo(Tipo::POTENZA, {std::move(base), cifredi(esponente)});
    p.esponente = esponente;
    return p;
}

// A factor that a product or a quotient can take as it is.
Espressione fattorepronto(Espressione e) {
    return e.tipo == Tipo::NUMERO || e.tipo == Tipo::INCOGNITA || e.tipo == Tipo::PARENTESI
               ? e
               : tonda(std::move(e));
}

// r·e for a rational r ≠ 0: 2(x − 1)/3, −(x + 1), x/2.
Espressione multiplo(const Razionale &r, Espressione e) {
    if (r == 1) {
        return e;
    }
    const Intero p = boost::multiprecision::abs(boost::multiprecision::numerator(r));
    const Intero q = boost::multiprecision::denominator(r);
    Espressione t = fattorepronto(std::move(e));
    if (p != 1) {
        const bool implicito = t.tipo != Tipo::NUMERO;
        t = ramo(Tipo::PRODOTTO, {cifredi(p), std::move(t)});
        t.implicito = implicito;
    }
    if (q != 1) {
        t = ramo(Tipo::QUOZIENTE, {std::move(t), cifredi(q)});
    }
    return r < 0 ? ramo(Tipo::OPPOSTO, {std::move(t)}) : t;
}

Disequazione disequazione(Espressione sinistra, algebra::Verso verso, Espressione destra) {
    return Disequazione{std::move(sinistra), verso, std::move(destra)};
}

// A term of a side, with the sign it is added with.
struct Addendo {
    const Espressione *termine;
    bool meno;
};

// The terms of a side: its sums and differences taken apart, and a
// bracket that holds the radical opened, its sign passed to its terms.
void addendi(const Espressione &e, bool meno, std::vector<Addendo> &termini) {
    switch (e.tipo) {
    case Tipo::SOMMA:
    case Tipo::DIFFERENZA:
        addendi(e.figli[0], meno, termini);
        addendi(e.figli[1], e.tipo == Tipo::DIFFERENZA ? !meno : meno, termini);
        return;
    case Tipo::OPPOSTO:
        addendi(e.figli[0], !meno, termini);
        return;
    case Tipo::PARENTESI:
        if (!radicalidi(e).empty()) {
            addendi(e.figli[0], meno, termini);
            return;
        }
        break;
    default:
        break;
    }
    termini.push_back({&e, meno});
}

// The value of an expression without the unknown, or its refusal.
Razionale costantedi(const Espressione &e) {
    const Riduzione r = riduci(e);
    if (const auto *sbaglio = std::get_if<Errore>(&r)) {
        errore(sbaglio->colonna, sbaglio->messaggio);
    }
    const algebra::Polinomio &p = std::get<algebra::Polinomio>(r);
    return p.size() == 0 ? Razionale(0) : p[0];
}

// The radical of a term and its constant coefficient: k·√A, √A/k, −√A.
const Espressione &spoglia(const Espressione &e, Razionale &k) {
    switch (e.tipo) {
    case Tipo::RADICE:
        // A root of a root is refused before any term is taken apart.
        return e;
    case Tipo::PARENTESI:
        return spoglia(e.figli[0], k);
    case Tipo::OPPOSTO:
        k = -k;
        return spoglia(e.figli[0], k);
    case Tipo::PRODOTTO: {
        const bool primo = !radicalidi(e.figli[0]).empty();
        const Espressione &altro = e.figli[primo ? 1 : 0];
        if (contiene(altro, Tipo::INCOGNITA)) {
            errore(altro.colonna,
                   "radicale moltiplicato per un'espressione con l'incognita: non ancora risolto "
                   "qui");
        }
        k *= costantedi(altro);
        return spoglia(e.figli[primo ? 0 : 1], k);
    }
    case Tipo::QUOZIENTE: {
        const Espressione &divisore = e.figli[1];
        if (!radicalidi(divisore).empty()) {
            errore(divisore.colonna, "radicale al denominatore: non ancora risolto qui");
        }
        if (contiene(divisore, Tipo::INCOGNITA)) {
            errore(divisore.colonna,
                   "radicale diviso per un'espressione con l'incognita: non ancora risolto qui");
        }
        const Razionale d = costantedi(divisore);
        if (d == 0) {
            errore(divisore.colonna, "divisione per zero");
        }
        k /= d;
        return spoglia(e.figli[0], k);
    }
    case Tipo::POTENZA:
        errore(e.colonna, "potenza di un radicale con l'incognita: non ancora risolta qui");
    case Tipo::ASSOLUTO:
        errore(e.colonna, "radicale in un valore assoluto: non ancora risolto qui");
    default:
        errore(e.colonna, "radicale in un prodotto con una somma: si isola prima il radicale");
    }
}

[[noreturn]] void duradicali(const Espressione &secondo) {
    errore(secondo.colonna, "due radicali: si isola un radicale e si eleva al quadrato");
}

// The one term of a side of two radicals, k·√A alone.
const Espressione &solo(const Espressione &lato, const Espressione &radicale, Razionale &k) {
    std::vector<Addendo> termini;
    addendi(lato, false, termini);
    if (termini.size() != 1) {
        duradicali(radicale);
    }
    k = termini.front().meno ? Razionale(-1) : Razionale(1);
    return spoglia(*termini.front().termine, k);
}

// k₁√A ⋚ k₂√B (or with ∛): squared within both conditions of existence,
// or cubed.
Radicale duelati(const Disequazione &d, const Espressione &destro) {
    Radicale r;
    r.forma = FormaRadicale::DUE;
    Razionale k1;
    Razionale k2;
    const Espressione &a = solo(d.sinistra, destro, k1);
    const Espressione &b = solo(d.destra, destro, k2);
    if (a.indice != b.indice) {
        errore(b.colonna, "una radice quadrata e una cubica: non ancora risolte qui");
    }
    if (k1 == 0 || k2 == 0) {
        errore(k1 == 0 ? a.colonna : b.colonna, "radicale moltiplicato per zero");
    }
    algebra::Verso verso = d.verso;
    if (k1 < 0) {
        verso = algebra::specchio(verso);
    }
    const Razionale k = k2 / k1;
    if (a.indice == 2 && k < 0) {
        errore(b.colonna, "due radicali di segno opposto: non ancora risolti qui");
    }
    r.divisa = k1 != 1;
    r.coefficiente = k1;
    r.coefficientedestro = k;
    r.canonica = disequazione(a, verso, multiplo(k, b));
    const Espressione &ra = a.figli[0];
    const Espressione &rb = b.figli[0];
    if (a.indice == 3) {
        r.forma = FormaRadicale::CUBICA;
        r.sistemi = {{disequazione(ra, verso, multiplo(k * k * k, rb))}};
        return r;
    }
    r.esistenza = {disequazione(ra, algebra::MAGGIOREUGUALE, nodozero()),
                   disequazione(rb, algebra::MAGGIOREUGUALE, nodozero())};
    std::vector<Disequazione> sistema = r.esistenza;
    sistema.push_back(disequazione(ra, verso, multiplo(k * k, rb)));
    r.sistemi = {sistema};
    return r;
}

bool nullo(const Espressione &e) {
    return e.tipo == Tipo::NUMERO && e.cifre.find_first_not_of("0.,") == std::string::npos;
}

// B with the other terms of the radical's side moved to it, each with its
// sign changed.
Espressione sposta(const Espressione &destra, const std::vector<Addendo> &altri) {
    Espressione b = destra;
    bool vuoto = nullo(destra);
    for (const Addendo &a : altri) {
        if (vuoto) {
            b = a.meno ? *a.termine : ramo(Tipo::OPPOSTO, {*a.termine});
            vuoto = false;
        } else {
            b = ramo(a.meno ? Tipo::SOMMA : Tipo::DIFFERENZA, {std::move(b), *a.termine});
        }
    }
    return vuoto ? nodozero() : b;
}

Radicale costruisci(const Disequazione &typed) {
    const std::vector<const Espressione *> sinistri = radicalidi(typed.sinistra);
    const std::vector<const Espressione *> destri = radicalidi(typed.destra);
    if (sinistri.empty() && destri.empty()) {
        errore(0, "nessun radicale con l'incognita");
    }
    for (const std::vector<const Espressione *> *lato : {&sinistri, &destri}) {
        for (const Espressione *radice : *lato) {
            const std::vector<const Espressione *> dentro = radicalidi(radice->figli[0]);
            if (!dentro.empty()) {
                errore(dentro.front()->colonna,
                       "radice di una radice con l'incognita: non ancora risolta qui");
            }
        }
    }
    if (!sinistri.empty() && !destri.empty()) {
        if (sinistri.size() > 1 || destri.size() > 1) {
            duradicali(sinistri.size() > 1 ? *sinistri[1] : *destri[1]);
        }
        return duelati(typed, *destri.front());
    }
    Radicale r;
    Disequazione d = typed;
    if (sinistri.empty()) {
        r.girata = true;
        d = disequazione(typed.destra, algebra::specchio(typed.verso), typed.sinistra);
        r.dopogiro = d;
    }
    const std::vector<const Espressione *> asinistra = radicalidi(d.sinistra);
    if (asinistra.size() > 1) {
        const Espressione &secondo = *asinistra[1];
        duradicali(secondo);
    }
    std::vector<Addendo> termini;
    addendi(d.sinistra, false, termini);
    std::vector<Addendo> altri;
    const Addendo *trovato = nullptr;
    for (const Addendo &a : termini) {
        if (radicalidi(*a.termine).empty()) {
            altri.push_back(a);
        } else {
            trovato = &a;
        }
    }
    if (trovato == nullptr) {
        // Every radical stands in a term of its side: never reached.
        errore(asinistra.front()->colonna, "radicale non trovato tra i termini");
    }
    const Addendo radicale = *trovato;
    Espressione termine =
        radicale.meno ? ramo(Tipo::OPPOSTO, {*radicale.termine}) : *radicale.termine;
    Espressione b = d.destra;
    if (!altri.empty()) {
        r.isolata = true;
        b = sposta(d.destra, altri);
        r.dopoisolamento = disequazione(termine, d.verso, b);
    }
    Razionale k = radicale.meno ? Razionale(-1) : Razionale(1);
    const Espressione &radice = spoglia(*radicale.termine, k);
    if (k == 0) {
        errore(radice.colonna, "radicale moltiplicato per zero");
    }
    algebra::Verso verso = d.verso;
    if (k != 1) {
        r.divisa = true;
        r.coefficiente = k;
        b = multiplo(1 / k, std::move(b));
        if (k < 0) {
            verso = algebra::specchio(verso);
        }
    }
    r.canonica = disequazione(radice, verso, b);
    const Espressione &a = radice.figli[0];
    const bool stretta = verso == algebra::MAGGIORE || verso == algebra::MINORE;
    if (radice.indice == 3) {
        r.forma = FormaRadicale::CUBICA;
        r.sistemi = {{disequazione(a, verso, elevata(b, 3))}};
        return r;
    }
    r.esistenza = {disequazione(a, algebra::MAGGIOREUGUALE, nodozero())};
    if (verso == algebra::MAGGIORE || verso == algebra::MAGGIOREUGUALE) {
        r.forma = FormaRadicale::MAGGIORE;
        r.sistemi = {{disequazione(b, algebra::MINORE, nodozero()),
                      disequazione(a, algebra::MAGGIOREUGUALE, nodozero())},
                     {disequazione(b, algebra::MAGGIOREUGUALE, nodozero()),
                      disequazione(a, verso, elevata(b, 2))}};
    } else {
        r.forma = FormaRadicale::MINORE;
        r.sistemi = {
            {disequazione(a, algebra::MAGGIOREUGUALE, nodozero()),
             disequazione(b, stretta ? algebra::MAGGIORE : algebra::MAGGIOREUGUALE, nodozero()),
             disequazione(a, verso, elevata(b, 2))}};
    }
    return r;
}

} // namespace

bool radicaleconincognita(const Disequazione &disequazione) {
    return !radicalidi(disequazione.sinistra).empty() || !radicalidi(disequazione.destra).empty();
}

LetturaRadicale radicali(const Disequazione &disequazione) {
    try {
        return costruisci(disequazione);
    } catch (const Fallimento &f) {
        return f.errore;
    }
}

} // namespace riscritture
