#pragma once
// The one input wait of the program. Every screen draws into the logical page
// and calls toggle_getkey: it shows the page, keeps the pointer alive and
// returns on the first key, click, expired time-out, redraw request or end of
// game. Only the main map with no menu open passes 1, and only then does the
// simulation tick, once per idle pass.
#include <cstdint>

namespace vx {

struct Shell;

// Results: last_key, last_keycode, click, mouse_x, mouse_y (in the display
// layer) and mouse_clicked. A time-out ends the wait as a space. Closing the
// window raises QuitRequest from here.
void toggle_getkey(Shell& s, int16_t playgame);

// Empties the key queue but keeps last_key and last_keycode.
void clear_kb(Shell& s);

// Points the pointer at frame 0 of the panel sheet and looks for the mouse.
void init_mouse_from_c(Shell& s);

}  // namespace vx
