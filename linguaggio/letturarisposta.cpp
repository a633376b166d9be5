// The reader of an answer: a recursive descent over its tokens, which can
// go back: '(' starts an interval or a number ((1 + √5)/2 < x), and only
// reading on tells which.
#include "letturarisposta.h"

#include "lessicorisposta.h"
#include "numerorisposta.h"

#include <algorithm>
#include <utility>

namespace linguaggio {

namespace risposta {

namespace {

// estremo := [ '+' | '−' ] '∞' | numero; `primo` for the start of an
// interval, where only −∞ goes.
Limite estremo(Lettore &l, bool primo) {
    // k looks past an optional sign while l.i stays put, so that when no ∞ follows, numero()
    // starts from the sign and reads it as part of the number.
    std::size_t k = l.i;
    int segno = 0;
    if (e(l, Segno::PIU) || e(l, Segno::MENO)) {
        segno = e(l, Segno::PIU) ? 1 : -1;
        ++k;
    }
    if (l.p[k].segno != Segno::INFINITO) {
        return numero(l);
    }
    const std::size_t colonna = ora(l).colonna;
    // The start needs the minus written out, so a bare ∞ is refused there as +∞ is; the end takes
    // ∞ or +∞ and refuses −∞.
    if (primo ? segno != -1 : segno == -1) {
        errore(colonna, primo ? "all'inizio di un intervallo va −∞"
                              : "alla fine di un "
                                "intervallo va +∞");
    }
    l.i = k + 1;
    // A default Limite is the infinite end. It carries no sign: its place in the Tratto, inizio or
    // fine, says which infinity it is.
    return Limite{};
}

// Reads the chiuso flags, so callers must set them first. Equal ends pass only when both are
// closed: [2; 2] is the point 2, while ]2; 2] holds nothing and is refused. An infinite end has no
// value to compare and is let through.
void ordinati(const Limite &a, const Limite &b, std::size_t colonna) {
    if (a.infinito || b.infinito) {
        return;
    }
    const int c = algebra::confronta(a.valore, b.valore);
    if (c > 0) {
        errore(colonna, "estremi in ordine inverso: prima va il più piccolo");
    }
    if (c == 0 && !(a.chiuso && b.chiuso)) {
        errore(colonna, "intervallo senza punti: un punto solo si scrive {" + a.testo + "}");
    }
}

// intervallo := ( '(' | '[' | ']' ) estremo ( ';' | ',' ) estremo ( ')' | ']' | '[' )
Tratto intervallo(Lettore &l) {
    const std::size_t colonna = ora(l).colonna;
    const std::size_t partenza = l.i;
    // Only '[' closes the start; '(' and the outward ']' both leave it open. At the other end the
    // roles are swapped: ']' closes, ')' and '[' leave it open.
    const bool chiusoinizio = aperta(l, '[');
    ++l.i;
    Tratto t;
    t.inizio = estremo(l, true);
    if (!e(l, Segno::PUNTOEVIRGOLA) && !e(l, Segno::VIRGOLA)) {
        // (1,5): the comma read as decimal stood between the ends.
        if (e(l, Segno::CHIUSA) || aperta(l, '[')) {
            std::size_t conlavirgola = l.p.size();
            int quanti = 0;
            // Looks through the tokens of the end just read for numbers with a comma. With exactly
            // one, that comma must be the separator; with two or more there is no telling which,
            // and with none there is nothing to split.
            for (std::size_t k = partenza + 1; k < l.i; ++k) {
                if (l.p[k].segno == Segno::NUMERO && l.p[k].cifre.find(',') != std::string::npos) {
                    conlavirgola = k;
                    ++quanti;
                }
            }
            if (quanti == 1) {
                // The one token becomes three: in (1,5) the number "1,5" has its comma at v = 1,
                // so it turns into "1" at its own column, "," one column on and "5" two columns
                // on. Columns and bytes are kept in step so that later refusals still point into
                // the text as typed.
                const Pezzetto n = l.p[conlavirgola];
                const std::size_t v = n.cifre.find(',');
                Pezzetto sinistra = n;
                sinistra.cifre = n.cifre.substr(0, v);
                sinistra.testo = sinistra.cifre;
                Pezzetto virgola;
                virgola.segno = Segno::VIRGOLA;
                virgola.testo = ",";
                virgola.colonna = n.colonna + v;
                virgola.byte = n.byte + v;
                Pezzetto destra = n;
                destra.cifre = n.cifre.substr(v + 1);
                destra.testo = destra.cifre;
                destra.colonna = n.colonna + v + 1;
                destra.byte = n.byte + v + 1;
                l.p[conlavirgola] = sinistra;
                l.p.insert(l.p.begin() + static_cast<std::ptrdiff_t>(conlavirgola) + 1,
                           {virgola, destra});
                // Starts again from the opening bracket, now with a VIRGOLA token where the
                // separator is looked for. Each retry has used up one comma inside a number, so
                // the recursion ends.
                l.i = partenza;
                return intervallo(l);
            }
        }
        // Must be set before atteso(), which does not return: tondaaperta() reads the flag in its
        // handler to tell this refusal from the others.
        l.senzaseparatore = true;
        atteso(l, "';' tra gli estremi");
    }
    ++l.i;
    t.fine = estremo(l, false);
    if (!e(l, Segno::CHIUSA) && !aperta(l, '[')) {
        atteso(l, "la parentesi che chiude l'intervallo");
    }
    // The test above lets through any closing bracket, so the brace, which belongs to lists of
    // points, is turned away here.
    if (chiusa(l, '}')) {
        atteso(l, "')' o ']'");
    }
    const bool chiusofine = chiusa(l, ']');
    ++l.i;
    // An infinite end is stored as open whatever bracket was typed: [−∞; 3] gives the same stretch
    // as (−∞; 3]. Both flags have to be final before ordinati() looks at them.
    t.inizio.chiuso = chiusoinizio && !t.inizio.infinito;
    t.fine.chiuso = chiusofine && !t.fine.infinito;
    ordinati(t.inizio, t.fine, colonna);
    return t;
}

// A single number is a stretch whose two ends are the same and both closed, so points and
// intervals share one list.
Tratto punto(const Limite &x) {
    Tratto t{x, x};
    t.inizio.chiuso = true;
    t.fine.chiuso = true;
    return t;
}

// punti := '{' numero { ( ';' | ',' ) numero } '}'
void punti(Lettore &l, std::vector<Tratto> &tratti) {
    // Enters on the '{' and leaves just past the '}'. A number is read before any '}' is looked
    // for, which is why insieme() tests for {} first. Points are appended in the order typed, and
    // a comma inside a NUMERO token is not split as intervallo() does.
    ++l.i;
    while (true) {
        tratti.push_back(punto(numero(l)));
        if (chiusa(l, '}')) {
            ++l.i;
            return;
        }
        if (!e(l, Segno::PUNTOEVIRGOLA) && !e(l, Segno::VIRGOLA)) {
            atteso(l, "'}'");
        }
        ++l.i;
    }
}

Tratto tutta() {
    return Tratto{};
}

// Every number but these points.
void tranne(std::vector<Limite> esclusi, std::vector<Tratto> &tratti) {
    // Sorting makes neighbouring points the ends of one stretch. Excluding 3 and 1 gives (−∞; 1),
    // (1; 3) and (3; +∞): one stretch more than the points.
    std::sort(esclusi.begin(), esclusi.end(), [](const Limite &a, const Limite &b) {
        return algebra::confronta(a.valore, b.valore) < 0;
    });
    Limite inizio;
    for (Limite &x : esclusi) {
        // Points that come through punto() are closed; here each is left out, so it must be open
        // both as the end of one stretch and as the start of the next.
        x.chiuso = false;
        tratti.push_back(Tratto{inizio, x});
        inizio = x;
    }
    tratti.push_back(Tratto{inizio, Limite{}});
}

bool minore(algebra::Verso v) {
    return v == algebra::MINORE || v == algebra::MINOREUGUALE;
}

bool largo(algebra::Verso v) {
    return v == algebra::MINOREUGUALE || v == algebra::MAGGIOREUGUALE;
}

// x verso n: the stretch it names.
Tratto lato(algebra::Verso v, Limite n) {
    // The flag comes from the relation and replaces whatever n carried. The side not named keeps
    // its default, infinite: x ≤ 3 sets only fine, closed at 3.
    n.chiuso = largo(v);
    Tratto t;
    if (minore(v)) {
        t.fine = std::move(n);
    } else {
        t.inizio = std::move(n);
    }
    return t;
}

// condizione := 'x' ( verso | '=' | '≠' ) numero | numero verso 'x' [ verso numero ]
void condizione(Lettore &l, std::vector<Tratto> &tratti) {
    if (e(l, Segno::X)) {
        ++l.i;
        const Pezzetto r = ora(l);
        if (r.segno != Segno::VERSO && r.segno != Segno::UGUALE && r.segno != Segno::DIVERSO) {
            atteso(l, "un verso (<, >, ≤, ≥, =, ≠) dopo x");
        }
        ++l.i;
        const Limite n = numero(l);
        if (r.segno == Segno::UGUALE) {
            tratti.push_back(punto(n));
        } else if (r.segno == Segno::DIVERSO) {
            tranne({n}, tratti);
        } else {
            tratti.push_back(lato(r.verso, n));
        }
        return;
    }
    // Kept for ordinati(), so that ends in the wrong order are reported where the condition
    // starts.
    const std::size_t colonna = ora(l).colonna;
    const Limite a = numero(l);
    if (!e(l, Segno::VERSO)) {
        atteso(l, "un verso (<, >, ≤, ≥)");
    }
    const algebra::Verso primo = ora(l).verso;
    ++l.i;
    if (!e(l, Segno::X)) {
        atteso(l, "x");
    }
    ++l.i;
    // a < x is x > a.
    const algebra::Verso girato = algebra::specchio(primo);
    if (!e(l, Segno::VERSO)) {
        tratti.push_back(lato(girato, a));
        return;
    }
    const algebra::Verso secondo = ora(l).verso;
    // The relations are compared as typed, before the first is mirrored: 1 < x and x ≤ 2 both
    // point to the smaller side, while 1 < x > 2 is refused.
    if (minore(primo) != minore(secondo)) {
        errore(ora(l).colonna,
               "versi opposti: in una doppia disuguaglianza vanno nello stesso senso");
    }
    ++l.i;
    const Limite b = numero(l);
    Tratto t;
    Tratto da = lato(girato, a);
    Tratto fino = lato(secondo, b);
    // Each half is infinite on one side, and the result takes the finite end of each. 2 < x ≤ 5
    // gives da = (2; +∞) and fino = (−∞; 5], hence (2; 5]; in 5 ≥ x > 2 the first number is the
    // upper end, so the halves swap roles.
    if (minore(primo)) {
        t = Tratto{da.inizio, fino.fine};
    } else {
        t = Tratto{fino.inizio, da.fine};
    }
    ordinati(t.inizio, t.fine, colonna);
    tratti.push_back(std::move(t));
}

// A '(' that starts a piece: an interval, or a condition whose number
// starts with a bracket, when the interval ends without its separator.
void tondaaperta(Lettore &l, std::vector<Tratto> &tratti) {
    // State for a second attempt. The tokens are copied, not just the position, because
    // intervallo() may rewrite l.p when it splits a decimal comma; the depth is saved because a
    // refusal can leave it raised.
    const std::size_t partenza = l.i;
    const std::vector<Pezzetto> copia = l.p;
    const unsigned livello = l.livello;
    try {
        l.senzaseparatore = false;
        tratti.push_back(intervallo(l));
    } catch (const Fallimento &) {
        // Any other refusal means a real interval with a mistake in it, and its own message is the
        // useful one. With (1 + √5)/2 < x the first end stops at ')' without a separator, so
        // condizione() rereads from the '('. Nothing was added to tratti, since the push follows a
        // successful return.
        if (!l.senzaseparatore) {
            throw;
        }
        l.i = partenza;
        l.p = copia;
        l.livello = livello;
        condizione(l, tratti);
    }
}

// pezzo := [ 'x' '∈' ] ( intervallo | punti | ℝ ) | condizione
void pezzo(Lettore &l, std::vector<Tratto> &tratti) {
    // Looking one token ahead stays in range: the current token is an X, and a FINE always comes
    // after it.
    if (e(l, Segno::X) && l.p[l.i + 1].segno == Segno::APPARTIENE) {
        l.i += 2;
        if (e(l, Segno::REALI)) {
            ++l.i;
            tratti.push_back(tutta());
        } else if (aperta(l, '{')) {
            punti(l, tratti);
        } else if (e(l, Segno::APERTA) || chiusa(l, ']')) {
            tratti.push_back(intervallo(l));
        } else {
            atteso(l, "un intervallo");
        }
        return;
    }
    // The specific brackets are tested before the general APERTA, which by then is left with '['.
    // Only '(' needs the way back, as a number may start with it; after x ∈ it does not, because a
    // condition cannot follow there.
    if (aperta(l, '{')) {
        punti(l, tratti);
    } else if (aperta(l, '(')) {
        tondaaperta(l, tratti);
    } else if (e(l, Segno::APERTA) || chiusa(l, ']')) {
        tratti.push_back(intervallo(l));
    } else {
        condizione(l, tratti);
    }
}

bool finito(const Lettore &l) {
    return e(l, Segno::FINE);
}

void allafine(const Lettore &l) {
    if (!finito(l)) {
        atteso(l, "la fine della risposta, o ∪ e un altro pezzo");
    }
}

// insieme := vuoto | tutti | pezzo { unione pezzo }
std::vector<Tratto> insieme(Lettore &l) {
    std::vector<Tratto> tratti;
    if (e(l, Segno::VUOTO) || e(l, Segno::NESSUNA) ||
        (aperta(l, '{') && l.p[l.i + 1].segno == Segno::CHIUSA && l.p[l.i + 1].parentesi == '}')) {
        // Two tokens for {}, one for the sign or the word. The empty list returned stands for the
        // empty set.
        l.i += e(l, Segno::APERTA) ? 2 : 1;
        allafine(l);
        return tratti;
    }
    if (e(l, Segno::REALI)) {
        ++l.i;
        if (e(l, Segno::MENO) || e(l, Segno::TOLTO)) {
            ++l.i;
            if (!aperta(l, '{')) {
                atteso(l, "'{' con i punti esclusi");
            }
            std::vector<Tratto> esclusi;
            punti(l, esclusi);
            // Each point has two equal ends, so its inizio is enough to hand to tranne().
            std::vector<Limite> limiti(esclusi.size());
            std::transform(esclusi.begin(), esclusi.end(), limiti.begin(),
                           [](const Tratto &t) { return t.inizio; });
            tranne(limiti, tratti);
        } else {
            tratti.push_back(tutta());
        }
        allafine(l);
        return tratti;
    }
    if (e(l, Segno::PEROGNI)) {
        ++l.i;
        // The unknown may be left out: ∀, ∀x and ∀x ∈ ℝ all give the whole line, while ∀x ≠ 2
        // leaves out that single point.
        if (e(l, Segno::X)) {
            ++l.i;
            if (e(l, Segno::APPARTIENE)) {
                ++l.i;
                if (!e(l, Segno::REALI)) {
                    atteso(l, "ℝ");
                }
                ++l.i;
            } else if (e(l, Segno::DIVERSO)) {
                ++l.i;
                tranne({numero(l)}, tratti);
                allafine(l);
                return tratti;
            }
        }
        tratti.push_back(tutta());
        allafine(l);
        return tratti;
    }
    // Pieces are kept in the order typed, neither sorted nor merged: whoever uses the list cannot
    // count on ordered or disjoint stretches.
    pezzo(l, tratti);
    while (e(l, Segno::UNIONE)) {
        ++l.i;
        pezzo(l, tratti);
    }
    allafine(l);
    return tratti;
}

// Whether the tokens can only be an answer's set, never an inequality of
// the language: a sign or word of sets, or no relation at all.
bool insiemistico(const std::vector<Pezzetto> &p) {
    bool verso = false;
    for (const Pezzetto &g : p) {
        switch (g.segno) {
        case Segno::VERSO:
            verso = true;
            break;
        case Segno::UNIONE:
        case Segno::INFINITO:
        case Segno::REALI:
        case Segno::VUOTO:
        case Segno::PEROGNI:
        case Segno::APPARTIENE:
        case Segno::NESSUNA:
        case Segno::DIVERSO:
        case Segno::UGUALE:
        case Segno::ESSE:
        case Segno::VIRGOLA:
        case Segno::TOLTO:
            return true;
        default:
            break;
        }
    }
    // Without a relation it cannot be an inequality, so (1; 2) counts as a set though none of its
    // tokens is listed above; x > 2 does not.
    return !verso;
}

std::vector<Tratto> leggiinsieme(std::string_view testo, std::vector<Pezzetto> p) {
    Lettore l;
    l.testo = testo;
    l.p = std::move(p);
    // The prefix S = is optional, but once S is typed the '=' is required.
    if (e(l, Segno::ESSE)) {
        ++l.i;
        if (!e(l, Segno::UGUALE)) {
            atteso(l, "'=' dopo S");
        }
        ++l.i;
    }
    if (finito(l)) {
        errore(ora(l).colonna, "manca la risposta");
    }
    return insieme(l);
}

} // namespace

} // namespace risposta

LetturaRisposta leggirisposta(std::string_view testo) {
    using namespace risposta;
    Errore comeinsieme;
    std::vector<Pezzetto> p;
    try {
        p = pezzetti(testo);
    } catch (const Fallimento &f) {
        comeinsieme = f.errore;
    }
    // Worked out before p is moved away below. If the tokens were refused p is still empty: the
    // set reading is skipped and that refusal is kept for the comparison at the end.
    const bool solodiinsiemi = !p.empty() && insiemistico(p);
    if (!p.empty()) {
        try {
            Risposta r;
            r.tratti = leggiinsieme(testo, std::move(p));
            // The set reading goes first, so x > 2, which both readers could take, comes back as a
            // set with passo left unset.
            return r;
        } catch (const Fallimento &f) {
            comeinsieme = f.errore;
        }
    }
    // Not a set: a step of the working, if it reads as an inequality. Of
    // the two refusals the one that read further, unless only a set could
    // be meant.
    const LetturaSistema lettura = leggisistema(testo);
    if (const auto *comepasso = std::get_if<Errore>(&lettura)) {
        // On equal columns the refusal of the set reading wins.
        return !solodiinsiemi && comepasso->colonna > comeinsieme.colonna ? *comepasso
                                                                          : comeinsieme;
    }
    Risposta r;
    r.passo = true;
    r.disequazioni = std::get<Sistema>(lettura);
    return r;
}

} // namespace linguaggio
