#include "input.h"

#include "console.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

bool leggiriga(std::streambuf &in, char (&testo)[RIGA_MAX]) {
    using traits = std::char_traits<char>;
    int lunghezza = 0;
    for (;;) {
        const traits::int_type c = in.sbumpc();
        if (c == traits::eof() || c == '\n') {
            break;
        }
        if (c == '\r' && in.sgetc() == '\n') {
            in.sbumpc();
            break;
        }
        if (lunghezza == RIGA_MAX - 1) {
            // Too long: drop the rest of the line so the next read starts on
            // a fresh one.
            traits::int_type resto = c;
            while (resto != traits::eof() && resto != '\n') {
                resto = in.sbumpc();
            }
            testo[0] = '\0';
            return false;
        }
        testo[lunghezza++] = traits::to_char_type(c);
    }
    testo[lunghezza] = '\0';
    return true;
}

int controllonumeri(const char *testo) {
    int errore = 0;
    const std::size_t lunghezza = std::char_traits<char>::length(testo);
    for (std::size_t i = 0; errore == 0 && i < lunghezza; ++i) {
        const auto carattere = static_cast<signed char>(testo[i]);
        if (!((carattere >= '0' && carattere <= '9') || carattere == '-' || carattere == '.')) {
            std::cout << "\n\n\tCi sono caratteri non consentiti.Ripeti!!\n";
            errore = 1;
        }
    }
    return errore;
}

float coefficiente(char lettera) {
    char testo[RIGA_MAX];
    return coefficiente(lettera, testo);
}

float coefficiente(char lettera, char (&testo)[RIGA_MAX]) {
    consolecolour(hConsole, COLOUR_LIGHT_GREY);
    float valore = 0;
    int errore = 0;
    // The prompt's last line, with the letter in its place, as the console
    // needs it to redraw a line being edited after it.
    char riga[] = "\tInserisci il coefficiente _ : ";
    *std::strchr(riga, '_') = lettera;
    do {
        std::cout << "\n\n" << riga;
        if (!leggiriga(consoleinput(riga), testo)) {
            std::cout << "\n\n\tTroppi caratteri, al massimo 49.Ripeti!!\n";
            errore = 1;
            continue;
        }
        errore = controllonumeri(testo);
        // The number at the start of the text, however the rest looks: the
        // character check, not the conversion, decides whether to ask again.
        valore = static_cast<float>(std::atof(testo)); // NOLINT(cert-err34-c)
    } while (errore != 0);
    return valore;
}
