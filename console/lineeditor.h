// The POSIX console's line editor. Not for the rest of the program.
#pragma once

#include <streambuf>

namespace terminal {

// Once, when lines are to be edited.
void start_editing();

// Reads a line with editing, after the prompt the program has written; `riga`
// is the prompt's line. The stream holds the line with its line end, or
// nothing at the end of input.
std::streambuf &edit_line(const char *riga);

} // namespace terminal
