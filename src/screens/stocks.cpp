/*
 * Shows the share market as a table worked by keys and clicks, and draws the boxes for a share
 * deal, a takeover and a closing. obtain_stocks prices the shares, draws, waits and passes the
 * input to stock_dialog_key, whose false ends the loop. A click is first turned into a key or a
 * chosen cell, so mouse and keyboard take one path through the same rules. The StockDialog holds
 * mode, row and column between passes, while prices and share counts stay in World.
 */
#include "screens/stocks.h"

#include "gfx/assets.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/picture_screen.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "kit/help.h"
#include "screens/screen_files.h"

namespace vx {

constexpr HelpLine kStocksHelpLines[] = {
    {"s", "Shows who owns the shares of each company", "s"},
    {"b", "Shows the shares on the market", "b"},
    {"cursor keys", "Pick a cell (Enter: the next one)", "\r", true},
    {"a", "Buys from the market or sells your holding", "a"},
    {"click cell", "The same for that cell"},
    {"e Space", "Exit", "e \x1b"},
    {"takeover", "Own half of your company or less and it is taken over"},
};
constexpr HelpTable kStocksHelp{"The stock market", kStocksHelpLines};
constexpr HelpLine kShareDealHelpLines[] = {
    {"y", "Yes: the deal is made", "y"},
    {"any key", "No", kAnyOtherKey},
};
constexpr HelpTable kShareDealHelp{"Proceed with transaction", kShareDealHelpLines};
constexpr HelpLine kShareNoticeHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kShareNoticeHelp{"The stock market", kShareNoticeHelpLines};

namespace {

constexpr const char* kTakeoverPicture = "stockbw.squ";

// Stock dialog layout: the title captions and the table of 66 x 14 pixel cells.
constexpr int kCaptionTop = 10, kCaptionBottom = 18;
// These bounds and the divisions in stock_dialog_click must move together with kCellX and kCellY,
// or a click picks another cell than the one printed under it. Row 0 is clicked at y 145-157 and
// printed at 151.
constexpr int kTableLeft = 50, kTableRight = 320, kTableTop = 145, kTableBottom = 194;
constexpr int kCellWidth = 66, kCellHeight = 14;
// Where the cells' contents are printed: row r, column c from these, one cell apart.
constexpr int16_t kCellX = 62, kCellY = 151;
constexpr int16_t kMarkX = 54;


constexpr int16_t kTableBoxX = 8, kTableBoxY = 100, kTableBoxXSize = 296, kTableBoxRows = 5;
constexpr int16_t kLabelX = 14, kModeY = 116, kLogoX = 58, kLogoY = 116, kPriceY = 133;

constexpr int32_t kSaleFrames = 200;
constexpr int32_t kTakeoverFrames = 180;
constexpr int32_t kInvestorFrames = 100;
constexpr int16_t kHeadlineX = 7, kHeadlineY = 167;

// Draws the whole screen from the dialog's mode and the world's share figures. Buying needs one
// row of cells, the shares on the market; selling shows a row for each owner and a column for each
// company.
void draw_stocks(Shell& s, const StockDialog& d)
{
    World& w = s.w;
    draw_grass_picture(s);
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, kStockTitle, kStockTitleX, 7, 0);
    text_printer(s, kStockHotkeys, kStockTitleX, 7, 1);

    draw_box(s, kTableBoxX, kTableBoxY, kTableBoxXSize, kTableBoxRows, kMessageTiles);
    const bool buying = d.mode == kShareBuy;
    text_printer(s, buying ? "BUY" : "SELL", kLabelX, kModeY, 0);
    s.black_white = 1;
    for (int c = 0; c < kAirlines; ++c)
        prt_logo(s, static_cast<int16_t>(c + 1), static_cast<int16_t>(kLogoX + kCellWidth * c), kLogoY);
    s.black_white = 0;
    text_printer(s, "Price", kLabelX, kPriceY, 0);
    for (int c = 0; c < kAirlines; ++c)
        num_printerl(s, w.share_val[c], static_cast<int16_t>(kCellX + kCellWidth * c), kPriceY);

