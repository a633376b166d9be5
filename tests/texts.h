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
