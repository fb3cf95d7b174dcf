#pragma once
// The calls that the rules make to the screens and the sound. The rules never
// draw: they tell the frontend what happened, and the frontend shows it. Every
// method does nothing by default, which is what the headless simulator wants;
// a yes/no question answered by default says no.
#include <cstdint>

namespace vx {

struct World;

struct Frontend {
    virtual ~Frontend() = default;

    // ---- the clock ----
    // Copies the shown page, redraws the information panel and shows it (every 128 ticks).
    virtual void refresh_info_panel(World&) {}
    // Waits for one display retrace: the pacing of the ticks on which no aircraft moves.
    virtual void wait_retrace(World&) {}
    // Redraws the main-screen graphics after announcements (set_main_gfx).
    virtual void set_main_gfx(World&) {}
    // Restores the main-screen palette and map picture after a full-screen notice.
    virtual void restore_main_screen(World&) {}
    virtual void play_tune(World&, int /*tune*/) {}
    virtual void end_tune(World&) {}
    // The computer airlines' route planning every 256 ticks shows a busy pointer
    // while it runs (when the mouse is in use and the map is not zooming).
    virtual void show_busy_pointer(World&) {}
    virtual void restore_pointer(World&) {}

    // ---- a new game ----
    virtual void turn_caps_off(World&) {}
    virtual void reset_map_zoom(World&) {}

    // ---- announcements ----
    virtual void show_new_site(World&, int /*siteno*/) {}
    virtual void show_fuel_price(World&, int /*old_price*/) {}
    virtual void show_newspaper(World&) {}
    virtual void show_new_plane(World&, int /*num*/) {}

    // The year-end overview of a human airline's routes; waits for a key.
    virtual void view_routes(World&, int /*airline*/) {}

    // ---- flights ----
    // A human airline's aircraft in slot `slot` cannot reach its next stop: redraws
    // the main screen, shows the "URGENT MESSAGE FROM" notice with the airline,
    // the slot, the type and its range, and waits for a key. The aircraft has
    // already left its route.
    virtual void show_range_notice(World&, int /*slot*/) {}

    // ---- prompts ----
    virtual bool ask_yes_no(World&) { return false; }
};

// The frontend of a world, or the do-nothing one when it has none.
Frontend& frontend_of(World& w);

}  // namespace vx
