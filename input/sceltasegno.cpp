/*
 * Shows the menu once, then reads keys until one names a relation or none can come.
 */
#include "input.h"

#include "console.h"

#include <iostream>

int sceltasegno() {
    consolecolour(hConsole, COLOUR_LIGHT_GREY);
    std::cout << "\n\tDigita il numero corrispondente al verso\n\n "
              << "\n\t  1  : >\n\t  2  : <\n\t  3  : >=\n\t  4  : <=\n";
    for (;;) {
        const int codice = consolekey();
        if (codice == KEY_NONE) {
            return 0;
        }
        const auto tasto = static_cast<signed char>(codice);
        // The digit's distance from '0' is the code: '3' gives 3, while '0' and '5' ask again.
        if (tasto > '0' && tasto <= '4') {
            return tasto - '0';
        }
        std::cout << "\tScelta non consentita.Ripeti!!\n";
    }
}
