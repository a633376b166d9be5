// The tokens of the language, read from UTF-8 text one at a time.
#include "lessico.h"

#include <cstdio>
#include <utility>

namespace linguaggio {

Carattere decodifica(std::string_view testo, std::size_t posizione) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(testo[i]); };
    const unsigned primo = byte(posizione);
    if (primo < 0x80) {
        return {primo, 1};
    }
    std::size_t lunghezza = 0;
    char32_t codice = 0;
    char32_t minimo = 0;
    if (primo >= 0xC2 && primo <= 0xDF) {
        lunghezza = 2;
        codice = primo & 0x1FU;
        minimo = 0x80;
    } else if (primo >= 0xE0 && primo <= 0xEF) {
        lunghezza = 3;
        codice = primo & 0x0FU;
        minimo = 0x800;
    } else if (primo >= 0xF0 && primo <= 0xF4) {
        lunghezza = 4;
        codice = primo & 0x07U;
        minimo = 0x10000;
    } else {
        return {};
    }
    if (testo.size() - posizione < lunghezza) {
        return {};
    }
    for (std::size_t i = 1; i < lunghezza; ++i) {
        const unsigned seguito = byte(posizione + i);
        if ((seguito & 0xC0U) != 0x80U) {
            return {};
        }
        codice = (codice << 6U) | (seguito & 0x3FU);
    }
    if (codice < minimo || codice > 0x10FFFF || (codice >= 0xD800 && codice <= 0xDFFF)) {
        return {};
    }
    return {codice, lunghezza};
}

int apice(char32_t codice) {
    switch (codice) {
    case U'\u2070':
        return 0;
    case U'\u00B9':
        return 1;
    case U'\u00B2':
        return 2;
    case U'\u00B3':
        return 3;
    default:
        return codice >= U'\u2074' && codice <= U'\u2079' ? static_cast<int>(codice - U'\u2070')
                                                          : -1;
    }
}

namespace {

// The slanted ⩾ and ⩽ of Italian books are ≥ and ≤.
bool versoinizio(char32_t codice) {
    return codice == '>' || codice == '<' || codice == '=' || codice == U'\u2265' ||
           codice == U'\u2264' || codice == U'\u2A7E' || codice == U'\u2A7D';
}

// The spaces a PDF or a typeset book puts between signs: the no-break
// ones, the thin and the narrow ones, each one cell as a space.
bool spazio(char32_t codice) {
    return codice == ' ' || codice == '\t' || codice == U'\u00A0' || codice == U'\u202F' ||
           codice == U'\u205F' || (codice >= U'\u2000' && codice <= U'\u200A');
}

// The byte-order mark that an editor may put before the first character of
// a file (and so of its first line): it is no character of the line.
constexpr std::string_view MARCAORDINE = "\xEF\xBB\xBF";

// A vulgar fraction (½, ⅔…) as "numerator/denominator", or nullptr.
const char *volgare(char32_t codice) {
    static const char *const latine[] = {"1/4", "1/2", "3/4"}; // U+00BC–U+00BE
    static const char *const numeriche[] = {
        "1/7", "1/9", "1/10", "1/3", "2/3", "1/5", "2/5", "3/5",
        "4/5", "1/6", "5/6",  "1/8", "3/8", "5/8", "7/8"}; // U+2150–U+215E
    if (codice >= U'\u00BC' && codice <= U'\u00BE') {
        return latine[codice - U'\u00BC'];
    }
    if (codice >= U'\u2150' && codice <= U'\u215E') {
        return numeriche[codice - U'\u2150'];
    }
    return nullptr;
}

struct Sguardo {
    Carattere carattere;
    bool fine = true;
};

// The character at the reading place. Past MASSIMOCARATTERI characters, or
// where the bytes are not UTF-8, reading stops with a refusal: a text of a
// megabyte is never read beyond its limit.
Sguardo guarda(const Lessico &lessico) {
    if (lessico.posizione >= lessico.testo.size()) {
        return {};
    }
    if (lessico.colonna == MASSIMOCARATTERI) {
        errore(lessico.colonna,
               "troppo lungo (al massimo " + std::to_string(MASSIMOCARATTERI) + " caratteri)");
    }
    const Carattere carattere = decodifica(lessico.testo, lessico.posizione);
    if (carattere.lunghezza == 0) {
        errore(lessico.colonna, "testo non valido in UTF-8");
    }
    return {carattere, false};
}

void salta(Lessico &lessico, const Carattere &carattere) {
    lessico.posizione += carattere.lunghezza;
    ++lessico.colonna;
}

std::string tracarattere(const Lessico &lessico, std::size_t inizio) {
    return std::string(lessico.testo.substr(inizio, lessico.posizione - inizio));
}

// A character for a message: as it is if it can be shown, else its code.
std::string mostra(std::string_view testo, const Carattere &carattere) {
    const char32_t c = carattere.codice;
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
        c == 0x2060 || c == 0xFEFF) {
        char codice[16];
        (void)std::snprintf(codice, sizeof codice, "U+%04X",
                            static_cast<unsigned>(carattere.codice));
        return codice;
    }
    return "'" + std::string(testo.substr(0, carattere.lunghezza)) + "'";
}

