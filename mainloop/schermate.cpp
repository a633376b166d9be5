/*
 * Draws the opening header and the closing screen, setting the console colour before each block of
 * text. ultimariga has to be the last to write, because it ends by giving the console back through
 * consoleend.
 */
#include "mainloop.h"

#include "console.h"

#include <iostream>

void primariga() {
    consoleclear();
    consolecolour(hConsole, COLOUR_DARK_CYAN);
    std::cout << "\n\tProgramma Trebolvax  Bragolenti Selvarino 4 QB TEC"
              << "\n\n\tI.T.I.S.  Gualdrico  Pestavoni   - Corvesta -     14 - 3 - '10\n\n";
    consolecolour(hConsole, COLOUR_DARK_RED);
    std::cout << "\n\tProgramma che risolve una disequazione di II grado\n";
    consolecolour(hConsole, COLOUR_DARK_YELLOW);
    std::cout << "\n\t\t modello : ax^2 + bx +  c > 0\n\n";
}

void ultimariga() {
    consoleclear();
    consolecolour(hConsole, COLOUR_BRIGHT_BLUE);
    std::cout << "\n\n\n\n\n\n\n\t\t\t   PROGRAMMA TERMINATO";
    consolepause(2500);
    consoleend();
}
