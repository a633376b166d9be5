// The typed language written back.
#include "espressione.h"

namespace scrittura {

namespace {

using linguaggio::Espressione;
using linguaggio::Tipo;

const char *const apici[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string chiusura(char apertura) {
    return apertura == '(' ? ")" : apertura == '[' ? "]" : "}";
}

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
        binario(e.implicito ? "" : unicode ? "·" : "*");
        break;
    case Tipo::QUOZIENTE:
        binario("/");
        break;
    case Tipo::POTENZA:
        scrivi(e.figli[0], unicode, testo);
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

std::string testoletturadubbia(const linguaggio::LetturaDubbia &lettura) {
    return lettura.scritto + " letto come " + lettura.letto + ": per " + lettura.altro +
           " servono le parentesi";
}

} // namespace scrittura
