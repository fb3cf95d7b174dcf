/*
 * Connects the rules to the real screens by overriding the do-nothing calls of Frontend. The rules
 * hold only a Frontend pointer in the world, and each call made through it ends in a function that
 * draws, plays or asks using the shell. Calls that are not overridden keep their default, so
 * ask_yes_no still answers no.
 */
#pragma once
// What the screens show when the rules tell them something happened.
#include "world/frontend.h"

namespace vx {

struct Shell;

class ScreenFrontend : public Frontend {
public:
    // The shell passes itself in while it is still being constructed, so this may only bind the
    // reference and must not use the shell yet.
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
    // The answer goes straight back to the rules, which wait for it inside this call.
    bool ask_continue_game(World&) override;
    void show_new_site(World&, int siteno) override;
    void show_fuel_price(World&, int old_price) override;
    void show_new_plane(World&, int num) override;
    void show_newspaper(World&) override;
    void last_newspaper(World&, int cause) override;
    void show_range_notice(World&, int slot) override;
    void view_routes(World&, int airline) override;

    // the money screens
    void show_profit_loss(World&, int airline, const ProfitLossFigures& f) override;
    void show_empty_account(World&, int airline, const char* const* lines, int count, bool calls_in) override;
    void end_empty_account(World&, int airline) override;
    int32_t obtain_quantity(World&, int32_t max_amount) override;
    bool confirm_share_deal(World&, int32_t quantity, int32_t cost, int32_t bank, const char* warning) override;
    bool confirm_share_sale(World&, int32_t quantity, int32_t proceeds, int32_t bank) override;
    void show_share_sale(World&, const char* text, int buyer_airline) override;
    void show_takeover(World&, int company_airline, const char* headline) override;
    void show_wise_investors(World&, int airline, const int* investors, int count) override;
    void show_awards(World&) override;
    void show_research(World&, const ResearchReport& report) override;
    void draw_graphyear(World&) override;
    void draw_graphyearworth(World&) override;

private:
    // Not owned: the shell contains this object and therefore outlives it. Its destructor takes
    // the frontend out of the world before the members go.
    Shell& s_;
};

}  // namespace vx
