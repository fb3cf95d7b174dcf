#pragma once
// What the screens show when the rules tell them something happened.
#include "world/frontend.h"

namespace vx {

struct Shell;

class ScreenFrontend : public Frontend {
public:
    explicit ScreenFrontend(Shell& shell) : s_(shell) {}

    void refresh_info_panel(World&) override;
    void wait_retrace(World&) override;
    void set_main_gfx(World&) override;
    void restore_main_screen(World&) override;
    void turn_caps_off(World&) override;
    void play_tune(World&, int tune) override;
    void end_tune(World&) override;

    void show_advert(World&, int airline) override;
    void show_disruption(World&, int siteno, int kind) override;
    void show_congrats(World&, int airline, const char* message) override;
    void show_message_bank(World&, const char* line1, const char* line2, int logo_airline) override;
    void show_research_price(World&, int32_t price) override;
    bool ask_continue_game(World&) override;
    void show_range_notice(World&, int slot) override;
    void view_routes(World&, int airline) override;

private:
    Shell& s_;
};

}  // namespace vx
