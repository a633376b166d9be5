#include "mainloop.h"

#include "console.h"

#include <iostream>

void primariga() {
    consoleclear();
    consolecolour(hConsole, FOREGROUND_GREEN | FOREGROUND_BLUE);
    std::cout << "\n\tProgramma Trebolvax  Bragolenti Selvarino 4 QB TEC"
              << "\n\n\tI.T.I.S.  Gualdrico  Pestavoni   - Corvesta -     14 - 3 - '10\n\n";
    consolecolour(hConsole, FOREGROUND_RED);
    std::cout << "\n\tProgramma che risolve una disequazione di II grado\n";
    consolecolour(hConsole, FOREGROUND_RED | FOREGROUND_GREEN);
    std::cout << "\n\t\t modello : ax^2 + bx +  c > 0\n\n";
}

void ultimariga() {
    consoleclear();
    consolecolour(hConsole, FOREGROUND_INTENSITY | FOREGROUND_BLUE);
    std::cout << "\n\n\n\n\n\n\n\t\t\t   PROGRAMMA TERMINATO";
    consolepause(2500);
}
