#include "disegno.h"

#include "acapo.h"
#include "simboli.h"
#include "testiesatti.h"
#include "testopolinomio.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

namespace {

// A row of the picture, one UTF-8 character per cell.
using Riga = std::vector<std::string>;

void metti(Riga &riga, int colonna, const std::string &testo) {
    for (std::size_t i = 0; i < testo.size();) {
        std::size_t fine = i + 1;
        while (fine < testo.size() && (static_cast<unsigned char>(testo[fine]) & 0xC0U) == 0x80U) {
            ++fine;
        }
        riga.at(static_cast<std::size_t>(colonna++)) = testo.substr(i, fine - i);
        i = fine;
    }
}

std::string unisci(const Riga &riga) {
    std::string testo;
    for (const std::string &cella : riga) {
        testo += cella;
    }
    testo.erase(testo.find_last_not_of(' ') + 1);
    return testo;
}

// The narrowest picture: at 40 columns, what is left after the tab.
constexpr int COLONNE_MINIME = 31;

// The chart's frame: the labels' column, the line's width, each root's
// column, and the lines above the rows (a legend, the roots' labels).
struct Impianto {
    std::vector<std::string> righe;
    std::vector<std::string> nomi; // the rows' names as drawn
    int sinistra = 0;              // the labels' column
    int larghezza = 0;             // the line's
    int asse = 0;                  // the line's cells before " x"
    std::vector<int> posizione;    // each root's cell on the line
    std::size_t celle = 0;
};

// The roots' labels, each starting at its own cell, on one row or on two
// (the first, third… label on the first).
struct Etichette {
    std::vector<std::string> testi;
    std::vector<int> inizio;
    bool duerighe = false;
};

// Each label centred on its root's cell and kept inside the line.
std::vector<int> centrate(const std::vector<std::string> &testi, const std::vector<int> &posizione,
                          int larghezza) {
    std::vector<int> inizio;
    for (std::size_t i = 0; i < testi.size(); ++i) {
        const int w = colonnedi(testi[i]);
        inizio.push_back(std::clamp(posizione[i] - w / 2, 0, larghezza - w));
    }
    return inizio;
}

// True when each label ends at least a blank before the one `passo` after it.
bool staccate(const std::vector<std::string> &testi, const std::vector<int> &inizio,
              std::size_t passo) {
    for (std::size_t i = 0; i + passo < testi.size(); ++i) {
        if (inizio[i] + colonnedi(testi[i]) + 1 > inizio[i + passo]) {
            return false;
        }
    }
    return true;
}

// Labels that never touch: centred on one row; two that would touch, the
// first ending on its root and the second starting on its own; else on two
// rows, taking turns; nothing when even two rows cannot keep them apart.
std::optional<Etichette> disponi(const std::vector<std::string> &testi,
                                 const std::vector<int> &posizione, int larghezza) {
    Etichette e{testi, centrate(testi, posizione, larghezza), false};
    if (staccate(e.testi, e.inizio, 1)) {
        return e;
    }
    if (testi.size() == 2) {
        const int primo = posizione[0] - colonnedi(testi[0]) + 1;
        const int secondo = posizione[1];
        if (primo >= 0 && secondo + colonnedi(testi[1]) <= larghezza &&
            primo + colonnedi(testi[0]) + 1 <= secondo) {
            e.inizio = {primo, secondo};
            return e;
        }
    }
    e.duerighe = true;
    if (staccate(e.testi, e.inizio, 2)) {
        return e;
    }
    return std::nullopt;
}

Impianto impianto(const std::vector<algebra::Reale> &radici, std::vector<std::string> nomi,
                  int colonne, bool unicode, const Alfa &alfa, bool legenda = true) {
    Impianto p;
    const int n = static_cast<int>(radici.size());
    // The labels' column, with two blanks after the longest; none when no
    // row is named. When it leaves the line too short for a few cells per
    // stretch, the rows but the last are named f1, f2… and a legend above
    // says which.
    const auto colonnaetichette = [&](const std::vector<std::string> &r) {
        int w = 0;
        for (const std::string &nome : r) {
            w = std::max(w, colonnedi(nome));
        }
        return w > 0 ? w + 2 : 0;
    };
    const int tutta = std::max(colonne, COLONNE_MINIME);
    const int lineaminima = 4 * (n + 1) + 2;
    p.sinistra = colonnaetichette(nomi);
    if (tutta - p.sinistra < lineaminima) {
        for (std::size_t i = 0; i + 1 < nomi.size(); ++i) {
            const std::string nome = "f" + std::to_string(i + 1);
            p.righe.push_back(nome + " = " + nomi[i]);
            nomi[i] = nome;
        }
        p.sinistra = colonnaetichette(nomi);
    }
    p.nomi = std::move(nomi);
    p.larghezza = std::max(tutta - p.sinistra, lineaminima);
    p.asse = p.larghezza - 2; // then " x"

    // The roots evenly spaced: the picture shows their order, not distances.
    p.posizione.reserve(radici.size());
    for (int i = 0; i < n; ++i) {
        p.posizione.push_back((i + 1) * p.asse / (n + 1));
    }

    // Each root's label: its value where the values fit, else its name
    // (x₁, x₂…), with the values in a legend above, wrapped to the width,
    // unless the working names the roots itself.
    std::vector<std::string> valori;
    valori.reserve(radici.size());
    std::transform(radici.begin(), radici.end(), std::back_inserter(valori),
                   [&](const algebra::Reale &radice) { return testoreale(radice, unicode, alfa); });
    const bool troppolunghe = std::any_of(valori.begin(), valori.end(), [&](const std::string &e) {
        return colonnedi(e) > p.larghezza;
    });
    std::optional<Etichette> etichette;
    if (!troppolunghe) {
        etichette = disponi(valori, p.posizione, p.larghezza);
    }
    if (!etichette) {
        std::vector<std::string> nomiradici;
        for (std::size_t i = 0; i < valori.size(); ++i) {
            nomiradici.push_back(nomeradice(i + 1, unicode));
            if (legenda) {
                const std::vector<std::string> voce =
                    scrittura::acapo(nomiradici.back() + " = " + valori[i], tutta);
                p.righe.insert(p.righe.end(), voce.begin(), voce.end());
            }
        }
        etichette = disponi(nomiradici, p.posizione, p.larghezza);
        if (!etichette) {
            // Names too close even on two rows, which the line's least
            // width per stretch rules out: two rows all the same.
            etichette = Etichette{nomiradici, centrate(nomiradici, p.posizione, p.larghezza), true};
        }
    }

    p.celle = static_cast<std::size_t>(p.sinistra) + static_cast<std::size_t>(p.larghezza);
    if (n > 0) {
        Riga pari(p.celle, " ");
        Riga dispari(p.celle, " ");
        for (std::size_t i = 0; i < etichette->testi.size(); ++i) {
            Riga &riga = etichette->duerighe && i % 2 == 1 ? dispari : pari;
            metti(riga, p.sinistra + etichette->inizio[i], etichette->testi[i]);
        }
        p.righe.push_back(unisci(pari));
        if (etichette->duerighe) {
            p.righe.push_back(unisci(dispari));
        }
    }
    return p;
}

// The cells of stretch k: from the root before it to the root after it.
int primacella(const Impianto &p, int k) {
    return k == 0 ? 0 : p.posizione[static_cast<std::size_t>(k - 1)] + 1;
}

int finecella(const Impianto &p, int k) {
    return k == static_cast<int>(p.posizione.size()) ? p.asse
                                                     : p.posizione[static_cast<std::size_t>(k)];
}

// The number line, drawn heavy where x is in the set, with each root marked
// as in it or not (× where a value is left out), named `nome`.
std::string linea(const Impianto &p, const std::vector<bool> &dentro,
                  const std::vector<bool> &esclusi, const std::string &nome, bool unicode) {
    const Simboli &z = simboli(unicode);
    const int n = static_cast<int>(p.posizione.size());
    Riga riga(p.celle, " ");
    metti(riga, 0, nome);
    for (int k = 0; k <= n; ++k) {
        const bool tratto = dentro[2 * static_cast<std::size_t>(k)];
        for (int colonna = primacella(p, k); colonna < finecella(p, k); ++colonna) {
            metti(riga, p.sinistra + colonna, tratto ? z.dentro : z.fuori);
        }
    }
    for (int i = 0; i < n; ++i) {
        const std::size_t r = static_cast<std::size_t>(i);
        metti(riga, p.sinistra + p.posizione[r],
              r < esclusi.size() && esclusi[r] ? z.escluso
              : dentro[2 * r + 1]              ? z.pieno
                                               : z.vuoto);
    }
    metti(riga, p.sinistra + p.asse + 1, "x");
    return unisci(riga);
}

// One inequality's set along its row: heavy where x is in it and blank
// elsewhere; at a root, ● or ○ where the set starts or ends, the line going
// on where it does not, and a bar where the set is nowhere near.
std::string rigadellinsieme(const Impianto &p, const std::vector<bool> &dentro,
                            const std::string &nome, bool unicode) {
    const Simboli &z = simboli(unicode);
    const int n = static_cast<int>(p.posizione.size());
    Riga riga(p.celle, " ");
    metti(riga, 0, nome);
    for (int k = 0; k <= n; ++k) {
        if (dentro[2 * static_cast<std::size_t>(k)]) {
            for (int colonna = primacella(p, k); colonna < finecella(p, k); ++colonna) {
                metti(riga, p.sinistra + colonna, z.dentro);
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        const std::size_t r = static_cast<std::size_t>(i);
        const bool prima = dentro[2 * r];
        const bool dopo = dentro[2 * r + 2];
        std::string segno = unicode ? "\u2502" : "|";
        if (dentro[2 * r + 1]) {
            segno = prima && dopo ? z.dentro : z.pieno;
        } else if (prima || dopo) {
            segno = z.vuoto;
        }
        metti(riga, p.sinistra + p.posizione[r], segno);
    }
    return unisci(riga);
}

std::vector<std::string> grafico(const std::vector<algebra::Reale> &radici,
                                 const std::vector<RigaSegni> &righesegni,
                                 const std::vector<esatto::Intervallo> &insieme, int colonne,
                                 bool unicode, const std::vector<bool> &esclusi, const Alfa &alfa,
                                 bool legenda) {
    const Simboli &z = simboli(unicode);
    std::vector<std::string> nomi;
    nomi.reserve(righesegni.size());
    std::transform(righesegni.begin(), righesegni.end(), std::back_inserter(nomi),
                   [](const RigaSegni &r) { return r.etichetta; });
    const Impianto p = impianto(radici, std::move(nomi), colonne, unicode, alfa, legenda);
    const int n = static_cast<int>(radici.size());
    std::vector<std::string> righe = p.righe;

    // Each row's signs, in the middle of each stretch, 0 at its own roots and
    // a bar at the others; under them the line.
    const std::string barra = unicode ? "\u2502" : "|";
    const auto escluso = [&](int i) {
        return static_cast<std::size_t>(i) < esclusi.size() && esclusi[static_cast<std::size_t>(i)];
    };
    const auto meno = [&](esatto::Segno segno) -> std::string {
        return segno == esatto::POSITIVO ? "+" : segno == esatto::NEGATIVO ? z.meno : "0";
    };
    for (std::size_t j = 0; j < righesegni.size(); ++j) {
        const RigaSegni &r = righesegni[j];
        const bool ultima = j + 1 == righesegni.size();
        Riga segni(p.celle, " ");
        metti(segni, 0, p.nomi[j]);
        for (int k = 0; k <= n; ++k) {
            metti(segni, p.sinistra + (primacella(p, k) + finecella(p, k) - 1) / 2,
                  meno(r.segni.at(2 * static_cast<std::size_t>(k))));
        }
        for (int i = 0; i < n; ++i) {
            const esatto::Segno segno = r.segni.at(2 * static_cast<std::size_t>(i) + 1);
            metti(segni, p.sinistra + p.posizione[static_cast<std::size_t>(i)],
                  ultima && escluso(i)     ? z.escluso
                  : segno == esatto::NULLO ? std::string("0")
                                           : barra);
        }
        righe.push_back(unisci(segni));
    }
    righe.push_back(linea(p, esatto::posti(radici, insieme), esclusi, "", unicode));
    return righe;
}

} // namespace

std::vector<std::string> disegno(const std::vector<algebra::Reale> &radici,
                                 const std::vector<RigaSegni> &righesegni,
                                 const std::vector<esatto::Intervallo> &insieme, int colonne,
                                 bool unicode, const std::vector<bool> &esclusi, const Alfa &alfa) {
    return grafico(radici, righesegni, insieme, colonne, unicode, esclusi, alfa, true);
}

std::vector<std::string> disegno(const esatto::Soluzione &soluzione, int colonne, bool unicode) {
    RigaSegni riga;
    for (std::size_t k = 0; k < soluzione.segni.size(); ++k) {
        if (k > 0) {
            riga.segni.push_back(esatto::NULLO);
        }
        riga.segni.push_back(soluzione.segni[k]);
    }
    // The quadratic's working names x₁ and x₂ with their values.
    return grafico(soluzione.radici, {riga}, soluzione.insieme, colonne, unicode, {}, {}, false);
}

namespace {

// A row per factor of the chart, named by the factor, and the last one; a
// negative constant factor first, as a class writes it, negative
// everywhere.
std::vector<RigaSegni> righedelloschema(const polinomiale::Schema &schema, const char *ultima,
                                        bool unicode) {
    std::vector<RigaSegni> righe;
    righe.reserve(schema.righe.size() + 2);
    if (schema.costante < 0) {
        righe.push_back({testoreale(algebra::razionale(schema.costante), unicode),
                         std::vector<esatto::Segno>(schema.prodotto.size(), esatto::NEGATIVO)});
    }
    std::transform(schema.righe.begin(), schema.righe.end(), std::back_inserter(righe),
                   [unicode](const polinomiale::RigaSchema &r) {
                       return RigaSegni{testofattore(r.fattore, unicode, false), r.segni};
                   });
    righe.push_back({ultima, schema.prodotto});
    return righe;
}

} // namespace

std::vector<std::string> disegno(const polinomiale::Schema &schema, int colonne, bool unicode,
                                 const Alfa &alfa) {
    return disegno(schema.radici, righedelloschema(schema, "prodotto", unicode), schema.insieme,
                   colonne, unicode, {}, alfa);
}

std::vector<std::string> disegno(const fratta::Risoluzione &fratta, int colonne, bool unicode,
                                 const Alfa &alfa) {
    const polinomiale::Schema &schema = fratta.schema;
    return disegno(schema.radici, righedelloschema(schema, "frazione", unicode), schema.insieme,
                   colonne, unicode, fratta.escluso, alfa);
}

std::vector<std::string> disegno(const sistema::Risoluzione &sistema, int colonne, bool unicode,
                                 const Alfa &alfa) {
    std::vector<std::string> nomi;
    for (std::size_t i = 1; i <= sistema.dentro.size(); ++i) {
        nomi.push_back(nomeinsieme(i, unicode));
    }
    nomi.emplace_back("S");
    return disegno(sistema, nomi, colonne, unicode, alfa);
}

std::vector<std::string> disegno(const sistema::Risoluzione &sistema,
                                 const std::vector<std::string> &nomi, int colonne, bool unicode,
                                 const Alfa &alfa) {
    const Impianto p = impianto(sistema.estremi, nomi, colonne, unicode, alfa);
    std::vector<std::string> righe = p.righe;
    for (std::size_t i = 0; i < sistema.dentro.size(); ++i) {
        righe.push_back(rigadellinsieme(p, sistema.dentro[i], p.nomi[i], unicode));
    }
    righe.push_back(linea(p, sistema.intersezione, {}, p.nomi.back(), unicode));
    return righe;
}
