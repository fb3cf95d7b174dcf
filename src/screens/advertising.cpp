// The advertising dialog over the billboard.
#include "finance/marketing.h"
#include "gfx/assets.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "kit/picture_screen.h"
#include "kit/quantity.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "screens/marketing.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr int16_t kBoxX = 8, kBoxY = 144, kBoxXSize = 296, kBoxRows = 2;
constexpr int16_t kTextX = 16, kTitleY = 154, kLabelsY = 166, kValuesX = 160;
constexpr const char* kTitle = "SET AD BUDGET     Alter Ad Spend        Slogan  Ok";
// Printed over kTitle from the same origin, so each letter must keep the column of its caption: A
// at 18, S at 40, O at 48.
constexpr const char* kHotkeys = "                  A                     S       O";
constexpr const char* kLabels = "Ad Spend To Date:/Turnover This Year:/ /Annual Spend:";

// First column and width, in characters of kTitle, then the key a click gives: "Alter Ad Spend"
// starts at 18 and is 14 long. Changing the title means changing these and kHotkeys too.
constexpr Caption kCaptions[] = {{18, 14, 'a'}, {40, 6, 's'}, {48, 2, 'o'}};

void draw_advertising(Shell& s, int airline)
{
    World& w = s.w;
    const int a = airline_index(airline);
    refresh_ad_level(w, airline);
    draw_grass_picture(s);
    draw_box(s, kBoxX, kBoxY, kBoxXSize, kBoxRows, kMessageTiles);
    text_printer(s, kTitle, kTextX, kTitleY, 0);
    text_printer(s, kHotkeys, kTextX, kTitleY, 1);
    text_printer(s, kLabels, kTextX, kLabelsY, 0);
    // The values follow the label rows, 7 pixels apart: 166, 173 and, past the blank third row,
    // 187.
    num_printerl(s, w.ad_spend[a], kValuesX, kLabelsY);
    num_printerl(s, wrap32(year_turnover(w, airline)), kValuesX, kLabelsY + 7);
    num_printerl(s, w.ad_annual[a], kValuesX, kLabelsY + 21);
}

}  // namespace

constexpr HelpLine kAdvertisingHelpLines[] = {
    {"a", "Type the annual budget (at most your bank), charged by the month", "a"},
    {"s", "Edit the campaign slogan", "s"},
    {"click", "A word of the title line acts as its key"},
    {"o Space", "Done", "o \x1b"},
};
constexpr HelpTable kAdvertisingHelp{"Advertising", kAdvertisingHelpLines};

// Redraws after a key that leaves the dialog open, so a new budget shows at once. Leaving the loop
// by any break restores the main screen; a player outside 1..kAirlines returns before the palette
// is touched.
void advertising(Shell& s)
{
    HelpScope help(s, kAdvertisingHelp);
    World& w = s.w;
    const int airline = w.player;
    if (airline < 1 || airline > kAirlines) return;
    set_black_palette(s.ed);
    load_advert(*s.gfx);
    fade_in_screen(s, set_advert_palette, [&] { draw_advertising(s, airline); });
    for (;;) {
        toggle_getkey(s, 0);
        // Tested after the wait and before the key is used, because the game's state may have
        // changed meanwhile.
        if (w.game_finished == 1 || !dialog_takes_keys(w, airline)) break;
        const char key = caption_key(s, kTextX, kTitleY, kCaptions);
        const AdvertisingAction action = advertising_key(key);
        if (action == AdvertisingAction::close) break;
        if (action == AdvertisingAction::annual_spend) {
            w.quantity_type = 1;
            set_annual_spend(w, airline, obtain_quantity(s, annual_spend_maximum(w, airline)));
        }
        // Editing the slogan also ends the dialog, without another redraw.
        if (action == AdvertisingAction::slogan) {
            set_slogan(s);
            turn_caps_off(s.ed);
            break;
        }
        draw_advertising(s, airline);
    }
    set_main_gfx(s);
}

}  // namespace vx
