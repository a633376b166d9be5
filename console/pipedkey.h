// Shared by the console backends; not for the rest of the program.
#pragma once

// A key when standard input is not a console: the next byte of standard
// input, taken from the same buffer as the line reads, so that keys and lines
// come in the order they were sent. KEY_NONE once the input has ended.
int pipedkey();
