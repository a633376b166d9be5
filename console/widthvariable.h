// The width a user asks for through COLUMNS.
#pragma once

// The width named by the COLUMNS variable, as ls and man take it when their
// output is not a terminal: between CONSOLE_NARROWEST and CONSOLE_WIDEST;
// `otherwise` when it is unset or not a whole number.
int widthfromvariable(int otherwise);
