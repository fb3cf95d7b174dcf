// The money screens run for real on the headless platform: the figures they
// print against worlds worked out by hand, and the world they change from
// scripted keys and clicks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "finance/accounts.h"
#include "finance/books_fixture.h"
#include "finance/awards.h"
#include "finance/loans.h"
#include "finance/marketing.h"
#include "finance/shares.h"
#include "kit/quantity.h"
#include "save/savegame.h"
#include "kit/toolkit.h"
#include "screens/bank.h"
#include "screens/graphs.h"
#include "screens/marketing.h"
#include "screens/stocks.h"
#include "ui/harness.h"

namespace vx::test {
namespace {

// A world of one human airline (VX) and three computer ones, with no aircraft,
// routes or landing rights anywhere, so that each test adds what it needs.
struct MoneyScreens : ::testing::Test {
    Harness h;

    void SetUp() override
    {
        h.prepare();

        World& w = h.w;
        w.player_type = {kHuman, kComputer, kComputer, kComputer};
        w.player = 1;
        for (plane_struc& p : w.plane) p = plane_struc{};
        for (route_struc& r : w.route) r.owner = 0;
        for (site_struc& s : w.site) s.rights.fill(0);
        dot_sheet(h.s.assets.fontw8_ega);
        dot_sheet(h.s.assets.fontb8_ega);
    }

