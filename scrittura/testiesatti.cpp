/*
 * Turns exact numbers, and solution sets made of them, into text. Each value is written in UTF-8
 * according to how it is held: a rational or a single square root, a named higher root, a nested
 * radical, or an α named by its place in an `Alfa` list. That list has to be filled before the
 * texts are made, because both the numbering of the α and their number of digits depend on all the
 * roots in it. ASCII output is obtained at the end by converting the finished UTF-8 text, so most
 * helpers know nothing of `unicode`.
 */
#include "testiesatti.h"

#include "inascii.h"
#include "radice.h"
#include "radicireali.h"
#include "seicifre.h"
#include "simboli.h"
#include "testopolinomio.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <variant>

namespace {

using algebra::Intero;
using algebra::Reale;

const char *const SEGNORADICE = "\u221A";

// The sign of a root of index n: √, ∛, ∜, or the index as a superscript
// before √ (⁵√).
std::string radicedi(unsigned indice) {
    if (indice == 2) {
        return SEGNORADICE;
    }
    if (indice == 3) {
        return "\u221B";
    }
    if (indice == 4) {
        return "\u221C";
    }
    return apice(indice) + SEGNORADICE;
}

// (p + q√r)/d in UTF-8: 5/2, (−1−√5)/2, −√2, 3√2/2.
std::string surd(const Reale &x) {
    if (algebra::erazionale(x)) {
        std::string testo = testointero(x.p);
        if (x.d != 1) {
            testo += "/" + x.d.str();
        }
        return testo;
    }
    std::string numeratore;
    if (x.p != 0) {
        // The sign of q is written here as the joining sign, which is why only its absolute value
        // is used below. A positive q with p = 0 gets no sign at all.
        numeratore = testointero(x.p) + (x.q < 0 ? segnomeno() : "+");
    } else if (x.q < 0) {
        numeratore = segnomeno();
    }
    const Intero q = abs(x.q);
    // A coefficient of 1 is left out: √5, not 1√5.
    if (q != 1) {
        numeratore += q.str();
    }
    numeratore += SEGNORADICE + x.r.str();
    if (x.d == 1) {
        return numeratore;
    }
    // Only a sum needs brackets over the denominator: (1+√5)/2, but √5/2.
    if (x.p != 0) {
        numeratore = "(" + numeratore + ")";
    }
    return numeratore + "/" + x.d.str();
}

// c ⁿ√k: ∛2, −2∛3, ∛4/2.
std::string radicale(const algebra::Radicale &r) {
    const Intero n = numerator(r.coefficiente);
    std::string testo = n < 0 ? segnomeno() : "";
    if (abs(n) != 1) {
        testo += Intero(abs(n)).str();
    }
    testo += radicedi(r.indice) + r.radicando.str();
    if (denominator(r.coefficiente) != 1) {
        testo += "/" + denominator(r.coefficiente).str();
    }
    return testo;
}

// a√m ± b√n over their common denominator: √3+√2, (√6+√2)/2, 1+√2.
std::string denestato(const Reale &primo, const Reale &secondo, int segno) {
    // Both terms are brought to the least common denominator, so √3/2 and √2/3 give d = 6, factors
    // 3 and 2, and the text (3√3+2√2)/6.
    const Intero d = boost::multiprecision::lcm(primo.d, secondo.d);
    const auto termine = [&d, segno](const Reale &x) {
        // x d as p + q√r with denominator 1.
        const Intero per = d / x.d;
        // `segno` multiplies both terms, since a minus before the nested root changes the sign of
        // the whole sum.
        return algebra::erazionale(x) ? Reale{segno * x.p * per, 0, 0, 1}
                                      : Reale{0, segno * x.q * per, x.r, 1};
    };
    const std::string a = surd(termine(primo));
    std::string b = surd(termine(secondo));
    // surd writes a minus but never a leading plus, so the plus that joins the two terms is added
    // here.
    if (b.compare(0, segnomeno().size(), segnomeno()) != 0) {
        b = "+" + b;
    }
    return d == 1 ? a + b : "(" + a + b + ")/" + d.str();
}

// ±ⁿ√t: √((−1+√5)/2), −∛((1+√5)/2), √3+√2.
std::string annidato(const algebra::Annidato &a) {
    if (a.denestato) {
        return denestato(a.primo, a.secondo, a.segno);
    }
    return (a.segno < 0 ? segnomeno() : "") + radicedi(a.indice) + "(" + surd(a.sotto) + ")";
}

// x's place in `alfa`: the same root of the chart is mostly the very
// same object, shared by every copy of it; otherwise an exact comparison.
std::size_t posto(const Reale &x, const Alfa &alfa) {
    const auto &r = alfa.radici;
    for (std::size_t i = 0; i < r.size(); ++i) {
        // Comparing pointers is cheap, so the whole list is tried this way before any exact
        // comparison is made.
        if (r[i].radice == x.radice) {
            return i;
        }
    }
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (algebra::confronta(x, r[i]) == 0) {
            return i;
        }
    }
    // The size of the list stands for "not found"; callers must test for it before indexing.
    return r.size();
}

