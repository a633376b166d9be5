// The input stage's texts, as the tests and the fuzz target expect them.
#pragma once

#include <string>

inline const std::string BAD = "\n\n\tCi sono caratteri non consentiti.Ripeti!!\n";
inline const std::string TOO_LONG = "\n\n\tTroppi caratteri, al massimo 49.Ripeti!!\n";
inline const std::string REFUSED = "\tScelta non consentita.Ripeti!!\n";
inline const std::string MENU = "\n\tDigita il numero corrispondente al verso\n\n "
                                "\n\t  1  : >\n\t  2  : <\n\t  3  : >=\n\t  4  : <=\n";

inline std::string prompt(char letter) {
    return std::string("\n\n\tInserisci il coefficiente ") + letter + " : ";
}

// The screens around them, as written when standard output is no console.
inline const std::string HEADER =
    "\n\tProgramma Trebolvax  Bragolenti Selvarino 4 QB TEC"
    "\n\n\tI.T.I.S.  Gualdrico  Pestavoni   - Corvesta -     14 - 3 - '10\n\n"
    "\n\tProgramma che risolve una disequazione di II grado\n"
    "\n\t\t modello : ax^2 + bx +  c > 0\n\n";
inline const std::string QUESTION = "\n\n\tVuoi effettuare un altro calcolo ? (s / n)";
inline const std::string END = "\n\n\n\n\n\n\n\t\t\t   PROGRAMMA TERMINATO";
