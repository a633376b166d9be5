#include "spiega.h"

#include "console.h"
#include "svolgimento.h"

#include <iostream>
#include <string>

void spiega(const esatto::Soluzione &soluzione, Avviso avviso) {
    const bool unicode = consoleunicode();
    // The lines are written after a tab, and leave the last column free: a
    // character there would take the terminal to the next line.
    constexpr int TAB = 8;
    const int colonne = consolewidth() - TAB - 1;
    consolecolour(hConsole, COLOUR_LIGHT_GREY);
    std::cout << "\n\n";
    for (const std::string &riga : svolgimento(soluzione, colonne, unicode, avviso)) {
        if (!riga.empty()) {
            std::cout << '\t';
            consolewritetext(riga);
        }
        std::cout << '\n';
    }
}