std::string nomealfa(const Reale &x, const Alfa &alfa) {
    const std::size_t i = posto(x, alfa);
    // A lone root needs no number, and one that is not in the list has none to show.
    if (i == alfa.radici.size() || alfa.radici.size() == 1) {
        return "\u03B1";
    }
    return "\u03B1" + pedice(i + 1);
}

std::string utf8(const Reale &x, const Alfa &alfa) {
    // Without a `radice` the number is fully described by p, q, r and d.
    if (!x.radice) {
        return surd(x);
    }
    const algebra::Nome &nome = x.radice->nome;
    if (const auto *r = std::get_if<algebra::Radicale>(&nome)) {
        return radicale(*r);
    }
    if (const auto *a = std::get_if<algebra::Annidato>(&nome)) {
        return annidato(*a);
    }
    return nomealfa(x, alfa);
}

bool ealfa(const Reale &x) {
    return x.radice && std::holds_alternative<algebra::Alfa>(x.radice->nome);
}

// Seven significant digits, and as many more as it takes for no two α of
// the answer to look the same, up to MASSIMECIFREALFA: roots that agree
// further than that are refused by name, as roots too close to separate.
int cifrealfa(const std::vector<Reale> &radici) {
    constexpr int minime = 7;
    for (int n = minime; n <= MASSIMECIFREALFA; ++n) {
        std::vector<std::string> testi(radici.size());
        std::transform(radici.begin(), radici.end(), testi.begin(), [n](const Reale &x) {
            return scrittura::testoseicifre(scrittura::seicifre(x, n), true);
        });
        // The roots are in increasing order, so equal texts can only be neighbours. An empty or
        // one-element list stops at seven digits.
        if (std::adjacent_find(testi.begin(), testi.end()) == testi.end()) {
            return n;
        }
    }
    throw algebra::Radicitroppovicine();
}

// x as `alfa` holds it, narrowed, when it is there.
const Reale &ristretto(const Reale &x, const Alfa &alfa) {
    const std::size_t i = posto(x, alfa);
    return i == alfa.radici.size() ? x : alfa.radici[i];
}

// k / 10^decimali in fixed point: −1.879386.
std::string virgolafissa(const Intero &k, int decimali) {
    std::string cifre = Intero(abs(k)).str();
    if (decimali > 0) {
        const auto d = static_cast<std::size_t>(decimali);
        // Zeros are put in front until one digit is left before the point: k = −5 with 3 decimals
        // goes from "5" to "0005" to "−0.005".
        if (cifre.size() <= d) {
            cifre.insert(0, d + 1 - cifre.size(), '0');
        }
        cifre.insert(cifre.size() - d, 1, '.');
    } else {
        // A negative count of decimals means k counts tens, hundreds and so on: 12345 with −2
        // becomes 1234500.
        cifre += std::string(static_cast<std::size_t>(-decimali), '0');
    }
    return (k < 0 ? segnomeno() : "") + cifre;
}

// ", α₁ ≈ …, α₂ ≈ … radici di P": the α of the set, those of one polynomial
// together.
std::string valorialfa(const std::vector<Reale> &quali, const Alfa &alfa) {
    std::string testo;
    for (std::size_t i = 0; i < quali.size();) {
        std::size_t fine = i + 1;
        // Only neighbours are grouped, so the roots of one polynomial are listed twice if a root
        // of another lies between them.
        while (fine < quali.size() && quali[fine].radice->polinomio == quali[i].radice->polinomio) {
            ++fine;
        }
        for (std::size_t j = i; j < fine; ++j) {
            testo += ", " + nomealfa(quali[j], alfa) + " \u2248 " + decimalialfa(quali[j], alfa);
        }
        testo += (fine - i == 1 ? " radice di " : " radici di ") +
                 testopolinomio(algebra::razionaledi(quali[i].radice->polinomio), true);
        // The outer loop has no step of its own and moves on from one group to the next here.
        i = fine;
    }
    return testo;
}

} // namespace