    static int glyph(char c) { return 1 + (c - 32) % 15; }
    // The screen looked at: the last one shown, or the one before it for a box
    // that takes itself away again when it is answered.
    bool one_before_last = false;
    const Frame* chosen = nullptr;
    const Frame& seen() const
    {
        if (chosen != nullptr) return *chosen;
        return one_before_last ? h.platform.history().front() : h.platform.last_frame();
    }
    // For a dialog that redraws the map when it closes: the newest frame kept in the
    // history (see keep_history) that shows `text` at (x, y).
    void keep_history() { h.platform.set_history_limit(400); }
    ::testing::AssertionResult look_back_for(const std::string& text, int x, int y)
    {
        const auto& frames = h.platform.history();
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            chosen = &*it;
            if (printed(text, x, y)) return ::testing::AssertionSuccess();
        }
        chosen = nullptr;
        return ::testing::AssertionFailure() << "no frame shows '" << text << "'";
    }
    void look_one_before_last()
    {
        h.platform.set_history_limit(2);
        one_before_last = true;
    }
    uint8_t pixel(int x, int y) const { return seen().pixels[static_cast<size_t>(y * 320 + x)]; }
    // Whether `text` stands on the shown screen from (x, y) in the small font (dot glyphs).
    ::testing::AssertionResult printed(const std::string& text, int x, int y) const
    {
        for (size_t i = 0; i < text.size(); ++i) {
            const int cx = x + 6 * static_cast<int>(i);
            if (text[i] != ' ' && pixel(cx, y) != glyph(text[i]))
                return ::testing::AssertionFailure() << "'" << text << "' is not at (" << x << ", " << y << "): '"
                                                     << text[i] << "' at x " << cx;
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult number(i64 v, int x, int y) const { return printed(std::to_string(v), x, y); }

    void give_plane(int slot, int owner, int32_t worth)
    {
        h.w.plane[slot].owner = static_cast<int8_t>(owner);
        h.w.plane[slot].worth = worth;
        h.w.plane[slot].year_made = h.w.year;
    }
};

// ---------------------------------------------------------------- the statement

TEST_F(MoneyScreens, StatementPrintsEveryRowOfAPreparedAirline)
{
    World& w = h.w;
    const int a = 0;
    w.cur.inc_first[a] = 1000;
    w.cur.inc_econ[a] = 2000;
    w.cur.inc_cargo[a] = 300;
    w.cur.inc_planesales[a] = 400;
    w.cur.inc_loan[a] = 100000;
    w.cur.inc_investors[a] = 50;
    w.cur.exp_fuel[a] = 700;
    w.cur.exp_sites[a] = 800;
    w.cur.exp_planebuys[a] = 900;
    w.cur.exp_maintenance[a] = 60;
    w.cur.exp_loan[a] = 70;
    w.cur.exp_investors[a] = 5;
    w.last.inc_first[a] = 500;
    w.last.inc_cargo[a] = -20;
    w.last.exp_fuel[a] = 200;
    w.bank[a] = 5000;
    w.debt[a] = 100000;
    give_plane(0, 1, 10000);  // bought this year: 10,000 - 400 = 9,600 of assets
    w.month = 3;
    w.year = 1950;

    ASSERT_TRUE(h.run("key k\n", [&] { profit_loss(w, 1); }));
    EXPECT_TRUE(printed(" PROFIT AND LOSS REPORT", 5, 7));
    EXPECT_TRUE(printed("As of:", 246, 7));
    EXPECT_TRUE(printed("MAR", 282, 7));
    EXPECT_TRUE(number(1950, 300, 7));
    EXPECT_TRUE(printed(" INCOME           Year To Date    Last Year", 14, 23));
    // Income 1,000 + 2,000 + 300 fares, 103,750 in all; outgoings 2,535; balance 101,215.
    // Last year: fares 480, outgoings 200, balance 280.
    const struct {
        const char* label;
        int y;
        i64 this_year, last_year;
    } rows[] = {
        {" Fares - First:", 30, 1000, 500},   {"         Economy:", 37, 2000, 0},
        {"         Cargo:", 44, 300, -20},     {" Total Fares:", 58, 3300, 480},
        {" Plane Sales:", 65, 400, 0},         {" Bank Loan:", 72, 100000, 0},
        {" Investors:", 79, 50, 0},            {" TOTAL INCOME:", 93, 103750, 480},
        {" Fuel-Staff-Ads:", 114, 700, 200},   {" Landing Rights:", 121, 800, 0},
        {" New Planes:", 128, 900, 0},         {" Maintenance:", 135, 60, 0},
        {" Bank Interest:", 142, 70, 0},       {" Tax-Investors:", 149, 5, 0},
        {" TOTAL OUTGOINGS:", 163, 2535, 200}, {" BALANCE", 177, 101215, 280},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_TRUE(printed(r.label, 14, r.y));
        EXPECT_TRUE(number(r.this_year, 122, r.y));
        EXPECT_TRUE(number(r.last_year, 218, r.y));
    }
    EXPECT_TRUE(printed(" OUTGOINGS", 14, 107));
    for (int y : {51, 86, 156, 170}) EXPECT_TRUE(printed("                  --------------  --------------", 14, y));
    // Worth: 5,000 - 100,000 + 9,600 is below eight years of 280.
    EXPECT_TRUE(printed(" WORTH:", 192, 184));
    EXPECT_TRUE(number(2240, 242, 184));
    EXPECT_EQ(h.ed.last_key, 'k');
}

// ---------------------------------------------------------------- the bank

TEST_F(MoneyScreens, LoanDialogShowsTheMaximumAndRefusesTheFourthAdd)
{
    World& w = h.w;
    give_plane(0, 1, 200000);
    give_plane(1, 1, 100000);
    w.bank[0] = 1000;
    w.term[0] = 0;
    ASSERT_TRUE(h.run("key a\nkey a\nkey a\nkey a\nshot x\nkey o\n", [&] { obtain_loan(h.s); }));
    // The last drawing, after the refused fourth "a".
    EXPECT_TRUE(printed("BANK LOAN     Add-Sub Loan  Inc-Dec Term  Ok", 28, 98));
    EXPECT_TRUE(printed("Current Loan:", 28, 114));
    EXPECT_TRUE(number(300000, 178, 114));
    EXPECT_TRUE(printed("Maximum Loan:", 28, 121));
    EXPECT_TRUE(number(300000, 178, 121));
    EXPECT_TRUE(number(12, 178, 128));  // 1946's rate
    EXPECT_TRUE(number(5, 178, 135));   // the first loan's term
    EXPECT_TRUE(number(300000 * 12 / 100 + 60000, 178, 142));
    EXPECT_TRUE(number(301000, 178, 149));
    EXPECT_TRUE(number(300000, 178, 156));
    EXPECT_EQ(w.debt[0], 300000);
    EXPECT_EQ(w.cur.inc_loan[0], 300000);

    // Opened again: nothing more may be borrowed; a click on "Sub" repays 100,000.
    ASSERT_TRUE(h.run("key a\nclick 138 98\nkey o\n", [&] { obtain_loan(h.s); }));
    EXPECT_TRUE(number(0, 178, 121));
    EXPECT_TRUE(number(0, 178, 156));  // the repayment takes nothing below 0
    EXPECT_EQ(w.debt[0], 200000);
    EXPECT_EQ(w.bank[0], 201000);
    EXPECT_EQ(w.cur.exp_loan[0], 100000);
    EXPECT_EQ(w.capital_repayment[0], 40000);
}

TEST_F(MoneyScreens, EmptyAccountShowsTheVerdictThenTheBankSceneAndAKey)
{
    World& w = h.w;
    w.bank[0] = -5000;
    w.troubles[0] = 0;
    // No collateral: the loan is beyond it, the first warning.
    ASSERT_TRUE(h.run("key k\n", [&] { money_trouble(w, 1); }));
    EXPECT_EQ(w.bank[0], 55000);
    EXPECT_EQ(w.troubles[0], 1);
    EXPECT_EQ(h.s.assets.grass_sheet_size, 10240u);  // the scene's sheet over the picture
    // The main screen came back afterwards; the frame before it is gone, so
    // look at the screen as the bank drew it once more.
    ASSERT_TRUE(h.run("key k\n", [&] {
        const char* lines[2] = {"The Bank has agreed to a loan. However they", "suggest you review finances immediately."};
        show_empty_account(h.s, 1, lines, 2, true);
    }));
    EXPECT_TRUE(printed("BANK ACCOUNT EMPTY", 22, 98));
    EXPECT_TRUE(printed("Your company is in serious financial difficulty.", 22, 114));
    EXPECT_TRUE(printed("The Bank has agreed to a loan. However they", 22, 121));
    EXPECT_TRUE(printed("suggest you review finances immediately.", 22, 128));
}

TEST_F(MoneyScreens, FourthEmergencyOfTheMonthShutsTheAirlineAfterAKey)
{
    World& w = h.w;
    w.bank[0] = -1;
    w.troubles[0] = 3;
    keep_history();
    // One key for the verdict; the game is then over, so the bank's scene waits no more.
    ASSERT_TRUE(h.run("key k\n", [&] { money_trouble(w, 1); }));
    EXPECT_EQ(w.player_type[0], kSwitchedOff);
    EXPECT_EQ(w.bank[0], 0);
    EXPECT_EQ(w.game_finished, 1);
    EXPECT_EQ(w.game_finished_reason, 1);
    ASSERT_TRUE(look_back_for("BANK ACCOUNT EMPTY", 22, 98));
    EXPECT_TRUE(printed("The Bank calls in all loans.", 22, 121));
}

// ---------------------------------------------------------------- the stock market

TEST_F(MoneyScreens, StockTableInBothModes)
{
    World& w = h.w;
    // VX: bank 100,000, 100 own shares and 50 with the public: value 100,000 over 150 shares.
    w.public_shares[0] = 50;
    w.shares_owned[2][0] = 10;  // INT holds 10 of VX: 160 shares
    w.bank[1] = 2000000;
    w.debt[1] = 500000;
    w.player_lprofit[1] = 300000;  // TGI is worth 2,400,000
    ASSERT_TRUE(h.run("key e\n", [&] { obtain_stocks(h.s); }));
    EXPECT_TRUE(printed(kStockTitle, kStockTitleX, 7));
    EXPECT_TRUE(printed("SELL", 14, 116));
    EXPECT_TRUE(printed("Price", 14, 133));
    EXPECT_TRUE(number(100000 / 160, 62, 133));
    EXPECT_TRUE(number(2400000 / 100, 128, 133));
    EXPECT_TRUE(number(1000, 194, 133));
    EXPECT_TRUE(printed("VX", 26, 151));
    EXPECT_TRUE(printed("GT", 26, 193));
    EXPECT_TRUE(printed("*", 54, 151));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(number(w.shares_owned[r][c], 62 + 66 * c, 151 + 14 * r)) << r << " " << c;
    EXPECT_TRUE(number(10, 62, 179));

    // Buying mode: the market's shares and the dearer prices; the cursor keys move the mark.
    ASSERT_TRUE(h.run("key b\nright\nright\ndown\nkey e\n", [&] { obtain_stocks(h.s); }));
    EXPECT_TRUE(printed("BUY", 14, 116));
    EXPECT_TRUE(printed("STOCK", 14, 151));
    EXPECT_TRUE(printed("MARKET", 14, 158));
    EXPECT_TRUE(number(50, 62, 151));
    EXPECT_TRUE(number(0, 128, 151));
    EXPECT_TRUE(number(110000 / 160, 62, 133));
    EXPECT_TRUE(number(2640000 / 100, 128, 133));
    EXPECT_TRUE(printed("*", 54 + 2 * 66, 151));  // buying has a single row
}

// The title's captions are clicked through fixed areas of the screen: every lit
// pixel of each caption, drawn in the game's own font, must act as its key, and
// "Use Cursor Keys" as none.
TEST(StockTitle, EveryLetterOfACaptionActsAsItsKey)
{
    Harness h;
    h.prepare();
    struct Word {
        int first, count;
        char key;  // 0: not a caption
    };
    const Word words[] = {{0, 7, 'b'}, {8, 10, 's'}, {21, 15, 0}, {38, 3, 'a'}, {43, 4, 'e'}};
    for (const Word& word : words) {
        const std::string text = std::string(kStockTitle).substr(static_cast<size_t>(word.first),
                                                                  static_cast<size_t>(word.count));
        cls(h.ed);
        text_printer(h.s, text.c_str(), static_cast<int16_t>(kStockTitleX + 6 * word.first), 7, 0);
        int lit = 0;
        for (int x = 0; x < 320; ++x) {
            bool ink = false;
            for (int y = 0; y < 16; ++y) ink = ink || h.logical(x, y) != 0;
            if (!ink) continue;
            ++lit;
            std::unique_ptr<World> world = books::fresh_world();
            World& w = *world;
            books::BooksFrontend ui;
            w.frontend = &ui;
            w.player_type = {kHuman, kComputer, kComputer, kComputer};
            w.player = 1;
            StockDialog d;  // selling, on VX's own 100 shares
            d.mode = word.key == 's' ? kShareBuy : kShareSell;
            const bool stays = stock_dialog_click(w, d, x, 14);
            switch (word.key) {
            case 'b': EXPECT_EQ(d.mode, kShareBuy) << text << " at x " << x; break;
            case 's': EXPECT_EQ(d.mode, kShareSell) << text << " at x " << x; break;
            case 'e': EXPECT_FALSE(stays) << text << " at x " << x; break;
            case 'a': EXPECT_EQ(ui.quantity_maxima.size(), 1u) << text << " at x " << x; break;
            default:
                EXPECT_TRUE(stays) << text << " at x " << x;
                EXPECT_EQ(d.mode, kShareSell) << text << " at x " << x;
                EXPECT_TRUE(ui.quantity_maxima.empty()) << text << " at x " << x;
                break;
            }
        }
        EXPECT_GT(lit, 0) << text;
    }
}

TEST_F(MoneyScreens, SellingThenBuyingThroughTheNumberBoxAndTheConfirmation)
{
    World& w = h.w;
    w.bank[1] = 90000;  // no computer airline can pay: the market takes the shares
    w.bank[2] = 90000;
    w.bank[3] = 90000;
    // Sell 20 of VX's own shares (new shares, at 1,000), then buy 10 back at 100,000 x 1.1 / 120.
    ASSERT_TRUE(h.run("key a\nkey 2\nkey 0\nenter\nkey y\nwait 250\n"
                      "key b\nkey a\nkey 1\nkey 0\nenter\nkey y\nkey e\n",
                      [&] { obtain_stocks(h.s); }));
    EXPECT_EQ(w.shares_owned[0][0], 110);
    EXPECT_EQ(w.public_shares[0], 10);
    EXPECT_EQ(w.bank[0], 100000 + 20000 - 10 * (132000 / 120));

    // Too dear: the box says so and nothing changes.
    w.public_shares[1] = 40;
    w.bank[0] = 500;
    ASSERT_TRUE(h.run("key b\nright\nkey a\nkey 5\nenter\nkey y\nkey e\n", [&] { obtain_stocks(h.s); }));
    EXPECT_EQ(w.public_shares[1], 40);
    EXPECT_EQ(w.bank[0], 500);
}

TEST_F(MoneyScreens, ConfirmationNumbersAndItsWarning)
{
    bool yes = true;
    look_one_before_last();
    ASSERT_TRUE(h.run("key y\n", [&] { yes = confirm_share_deal(h.s, 5, 5500, 500, "YOU CANNOT AFFORD THEM"); }));
    EXPECT_FALSE(yes);
    EXPECT_TRUE(printed("PROCEED WITH TRANSACTION   Yes No", 66, 90));
    EXPECT_TRUE(printed("Quantity:", 66, 104));
    EXPECT_TRUE(number(5, 126, 104));
    EXPECT_TRUE(number(5500, 126, 111));
    EXPECT_TRUE(number(500, 126, 118));
    EXPECT_TRUE(printed("YOU CANNOT AFFORD THEM", 66, 128));
    // A click on "Yes" agrees; any other key does not.
    ASSERT_TRUE(h.run("click 235 90\n", [&] { yes = confirm_share_deal(h.s, 1, 10, 20, nullptr); }));
    EXPECT_TRUE(yes);
    ASSERT_TRUE(h.run("key n\n", [&] { yes = confirm_share_deal(h.s, 1, 10, 20, nullptr); }));
    EXPECT_FALSE(yes);
}

TEST_F(MoneyScreens, NumberBoxCapsAtItsMaximumAndNamesWhatItAsks)
{
    int32_t got = -1;
    look_one_before_last();
    h.w.quantity_type = 0;
    ASSERT_TRUE(h.run("key 9\nkey 9\nkey x\nclick 5 5\nbackspace\nkey 9\nshot q\nenter\n",
                      [&] { got = obtain_quantity(h.s, 250); }));
    EXPECT_EQ(got, 250);
    EXPECT_TRUE(printed("TYPE IN SHARE QUANTITY", 106, 82));
    EXPECT_TRUE(printed("Maximum:", 106, 98));
    EXPECT_TRUE(printed("Quantity:", 106, 105));
    EXPECT_TRUE(number(250, 166, 98));
    EXPECT_TRUE(number(250, 166, 105));

    h.w.quantity_type = 1;
    ASSERT_TRUE(h.run("key space\n", [&] { got = obtain_quantity(h.s, 7000); }));
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(printed("TYPE IN ANNUAL SPEND", 106, 82));
    EXPECT_TRUE(printed("Amount:", 106, 105));
    // A long run of digits stays at the maximum, never wrapping.
    ASSERT_TRUE(h.run("key 9\nkey 9\nkey 9\nkey 9\nkey 9\nkey 9\nkey 9\nkey 9\nkey 9\nkey 9\nkey 9\nenter\n",
                      [&] { got = obtain_quantity(h.s, 2147483647); }));
    EXPECT_EQ(got, 2147483647);
}

TEST_F(MoneyScreens, TakeoverHeadlineOncePerGame)
{
    World& w = h.w;
    dot_sheet(h.s.assets.font22_ega);
    w.public_shares[1] = 100;  // TGI holds 100 of 200: taken over
    ASSERT_TRUE(h.run("key e\nwait 250\n", [&] { obtain_stocks(h.s); }));
    EXPECT_EQ(w.takeover_message[1], 1);
    EXPECT_EQ(w.game_finished, 0);  // a computer airline plays on
    // " TRANSGLOBAL TAKEN OVER" from x 7 on row 167: the space is 10 wide, T then 12.
    EXPECT_EQ(pixel(17, 167), glyph('T'));
    EXPECT_EQ(pixel(29, 167), glyph('R'));

    const uint64_t before = h.platform.frame_count();
    ASSERT_TRUE(h.run("key e\n", [&] { obtain_stocks(h.s); }));
    EXPECT_LT(h.platform.frame_count() - before, 180u);  // no second headline

    // The human airline's own takeover ends the game.
    w.public_shares[0] = 100;
    ASSERT_TRUE(h.run("key e\nwait 250\n", [&] { obtain_stocks(h.s); }));
    EXPECT_EQ(w.game_finished, 1);
    EXPECT_EQ(w.game_finished_reason, 3);
}

TEST_F(MoneyScreens, ShareSaleBoxesAndTheWiseInvestors)
{
    World& w = h.w;
    w.bank[2] = 300000;  // INT keeps its reserve after paying: it buys
    ASSERT_TRUE(h.run("key a\nkey 1\nkey 0\nenter\nkey y\nwait 250\nkey e\n", [&] { obtain_stocks(h.s); }));
    EXPECT_EQ(w.shares_owned[2][0], 10);
    EXPECT_EQ(w.bank[2], 290000);
    EXPECT_EQ(w.bank[0], 110000);

    ASSERT_TRUE(h.run("wait 250\n", [&] { show_share_sale(h.s, "SHARES BOUGHT BY", 3); }));
    EXPECT_TRUE(printed("SHARES BOUGHT BY", 110, 90));
    ASSERT_TRUE(h.run("wait 250\n", [&] { show_share_sale(h.s, "SHARES SOLD ON/STOCKMARKET!", 0); }));
    EXPECT_TRUE(printed("SHARES SOLD ON", 110, 90));
    EXPECT_TRUE(printed("STOCKMARKET!", 110, 97));

    // VX holds no more than half of its 200 shares: the holders are greeted.
    w.public_shares[0] = 90;
    const uint64_t before = h.platform.frame_count();
    ASSERT_TRUE(h.run("wait 150\n", [&] { EXPECT_TRUE(check_investor(w, 1)); }));
    EXPECT_TRUE(printed("Congratulations, to the", 62, 82));
    EXPECT_TRUE(printed("following wise investors:", 62, 89));
    EXPECT_GE(h.platform.frame_count() - before, 100u);
}

// ---------------------------------------------------------------- awards and research

TEST_F(MoneyScreens, AwardsRankTiesInAirlineOrder)
{
    World& w = h.w;
    w.cur.inc_first = {100, 500, 500, 0};
    give_plane(0, 4, 1);
    give_plane(1, 4, 1);
    give_plane(2, 2, 1);
    w.route[0].owner = 3;
    ASSERT_TRUE(h.run("key k\n", [&] { accolade(w); }));
    EXPECT_TRUE(printed("Highest Turnover Largest Fleet   Most Routes", 20, 80));
    const char* turnover[] = {"Trans-Global", "International", "Velantrix", "Great Times"};
    const char* fleet[] = {"Great Times", "Trans-Global", "Velantrix", "International"};
    const char* routes[] = {"International", "Velantrix", "Trans-Global", "Great Times"};
    for (int r = 0; r < 4; ++r) {
        const int y = 91 + 9 * r;
        const std::string place = std::to_string(r + 1) + ".";
        EXPECT_TRUE(printed(place + "               " + place + "              " + place, 20, y));
        // Each name half a space after its place, so that the middle column's
        // "International" stays clear of the third column's place.
        EXPECT_TRUE(printed(turnover[r], 35, y));
        EXPECT_TRUE(printed(fleet[r], 137, y));
        EXPECT_TRUE(printed(routes[r], 233, y));
    }
}

TEST_F(MoneyScreens, ResearchWithExactlyThePrice)
{
    World& w = h.w;
    w.bank[0] = w.contract_lar;
    w.maintain[0] = 25;
    w.comfort[0] = 131;
    w.wages_level[0] = 10;
    w.wages_limit[0] = 10;
    w.ad_level[0] = 3;
    ASSERT_TRUE(h.run("key k\n", [&] { EXPECT_TRUE(research(w)); }));
    EXPECT_EQ(w.bank[0], 0);
    EXPECT_TRUE(printed("MARKET RESEARCH REPORT", 11, 7));
    EXPECT_TRUE(printed("SITES OWNED", 24, 34));
    EXPECT_TRUE(printed("More exotic locations requested.", 36, 44));
    EXPECT_TRUE(printed("RELIABILITY", 24, 64));
    EXPECT_TRUE(printed("Poor performance. Planes frequently Late!", 36, 74));
    EXPECT_TRUE(printed("PASSENGER COMFORT", 24, 94));
    EXPECT_TRUE(printed("Great, you are treated like royalty!", 36, 104));
    EXPECT_TRUE(printed("A modern, well kept fleet.", 36, 114));
    EXPECT_TRUE(printed("IN-FLIGHT SERVICE", 24, 134));
    EXPECT_TRUE(printed("Fine, but could be better.", 36, 144));
    EXPECT_TRUE(printed("BRAND RECOGNITION", 24, 164));
    EXPECT_TRUE(printed("They knew the name, but that's all.", 36, 174));
}

// ---------------------------------------------------------------- marketing

TEST_F(MoneyScreens, AdvertisingShowsTheYearsLevelOnOpeningAndTakesTheBudget)
{
    World& w = h.w;
    w.ad_annual[0] = 120000;
    w.ad_spend[0] = 30000;
    w.cur.inc_first[0] = 1000000;
    w.bank[0] = 90000;
    keep_history();
    ASSERT_TRUE(h.run("key o\n", [&] { advertising(h.s); }));
    EXPECT_EQ(w.ad_level[0], 12);
    ASSERT_TRUE(look_back_for("SET AD BUDGET     Alter Ad Spend        Slogan  Ok", 16, 154));
    EXPECT_TRUE(printed("Ad Spend To Date:", 16, 166));
    EXPECT_TRUE(number(30000, 160, 166));
    EXPECT_TRUE(number(1000000, 160, 173));
    EXPECT_TRUE(printed("Annual Spend:", 16, 187));
    EXPECT_TRUE(number(120000, 160, 187));
    chosen = nullptr;

    ASSERT_TRUE(h.run("key a\nkey 9\nkey 9\nkey 9\nkey 9\nkey 9\nenter\nshot s\nkey o\n", [&] { advertising(h.s); }));
    EXPECT_EQ(w.ad_annual[0], 90000);  // the bank balance is the most
    EXPECT_EQ(w.ad_level[0], 9);
}

TEST_F(MoneyScreens, SloganBackspaceAndDelete)
{
    World& w = h.w;
    std::memcpy(w.slogan[0].data(), "ABCDEFGHIJKLMNOPQRST", 21);
    h.platform.set_caps_lock(true);
    // From the advertising dialog: Backspace at 0 does nothing; two steps right and
    // Backspace take out "B"; Delete then takes out "C"; Enter ends and the dialog closes.
    ASSERT_TRUE(h.run("key s\nbackspace\nright\nright\nbackspace\ndelete\nenter\n", [&] { advertising(h.s); }));
    EXPECT_STREQ(w.slogan[0].data(), "ADEFGHIJKLMNOPQRST  ");
    EXPECT_FALSE(h.platform.caps_lock());

    // Delete at the last place turns it into a space; typing there keeps replacing it.
    std::memcpy(w.slogan[0].data(), "ABCDEFGHIJKLMNOPQRST", 21);
    std::string keys;
    for (int i = 0; i < 19; ++i) keys += "right\n";
    keys += "delete\nkey x\nkey y\nenter\n";
    ASSERT_TRUE(h.run(keys, [&] { set_slogan(h.s); }));
    EXPECT_STREQ(w.slogan[0].data(), "ABCDEFGHIJKLMNOPQRSy");
    EXPECT_TRUE(printed("SET AD CAMPAIGN SLOGAN   Type or Press Enter to Exit", 12, 16));
}

TEST_F(MoneyScreens, WagesKeysAndCaptions)
{
    World& w = h.w;
    w.wages_level[0] = 12;
    w.wages_paid[0] = 6000;
    w.cur.inc_econ[0] = 50000;
    // "Increase" is the title's characters 18-25, from x 28: a click at x 130.
    ASSERT_TRUE(h.run("key i\nclick 130 38\nkey d\nkey x\nkey o\n", [&] { wages(h.s); }));
    EXPECT_EQ(w.wages_level[0], 13);

    w.wages_level[0] = 1;
    keep_history();
    ASSERT_TRUE(h.run("key d\nclick 300 150\n", [&] { wages(h.s); }));
    EXPECT_EQ(w.wages_level[0], 1);
    ASSERT_TRUE(look_back_for("SET STAFF WAGES   Increase  Decrease %    Ok", 28, 38));
    EXPECT_TRUE(printed("% Pay Level:", 28, 66));
    EXPECT_TRUE(number(6000, 166, 52));
    EXPECT_TRUE(number(50000, 166, 59));
    EXPECT_TRUE(number(1, 166, 66));
    chosen = nullptr;

    // A computer airline's pay is only shown: the first key closes the box.
    w.player = 2;
    w.wages_level[1] = 20;
    ASSERT_TRUE(h.run("key i\nkey i\n", [&] { wages(h.s); }));
    EXPECT_EQ(w.wages_level[1], 20);
}

TEST_F(MoneyScreens, ServicesOneTwoAndEightGive131)
{
    World& w = h.w;
    w.comfort[0] = 0;
    // Keys 1 and 8, and a click on the picture of service 2 (left column, second row).
    ASSERT_TRUE(h.run("key 1\nkey 8\nclick 30 94\nclick 276 7\n", [&] { comfort_level(h.s, 1); }));
    EXPECT_EQ(w.comfort[0], 131);
    // The map symbols are back in their buffer.
    std::ifstream in(std::string(VELANTRIX_ASSETS) + "/landusa.ega", std::ios::binary);
    std::string landusa((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(landusa.size(), 6400u);
    EXPECT_EQ(std::memcmp(h.s.assets.landmark_ega.data.data(), landusa.data(), 6400), 0);

    // A click on the title's "3" (its 34th character, from x 5) toggles service 3.
    ASSERT_TRUE(h.run("click 197 7\nkey 2\nkey space\n", [&] { comfort_level(h.s, 1); }));
    EXPECT_EQ(w.comfort[0], 131 ^ 4 ^ 2);
    EXPECT_TRUE(printed("YES", 78, 59));  // under "1. Quality Staff"
    EXPECT_TRUE(printed("NO", 78, 99));   // under "2. Meals"
}

// ---------------------------------------------------------------- the charts

TEST(ChartArithmetic, LineScaleEdges)
{
    std::array<int32_t, 12> zero{}, big{}, small{};
    PerAirline<std::span<const int32_t>> data = {zero, zero, zero, zero};
    LineScale s = line_chart_scale(data);
    EXPECT_EQ(s.max, 10);
    EXPECT_EQ(s.scale, 1);
    EXPECT_EQ(plot_row(0, s), 174);

    big[3] = 1500000;
    data[2] = big;
    s = line_chart_scale(data);
    EXPECT_EQ(s.max, 1500000);
    EXPECT_EQ(s.scale, 10000);
    EXPECT_EQ(plot_row(750000, s), 99);
    EXPECT_EQ(plot_row(1500000, s), 24);

    small[0] = 299;
    data[2] = small;
    s = line_chart_scale(data);
    EXPECT_EQ(s.scale, 1);
    EXPECT_EQ(plot_row(299, s), -125);
}

TEST(ChartArithmetic, FleetBars)
{
    auto world = std::make_unique<World>();
    // TGI with n aircraft, VX with one, in the last slot
    auto fleet = [&](int n) {
        for (plane_struc& p : world->plane) p.owner = 0;
        for (int i = 0; i < n; ++i) world->plane[i].owner = 2;
        world->plane[kPlaneSlots - 1].owner = 1;
        return fleet_scale(*world);
    };
    FleetScale f = fleet_scale(*world);  // no aircraft at all
    EXPECT_EQ(f.max, 1);
    EXPECT_EQ(f.scale2, 140);
    EXPECT_EQ(bar_top(0, f), 174);

    f = fleet(70);
    EXPECT_EQ(f.scale2, 2);
    EXPECT_EQ(bar_top(70, f), 174 - 140);
    EXPECT_EQ(bar_top(1, f), 172);
    f = fleet(71);
    EXPECT_EQ(f.scale2, 1);
    EXPECT_EQ(bar_top(71, f), 174 - 71);
    f = fleet(141);
    EXPECT_EQ(f.scale, 4);
    EXPECT_EQ(bar_top(141, f), 174 - 35);
    EXPECT_EQ(f.fleet[0], 1);
    EXPECT_EQ(f.fleet[1], 141);
}

TEST_F(MoneyScreens, MonthlyChartInJanuary)
{
    World& w = h.w;
    w.month = 1;
    for (auto& m : w.graph_month) m.fill(0);
    w.graph_month[0][0] = 1500000;
    w.graph_month[0][1] = 750000;
    ASSERT_TRUE(h.run("key k\n", [&] { draw_graphmonth(h.s); }));
    EXPECT_EQ(h.ed.last_key, 0);
    EXPECT_TRUE(printed(" MONTHLY FARES INCOME BY AIRLINE", 5, 7));
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(number(12 - k, 258 - 20 * k, 184)) << k;
    EXPECT_TRUE(printed("$:", 22, 21));
    EXPECT_TRUE(number(1500000, 34, 21));
    EXPECT_TRUE(printed("=VX     =TGI     =INT     =GT", 68, 191));
    EXPECT_EQ(pixel(23, 79), glyph('I'));
    EXPECT_EQ(pixel(23, 114), glyph('E'));
    // VX's line, two pixels thick, from row 24 at x 31 to row 99 at x 51; the others on the zero line.
    EXPECT_EQ(pixel(51, 99), 13);
    EXPECT_EQ(pixel(51, 100), 13);
    EXPECT_EQ(pixel(31, 25), 13);
    EXPECT_EQ(pixel(200, 174), 4);  // Great Times drawn last
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pixel(40 + 54 * i, 189), 13 - 3 * i);
}

TEST_F(MoneyScreens, YearlyChartsJoinOnlyTheClosedYears)
{
    World& w = h.w;
    for (auto& y : w.graph_year) y.fill(0);
    w.graph_year[1][0] = 3000;  // TGI: 1946 and 1947 at row 174 - 3000 / 20 = 24
    w.graph_year[1][1] = 3000;
    w.year = 1947;
    ASSERT_TRUE(h.run("key k\n", [&] { draw_graphyear(h.s); }));
    EXPECT_NE(pixel(34, 24), 10);  // no segment in 1947
    for (int k = 0; k < 9; ++k) EXPECT_TRUE(number(46 + 5 * k, 32 + 30 * k, 184));
    w.year = 1948;
    ASSERT_TRUE(h.run("key k\n", [&] { draw_graphyear(h.s); }));
    EXPECT_EQ(pixel(34, 24), 10);
    EXPECT_EQ(pixel(34, 25), 10);
    EXPECT_NE(pixel(40, 24), 10);
    // At the end of the game in 1986 the line stops at 1984, the last year closed.
    for (int k = 0; k < kGraphYears - 1; ++k) w.graph_year[1][static_cast<size_t>(k)] = 3000;
    w.year = 1986;
    ASSERT_TRUE(h.run("key k\n", [&] { draw_graphyear(h.s); }));
    EXPECT_EQ(pixel(31 + 6 * 37 + 3, 24), 10);  // 1983 to 1984
    EXPECT_NE(pixel(31 + 6 * 38 + 3, 99), 10);  // no fall from 1984 to the empty 1985
    ASSERT_TRUE(h.run("key k\n", [&] { draw_graphyearworth(h.s); }));
    EXPECT_TRUE(printed(" ANNUAL COMPANY VALUATION BY AIRLINE", 5, 7));
    EXPECT_EQ(pixel(23, 79), glyph('W'));
}

TEST_F(MoneyScreens, FleetChartBarsCountsAndMaximum)
{
    World& w = h.w;
    for (int i = 0; i < 70; ++i) w.plane[i].owner = 3;
    for (int i = 70; i < 105; ++i) w.plane[i].owner = 1;
    ASSERT_TRUE(h.run("key k\n", [&] { draw_barfleet(h.s); }));
    EXPECT_TRUE(printed("Max:", 16, 21));
    EXPECT_TRUE(number(70, 40, 21));
    EXPECT_TRUE(number(35, 56, 184));
    EXPECT_TRUE(number(0, 110, 184));
    EXPECT_TRUE(number(70, 158, 184));
    EXPECT_TRUE(number(0, 210, 184));
    // INT's bar reaches row 34 at twice its count; its right edge is shaded.
    EXPECT_EQ(pixel(155, 34), 7);
    EXPECT_NE(pixel(155, 33), 7);
    EXPECT_EQ(pixel(160, 100), 12);
    EXPECT_EQ(pixel(55, 104), 13);  // VX: 174 - 70
}

// ---------------------------------------------------------------- a player at the controls

// A game in its first month, as a player would have it who bought two DC-4s to
// lend the bank security (in October 1946 the starting DC-3 and the home base are
// worth 12,000, no step of 100,000), in which TGI has put 20 shares on the market
// and INT has a million in the bank to buy shares offered to it.
void save_first_month_with_security()
{
    auto world = std::make_unique<World>();
    World& w = *world;
    init_world(w);
    w.player_type = {kHuman, kComputer, kComputer, kComputer};
    for (int slot : {10, 11}) {
        ASSERT_EQ(w.plane[slot].owner, 0);
        w.plane[slot] = w.plane[0];
        w.plane[slot].type = 1;  // DC-4
        w.plane[slot].worth = 160000;
        w.plane[slot].year_made = 1946;
    }
    w.public_shares[1] = 20;
    w.bank[2] = 1000000;
    ASSERT_EQ(w.bank[0], 100000);
    ASSERT_EQ(w.bank[1], 100000);
    ASSERT_EQ(w.wages_level[0], 12);
    ASSERT_EQ(w.comfort[0], 0);
    ASSERT_TRUE(savegame(w, "GAMEA.VLX").ok());
}

// Started as a new player would: the title, the introduction, the saved game
// loaded from the game menu, then the bank, the market, the charts and the
// statement, advertising and the slogan, the pay and the services, each through
// its own keys. A key that a screen failed to take would go on to the next
// screen's menu and spoil every figure after it.
TEST(MoneyPlay, ANewPlayerRunsTheMoneyOfTheAirline)
{
    InTempDir in_dir;
    save_first_month_with_security();
    Harness h;
    std::string input = "key 3\n" + kPastIntro + "key 1\nkey y\nwait 200\nkey space\n";
    // The bank: the maximum is 330,000 less the rest, 300,000; two steps are borrowed
    // and one repaid, and the term goes from 5 to 6 years.
    input += "key b\nkey l\nkey a\nkey a\nkey s\nkey i\nkey o\n";
    // The market: 10 of TGI's shares bought at 110,000 / 120 = 916 each, then sold
    // at 100,000 / 120 = 833 each; TGI cannot pay for them, INT can.
    input += "key s\nkey b\nright\nkey a\nkey 1\nkey 0\nenter\nkey y\n";
    input += "key s\nkey a\nkey 1\nkey 0\nenter\nkey y\nwait 250\nkey e\nkey space\n";
    // Finances: the four charts and the statement, each closed by a key.
    input += "key f\nkey m\nkey k\nkey y\nkey k\nkey v\nkey k\nkey f\nkey k\nkey b\nkey k\n";
    // An annual budget of 12,000, and a slogan (the advertising box closes after it).
    input += "key a\nkey a\nkey 1\nkey 2\nkey 0\nkey 0\nkey 0\nenter\nkey s\nkey F\nkey L\nkey Y\nenter\n";
    // The pay up twice and down once; Planes: services 1, 2 and 8.
    input += "key w\nkey i\nkey i\nkey d\nkey o\nkey space\n";
    input += "key p\nkey c\nkey 1\nkey 2\nkey 8\nkey o\nkey space\nquit\n";
    h.s.seed = 1;
    h.play(input);
    World& w = h.w;
    ASSERT_EQ(w.player_type[0], kHuman);
    ASSERT_EQ(w.plane[11].worth, 160000);  // the saved game was loaded
    EXPECT_EQ(w.debt[0], 100000);
    EXPECT_EQ(w.term[0], 6);
    EXPECT_EQ(w.capital_repayment[0], 100000 / 6);
    EXPECT_EQ(w.cur.inc_loan[0], 200000);
    EXPECT_EQ(w.cur.exp_loan[0], 100000);
    EXPECT_EQ(w.shares_owned[0][1], 0);
    EXPECT_EQ(w.shares_owned[2][1], 10);
    EXPECT_EQ(w.public_shares[1], 10);
    EXPECT_EQ(w.bank[0], 100000 + 200000 - 100000 - 10 * 916 + 10 * 833);
    EXPECT_EQ(w.ad_annual[0], 12000);
    EXPECT_EQ(std::string(w.slogan[0].data(), 3), "FLY");
    EXPECT_EQ(w.wages_level[0], 13);
    EXPECT_EQ(w.comfort[0], 131);
    EXPECT_EQ(w.game_finished, 0);
}

TEST(MoneyPlay, AComputerAirlinesServicesAndBankStayClosed)
{
    Harness h;
    // TGI in view: Planes -> Comfort does nothing and the Bank menu closes at the next key.
    h.play("key 3\n" + kPastIntro + "key space\nwait 5\nkey 2\nkey p\nkey c\nkey 1\nkey 2\nkey space\n"
           "key b\nkey l\nkey a\nkey s\nkey a\nkey 5\nenter\nquit\n");
    const World& w = h.w;
    ASSERT_EQ(w.player, 2);
    ASSERT_EQ(w.player_type[1], kComputer);
    EXPECT_EQ(w.comfort[1], 0);
    EXPECT_EQ(w.debt[1], 0);
    EXPECT_EQ(w.shares_owned[1][1], 100);
    EXPECT_EQ(w.public_shares[1], 0);
}

}  // namespace
}  // namespace vx::test
