#include "kit/quantity.h"

#include "finance/shares.h"
#include "gfx/ed.h"
#include "kit/help.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"

namespace vx {

namespace {

constexpr int16_t kBoxX = 90, kBoxY = 72, kBoxXSize = 230, kBoxRows = 2;
constexpr int16_t kTextX = 106, kTitleY = 82, kLabelsY = 98, kNumberX = 166;

}  // namespace

namespace {

constexpr HelpLine kQuantityLines[] = {
    {"0-9", "Type the number (at most the Maximum)", "0123456789"},
    {"Enter Space", "Done", "\r \x1b"},
};
constexpr HelpTable kQuantityHelp{"Type in a number", kQuantityLines};

}  // namespace

int32_t obtain_quantity(Shell& s, int32_t max_amount)
{
    HelpScope help(s, kQuantityHelp);
    const bool shares = s.w.quantity_type == 0;
    QuantityEntry entry{max_amount, 0};
    // The box goes over what is shown; that screen is kept in page 3 to draw it on again.
    replaceblock(s.ed);
    copy_phy_to_log(s.ed);
    copy_log_to_page3(s.ed);
    for (;;) {
        copy_page3_to_log(s.ed);
        draw_box(s, kBoxX, kBoxY, kBoxXSize, kBoxRows, kMessageTiles);
        text_printer(s, shares ? "TYPE IN SHARE QUANTITY" : "TYPE IN ANNUAL SPEND", kTextX, kTitleY, 0);
        text_printer(s, shares ? "Maximum:/Quantity:" : "Maximum:/Amount:", kTextX, kLabelsY, 0);
        num_printerl(s, entry.max_amount, kNumberX, kLabelsY);
        num_printerl(s, entry.value, kNumberX, kLabelsY + 7);
        toggle_getkey(s, 0);
        if (s.w.game_finished == 1) break;  // an ending game takes every wait at once
        if (quantity_key(entry, static_cast<char>(s.ed.last_key), s.ed.last_keycode)) break;
    }
    // The box goes again, so that what follows is drawn over the screen it was called from.
    copy_page3_to_log(s.ed);
    toggle(s.ed);
    return entry.value;
}

}  // namespace vx
