/*
 * Draws small message boxes over the screen and holds them until a key, a click or, for the timed
 * ones, a count of frames ends the wait. The notices laid over the present picture start with
 * start_notice, then draw box, text and symbols, and wait last. The range notice redraws the main
 * screen instead, and the question about playing on is left to yes_no. Where a function checks its
 * arguments it does so before drawing, so a rejected call leaves the picture as it was.
 */
#include "screens/notices.h"

#include <cstring>

#include "core/flight.h"
#include "gfx/assets.h"
#include "gfx/ed.h"
#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "world/tables.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr int32_t kAdvertFrames = 80;
constexpr int32_t kDisruptionFrames = 100;
constexpr int32_t kCongratsFrames = 100;
constexpr int32_t kBankMessageFrames = 120;
constexpr int32_t kResearchPriceFrames = 180;

struct DisruptionKind {
    const char* text;
    int16_t symbols[2];  // frames of the map-symbol sheet; -1 for none
};
constexpr DisruptionKind kDisruptions[4] = {
    {"Air Traffic Control Strike/at", {2, -1}},
    {"Heavy Bank of Fog/at", {36, 37}},
    {"Bad Weather Moving In/at", {38, 39}},
    {"Baggage Handler Strike/at", {35, -1}},
};

// A notice drawn over what is shown: the pointer is taken off first so it is not copied into the picture.
void start_notice(Shell& s)
{
    replaceblock(s.ed);
    copy_phy_to_log(s.ed);
}

// Waits for a key or click, or at most `frames` frames, with the pointer hidden.
void wait_without_pointer(Shell& s, int32_t frames)
{
    // The old value is put back after the wait rather than a fixed 1, so a pointer that was
    // already hidden stays hidden.
    const uint16_t shown = s.ed.display_mouse;
    s.ed.display_mouse = 0;
    s.timeout = frames;
    toggle_getkey(s, 0);
    s.ed.display_mouse = shown;
}

// The World's name fields may fill their whole array with no closing zero, so they can't go to
// text_printer directly. The buffer must be exactly one char longer than the field: N is deduced
// from both arguments, and any other size does not compile.
template <size_t N>
void terminated_copy(const std::array<char, N>& field, char (&out)[N + 1])
{
    std::memcpy(out, field.data(), N);
    out[N] = '\0';
}

}  // namespace

constexpr HelpLine kNoticeHelpLines[] = {
    {"any key", "Closes it; it also closes by itself", kAnyOtherKey},
};
constexpr HelpTable kNoticeHelp{"A notice", kNoticeHelpLines};
constexpr HelpLine kRangeNoticeHelpLines[] = {
    {"any key", "Closes it; give the aircraft a route it can fly", kAnyOtherKey},
};
constexpr HelpTable kRangeNoticeHelp{"Urgent message", kRangeNoticeHelpLines};

void show_advert(Shell& s, int airline)
{
    HelpScope help(s, kNoticeHelp);
    World& w = s.w;
    // Airlines count from 1, and airline_index turns the number into an array index further down,
    // so 0 is rejected as well as numbers above kAirlines.
    if (airline < 1 || airline > kAirlines) return;
    start_notice(s);
    draw_box(s, 90, 72, 240, 1, kMessageTiles);
    prt_logo(s, static_cast<int16_t>(airline), 154, 82);
    char slogan[kSloganLength + 2];
    terminated_copy(w.slogan[airline_index(airline)], slogan);
    text_printer(s, slogan, 121, 100, 0);
    s.timeout = kAdvertFrames;
    toggle_getkey(s, 0);
}

void show_disruption(Shell& s, int siteno, int kind)
{
    HelpScope help(s, kNoticeHelp);
    World& w = s.w;
    // The site and the kind both index arrays below; 3 is the last row of kDisruptions.
    if (siteno < 0 || siteno >= kSites || kind < 0 || kind > 3) return;
    const DisruptionKind& k = kDisruptions[kind];
    start_notice(s);
    draw_box(s, 90, 72, 240, 2, kMessageTiles);
    text_printer(s, k.text, 110, 82, 0);
    char name[15];
    terminated_copy(w.site[siteno].name, name);
    text_printer(s, name, 110, 100, 0);
    for (int i = 0; i < 2; ++i) {
        if (k.symbols[i] < 0) continue;
        s.ed.spr_var = k.symbols[i];
        // A single symbol stands at x 250; a pair stands 16 apart around that same point. Kind 0
        // draws frame 2 at 250, kind 1 draws frame 36 at 242 and frame 37 at 258.
        s.ed.spr_var_x = static_cast<int16_t>(k.symbols[1] < 0 ? 250 : 242 + 16 * i);
        s.ed.spr_var_y = 92;
        prt_sprite16(s, s.assets.landmark_ega.bytes());
    }
    wait_without_pointer(s, kDisruptionFrames);
}

