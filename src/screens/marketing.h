#pragma once
// The dialogs of advertising, the campaign slogan, staff pay and the
// in-flight services, each over its own picture. Each ends with the main
// screen redrawn, since each replaces the picture and the palette.
namespace vx {

struct Shell;

// The advertising budget of the current airline (advertising.cpp).
void advertising(Shell& s);
// The slogan editor of the current airline on the blank board (slogan.cpp);
// returns to the advertising dialog, which closes after it.
void set_slogan(Shell& s);
// The staff pay dialog of the current airline (wages.cpp).
void wages(Shell& s);
// The in-flight services of `airline` on the desk (comfort.cpp).
void comfort_level(Shell& s, int airline);

}  // namespace vx
