// The staff pay dialog over the picture of the crew and staff.
#include "finance/marketing.h"
#include "gfx/assets.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "kit/picture_screen.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "screens/marketing.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr int16_t kBoxX = 8, kBoxY = 28, kBoxXSize = 296, kBoxRows = 2;
constexpr int16_t kTextX = 28, kTitleY = 38, kLabelsY = 52, kValuesX = 166;
constexpr const char* kTitle = "SET STAFF WAGES   Increase  Decrease %    Ok";
constexpr const char* kHotkeys = "                  I         D             O";
constexpr const char* kLabels = "Wages Paid This Year:/Turnover This Year:/% Pay Level:";

// Each entry gives where a word starts in kTitle, its length and its key: "Increase" begins after
// 15 characters and 3 spaces, at 18. A change to the title must be carried into these numbers and
// into kHotkeys.
constexpr Caption kCaptions[] = {{18, 8, 'i'}, {28, 8, 'd'}, {42, 2, 'o'}};

void draw_wages(Shell& s, int airline)
{
    World& w = s.w;
    const int a = airline_index(airline);
    draw_grass_picture(s);
    draw_box(s, kBoxX, kBoxY, kBoxXSize, kBoxRows, kMessageTiles);
    text_printer(s, kTitle, kTextX, kTitleY, 0);
    text_printer(s, kHotkeys, kTextX, kTitleY, 1);
    text_printer(s, kLabels, kTextX, kLabelsY, 0);
    num_printerl(s, w.wages_paid[a], kValuesX, kLabelsY);
    num_printerl(s, wrap32(year_turnover(w, airline)), kValuesX, kLabelsY + 7);
    num_printerl(s, w.wages_level[a], kValuesX, kLabelsY + 14);
}

}  // namespace

constexpr HelpLine kWagesHelpLines[] = {
    {"i d", "Pay up or down: a part of each month's fares", "id"},
    {"click", "A word of the title line acts as its key"},
    {"o Space", "Done", "o \x1b"},
    {"why", "Staff paid below what they think fair fill fewer seats"},
};
constexpr HelpTable kWagesHelp{"Wages", kWagesHelpLines};

void wages(Shell& s)
{
    HelpScope help(s, kWagesHelp);
    World& w = s.w;
    // Read once, so the dialog stays with this airline through every wait, and dialog_takes_keys
    // is asked about the same one.
    const int airline = w.player;
    if (airline < 1 || airline > kAirlines) return;
    // The colours go black first, so that loading and drawing stay unseen until the fade-in.
    set_black_palette(s.ed);
    load_wages(*s.gfx);
    fade_in_screen(s, set_wages_palette, [&] { draw_wages(s, airline); });
    for (;;) {
        toggle_getkey(s, 0);
        // Both are tested after the wait, since the world can have changed by then, and before the
        // key is used, so that no late key alters the wages.
        if (w.game_finished == 1 || !dialog_takes_keys(w, airline)) break;
        const char key = caption_key(s, kTextX, kTitleY, kCaptions);
        if (!wages_key(w, airline, key)) break;
        draw_wages(s, airline);
    }
    // Every way out of the loop leads here, so the main view's graphics return after load_wages
    // has brought in its own.
    set_main_gfx(s);
}

}  // namespace vx