void troppecifre(std::size_t colonna, std::size_t cifre) {
    if (cifre > MASSIMECIFRE) {
        errore(colonna,
               "numero troppo lungo (al massimo " + std::to_string(MASSIMECIFRE) + " cifre)");
    }
}

// numero := cifre [ ( '.' | ',' ) cifre ]
void numero(Lessico &lessico, Gettone &gettone) {
    const std::size_t inizio = lessico.posizione;
    bool decimali = false;
    for (Sguardo s = guarda(lessico); !s.fine; s = guarda(lessico)) {
        const char32_t c = s.carattere.codice;
        if (c >= '0' && c <= '9') {
            troppecifre(gettone.colonna, gettone.cifre.size() + (decimali ? 0 : 1));
            gettone.cifre += static_cast<char>(c);
            salta(lessico, s.carattere);
        } else if (!decimali && (c == '.' || c == ',')) {
            const std::size_t colonna = lessico.colonna;
            salta(lessico, s.carattere);
            const Sguardo dopo = guarda(lessico);
            if (dopo.fine || dopo.carattere.codice < '0' || dopo.carattere.codice > '9') {
                errore(colonna, std::string("manca una cifra dopo '") + static_cast<char>(c) + "'");
            }
            decimali = true;
            gettone.cifre += static_cast<char>(c);
        } else if (volgare(c) != nullptr) {
            // 3½ is three and a half in a book and 3·½ on a calculator:
            // which one was meant is not guessed.
            const std::string scritta(
                lessico.testo.substr(lessico.posizione, s.carattere.lunghezza));
            std::string messaggio = "cifra attaccata a '" + scritta + "': si scrive ";
            messaggio += gettone.cifre;
            messaggio += " + ";
            messaggio += scritta;
            messaggio += " o ";
            messaggio += gettone.cifre;
            messaggio += "·";
            messaggio += scritta;
            errore(lessico.colonna, messaggio);
        } else {
            break;
        }
    }
    gettone.voce = Voce::NUMERO;
    gettone.intero = !decimali;
    gettone.testo = tracarattere(lessico, inizio);
}

// apice := superscript digits, one or more
void apici(Lessico &lessico, Gettone &gettone) {
    const std::size_t inizio = lessico.posizione;
    for (Sguardo l = guarda(lessico); !l.fine && apice(l.carattere.codice) >= 0;
         l = guarda(lessico)) {
        troppecifre(gettone.colonna, gettone.cifre.size() + 1);
        gettone.cifre += static_cast<char>('0' + apice(l.carattere.codice));
        salta(lessico, l.carattere);
    }
    gettone.voce = Voce::APICE;
    gettone.testo = tracarattere(lessico, inizio);
}

// verso := '>' | '<' | '>=' | '<=' | '≥' | '≤'
// The whole run of relation signs is read, so that >>, <>, => and ≥= are
// refused as one misspelt relation.
void verso(Lessico &lessico, Gettone &gettone) {
    const std::size_t inizio = lessico.posizione;
    for (Sguardo l = guarda(lessico); !l.fine && versoinizio(l.carattere.codice);
         l = guarda(lessico)) {
        salta(lessico, l.carattere);
    }
    gettone.testo = tracarattere(lessico, inizio);
    static const std::pair<std::string_view, algebra::Verso> versi[] = {
        {">", algebra::MAGGIORE},
        {"<", algebra::MINORE},
        {">=", algebra::MAGGIOREUGUALE},
        {"<=", algebra::MINOREUGUALE},
        {"\u2265", algebra::MAGGIOREUGUALE},
        {"\u2264", algebra::MINOREUGUALE},
        {"\u2A7E", algebra::MAGGIOREUGUALE},
        {"\u2A7D", algebra::MINOREUGUALE},
    };
    for (const auto &[scritto, valore] : versi) {
        if (gettone.testo == scritto) {
            gettone.voce = Voce::VERSO;
            gettone.verso = valore;
            return;
        }
    }
    if (gettone.testo == "=") {
        errore(gettone.colonna, "'=' non è un verso: si scrive >, <, ≥ o ≤");
    }
    errore(gettone.colonna, "verso non valido '" + gettone.testo + "'");
}

