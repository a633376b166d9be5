#include "testiesatti.h"

#include "simboli.h"

#include <cstddef>

namespace {

std::string testointero(const algebra::Intero &x, bool unicode) {
    if (x < 0 && unicode) {
        return simboli(true).meno + algebra::Intero(-x).str();
    }
    return x.str();
}

} // namespace

std::string testodecimale(const algebra::Decimale &x, bool unicode) {
    std::string cifre = algebra::Intero(abs(x.cifre)).str();
    if (x.scala > 0) {
        if (cifre.size() <= x.scala) {
            cifre.insert(0, x.scala + 1 - cifre.size(), '0');
        }
        cifre.insert(cifre.size() - x.scala, 1, '.');
    }
    if (x.cifre < 0) {
        cifre.insert(0, simboli(unicode).meno);
    }
    return cifre;
}

std::string testoreale(const algebra::Reale &x, bool unicode) {
    if (algebra::erazionale(x)) {
        std::string testo = testointero(x.p, unicode);
        if (x.d != 1) {
            testo += "/" + x.d.str();
        }
        return testo;
    }
    const std::string meno = simboli(unicode).meno;
    const std::string radice = unicode ? "\xE2\x88\x9A" + x.r.str() : "sqrt(" + x.r.str() + ")";
    std::string numeratore;
    if (x.p != 0) {
        numeratore = testointero(x.p, unicode) + (x.q < 0 ? meno : "+");
    } else if (x.q < 0) {
        numeratore = meno;
    }
    const algebra::Intero q = abs(x.q);
    if (q != 1) {
        numeratore += q.str() + (unicode ? "" : "*");
    }
    numeratore += radice;
    if (x.d == 1) {
        return numeratore;
    }
    if (x.p != 0) {
        numeratore = "(" + numeratore + ")";
    }
    return numeratore + "/" + x.d.str();
}

std::string testoinsieme(const std::vector<esatto::Intervallo> &insieme, bool unicode) {
    std::string testo = "S = ";
    if (insieme.empty()) {
        return testo + (unicode ? "\xE2\x88\x85" : "{}");
    }
    const std::string meno = simboli(unicode).meno;
    const std::string infinito = unicode ? "\xE2\x88\x9E" : "oo";
    for (std::size_t i = 0; i < insieme.size(); ++i) {
        const esatto::Intervallo &tratto = insieme[i];
        if (i > 0) {
            testo += unicode ? " \xE2\x88\xAA " : " U ";
        }
        if (!tratto.inizio.infinito && !tratto.fine.infinito && tratto.inizio.chiuso &&
            tratto.fine.chiuso &&
            algebra::confronta(tratto.inizio.valore, tratto.fine.valore) == 0) {
            testo += "{" + testoreale(tratto.inizio.valore, unicode) + "}";
            continue;
        }
        testo += tratto.inizio.chiuso ? "[" : "(";
        testo +=
            tratto.inizio.infinito ? meno + infinito : testoreale(tratto.inizio.valore, unicode);
        testo += " ; ";
        testo += tratto.fine.infinito ? "+" + infinito : testoreale(tratto.fine.valore, unicode);
        testo += tratto.fine.chiuso ? "]" : ")";
    }
    return testo;
}

std::string nomeinsieme(std::size_t numero, bool unicode) {
    const std::string cifre = std::to_string(numero);
    if (!unicode) {
        return "S" + cifre;
    }
    std::string nome = "S";
    for (const char cifra : cifre) {
        // U+2080 + the digit: E2 82 80…89.
        nome += "\xE2\x82";
        nome += static_cast<char>(0x80 + (cifra - '0'));
    }
    return nome;
}
