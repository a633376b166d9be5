// The screen as the POSIX console wrote it since the last clear, to draw it
// again after a stop and continue. Not for the rest of the program.
#pragma once

namespace terminal {

// Once, when screens are cleared: from now on std::cout keeps a copy of what
// it writes from one clear to the next.
void record_screens();

// The screen is about to be cleared: the copy starts afresh.
void screen_cleared();

// Draws the current screen again, whole, as written since the last clear,
// and shows it; the cursor ends where the text did. Nothing when screens are
// not recorded.
void redraw_screen();

} // namespace terminal