void show_congrats(Shell& s, int airline, const char* message)
{
    HelpScope help(s, kNoticeHelp);
    World& w = s.w;
    if (airline < 1 || airline > kAirlines || message == nullptr) return;
    start_notice(s);
    draw_box(s, 26, 80, 280, 1, kMessageTiles);
    prt_logo(s, static_cast<int16_t>(airline), 34, 96);
    text_printer(s, message, 104, 93, 0);
    wait_without_pointer(s, kCongratsFrames);
    // Set once the wait is over; the other notices here leave this flag alone.
    w.redo_screen = 1;
}

void show_message_bank(Shell& s, const char* line1, const char* line2, int logo_airline)
{
    HelpScope help(s, kNoticeHelp);
    start_notice(s);
    draw_box(s, 34, 72, 270, 1, kMessageTiles);
    prt_logo(s, static_cast<int16_t>(logo_airline), 138, 82);
    // Either line may be null and is then skipped. The rows are fixed, so a second line without a
    // first still prints at y 105.
    if (line1 != nullptr) text_printer(s, line1, 46, 98, 0);
    if (line2 != nullptr) text_printer(s, line2, 46, 105, 0);
    wait_without_pointer(s, kBankMessageFrames);
}

void show_research_price(Shell& s, int32_t price)
{
    HelpScope help(s, kNoticeHelp);
    start_notice(s);
    draw_box(s, 90, 80, 190, 1, kMessageTiles);
    text_printer(s, "YOU DO NOT/HAVE THE MONEY./THE PRICE IS/$:", 110, 90, 0);
    // The price follows the "$:" on the text's fourth row: y is 90 + 3 * 7 = 111, and x is 110
    // plus two characters of 6 pixels, 122. A change to the wording or its line breaks has to move
    // these numbers too.
    num_printerl(s, price, 122, 111);
    wait_without_pointer(s, kResearchPriceFrames);
}

bool ask_continue_game(Shell& s) { return yes_no(s, "Continue Game/ /   Yes or No...."); }

// Over the redrawn map: the flight (airline and slot), its type and the type's range; waits for a key.
void show_range_notice(Shell& s, int slot)
{
    HelpScope help(s, kRangeNoticeHelp);
    World& w = s.w;
    if (slot < 0 || slot >= kPlaneSlots) return;
    const plane_struc& p = w.plane[slot];
    // Owner and type index the airline codes and planetable below, so a slot whose values lie
    // outside those tables shows nothing.
    if (p.owner < 1 || p.owner > kAirlines || p.type < 0 || p.type >= kPlaneTypes) return;
    // The values are printed on top of the message text by row and column, 7 pixels a row and 6 a
    // character. The airline code lands at x 152, y 89, the slot number at x 176 on the same row,
    // and the type and range at y 110 and 117. They must stay in step with the layout of
    // kMsgNeedFreshRoute.
    constexpr int16_t kTextX = 110, kTextY = 82, kLineStep = 7;
    draw_mainscreen(s);
    draw_box(s, 90, 72, 240, 3, kMessageTiles);
    text_printer(s, kMsgNeedFreshRoute, kTextX, kTextY, 0);
    text_printer(s, kAirlineCodes[airline_index(p.owner)], kTextX + 7 * 6, kTextY + kLineStep, 0);
    num_printer(s, static_cast<int16_t>(slot), kTextX + 11 * 6, kTextY + kLineStep);
    char type_name[11];
    terminated_copy(w.planetable[p.type].name, type_name);
    text_printer(s, type_name, kTextX + 7 * 6, kTextY + 4 * kLineStep, 0);
    num_printer(s, w.planetable[p.type].range, kTextX + 7 * 6, kTextY + 5 * kLineStep);
    s.timeout = 0;
    toggle_getkey(s, 0);
}

}  // namespace vx
