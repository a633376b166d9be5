// Telling the user that the output could not be written.
#pragma once

// Writes one line on standard error: the program's name and, in Italian,
// why writing standard output failed (`reason` is the errno of the failure).
void writefailure(int reason);
