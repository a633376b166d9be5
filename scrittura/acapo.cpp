/*
 * Breaks UTF-8 lines into rows of at most a given number of characters, counted as code points.
 * Each row is filled greedily while the last space and the last break after a sign are remembered;
 * the cut goes to the space, else to the sign, else to the width.
 */
#include "acapo.h"

#include "inascii.h"

#include <algorithm>
#include <cstddef>

namespace scrittura {

namespace {

// Bytes of the form 10xxxxxx continue a character: √ takes three bytes and counts as one column.
bool continuazione(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Where a word may be broken: after these signs, which end no number, and
// before a root (700√51 as 700 and √51).
bool dopooperatore(const std::string &riga, std::size_t fine) {
    const char c = riga[fine - 1];
    return c == '*' || c == '/' || c == '(' || c == ')' ||
           (fine >= 2 && riga.compare(fine - 2, 2, "\u00B7") == 0) ||
           riga.compare(fine, 3, "\u221A") == 0;
}

} // namespace

std::vector<std::string> acapo(const std::string &riga, int colonne) {
    // A width below 1 would take no character and the outer loop would never advance.
    colonne = std::max(colonne, 1);
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < riga.size()) {
        // The bytes that fit from `inizio`, and the breaks among them.
        std::size_t fine = inizio;
        int usate = 0;
        std::size_t spazio = std::string::npos;    // the last space that fits
        std::size_t operatore = std::string::npos; // the last break after a sign
        while (fine < riga.size()) {
            std::size_t dopo = fine + 1;
            while (dopo < riga.size() && continuazione(riga[dopo])) {
                ++dopo;
            }
            // Tested before the width, so a space just past a full row counts and the word before
            // it stays whole.
            if (riga[fine] == ' ' && fine > inizio) {
                spazio = fine;
            }
            if (usate == colonne) {
                break;
            }
            ++usate;
            fine = dopo;
            if (fine < riga.size() && riga[fine] != ' ' && dopooperatore(riga, fine)) {
                operatore = fine;
            }
        }
        if (fine == riga.size()) {
            righe.push_back(riga.substr(inizio));
            break;
        }
        std::size_t taglio = fine;
        if (spazio != std::string::npos) {
            std::size_t prima = spazio;
            while (prima > inizio && riga[prima - 1] == ' ') {
                --prima;
            }
            // Spaces before the cut are dropped, unless the row holds nothing else: cutting at
            // `inizio` would make no progress.
            taglio = prima > inizio ? prima : spazio;
        } else if (operatore != std::string::npos) {
            taglio = operatore;
        }
        righe.push_back(riga.substr(inizio, taglio - inizio));
        inizio = taglio;
        while (inizio < riga.size() && riga[inizio] == ' ') {
            ++inizio;
        }
    }
    // An empty line still yields one empty row, so blank lines survive in impagina.
    if (righe.empty()) {
        righe.emplace_back();
    }
    return righe;
}

std::vector<std::string> impagina(const std::vector<std::string> &testo, int colonne,
                                  bool unicode) {
    std::vector<std::string> righe;
    for (const std::string &riga : testo) {
        // Conversion comes before breaking, so the width is measured on the text actually
        // returned.
        const std::vector<std::string> pezzi = acapo(unicode ? riga : inascii(riga), colonne);
        righe.insert(righe.end(), pezzi.begin(), pezzi.end());
    }
    return righe;
}

} // namespace scrittura
