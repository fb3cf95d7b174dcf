/*
 * Turns the events the game rules report into pictures, music and log entries. The rules call in
 * through the Frontend interface, and the methods pass the call on to the screen functions with
 * the shell held in s_, handing typed numbers and yes/no answers back. Several announcements first
 * write a short text to the notice log and then open their box, so the entry is there while the
 * box is up. Airline numbers start at 1, but site, plane type and slot numbers start at 0. The
 * vx:: prefix is needed where a method hides a free function of the same name.
 */
#include "ui/screen_frontend.h"

#include "gfx/assets.h"
#include "gfx/ed.h"
#include "gfx/palettes.h"
#include "kit/main_view.h"
#include "kit/shell.h"
#include "kit/quantity.h"
#include "kit/sound.h"
#include "screens/announcements.h"
#include "screens/awards.h"
#include "screens/bank.h"
#include "screens/graphs.h"
#include "screens/newspapers.h"
#include "screens/notice_log.h"
#include "screens/notices.h"
#include "screens/research.h"
#include "screens/routes.h"
#include "screens/statements.h"
#include "screens/stocks.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "world/tables.h"

namespace vx {

namespace {

// A fixed-width name field as a string (the record need not hold a terminator).
template <std::size_t N>
std::string field_text(const std::array<char, N>& field)
{
    // Stops at the first zero byte or after N characters, then drops the padding blanks at the
    // end: an eight-byte field holding "OSLO" and four blanks gives "OSLO". Blanks inside a name
    // stay.
    std::string out;
    for (char c : field) {
        if (c == '\0') break;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Guards the index into w.site for the log text only; the screen functions still receive the
// number as it came.
bool valid_site(int siteno) { return siteno >= 0 && siteno < kSites; }

}  // namespace

void ScreenFrontend::refresh_info_panel(World&)
{
    // toggle shows the whole hidden page, so that page must first match the shown one. Without the
    // copy, everything around the panel would be whatever the hidden page last held.
    copy_phy_to_log(s_.ed);
    draw_info(s_);
    toggle(s_.ed);
}

void ScreenFrontend::wait_retrace(World&) { vsync(s_.ed); }

void ScreenFrontend::set_main_gfx(World&) { vx::set_main_gfx(s_); }

void ScreenFrontend::restore_main_screen(World&)
{
    // The colours go black first so that loading the map picture and clearing the pages are not
    // seen. The two cls calls around toggle clear both pages, and the game palette comes back
    // last.
    set_black_palette(s_.ed);
    load_himap(*s_.gfx);
    cls(s_.ed);
    toggle(s_.ed);
    cls(s_.ed);
    set_game_palette(s_.ed);
}

void ScreenFrontend::turn_caps_off(World&) { vx::turn_caps_off(s_.ed); }

void ScreenFrontend::play_tune(World&, int tune) { music_starts(s_, tune); }

void ScreenFrontend::end_tune(World&) { music_ends(s_); }

void ScreenFrontend::show_advert(World&, int airline) { vx::show_advert(s_, airline); }

void ScreenFrontend::show_disruption(World& w, int siteno, int kind)
{
    // The kind is the index into this list, so reordering it would log the wrong event. A further
    // kind also needs the 4 in the check below raised.
    constexpr const char* kKinds[4] = {"Air traffic control strike", "Heavy fog", "Bad weather",
                                       "Baggage handler strike"};
    // Both numbers must be in range before either table is read. Kind 1 at a site named "OSLO"
    // logs "Heavy fog at OSLO".
    if (valid_site(siteno) && kind >= 0 && kind < 4) {
        const std::string text =
            std::string(kKinds[kind]) + " at " + field_text(w.site[static_cast<std::size_t>(siteno)].name);
        log_notice(s_, text.c_str());
    }
    vx::show_disruption(s_, siteno, kind);
}

void ScreenFrontend::show_congrats(World&, int airline, const char* message)
{
    // A null message or an airline outside 1 to kAirlines only skips the log entry, because
    // building the text would read through them.
    if (airline >= 1 && airline <= kAirlines && message) {
        const std::string text = std::string(kAirlineCodes[airline_index(airline)]) + ": " + message;
        log_notice(s_, text.c_str());
    }
    vx::show_congrats(s_, airline, message);
}

void ScreenFrontend::show_message_bank(World&, const char* line1, const char* line2, int logo_airline)
{
    // Null lines are allowed: a null line1 counts as empty text, and a null line2 adds no slash.
    // Lines "A" and "B" are logged as "A/B", with the airline's code and a colon in front when the
    // logo belongs to an airline. A logo number of 0 leaves the text without a code.
    std::string text = line1 ? line1 : "";
    if (line2) text += std::string("/") + line2;
    if (logo_airline >= 1 && logo_airline <= kAirlines)
        text = std::string(kAirlineCodes[airline_index(logo_airline)]) + ": " + text;
    log_notice(s_, text.c_str());
    vx::show_message_bank(s_, line1, line2, logo_airline);
}

void ScreenFrontend::show_research_price(World&, int32_t price) { vx::show_research_price(s_, price); }

// Asked over the takeover's newspaper, which is then put away.
bool ScreenFrontend::ask_continue_game(World&)
{
    // The answer is kept in a variable because the newspaper behind the question has to be put
    // away after it, for yes and no alike.
    const bool yes = vx::ask_continue_game(s_);
    finish_last_newspaper(s_);
    return yes;
}

void ScreenFrontend::show_new_site(World& w, int siteno)
{
    if (valid_site(siteno)) {
        const site_struc& site = w.site[static_cast<std::size_t>(siteno)];
        std::string text = "Landing rights: " + field_text(site.name) + " (" + rating_name(site.rating) + ")";
        log_notice(s_, text.c_str());
    }
    vx::show_new_site(s_, siteno);
}

void ScreenFrontend::show_fuel_price(World& w, int old_price)
{
    char text[64];
    // The new price is read from the world, so the rules must have stored it before they call;
    // only the old one is passed in. Two numbers of eleven characters would make a text of 44,
    // which fits the buffer.
    std::snprintf(text, sizeof text, "Fuel price now %d (was %d)", w.fuel_price, old_price);
    log_notice(s_, text);
    vx::show_fuel_price(s_, old_price);
}

void ScreenFrontend::show_new_plane(World& w, int num)
{
    // The type number indexes w.planetable, so the name is looked up only within 0 to kPlaneTypes
    // - 1.
    if (num >= 0 && num < kPlaneTypes) {
        const std::string text = "New aircraft: " + field_text(w.planetable[static_cast<std::size_t>(num)].name);
        log_notice(s_, text.c_str());
    }
    vx::show_new_plane(s_, num);
}

void ScreenFrontend::show_newspaper(World&) { vx::show_newspaper(s_); }

void ScreenFrontend::last_newspaper(World&, int cause) { vx::last_newspaper(s_, cause); }

void ScreenFrontend::show_range_notice(World& w, int slot)
{
    if (slot >= 0 && slot < kPlaneSlots) {
        const plane_struc& p = w.plane[static_cast<std::size_t>(slot)];
        // The airline comes from the aircraft's record, not from the caller. An owner of 0 marks a
        // slot without an owner, which has no airline code to log.
        if (p.owner >= 1 && p.owner <= kAirlines) {
            char text[64];
            std::snprintf(text, sizeof text, "Urgent: %s plane %d needs a fresh route",
                          kAirlineCodes[airline_index(p.owner)], slot);
            log_notice(s_, text);
        }
    }
    vx::show_range_notice(s_, slot);
}

// The year end shows it after the statements, whose picture and colours it replaces.
void ScreenFrontend::view_routes(World&, int airline)
{
    // Checked before the first drawing step, so a wrong number leaves the picture and palette as
    // they were.
    if (airline < 1 || airline > kAirlines) return;
    // The screen stays black while the map is loaded and the routes are drawn on the hidden page.
    // The game palette is set only after toggle, otherwise the old statement would briefly appear
    // in the wrong colours.
    set_black_palette(s_.ed);
    load_worldmap(*s_.gfx);
    draw_view_routes(s_, static_cast<int16_t>(airline));
    toggle(s_.ed);
    set_game_palette(s_.ed);
    vx::view_routes(s_, static_cast<int16_t>(airline));
}


void ScreenFrontend::show_profit_loss(World&, int airline, const ProfitLossFigures& f)
{
    show_statement(s_, airline, f);
}

void ScreenFrontend::show_empty_account(World&, int airline, const char* const* lines, int count, bool calls_in)
{
    if (airline >= 1 && airline <= kAirlines) {
        std::string text = std::string(kAirlineCodes[airline_index(airline)]) + ": account empty.";
        // The log takes only the first verdict line, and only if there is one; the screen below
        // receives them all.
        if (count > 0 && lines && lines[0]) text += std::string(" ") + lines[0];
        log_notice(s_, text.c_str());
    }
    vx::show_empty_account(s_, airline, lines, count, calls_in);
}

void ScreenFrontend::end_empty_account(World&, int) { vx::end_empty_account(s_); }

int32_t ScreenFrontend::obtain_quantity(World&, int32_t max_amount) { return vx::obtain_quantity(s_, max_amount); }

bool ScreenFrontend::confirm_share_deal(World&, int32_t quantity, int32_t cost, int32_t bank, const char* warning)
{
    return vx::confirm_share_deal(s_, quantity, cost, bank, warning);
}

bool ScreenFrontend::confirm_share_sale(World&, int32_t quantity, int32_t proceeds, int32_t bank)
{
    return vx::confirm_share_sale(s_, quantity, proceeds, bank);
}

void ScreenFrontend::show_share_sale(World&, const char* text, int buyer_airline)
{
    vx::show_share_sale(s_, text, buyer_airline);
}

// The company number is dropped here: the newspaper is given the headline alone.
void ScreenFrontend::show_takeover(World&, int, const char* headline) { vx::show_takeover(s_, headline); }

void ScreenFrontend::show_wise_investors(World&, int, const int* investors, int count)
{
    vx::show_wise_investors(s_, investors, count);
}

void ScreenFrontend::show_awards(World&) { vx::show_awards(s_); }

void ScreenFrontend::show_research(World&, const ResearchReport& report) { vx::show_research(s_, report); }

void ScreenFrontend::draw_graphyear(World&) { vx::draw_graphyear(s_); }

void ScreenFrontend::draw_graphyearworth(World&) { vx::draw_graphyearworth(s_); }

}  // namespace vx
