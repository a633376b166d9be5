// The tokens of an answer, read one at a time.
#include "lessicorisposta.h"

#include "lessico.h"

#include <algorithm>
#include <utility>

namespace linguaggio::risposta {

namespace {

bool cifra(char32_t c) {
    return c >= '0' && c <= '9';
}

// ASCII only, so words fit in char without loss; an accented letter ends the word and is then
// refused.
bool lettera(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A cursor kept in two units: posizione counts bytes, for slicing testo, and colonna counts
// characters, for error messages. guarda decodes without moving and salta moves over what guarda
// returned. Ask fine first, since guarda reads testo at posizione.
struct Scorri {
    std::string_view testo;
    std::size_t posizione = 0;
    std::size_t colonna = 0;

    bool fine() const {
        return posizione >= testo.size();
    }
    Carattere guarda() const {
        // Equality is enough, since salta adds one at a time. A text of exactly MASSIMOCARATTERI
        // characters passes, because fine turns true before guarda is asked for one more.
        if (colonna == MASSIMOCARATTERI) {
            errore(colonna,
                   "troppo lungo (al massimo " + std::to_string(MASSIMOCARATTERI) + " caratteri)");
        }
        const Carattere c = decodifica(testo, posizione);
        if (c.lunghezza == 0) {
            errore(colonna, "testo non valido in UTF-8");
        }
        return c;
    }
    void salta(const Carattere &c) {
        posizione += c.lunghezza;
        ++colonna;
    }
};

void numerotipato(Scorri &s, Pezzetto &p) {
    bool decimali = false;
    std::size_t quante = 0;
    while (!s.fine()) {
        const Carattere c = s.guarda();
        if (cifra(c.codice)) {
            // Counts the digits before and after the separator together, not the separator itself.
            if (++quante > MASSIMECIFRE) {
                errore(p.colonna, "numero troppo lungo (al massimo " +
                                      std::to_string(MASSIMECIFRE) + " cifre)");
            }
            p.cifre += static_cast<char>(c.codice);
            s.salta(c);
            continue;
        }
        // A separator is decimal only with a digit right after it: in
        // (1, 5) the comma stands between the ends.
        if (!decimali && (c.codice == '.' || c.codice == ',') && s.posizione + 1 < s.testo.size() &&
            cifra(static_cast<unsigned char>(s.testo[s.posizione + 1]))) {
            // A second separator ends the number: "1,5,2" gives 1,5, then a comma, then 2.
            decimali = true;
            p.cifre += static_cast<char>(c.codice);
            s.salta(c);
            continue;
        }
        break;
    }
    p.segno = Segno::NUMERO;
}

// A word: one of the few the answer has, the two-word ones joined.
void parola(Scorri &s, Pezzetto &p, std::vector<Pezzetto> &letti) {
    std::string w;
    while (!s.fine() && lettera(s.guarda().codice)) {
        w += static_cast<char>(s.guarda().codice);
        s.salta(s.guarda());
    }
    std::string minuscola = w;
    std::transform(w.begin(), w.end(), minuscola.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    // The word before, when this one ends a pair.
    Pezzetto *prima = letti.empty() ? nullptr : &letti.back();
    // The first word of a pair waits at the back of letti as a FINE piece with its text. The
    // second word rewrites that piece in place and leaves itself FINE with no text, the sign for
    // pezzetti to drop it. With "nessuna soluzione", "nessuna" is stored, then "soluzione" turns
    // it into NESSUNA, and one piece remains.
    const auto dopo = [&](const char *parola) {
        return prima != nullptr && prima->segno == Segno::FINE && prima->testo == parola;
    };
    // R, S and U are matched as typed, so "r" or "u" falls through to the refusal; the other words
    // match in either case.
    if (w == "x" || w == "X") {
        // In "nessun x" the x closes the pair, but in "per ogni x" it stays a piece of its own: by
        // then "per" has become PEROGNI and no longer waits.
        if (dopo("nessun") || dopo("nessuna")) {
            prima->segno = Segno::NESSUNA;
            p.segno = Segno::FINE;
            p.testo.clear();
            return;
        }
        p.segno = Segno::X;
    } else if (w == "R") {
        p.segno = Segno::REALI;
    } else if (w == "S") {
        p.segno = Segno::ESSE;
    } else if (w == "U" || minuscola == "o" || minuscola == "oppure") {
        p.segno = Segno::UNIONE;
    } else if (minuscola == "oo" || minuscola == "infinito" || minuscola == "inf") {
        p.segno = Segno::INFINITO;
    } else if (minuscola == "sqrt") {
        p.segno = Segno::RADICE;
    } else if (minuscola == "cbrt") {
        p.segno = Segno::RADICE;
        p.indice = 3;
    } else if (minuscola == "impossibile") {
        p.segno = Segno::NESSUNA;
    } else if (minuscola == "ogni" && dopo("per")) {
        prima->segno = Segno::PEROGNI;
        p.testo.clear();
        return;
    } else if (minuscola == "soluzione" && dopo("nessuna")) {
        prima->segno = Segno::NESSUNA;
        p.testo.clear();
        return;
    } else if (minuscola == "per" || minuscola == "nessun" || minuscola == "nessuna") {
        // Waits for its second word; alone it is refused below.
        p.segno = Segno::FINE;
        // Kept in lower case because dopo compares exactly: "Per ogni" joins like "per ogni".
        p.testo = minuscola;
        return;
    } else {
        errore(p.colonna, "parola non prevista '" + w + "'");
    }
    p.testo = w;
}

// A run of relation signs, read whole so that >> and => are refused as one.
void relazione(Scorri &s, Pezzetto &p) {
    std::string r;
    while (!s.fine()) {
        const char32_t c = s.guarda().codice;
        if (c != '<' && c != '>' && c != '=' && c != '!') {
            break;
        }
        r += static_cast<char>(c);
        s.salta(s.guarda());
    }
    p.testo = r;
    // "=<" is taken as ≤, but "=>" is neither in this table nor in the branches after it, so it is
    // refused. The single characters ≥ and ≤ are handled in pezzetti.
    static const std::pair<const char *, algebra::Verso> versi[] = {
        {">", algebra::MAGGIORE},        {"<", algebra::MINORE},
        {">=", algebra::MAGGIOREUGUALE}, {"<=", algebra::MINOREUGUALE},
        {"=<", algebra::MINOREUGUALE},
    };
    for (const auto &[scritto, verso] : versi) {
        if (r == scritto) {
            p.segno = Segno::VERSO;
            p.verso = verso;
            return;
        }
    }
    if (r == "=" || r == "==") {
        p.segno = Segno::UGUALE;
    } else if (r == "!=" || r == "<>") {
        p.segno = Segno::DIVERSO;
    } else {
        errore(p.colonna, "verso non valido '" + r + "'");
    }
}

} // namespace

// Each round skips blanks, notes where the piece starts and picks a reader by its first character;
// the reader leaves s just after what it consumed. The result is never empty, as even an empty
// text gives the closing piece made at its end.
std::vector<Pezzetto> pezzetti(std::string_view testo) {
    Scorri s{testo};
    std::vector<Pezzetto> letti;
    while (true) {
        // Only the plain space and the tab are skipped: a no-break space reaches the switch and is
        // refused.
        while (!s.fine() && (s.guarda().codice == ' ' || s.guarda().codice == '\t')) {
            s.salta(s.guarda());
        }
        Pezzetto p;
        p.colonna = s.colonna;
        p.byte = s.posizione;
        if (s.fine()) {
            // A first word whose second never came is still FINE here. The check runs before the
            // closing piece joins the list, and after the whole text is read, so in "per @" the
            // refusal is for '@'.
            for (const Pezzetto &l : letti) {
                if (l.segno == Segno::FINE) {
                    errore(l.colonna, "'" + l.testo +
                                          "' da solo: si scrive \"per ogni x\", "
                                          "\"nessuna soluzione\" o \"nessun x\"");
                }
            }
            letti.push_back(p);
            return letti;
        }
        const Carattere c = s.guarda();
        const char32_t k = c.codice;
        if (cifra(k)) {
            numerotipato(s, p);
        } else if (lettera(k)) {
            parola(s, p, letti);
            if (p.segno == Segno::FINE && p.testo.empty()) {
                continue;
            }
        } else if (k == '<' || k == '>' || k == '=' || k == '!') {
            relazione(s, p);
        } else if (apice(k) >= 0) {
            while (!s.fine() && apice(s.guarda().codice) >= 0) {
                p.cifre += static_cast<char>('0' + apice(s.guarda().codice));
                s.salta(s.guarda());
            }
            // ⁵√2: the index of a root, as the program writes it.
            if (!s.fine() && s.guarda().codice == U'\u221A') {
                s.salta(s.guarda());
                p.segno = Segno::RADICE;
                // cifre holds at least one digit here, so stoul has something to read, and the cut
                // to three digits keeps the value at 999 or less: "¹²√" gives 12.
                p.indice = static_cast<unsigned>(std::stoul(p.cifre.substr(0, 3)));
            } else {
                p.segno = Segno::APICE;
            }
        } else {
            // Moving on first does not disturb the refusal in default, which uses p.colonna and
            // p.byte, and it lets the slice after the switch end right past the sign.
            s.salta(c);
            switch (k) {
            case '+':
                p.segno = Segno::PIU;
                break;
            case '-':
            case U'\u2212':
                p.segno = Segno::MENO;
                break;
            case '*':
            case U'\u00B7':
            case U'\u00D7':
                p.segno = Segno::PER;
                break;
            case '/':
                p.segno = Segno::DIVISO;
                break;
            case '^':
                p.segno = Segno::ALLA;
                break;
            case '(':
            case '[':
            case '{':
                p.segno = Segno::APERTA;
                p.parentesi = static_cast<char>(k);
                break;
            case ')':
            case ']':
            case '}':
                p.segno = Segno::CHIUSA;
                p.parentesi = static_cast<char>(k);
                break;
            case ';':
                p.segno = Segno::PUNTOEVIRGOLA;
                break;
            // A comma met here was not taken into a number: "(1, 5)" has one, while "(1,5)" holds
            // the single number 1,5.
            case ',':
                p.segno = Segno::VIRGOLA;
                break;
            case '\\':
                p.segno = Segno::TOLTO;
                break;
            case U'\u2265':
                p.segno = Segno::VERSO;
                p.verso = algebra::MAGGIOREUGUALE;
                break;
            case U'\u2264':
                p.segno = Segno::VERSO;
                p.verso = algebra::MINOREUGUALE;
                break;
            case U'\u2260':
                p.segno = Segno::DIVERSO;
                break;
            case U'\u222A':
            case U'\u2228':
                p.segno = Segno::UNIONE;
                break;
            case U'\u221E':
                p.segno = Segno::INFINITO;
                break;
            case U'\u211D':
                p.segno = Segno::REALI;
                break;
            case U'\u2205':
            case U'\u00D8':
                p.segno = Segno::VUOTO;
                break;
            case U'\u2200':
                p.segno = Segno::PEROGNI;
                break;
            case U'\u2208':
                p.segno = Segno::APPARTIENE;
                break;
            case U'\u221A':
                p.segno = Segno::RADICE;
                break;
            case U'\u221B':
                p.segno = Segno::RADICE;
                p.indice = 3;
                break;
            case U'\u221C':
                p.segno = Segno::RADICE;
                p.indice = 4;
                break;
            default:
                errore(p.colonna, "carattere non previsto '" +
                                      std::string(testo.substr(p.byte, c.lunghezza)) + "'");
            }
        }
        // Words and relations have set testo themselves; the other pieces take the bytes from
        // their start up to the cursor.
        if (p.testo.empty()) {
            p.testo = std::string(testo.substr(p.byte, s.posizione - p.byte));
        }
        letti.push_back(std::move(p));
    }
}

// l.i must stay inside l.p, as nothing is checked here: the closing FINE piece is where a reader
// has to stop.
const Pezzetto &ora(const Lettore &l) {
    return l.p[l.i];
}

bool e(const Lettore &l, Segno s) {
    return ora(l).segno == s;
}

bool chiusa(const Lettore &l, char c) {
    return e(l, Segno::CHIUSA) && ora(l).parentesi == c;
}

bool aperta(const Lettore &l, char c) {
    return e(l, Segno::APERTA) && ora(l).parentesi == c;
}

// cosa has to read well after both "manca" and "serve". The end is told apart because its piece
// has no text to quote.
[[noreturn]] void atteso(const Lettore &l, const std::string &cosa) {
    if (e(l, Segno::FINE)) {
        errore(ora(l).colonna, "manca " + cosa);
    }
    errore(ora(l).colonna, "'" + ora(l).testo + "' qui non va: serve " + cosa);
}

void entra(Lettore &l) {
    // The count goes up before the test, so exactly MASSIMAPROFONDITA levels pass. Nothing here
    // brings livello down: the caller has to, or brackets side by side would count as nested.
    if (++l.livello > MASSIMAPROFONDITA) {
        errore(ora(l).colonna, "troppe parentesi una dentro l'altra (al massimo " +
                                   std::to_string(MASSIMAPROFONDITA) + ")");
    }
}

} // namespace linguaggio::risposta