// The words of the language: the roots as a calculator spells them.
bool parola(Lessico &lessico, Gettone &gettone) {
    static const std::pair<std::string_view, unsigned> parole[] = {{"sqrt", 2}, {"cbrt", 3}};
    const std::string_view resto = lessico.testo.substr(lessico.posizione);
    for (const auto &[scritta, indice] : parole) {
        if (resto.substr(0, scritta.size()) == scritta) {
            gettone.voce = Voce::RADICE;
            gettone.indice = indice;
            gettone.parola = true;
            gettone.testo = std::string(scritta);
            // A letter at a time, so that the limit on the line's length
            // is met where it falls.
            for (std::size_t i = 0; i < scritta.size(); ++i) {
                salta(lessico, guarda(lessico).carattere);
            }
            return true;
        }
    }
    return false;
}

} // namespace

Gettone prossimo(Lessico &lessico) {
    if (lessico.posizione == 0 && lessico.testo.substr(0, MARCAORDINE.size()) == MARCAORDINE) {
        lessico.posizione = MARCAORDINE.size();
    }
    Sguardo l = guarda(lessico);
    while (!l.fine && spazio(l.carattere.codice)) {
        salta(lessico, l.carattere);
        l = guarda(lessico);
    }
    Gettone gettone;
    gettone.colonna = lessico.colonna;
    gettone.posizione = lessico.posizione;
    if (l.fine) {
        return gettone;
    }
    const char32_t c = l.carattere.codice;
    if (c >= '0' && c <= '9') {
        numero(lessico, gettone);
        return gettone;
    }
    if (apice(c) >= 0) {
        apici(lessico, gettone);
        return gettone;
    }
    if (versoinizio(c)) {
        verso(lessico, gettone);
        return gettone;
    }
    if ((c == 's' || c == 'c') && parola(lessico, gettone)) {
        return gettone;
    }
    if (const char *f = volgare(c)) {
        gettone.voce = Voce::FRAZIONE;
        gettone.cifre = f;
        gettone.testo = std::string(lessico.testo.substr(lessico.posizione, l.carattere.lunghezza));
        salta(lessico, l.carattere);
        return gettone;
    }
    switch (c) {
    case 'x':
    case 'X':
        gettone.voce = Voce::INCOGNITA;
        break;
    case '+':
        gettone.voce = Voce::PIU;
        break;
    case '-':
    case U'\u2212':
    case U'\u2010': // the dashes of a typeset text
    case U'\u2011':
    case U'\u2012':
    case U'\u2013':
        gettone.voce = Voce::MENO;
        break;
    case '*':
    case U'\u00B7':
    case U'\u00D7':
    case U'\u22C5':
    case U'\u2219':
        gettone.voce = Voce::PER;
        break;
    case '/':
    case ':': // 6 : 3, as a class writes it
    case U'\u2044':
    case U'\u2215':
        gettone.voce = Voce::DIVISO;
        break;
    case '^':
        gettone.voce = Voce::ALLA;
        break;
    case '(':
    case '[':
    case '{':
        gettone.voce = Voce::APERTA;
        break;
    case ')':
    case ']':
    case '}':
        gettone.voce = Voce::CHIUSA;
        break;
    case ';':
        gettone.voce = Voce::PUNTOEVIRGOLA;
        break;
    case '|':
        gettone.voce = Voce::BARRA;
        break;
    case U'\u221A':
    case U'\u221B':
        gettone.voce = Voce::RADICE;
        gettone.indice = c == U'\u221A' ? 2 : 3;
        break;
    default:
        errore(gettone.colonna, "carattere non previsto " +
                                    mostra(lessico.testo.substr(lessico.posizione), l.carattere));
    }
    gettone.testo = std::string(lessico.testo.substr(lessico.posizione, l.carattere.lunghezza));
    salta(lessico, l.carattere);
    return gettone;
}

} // namespace linguaggio