    if (buying) {
        text_printer(s, "STOCK/MARKET", kLabelX, kCellY, 0);
        for (int c = 0; c < kAirlines; ++c)
            num_printerl(s, w.public_shares[c], static_cast<int16_t>(kCellX + kCellWidth * c), kCellY);
    } else {
        text_printer(s, "O/W/N/E/R", kLabelX, kCellY, 0);
        text_printer(s, "VX/ /TGI/ /INT/ /GT", kLabelX + 12, kCellY, 0);
        for (int r = 0; r < kAirlines; ++r)
            for (int c = 0; c < kAirlines; ++c)
                num_printerl(s, w.shares_owned[r][c], static_cast<int16_t>(kCellX + kCellWidth * c),
                             static_cast<int16_t>(kCellY + kCellHeight * r));
    }
    // Buying prints a single row, so the mark stays on row 0 even when a click has left d.row at
    // 2.
    const int row = buying ? 0 : d.row;
    text_printer(s, "*", static_cast<int16_t>(kMarkX + kCellWidth * d.column),
                 static_cast<int16_t>(kCellY + kCellHeight * row), 0);
}

// A box over the current screen that goes by itself after `frames` frames, pointer hidden.
void timed_box(Shell& s, int32_t frames)
{
    // The earlier state is saved and put back, so a pointer that was already hidden stays hidden
    // afterwards.
    const uint16_t shown = s.ed.display_mouse;
    s.ed.display_mouse = 0;
    s.timeout = frames;
    toggle_getkey(s, 0);
    s.ed.display_mouse = shown;
}

constexpr int16_t kDealBoxX = 56, kDealBoxY = 80, kDealBoxXSize = 254, kDealBoxRows = 3;
constexpr int16_t kDealTextX = 66, kDealTitleY = 90, kDealLabelsY = 104, kDealNumbersX = 126, kDealWarningY = 128;

}  // namespace

// Gives a click the meaning of a key, and passes on the false of stock_dialog_key when that key
// leaves the dialog. A click that hits nothing returns true and changes nothing.
bool stock_dialog_click(World& w, StockDialog& d, int x, int y)
{
    if (y >= kCaptionTop && y <= kCaptionBottom) {
        if (x >= 0 && x <= 55) return stock_dialog_key(w, d, 'b', 0);
        if (x >= 56 && x <= 130) return stock_dialog_key(w, d, 's', 0);
        if (x >= 236 && x <= 267) return stock_dialog_key(w, d, 'a', 0);
        if (x >= 268 && x <= 320) return stock_dialog_key(w, d, 'e', 0);
    }
    if (x >= kTableLeft && x <= kTableRight && y >= kTableTop && y <= kTableBottom) {
        // With 49 and 144 taken off, the first pixel inside counts as 1: x 115 gives 66 / 66 =
        // column 1, and y 158 gives 14 / 14 = row 1.
        const int column = (x - 49) / kCellWidth;
        const int row = (y - 144) / kCellHeight;
        // The clickable area reaches x 320, beyond the four columns: x 313 gives 264 / 66 = 4,
        // which is no company and must not get into d.column.
        if (column > kAirlines - 1 || row > kAirlines - 1) return true;
        d.column = column;
        d.row = row;
        return stock_dialog_key(w, d, 'a', 0);
    }
    return true;
}

void obtain_stocks(Shell& s)
{
    HelpScope help(s, kStocksHelp);
    World& w = s.w;
    if (w.player < 1 || w.player > kAirlines) return;
    StockDialog d;
    set_share_prices(w, d.mode);
    set_black_palette(s.ed);
    load_skyline(*s.gfx);
    fade_in_screen(s, set_skyline_palette, [&] { draw_stocks(s, d); });
    for (;;) {
        toggle_getkey(s, 0);
        // Asked after the wait and before the input is used, so that once the game is over no
        // further deal is started from here.
        if (w.game_finished == 1) return;
        const bool stays = clicked(s)
                               ? stock_dialog_click(w, d, s.ed.mouse_x, s.ed.mouse_y)
                               : stock_dialog_key(w, d, static_cast<char>(s.ed.last_key), s.ed.last_keycode);
        if (!stays) return;
        // The picture may have given way to a box; every pass draws the whole screen afresh.
        set_share_prices(w, d.mode);
        draw_stocks(s, d);
    }
}

