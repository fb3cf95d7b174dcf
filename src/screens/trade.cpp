/*
 * Runs the sale of landing rights as boxes in turn: the seller picks a site from a paged list, the
 * airlines that may bid make their offers, and the seller accepts one or cancels. site_trade holds
 * this order and hands the rights over through trade_site only after a bid has been accepted.
 * keep_screen must run first, because each box starts a pass by copying page 3 back, which wipes
 * whatever box was there before. A bid of 0 means no bid throughout.
 */
#include "screens/trade.h"

#include "core/site_trade.h"
#include "gfx/ed.h"
#include "kit/input_wait.h"
#include "kit/map_dialog.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "platform/keys.h"
#include "world/tables.h"
#include "kit/help.h"

namespace vx {

constexpr HelpLine kTradeListHelpLines[] = {
    {"1-7", "Sells the rights at that row's site (yours)", "1234567"},
    {"click row", "The same"},
    {"m", "More: the next seven sites", "m"},
    {"o Space", "Closes it (a click elsewhere too)", "o \x1b"},
};
constexpr HelpTable kTradeListHelp{"Site trade", kTradeListHelpLines};
constexpr HelpLine kBidHelpLines[] = {
    {"0-9", "Type the bid (up to the bank)", "0123456789"},
    {"Enter o", "Bids the amount typed", "\ro \x1b"},
    {"click Ok", "The same"},
};
constexpr HelpTable kBidHelp{"A bid for the site", kBidHelpLines};
constexpr HelpLine kBidsHelpLines[] = {
    {"1-4", "Accepts that airline's bid", "1234"},
    {"click bid", "The same"},
    {"c Space", "Cancel: the site is kept", "c \x1b"},
};
constexpr HelpTable kBidsHelp{"Bids for the site", kBidsHelpLines};

namespace {

constexpr int16_t kEmptyRow = 9999;
constexpr int kPageRows = 7;

constexpr const char* kListHead = "Site          Landing Rights/1./2./3./4./5./6./7.";
constexpr const char* kListMore = "More Ok";
constexpr const char* kListMoreKeys = "M    O";
// The list box sits one tile further left than the bid boxes, so that the longest site name
// ("San Francisco", 13 letters) keeps clear of the rights columns.
constexpr int16_t kListBoxX = 118, kListX = 122, kListNameX = 134;
constexpr int16_t kTagX[kAirlines] = {224, 246, 268, 290};

constexpr const char* kBidOk = "                      Ok";
constexpr const char* kBidOkKey = "                      O";
constexpr const char* kNoBid[kAirlines] = {"1. No Bid.", "2. No Bid.", "3. No Bid.", "4. No Bid."};
constexpr const char* kRowNumber[kAirlines] = {"1.", "2.", "3.", "4."};

// The range is tested first, so that an airline number outside 1-4 never indexes player_type.
bool is_human(const World& w, int airline)
{
    return airline >= 1 && airline <= kAirlines && w.player_type[airline_index(airline)] == kHuman;
}

// The screen under the boxes, kept so each box is drawn over it afresh.
void keep_screen(Shell& s)
{
    replaceblock(s.ed);
    copy_phy_to_log(s.ed);
    copy_log_to_page3(s.ed);
}

// The list page: 0 to close, 'm' for More, or '1' ... '7' for a row.
char list_answer(Shell& s)
{
    if (!clicked(s)) {
        const char key = static_cast<char>(s.ed.last_key);
        if (key == 'm' || (key >= '1' && key <= '7')) return key;
        if (key == 'o' || key == ' ') return 0;
        return '?';  // any other key is ignored
    }
    // The click areas begin 4 pixels below the y their text is printed at: More is printed at 142
    // and clicked from 146.
    if (mousehit(s, kListX, 146, kListX + 29, 163)) return 'm';
    if (mousehit(s, kListX + 30, 146, 320, 196)) return 0;
    if (mousehit(s, kListX - 2, 97, 320, 146)) {
        // Rows are 7 pixels high: y 103 gives 7 / 7 + 1 = row 2. The area runs on a little past
        // the last row, so y 145 gives 8 and is brought back to 7.
        int row = (s.ed.mouse_y - 96) / 7 + 1;
        if (row < 1) row = 1;
        if (row > kPageRows) row = kPageRows;
        return static_cast<char>('0' + row);
    }
    return 0;  // a click anywhere else closes
}

// Which site is sold: -1 when the dialog closes without one.
int choose_site(Shell& s)
{
    HelpScope help(s, kTradeListHelp);
    World& w = s.w;
    int16_t start_site = 0;
    std::array<int16_t, kPageRows> site_click{};
    // trade_page moves start_site on as it fills the page, so the next call, made on More, carries
    // on behind the last site looked at.
    int listed = trade_page(w, start_site, site_click);
    for (;;) {
        copy_page3_to_log(s.ed);
        draw_box(s, kListBoxX, 80, 290, 3, kMessageTiles);
        text_printer(s, kListHead, kListX, 86, 0);
        for (int i = 0; i < listed; ++i) {
            const int16_t y = static_cast<int16_t>(93 + 7 * i);
            const site_struc& site = w.site[site_click[i]];
            text_printer(s, site_name(w, site_click[i]).text, kListNameX, y, 0);
            for (int a = 0; a < kAirlines; ++a)
                if (site.rights[a] == 1) text_printer(s, kAirlineCodes[a], kTagX[a], y, 0);
        }
        text_printer(s, kListMore, kListX, 142, 0);
        text_printer(s, kListMoreKeys, kListX, 142, 1);
        toggle_getkey(s, 0);
        const char answer = list_answer(s);
        if (answer == 0) return -1;
        if (answer == 'm') {
            listed = trade_page(w, start_site, site_click);
            // Past the last site the list starts again, rather than showing an empty page.
            if (listed == 0) listed = trade_page(w, start_site, site_click);
        } else if (answer >= '1' && answer <= '7') {
            // The home base's rights can never be sold.
            const int16_t site = site_click[answer - '1'];
            // A row number beyond the listed sites finds kEmptyRow here; that and the home base
            // are ignored, and the list is drawn again.
            if (site != kEmptyRow && site != 0) return site;
        }
    }
}

// The bid box of one airline: its bid, within its bank.
int32_t bid_box(Shell& s, int bidder, int site)
{
    HelpScope help(s, kBidHelp);
    World& w = s.w;
    const int32_t bank = w.bank[airline_index(bidder)];
    int32_t price_entered = 0;
    // Stays 0 when the airline confirms without typing, which is how it declines: choose_bid shows
    // 0 as no bid and will not accept it.
    int32_t bid = 0;
    for (;;) {
        copy_page3_to_log(s.ed);
        draw_box(s, 80, 84, 240, 3, kMessageTiles);
        text_printer(s, "BID FOR", 84, 86, 0);
        text_printer(s, site_name(w, site).text, 132, 86, 0);
        text_printer(s, "Bid:", 84, 93, 0);
        num_printerl(s, bid, 114, 93);
        text_printer(s, "Bank:", 84, 100, 0);
        num_printerl(s, bank, 120, 100);
        text_printer(s, kBidOk, 84, 121, 0);
        text_printer(s, kBidOkKey, 84, 121, 1);
        prt_logo(s, static_cast<int16_t>(bidder), 140, 140);
        toggle_getkey(s, 0);
        if (clicked(s)) {
            if (mousehit(s, 215, 124, 268, 134)) return bid;
            continue;  // other clicks are ignored
        }
        const char key = static_cast<char>(s.ed.last_key);
        if (key >= '0' && key <= '9') type_bid_digit(price_entered, bid, key - '0', bank);
        else if (key == 'o' || key == ' ' || s.ed.last_keycode == scan::enter) return bid;
    }
}

// The bids box: the buyer chosen, or 0 when the seller cancels.
int choose_bid(Shell& s, int site, const std::array<int32_t, kAirlines>& bid)
{
    HelpScope help(s, kBidsHelp);
    World& w = s.w;
    for (;;) {
        copy_page3_to_log(s.ed);
        draw_box(s, 80, 84, 240, 5, kMessageTiles);
        text_printer(s, "BIDS FOR", 84, 86, 0);
        text_printer(s, site_name(w, site).text, 138, 86, 0);
        for (int a = 0; a < kAirlines; ++a) {
            const int16_t y = static_cast<int16_t>(100 + 20 * a);
            prt_logo(s, static_cast<int16_t>(a + 1), 90, y);
            if (bid[a] > 0) {
                num_printerl(s, bid[a], 197, y);
            } else {
                text_printer(s, kNoBid[a], 179, y, 1);
                text_printer(s, kRowNumber[a], 179, y, 0);
            }
        }
        text_printer(s, "Cancel.", 114, 181, 0);
        toggle_getkey(s, 0);
        int row = -1;
        if (clicked(s)) {
            // Each row takes 20 pixels without a gap: 104-123 for airline 1, 124-143 for airline
            // 2, and so on down to 183.
            for (int a = 0; a < kAirlines; ++a)
                if (mousehit(s, 80, static_cast<int16_t>(104 + 20 * a), 268, static_cast<int16_t>(123 + 20 * a)))
                    row = a;
            if (row < 0) return 0;  // Cancel, or a click anywhere else
        } else {
            const char key = static_cast<char>(s.ed.last_key);
            if (key == 'c' || key == ' ') return 0;
            if (key >= '1' && key <= '4') row = key - '1';
        }
        // The choice counts only when that airline has bid; otherwise the box is drawn again and
        // waits on. The result is the airline's number, one more than its row.
        if (row >= 0 && bid[row] > 0) return row + 1;
    }
}

}  // namespace

// Walks the sites from start_site on, keeps those where at least one airline's entry in rights is
// 1, and stops at the seventh. Rows left over keep kEmptyRow, by which the caller tells them from
// a site.
int trade_page(const World& w, int16_t& start_site, std::array<int16_t, 7>& site_click)
{
    site_click.fill(kEmptyRow);
    int num_printed = 0;
    int i = start_site < 0 ? 0 : start_site;
    for (; i < kSites && num_printed < kPageRows; ++i) {
        bool held = false;
        for (int8_t r : w.site[i].rights) held = held || r == 1;
        if (held) site_click[num_printed++] = static_cast<int16_t>(i);
    }
    // When the seventh site found is 12, i has already gone on to 13, where the next page starts.
    // A shorter page of two or more leaves i at kSites, so the next call lists nothing and resets
    // to 0; with one site or none the reset comes at once.
    start_site = static_cast<int16_t>(num_printed <= 1 ? 0 : i);
    return num_printed;
}

void site_trade(Shell& s, int16_t player)
{
    World& w = s.w;
    if (!is_human(w, player)) return;
    keep_screen(s);
    const int sell_site = choose_site(s);
    // The list holds the sites of all airlines, so the seller may have picked one where it has no
    // rights itself.
    if (sell_site < 0 || !holds_rights(w, player, sell_site)) {
        // The key that closed the list is cleared, so that it is not left behind for the next
        // reader of last_key.
        s.ed.last_key = 0;
        return;
    }
    // All bids start at 0, so an airline that may_bid turns down appears in the bids box as having
    // made none.
    std::array<int32_t, kAirlines> bid{};
    for (int k = 1; k <= kAirlines; ++k) {
        if (!may_bid(w, player, k, sell_site)) continue;
        if (w.player_type[airline_index(k)] == kComputer)
            bid[airline_index(k)] = computer_bid(w, k, sell_site);
        else
            bid[airline_index(k)] = bid_box(s, k, sell_site);
    }
    const int buyer = choose_bid(s, sell_site, bid);
    if (buyer > 0) trade_site(w, player, buyer, sell_site, bid[airline_index(buyer)]);
    s.ed.last_key = 0;
}

}  // namespace vx