void aggiungialfa(Alfa &alfa, const std::vector<Reale> &numeri) {
    auto &r = alfa.radici;
    for (const Reale &x : numeri) {
        if (!ealfa(x)) {
            continue;
        }
        // Finds the first root not smaller than x. If it equals x, x is a duplicate and is
        // dropped; otherwise inserting before it keeps the order.
        const auto dopo = std::find_if(
            r.begin(), r.end(), [&x](const Reale &y) { return algebra::confronta(x, y) <= 0; });
        if (dopo == r.end() || algebra::confronta(x, *dopo) != 0) {
            r.insert(dopo, x);
        }
    }
    // The digits are worked out again for the whole list, because a new root may lie close to an
    // old one.
    alfa.cifre = cifrealfa(r);
}

Alfa alfadi(const std::vector<esatto::Intervallo> &insieme) {
    std::vector<Reale> estremi;
    for (const esatto::Intervallo &tratto : insieme) {
        for (const esatto::Estremo *e : {&tratto.inizio, &tratto.fine}) {
            // An infinite end has no value to collect.
            if (!e->infinito) {
                estremi.push_back(e->valore);
            }
        }
    }
    Alfa alfa;
    aggiungialfa(alfa, estremi);
    return alfa;
}

std::string testodecimale(const algebra::Decimale &x, bool unicode) {
    std::string cifre = algebra::Intero(abs(x.cifre)).str();
    if (x.scala > 0) {
        // Keeps a digit before the point: digits 5 with scale 2 go from "5" to "005" to "0.05".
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

std::string testoreale(const Reale &x, bool unicode, const Alfa &alfa) {
    const std::string testo = utf8(x, alfa);
    return unicode ? testo : scrittura::inascii(testo);
}

std::string decimalialfa(const Reale &x, const Alfa &alfa) {
    return scrittura::testoseicifre(scrittura::seicifre(ristretto(x, alfa), alfa.cifre), true);
}

std::string intervalloalfa(const Reale &x, const Alfa &alfa) {
    const int n = alfa.cifre;
    const Reale &y = ristretto(x, alfa);
    // Chosen so that n significant digits remain: for 1.3247179… with n = 7 the exponent is 0 and
    // 6 decimals are kept.
    const int decimali = n - 1 - scrittura::seicifre(y, n).esponente;
    // Rounding down, also below zero, makes `basso` the lower end for either sign: −1.8793852…
    // gives −1.879386 and −1.879385.
    const Intero basso = scrittura::pavimentodieci(y, decimali);
    return virgolafissa(basso, decimali) + " e " + virgolafissa(basso + 1, decimali);
}

std::string testoinsieme(const std::vector<esatto::Intervallo> &insieme, bool unicode) {
    return testoinsieme(insieme, unicode, alfadi(insieme));
}

std::string testoinsieme(const std::vector<esatto::Intervallo> &insieme, bool unicode,
                         const Alfa &alfa) {
    std::string testo = "S = ";
    if (insieme.empty()) {
        // Returned at once in the right alphabet, as there are no ends to write and no α to list.
        return testo + (unicode ? "\xE2\x88\x85" : "{}");
    }
    for (std::size_t i = 0; i < insieme.size(); ++i) {
        const esatto::Intervallo &tratto = insieme[i];
        if (i > 0) {
            testo += " \u222A ";
        }
        // A stretch closed at both ends whose ends are equal is a single point. The infinite ends
        // are ruled out first, so that only real values are compared.
        if (!tratto.inizio.infinito && !tratto.fine.infinito && tratto.inizio.chiuso &&
            tratto.fine.chiuso &&
            algebra::confronta(tratto.inizio.valore, tratto.fine.valore) == 0) {
            testo += "{" + utf8(tratto.inizio.valore, alfa) + "}";
            continue;
        }
        testo += tratto.inizio.chiuso ? "[" : "(";
        testo += tratto.inizio.infinito ? segnomeno() + "\u221E" : utf8(tratto.inizio.valore, alfa);
        testo += " ; ";
        testo += tratto.fine.infinito ? "+\u221E" : utf8(tratto.fine.valore, alfa);
        testo += tratto.fine.chiuso ? "]" : ")";
    }
    // Picks which α to explain, those among the set's own ends, while their names and digits still
    // come from `alfa`; an α of the set may thus be α₃ alone.
    const Alfa nelset = alfadi(insieme);
    if (!nelset.radici.empty()) {
        testo += valorialfa(nelset.radici, alfa);
    }
    return unicode ? testo : scrittura::inascii(testo);
}

std::string testointero(const algebra::Intero &x) {
    return x < 0 ? segnomeno() + algebra::Intero(-x).str() : x.str();
}

std::string testorazionale(const algebra::Razionale &x) {
    return testoreale(algebra::razionale(x), true);
}

std::string nomeinsieme(std::size_t numero, bool unicode) {
    return "S" + (unicode ? pedice(numero) : std::to_string(numero));
}

std::string nomeradice(std::size_t numero, bool unicode) {
    return "x" + (unicode ? pedice(numero) : std::to_string(numero));
}