namespace {

// Keeps the current screen on page 3, draws the box over it and puts the screen back before
// answering. A warning makes the answer no whatever is pressed, so a refused deal is explained in
// the same box.
bool confirm_deal(Shell& s, const char* labels, int32_t quantity, int32_t cost, int32_t bank, const char* warning)
{
    HelpScope help(s, kShareDealHelp);
    replaceblock(s.ed);
    copy_phy_to_log(s.ed);
    copy_log_to_page3(s.ed);
    draw_box(s, kDealBoxX, kDealBoxY, kDealBoxXSize, kDealBoxRows, kMessageTiles);
    text_printer(s, "PROCEED WITH TRANSACTION   Yes No", kDealTextX, kDealTitleY, 0);
    text_printer(s, "                           Y   N", kDealTextX, kDealTitleY, 1);
    text_printer(s, labels, kDealTextX, kDealLabelsY, 0);
    num_printerl(s, quantity, kDealNumbersX, kDealLabelsY);
    num_printerl(s, cost, kDealNumbersX, kDealLabelsY + 7);
    num_printerl(s, bank, kDealNumbersX, kDealLabelsY + 14);
    if (warning != nullptr) text_printer(s, warning, kDealTextX, kDealWarningY, 0);
    s.timeout = 0;
    toggle_getkey(s, 0);
    // The box goes again before the deal's outcome is shown over the table.
    copy_page3_to_log(s.ed);
    toggle(s.ed);
    if (warning != nullptr) return false;
    // 27 is the place of "Yes" in the title, after 24 characters of words and 3 spaces, and 3 is
    // its length; both must follow the text if it changes.
    if (caption_clicked(s, kDealTextX, kDealTitleY, 27, 3)) return true;
    // The key counts only when there was no click, so a click beside "Yes" means no.
    return !clicked(s) && s.ed.last_key == 'y';
}

}  // namespace

bool confirm_share_deal(Shell& s, int32_t quantity, int32_t cost, int32_t bank, const char* warning)
{
    return confirm_deal(s, "Quantity:/Cost:/Bank:", quantity, cost, bank, warning);
}

bool confirm_share_sale(Shell& s, int32_t quantity, int32_t proceeds, int32_t bank)
{
    return confirm_deal(s, "Quantity:/Proceeds:/Bank:", quantity, proceeds, bank, nullptr);
}

void show_share_sale(Shell& s, const char* text, int buyer_airline)
{
    HelpScope help(s, kShareNoticeHelp);
    replaceblock(s.ed);
    copy_phy_to_log(s.ed);
    draw_box(s, 90, 80, 190, 1, kMessageTiles);
    text_printer(s, text, 110, 90, 0);
    // A buyer outside 1-4 gets the text without a logo, which is how a purchase by the stock
    // market is shown.
    if (buyer_airline >= 1 && buyer_airline <= kAirlines) {
        s.black_white = 1;
        prt_logo(s, static_cast<int16_t>(buyer_airline), 126, 104);
        s.black_white = 0;
    }
    timed_box(s, kSaleFrames);
}

void add_takeover_files(std::vector<AssetUse>& uses) { uses.push_back({kTakeoverPicture, kSquEnd, picture_problem}); }

void show_takeover(Shell& s, const char* headline)
{
    HelpScope help(s, kShareNoticeHelp);
    replaceblock(s.ed);
    set_black_palette(s.ed);
    load_squ(*s.gfx, kTakeoverPicture);
    fade_in_screen(s, set_paper_palette, [&] {
        draw_grass_picture(s);
        text_printerl(s, headline, kHeadlineX, kHeadlineY);
    });
    s.timeout = kTakeoverFrames;
    toggle_getkey(s, 0);
}

void show_wise_investors(Shell& s, const int* investors, int count)
{
    HelpScope help(s, kShareNoticeHelp);
    replaceblock(s.ed);
    copy_phy_to_log(s.ed);
    draw_box(s, 42, 72, 262, 2, kMessageTiles);
    text_printer(s, "Congratulations, to the/following wise investors:", 62, 82, 0);
    // A logo's place follows from its position in the list, 64 pixels apart from x 70: the third
    // stands at 198. An entry outside 1-4 leaves its place empty.
    for (int i = 0; i < count && i < kAirlines; ++i)
        if (investors[i] >= 1 && investors[i] <= kAirlines)
            prt_logo(s, static_cast<int16_t>(investors[i]), static_cast<int16_t>(70 + 64 * i), 104);
    timed_box(s, kInvestorFrames);
}

}  // namespace vx
