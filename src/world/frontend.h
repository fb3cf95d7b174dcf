#pragma once
// The calls that the rules make to the screens and the sound. The rules never
// draw: they tell the frontend what happened, and the frontend shows it. Every
// method does nothing by default, which is what the headless simulator wants;
// a yes/no question answered by default says no.
#include <cstdint>

namespace vx {

struct World;
struct ResearchReport;
struct ProfitLossFigures;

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
    // The monthly event: an airline's advert, or a disruption of one kind at a site.
    virtual void show_advert(World&, int /*airline*/) {}
    virtual void show_disruption(World&, int /*siteno*/, int /*kind*/) {}

    // The year-end overview of a human airline's routes; waits for a key.
    virtual void view_routes(World&, int /*airline*/) {}

    // ---- flights ----
    // A human airline's aircraft in slot `slot` cannot reach its next stop: redraws
    // the main screen, shows the "URGENT MESSAGE FROM" notice with the airline,
    // the slot, the type and its range, and waits for a key. The aircraft
    // still has its route; it leaves it when the notice is over.
    virtual void show_range_notice(World&, int /*slot*/) {}

    // ---- prompts ----
    virtual bool ask_yes_no(World&) { return false; }

    // ---- judgement of the airlines ----
    // The congratulation box with the airline's logo (at most 100 frames, pointer
    // hidden); the main screen is redrawn afterwards.
    virtual void show_congrats(World&, int /*airline*/, const char* /*message*/) {}
    // The awards page with the rankings in stat_owner_*; waits for a key or click.
    virtual void show_awards(World&) {}
    // Market research refused: the price box, at most 180 frames.
    virtual void show_research_price(World&, int32_t /*price*/) {}
    // The market research report of the current airline.
    virtual void show_research(World&, const ResearchReport&) {}

    // ---- end of the game ----
    // The closing newspaper for a game_finished_reason.
    virtual void last_newspaper(World&, int /*cause*/) {}
    // After a takeover: "Continue Game/ /   Yes or No....", true for yes.
    virtual bool ask_continue_game(World&) { return false; }
    // The yearly turnover graph and the yearly worth graph.
    virtual void draw_graphyear(World&) {}
    virtual void draw_graphyearworth(World&) {}

    // ---- the books ----
    // The profit-and-loss report of an airline; waits for a key or click.
    virtual void show_profit_loss(World&, int /*airline*/, const ProfitLossFigures&) {}
    // A short framed message with an airline's logo (line2 may be null); times out.
    virtual void show_message_bank(World&, const char* /*line1*/, const char* /*line2*/, int /*logo_airline*/) {}
    // The empty-account screen with the bank's verdict lines; when the bank calls
    // in its loans it also waits for a key before the airline is shut down.
    virtual void show_empty_account(World&, int /*airline*/, const char* const* /*lines*/, int /*count*/,
                                    bool /*calls_in*/) {}
    // The bank animation that closes the empty-account screen; waits for a key.
    virtual void end_empty_account(World&, int /*airline*/) {}

    // ---- shares ----
    // The number box (texts chosen by quantity_type); the number typed, 0 if none.
    virtual int32_t obtain_quantity(World&, int32_t /*max_amount*/) { return 0; }
    // "PROCEED WITH TRANSACTION" with quantity, cost and bank. With a warning the
    // box only shows it and waits for a key; the answer is then ignored.
    virtual bool confirm_share_deal(World&, int32_t /*quantity*/, int32_t /*cost*/, int32_t /*bank*/,
                                    const char* /*warning*/)
    {
        return false;
    }
    // The same box for a sale, where the amount is what the seller receives.
    virtual bool confirm_share_sale(World& w, int32_t quantity, int32_t proceeds, int32_t bank)
    {
        return confirm_share_deal(w, quantity, proceeds, bank, nullptr);
    }
    // Who took the shares sold: a computer airline's logo, or 0 for the stock market.
    virtual void show_share_sale(World&, const char* /*text*/, int /*buyer_airline*/) {}
    // The takeover newspaper of a company.
    virtual void show_takeover(World&, int /*company_airline*/, const char* /*headline*/) {}
    // The wise-investors box: the logos of the airlines holding shares of this one.
    virtual void show_wise_investors(World&, int /*airline*/, const int* /*investors*/, int /*count*/) {}
};

// The frontend of a world, or the do-nothing one when it has none.
Frontend& frontend_of(World& w);

}  // namespace vx
