#pragma once
// The picture introduction after the title screen: the splash, the title
// picture with its name rising into place, seven pages telling the story of
// flight, and the paper announcing the new airline. Enter on the title page,
// or Enter or a click on the first page, goes straight to that last page; on
// the others a key or click only ends the page early.
namespace vx {

struct Shell;

// Plays the introduction; returns how many pages were shown (10 when none was skipped).
int run_intro(Shell& s);

}  // namespace vx
