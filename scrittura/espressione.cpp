// The typed language written back.
#include "espressione.h"

namespace scrittura {

namespace {

using linguaggio::Espressione;
using linguaggio::Tipo;

// Indexed by digit value, so an exponent's characters must all be 0 to 9. The entries are strings
// because each superscript takes more than one byte in UTF-8.
const char *const apici[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string chiusura(char apertura) {
    return apertura == '(' ? ")" : apertura == '[' ? "]" : "}";
}

// Declared ahead because scriviradice and scrivi call each other.
void scrivi(const Espressione &e, bool unicode, std::string &testo);

// A root: in ASCII as a calculator spells it, sqrt(…) and cbrt(…); in UTF-8
// with its sign, the radicand in brackets unless it is a number, x, an
// absolute value or a root, or when a power follows, which would otherwise
// be ambiguous (√(2)² is (√2)²).
void scriviradice(const Espressione &e, bool unicode, bool potenza, std::string &testo) {
    const Espressione &radicando = e.figli[0];
    // The ASCII form always has its own brackets, so `potenza` matters only in UTF-8.
    if (!unicode) {
        testo += e.indice == 2 ? "sqrt(" : "cbrt(";
        scrivi(radicando, unicode, testo);
        testo += ')';
        return;
    }
    testo += e.indice == 2 ? "√" : "∛";
    const bool semplice = radicando.tipo == Tipo::NUMERO || radicando.tipo == Tipo::INCOGNITA ||
                          radicando.tipo == Tipo::ASSOLUTO || radicando.tipo == Tipo::RADICE;
    if (semplice && !potenza) {
        scrivi(radicando, unicode, testo);
        return;
    }
    testo += '(';
    scrivi(radicando, unicode, testo);
    testo += ')';
}

// Appends the tree to `testo` from left to right. No precedence is worked out here: apart from the
// brackets a root adds, they come only from PARENTESI nodes, so a sum under a product without such
// a node would read back as a different tree.
void scrivi(const Espressione &e, bool unicode, std::string &testo) {
    const auto binario = [&](const char *operatore) {
        scrivi(e.figli[0], unicode, testo);
        testo += operatore;
        scrivi(e.figli[1], unicode, testo);
    };
    switch (e.tipo) {
    case Tipo::NUMERO:
        testo += e.cifre;
        break;
    case Tipo::INCOGNITA:
        testo += 'x';
        break;
    case Tipo::SOMMA:
        binario(" + ");
        break;
    case Tipo::DIFFERENZA:
        binario(unicode ? " − " : " - ");
        break;
    case Tipo::PRODOTTO:
        // An implicit product has no sign in either form: 3 and x give 3x, against 3·x or 3*x.
        binario(e.implicito ? "" : unicode ? "·" : "*");
        break;
    case Tipo::QUOZIENTE:
        binario("/");
        break;
    case Tipo::POTENZA:
        // The root is written from here, not through scrivi, which would pass `potenza` as false
        // and lose the brackets: √2² instead of √(2)².
        if (e.figli[0].tipo == Tipo::RADICE) {
            scriviradice(e.figli[0], unicode, true, testo);
        } else {
            scrivi(e.figli[0], unicode, testo);
        }
        // Only a plain number becomes superscripts, digit by digit: 12 gives ¹². Any other
        // exponent, and every one in ASCII, follows a ^ and brings its own brackets from its node.
        if (unicode && e.figli[1].tipo == Tipo::NUMERO) {
            for (const char c : e.figli[1].cifre) {
                testo += apici[c - '0'];
            }
        } else {
            testo += '^';
            scrivi(e.figli[1], unicode, testo);
        }
        break;
    case Tipo::OPPOSTO:
        testo += unicode ? "−" : "-";
        scrivi(e.figli[0], unicode, testo);
        break;
    case Tipo::PARENTESI:
        testo += e.parentesi;
        scrivi(e.figli[0], unicode, testo);
        testo += chiusura(e.parentesi);
        break;
    case Tipo::ASSOLUTO:
        testo += '|';
        scrivi(e.figli[0], unicode, testo);
        testo += '|';
        break;
    case Tipo::RADICE:
        scriviradice(e, unicode, false, testo);
        break;
    }
}

} // namespace

std::string testoespressione(const Espressione &espressione, bool unicode) {
    std::string testo;
    scrivi(espressione, unicode, testo);
    return testo;
}

std::string testodisequazione(const linguaggio::Disequazione &disequazione, bool unicode) {
    return testoespressione(disequazione.sinistra, unicode) + " " +
           algebra::testoverso(disequazione.verso, unicode) + " " +
           testoespressione(disequazione.destra, unicode);
}

// Takes no `unicode` flag: the three readings are copied as they stand, and `barre` only picks
// which remedy ends the sentence.
std::string testoletturadubbia(const linguaggio::LetturaDubbia &lettura) {
    return lettura.scritto + " letto come " + lettura.letto + ": per " + lettura.altro +
           (lettura.barre ? " servono i segni \u00B7" : " servono le parentesi");
}

} // namespace scrittura
