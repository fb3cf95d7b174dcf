#pragma once
// The list of the airline's aircraft and their condition, 20 to a page; a
// click on one puts it in view.
namespace vx {

struct Shell;

void list_planes(Shell& s, int player);

}  // namespace vx
