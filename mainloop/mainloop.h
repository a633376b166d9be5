// The screens that frame every calculation.
#pragma once

// Clears the screen and writes the coloured header.
void primariga();

// Clears the screen, writes the closing words and leaves them up for 2.5 s.
void ultimariga();
