/*
 * Checks what an airline spends on pay and advertising, and the dialogs that set those amounts. At
 * the month end a share of the month's fares is paid as wages, then a twelfth of the yearly
 * advertising budget is charged and the advertising level is set. Both must happen before the
 * monthly fares are cleared, since both are worked out from them. The dialog tests feed single
 * keys to small functions that change the world or a slogan and report whether to stay open.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/clock.h"
#include "core/new_game.h"
#include "finance/marketing.h"

namespace vx {
namespace {

// A new game with every airline switched off unless a test turns it on.
std::unique_ptr<World> fresh_world()
{
    auto w = std::make_unique<World>();
    init_world(*w);
    // Only the airline types are changed. The tests rely on the other values of a new game, such
    // as 100,000 in each bank and a pay level of 12.
    w->player_type = {0, 0, 0, 0};
    return w;
}

// The month's fare turnover of an airline, spread over the three classes.
void set_month_turnover(World& w, int airline, int32_t first, int32_t econ, int32_t cargo)
{
    // Airlines are numbered from 1 and the arrays from 0. Only the monthly figures are set, not
    // the year's totals that the advertising dialog reads.
    const int a = airline - 1;
    w.inc_firstm[a] = first;
    w.inc_econm[a] = econ;
    w.inc_cargom[a] = cargo;
}

// ---- month-end wages ------------------------------------------------------------------

TEST(MonthlyWages, TwelvePercentOfFiftyThousandIsSixThousand)
{
    auto w = fresh_world();
    w->player_type[0] = 1;
    set_month_turnover(*w, 1, 30000, 15000, 5000);  // 50,000
    monthly_wages(*w);
    EXPECT_EQ(w->bank[0], 100000 - 6000);
    // Wages are booked under the fuel expenses as well as in their own field, so a test of fuel
    // costs has to allow for them.
    EXPECT_EQ(w->cur.exp_fuel[0], 6000);
    EXPECT_EQ(w->wages_paid[0], 6000);
}

TEST(MonthlyWages, EveryAirlineWhateverItsTypeIsCharged)
{
    auto w = fresh_world();
    w->player_type = {1, 2, 0, 2};
    // The turnovers are 10,000 to 40,000. Airline 3 is switched off but still pays 30 % of 30,000
    // = 9,000, so wages do not look at the airline's type.
    for (int airline = 1; airline <= 4; ++airline) set_month_turnover(*w, airline, 0, 10000 * airline, 0);
    w->wages_level = {10, 20, 30, 0};
    monthly_wages(*w);
    EXPECT_EQ(w->wages_paid, (PerAirline<int32_t>{1000, 4000, 9000, 0}));
    EXPECT_EQ(w->bank, (PerAirline<int32_t>{99000, 96000, 91000, 100000}));
    EXPECT_EQ(w->cur.exp_fuel[3], 0);  // a pay level of 0 pays nothing
}

TEST(MonthlyWages, LargeTurnoverNeverGivesANegativeWage)
{
    // 30,000,000 x 100 would leave 32 bits; the wage is still the full turnover.
    auto w = fresh_world();
    w->player_type[0] = 1;
    w->bank[0] = 50000000;
    // The product is 3,000,000,000, above the signed 32-bit limit of 2,147,483,647. It has to be
    // formed in a wider type before dividing by 100.
    w->wages_level[0] = 100;
    set_month_turnover(*w, 1, 10000000, 15000000, 5000000);
    monthly_wages(*w);
    EXPECT_EQ(w->wages_paid[0], 30000000);
    EXPECT_EQ(w->cur.exp_fuel[0], 30000000);
    EXPECT_EQ(w->bank[0], 20000000);
}

// ---- month-end advertising ------------------------------------------------------------

TEST(MonthlyAdvertising, HumanPaysATwelfthAndGetsTheMonthlyLevel)
{
    auto w = fresh_world();
    w->player_type[0] = 1;
    w->ad_annual[0] = 120000;
    set_month_turnover(*w, 1, 50000, 140000, 10000);  // 200,000
    // The generator's state is saved because an extra draw would shift the random results that
    // follow, even if the advertising figures were right.
    const uint32_t rng_before = w->rng.state;
    monthly_advertising(*w);
    EXPECT_EQ(w->bank[0], 90000);
    EXPECT_EQ(w->cur.exp_fuel[0], 10000);
    EXPECT_EQ(w->ad_spend[0], 10000);
    EXPECT_EQ(w->ad_level[0], 5);  // 10,000 x 100 / 200,000
    EXPECT_EQ(w->ad_annual[0], 120000);
    EXPECT_EQ(w->rng.state, rng_before);  // a human airline draws nothing
}

TEST(MonthlyAdvertising, BudgetOfElevenIsNotChargedAndGivesLevelZero)
{
    auto w = fresh_world();
    w->player_type[0] = 1;
    // The twelfth is a whole-number division, so 11 / 12 is 0. With turnover present the level is
    // still worked out anew, and the old 4 gives way to 0.
    w->ad_annual[0] = 11;
    w->ad_level[0] = 4;
    set_month_turnover(*w, 1, 0, 1000, 0);
    monthly_advertising(*w);
    EXPECT_EQ(w->bank[0], 100000);
    EXPECT_EQ(w->cur.exp_fuel[0], 0);
    EXPECT_EQ(w->ad_spend[0], 0);
    EXPECT_EQ(w->ad_level[0], 0);
}

TEST(MonthlyAdvertising, BudgetOfTwelveChargesOneDollar)
{
    auto w = fresh_world();
    w->player_type[0] = 1;
    w->ad_annual[0] = 12;
    monthly_advertising(*w);
    EXPECT_EQ(w->bank[0], 99999);
    EXPECT_EQ(w->ad_spend[0], 1);
}

TEST(MonthlyAdvertising, HumanWithoutTurnoverKeepsItsLevel)
{
    auto w = fresh_world();
    w->player_type[0] = 1;
    w->ad_annual[0] = 24000;
    // With no turnover there is nothing to divide by, so the level is left as it was. The charge
    // does not depend on turnover: 24,000 / 12 = 2,000.
    w->ad_level[0] = 7;
    monthly_advertising(*w);
    EXPECT_EQ(w->bank[0], 98000);  // still charged
    EXPECT_EQ(w->ad_level[0], 7);
}

TEST(MonthlyAdvertising, ComputerDrawsItsLevelAndSetsItsBudget)
{
    struct Case {
        int32_t debt;
        int32_t expected_annual;
    };
    // 200,000 x 36 / 100 = 72,000 below a debt of a million; 12,000 from a million on.
    for (Case c : {Case{0, 72000}, Case{999999, 72000}, Case{1000000, 12000}, Case{5000000, 12000}}) {
        auto w = fresh_world();
        w->player_type[1] = 2;
        w->debt[1] = c.debt;
        w->ad_annual[1] = 24000;
        set_month_turnover(*w, 2, 0, 200000, 0);
        w->rng.seed(77);
        // A copy of the generator predicts the draw without using up the world's own. The level is
        // a random 3, 4 or 5 and does not come from the turnover.
        Random expected = w->rng;
        const int32_t level = expected.mod(3) + 3;
        monthly_advertising(*w);
        EXPECT_EQ(w->ad_level[1], level) << c.debt;
        EXPECT_EQ(w->rng.state, expected.state) << "one draw only";
        EXPECT_EQ(w->ad_annual[1], c.expected_annual) << c.debt;
        // The 2,000 is a twelfth of the old 24,000. The new budget is set after the charge and so
        // counts from the next month.
        EXPECT_EQ(w->bank[1], 98000) << "the old budget is charged first";
        EXPECT_EQ(w->ad_spend[1], 2000);
    }
}

TEST(MonthlyAdvertising, ComputerLevelsAreDrawnInAirlineOrder)
{
    auto w = fresh_world();
    w->player_type = {2, 0, 2, 2};
    w->rng.seed(12345);
    Random expected = w->rng;
    // The draws are separate statements because their order matters. The switched-off airline 2
    // draws nothing, so airline 3 gets the second number and airline 4 the third.
    const int32_t first = expected.mod(3) + 3;
    const int32_t third = expected.mod(3) + 3;
    const int32_t fourth = expected.mod(3) + 3;
    w->ad_level[1] = 9;
    monthly_advertising(*w);
    EXPECT_EQ(w->ad_level, (PerAirline<int32_t>{first, 9, third, fourth}));
    EXPECT_EQ(w->rng.state, expected.state);
}

TEST(MonthlyAdvertising, SwitchedOffAirlineIsLeftAlone)
{
    auto w = fresh_world();
    // Unlike wages, advertising skips a switched-off airline altogether: its budget is not charged
    // and its level stays, although both budget and turnover are set.
    w->ad_annual[2] = 120000;
    w->ad_level[2] = 2;
    set_month_turnover(*w, 3, 0, 200000, 0);
    const uint32_t rng_before = w->rng.state;
    monthly_advertising(*w);
    EXPECT_EQ(w->bank[2], 100000);
    EXPECT_EQ(w->ad_spend[2], 0);
    EXPECT_EQ(w->ad_level[2], 2);
    EXPECT_EQ(w->rng.state, rng_before);
}

TEST(MonthlyAdvertising, LargeTurnoverNeverGivesANegativeComputerBudget)
{
    // 60,000,000 x 36 leaves 32 bits; the budget is 36 % of the turnover.
    auto w = fresh_world();
    w->player_type[3] = 2;
    set_month_turnover(*w, 4, 20000000, 30000000, 10000000);
    monthly_advertising(*w);
    // The product is 2,160,000,000, just over the signed 32-bit limit, while the result fits
    // easily. The multiplication needs the wider type, not the budget field.
    EXPECT_EQ(w->ad_annual[3], 21600000);
}

TEST(MonthEnd, ChargesWagesThenAdvertisingBeforeTheTurnoverIsCleared)
{
    auto w = fresh_world();
    w->player_type[0] = 1;
    w->fuel_price = 40;  // no price floor or ceiling in play
    w->ad_annual[0] = 120000;
    set_month_turnover(*w, 1, 0, 200000, 0);
    // If the turnover were cleared first, wages would be 0 and the level could not be worked out.
    // The month's fares are also copied to the graph before inc_econm returns to 0.
    month_end(*w);
    EXPECT_EQ(w->wages_paid[0], 24000);  // 12 % of 200,000
    EXPECT_EQ(w->ad_spend[0], 10000);
    EXPECT_EQ(w->ad_level[0], 5);
    EXPECT_EQ(w->bank[0], 100000 - 24000 - 10000);
    EXPECT_EQ(w->cur.exp_fuel[0], 34000);
    EXPECT_EQ(w->graph_month[0][11], 200000);
    EXPECT_EQ(w->inc_econm[0], 0);
}

// ---- the advertising dialog -------------------------------------------------------------

TEST(AdvertisingDialog, LevelOnOpeningIsTheYearToDateShare)
{
    auto w = fresh_world();
    w->player_type[0] = 1;
    w->ad_annual[0] = 120000;
    w->cur.inc_first[0] = 200000;
    w->cur.inc_econ[0] = 700000;
    w->cur.inc_cargo[0] = 100000;  // 1,000,000 this year
    // On opening, the whole yearly budget is set against the fares of the year so far, not against
    // one month's.
    refresh_ad_level(*w, 1);
    EXPECT_EQ(w->ad_level[0], 12);  // 120,000 x 100 / 1,000,000
}

TEST(AdvertisingDialog, LevelWithoutTurnoverIsKeptAndNeverNegative)
{
    auto w = fresh_world();
    w->ad_annual[0] = 50000;
    w->ad_level[0] = 6;
    refresh_ad_level(*w, 1);
    EXPECT_EQ(w->ad_level[0], 6);

    w->cur.inc_econ[0] = 1000000;
    w->ad_annual[0] = -120000;
    // The quotient is -12, which is stored as 0 because a level may not be negative.
    refresh_ad_level(*w, 1);
    EXPECT_EQ(w->ad_level[0], 0);

    // 100,000,000 x 100 / 3 does not fit the level's 32 bits; as stored it
    // would be negative, which counts as 0.
    w->cur.inc_econ[0] = 3;
    w->ad_annual[0] = 100000000;
    // The quotient 3,333,333,333 becomes -961,633,963 when cut to 32 bits, and the rule for
    // negative levels then makes it 0. Capping it at a large level instead would change the
    // result.
    refresh_ad_level(*w, 1);
    EXPECT_EQ(w->ad_level[0], 0);
}

TEST(AdvertisingDialog, KeysAndTheAnnualSpend)
{
    EXPECT_EQ(advertising_key('a'), AdvertisingAction::annual_spend);
    EXPECT_EQ(advertising_key('s'), AdvertisingAction::slogan);
    EXPECT_EQ(advertising_key('o'), AdvertisingAction::close);
    EXPECT_EQ(advertising_key(' '), AdvertisingAction::close);
    EXPECT_EQ(advertising_key('A'), AdvertisingAction::none);
    EXPECT_EQ(advertising_key('x'), AdvertisingAction::none);

    auto w = fresh_world();
    w->bank[1] = 345678;
    // The most that can be entered as yearly spend is the airline's present bank balance.
    EXPECT_EQ(annual_spend_maximum(*w, 2), 345678);
    set_annual_spend(*w, 2, 30000);
    EXPECT_EQ(w->ad_annual[1], 30000);
}

TEST(MarketingDialogs, OnlyHumanAirlinesTakeKeys)
{
    auto w = fresh_world();
    w->player_type = {1, 2, 0, 1};
    EXPECT_TRUE(dialog_takes_keys(*w, 1));
    EXPECT_FALSE(dialog_takes_keys(*w, 2));
    EXPECT_FALSE(dialog_takes_keys(*w, 3));
    EXPECT_TRUE(dialog_takes_keys(*w, 4));
    // 0 names no airline, so the answer has to be false and not a read before the start of the
    // array.
    EXPECT_FALSE(dialog_takes_keys(*w, 0));
}

// ---- the pay dialog ---------------------------------------------------------------------

TEST(WagesDialog, KeysMoveThePayLevelWithinOneToHundred)
{
    struct Case {
        int32_t level;
        char key;
        int32_t expected;
        bool stays_open;
    };
    // At either end of the range the key is accepted but the level stays put. Only "o" and the
    // space close the dialog, and capital letters do nothing.
    for (Case c : {Case{12, 'i', 13, true}, Case{100, 'i', 100, true}, Case{12, 'd', 11, true},
                   Case{1, 'd', 1, true}, Case{12, 'o', 12, false}, Case{12, ' ', 12, false},
                   Case{12, 'x', 12, true}, Case{12, 'I', 12, true}}) {
        auto w = fresh_world();
        w->wages_level[2] = c.level;
        EXPECT_EQ(wages_key(*w, 3, c.key), c.stays_open) << c.key;
        EXPECT_EQ(w->wages_level[2], c.expected) << c.level << c.key;
    }
}

// ---- the slogan editor ------------------------------------------------------------------

Slogan make_slogan(const char* text)
{
    Slogan s{};
    // Exactly kSloganLength characters are read, so the text passed in must be at least that long.
    // Shorter slogans are padded with spaces by the caller, and the end mark is set separately.
    std::memcpy(s.data(), text, kSloganLength);
    s[kSloganLength] = '\0';
    return s;
}

std::string text_of(const Slogan& s) { return std::string(s.data()); }

// Stands for keys that produce no character, such as the arrows, where the scan code alone tells
// the editor what to do.
constexpr char kNoChar = 0;
constexpr uint8_t kScanA = 0x1E;

TEST(SloganEditor, BackspaceAtTheStartDoesNothing)
{
    Slogan s = make_slogan("ABCDEFGHIJKLMNOPQRST");
    int cursor = 0;
    // There is nothing to the left of the first position. The key must neither move the cursor to
    // -1 nor shift the text, and editing goes on.
    EXPECT_TRUE(slogan_key(s, cursor, '\b', kScanBackspace));
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(text_of(s), "ABCDEFGHIJKLMNOPQRST");
}

TEST(SloganEditor, DeleteAndBackspaceCloseTheGap)
{
    struct Case {
        int cursor;
        uint8_t scan;
        const char* expected;
        int expected_cursor;
    };
    // Delete removes the character under the cursor, and Backspace the one before it, stepping
    // back one place. The rest moves left and a space fills the end, so the length stays 20.
    // Backspace at 5 removes "E" at index 4 and leaves the cursor there.
    for (Case c : {Case{19, kScanDelete, "ABCDEFGHIJKLMNOPQRS ", 19},
                   Case{0, kScanDelete, "BCDEFGHIJKLMNOPQRST ", 0},
                   Case{7, kScanDelete, "ABCDEFGIJKLMNOPQRST ", 7},
                   Case{5, kScanBackspace, "ABCDFGHIJKLMNOPQRST ", 4},
                   Case{19, kScanBackspace, "ABCDEFGHIJKLMNOPQRT ", 18}}) {
        Slogan s = make_slogan("ABCDEFGHIJKLMNOPQRST");
        int cursor = c.cursor;
        EXPECT_TRUE(slogan_key(s, cursor, kNoChar, c.scan));
        EXPECT_EQ(text_of(s), c.expected) << c.cursor;
        EXPECT_EQ(cursor, c.expected_cursor) << c.cursor;
        EXPECT_EQ(s[kSloganLength], '\0');
    }
}

TEST(SloganEditor, CursorStaysWithinTheSlogan)
{
    Slogan s = make_slogan("ABCDEFGHIJKLMNOPQRST");
    int cursor = 0;
    slogan_key(s, cursor, kNoChar, kScanLeft);
    EXPECT_EQ(cursor, 0);
    // More presses than there are characters show that the cursor stops at 19, the last character,
    // and does not reach the end mark at 20.
    for (int i = 0; i < 25; ++i) slogan_key(s, cursor, kNoChar, kScanRight);
    EXPECT_EQ(cursor, 19);
    slogan_key(s, cursor, kNoChar, kScanLeft);
    EXPECT_EQ(cursor, 18);
    EXPECT_EQ(text_of(s), "ABCDEFGHIJKLMNOPQRST");
}

TEST(SloganEditor, TypingOverwritesAndKeepsReplacingTheLastCharacter)
{
    Slogan s = make_slogan("ABCDEFGHIJKLMNOPQRST");
    int cursor = 17;
    // From 17 the first three characters fill the places 17, 18 and 19. The cursor cannot go
    // further, so "!" replaces the "z" just typed and the end mark is not overwritten.
    for (char ch : std::string("xyz!"))
        slogan_key(s, cursor, ch, kScanA);
    EXPECT_EQ(cursor, 19);
    EXPECT_EQ(text_of(s), "ABCDEFGHIJKLMNOPQxy!");
    EXPECT_EQ(s[kSloganLength], '\0');
}

TEST(SloganEditor, OnlyDrawableCharactersAreTyped)
{
    // The space and "z" are the ends of the range; below and above nothing changes.
    Slogan s = make_slogan("ABCDEFGHIJKLMNOPQRST");
    int cursor = 0;
    slogan_key(s, cursor, ' ', 0x39);
    slogan_key(s, cursor, 'z', 0x2C);
    EXPECT_EQ(text_of(s), " zCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(cursor, 2);
    slogan_key(s, cursor, 27, 0x01);   // Escape
    slogan_key(s, cursor, '\t', 0x0F);  // Tab
    // The character "{" comes directly after "z" in ASCII, so this is the nearest rejected value
    // above the range.
    slogan_key(s, cursor, '{', 0x1A);
    slogan_key(s, cursor, '~', 0x29);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(text_of(s), " zCDEFGHIJKLMNOPQRST");
}

TEST(SloganEditor, EnterEndsEditing)
{
    Slogan s = make_slogan("  SIMPLY THE BEST   ");
    int cursor = 3;
    // False tells the caller that editing is over. The carriage return is not typed into the text,
    // and the spaces around the slogan are kept.
    EXPECT_FALSE(slogan_key(s, cursor, '\r', kScanEnter));
    EXPECT_EQ(text_of(s), "  SIMPLY THE BEST   ");
    EXPECT_EQ(cursor, 3);
}

// ---- the services dialog ----------------------------------------------------------------

TEST(ComfortDialog, ServicesOneTwoAndEightMake131)
{
    auto w = fresh_world();
    w->comfort[0] = 0;
    // The services are kept as bits of one number: key n switches bit n - 1, so "8" stands for
    // 128.
    for (char key : {'1', '2', '8'}) EXPECT_TRUE(comfort_key(*w, 1, key));
    EXPECT_EQ(w->comfort[0], 131);  // 1 + 2 + 128
    EXPECT_TRUE(has_service(w->comfort[0], 1));
    EXPECT_TRUE(has_service(w->comfort[0], 8));
    EXPECT_FALSE(has_service(w->comfort[0], 3));

    EXPECT_TRUE(comfort_key(*w, 1, '8'));  // off again
    EXPECT_EQ(w->comfort[0], 3);
    // "9" and "0" lie outside the eight services. They leave the value at 3 and the dialog open.
    EXPECT_TRUE(comfort_key(*w, 1, '9'));
    EXPECT_TRUE(comfort_key(*w, 1, '0'));
    EXPECT_EQ(w->comfort[0], 3);
    EXPECT_FALSE(comfort_key(*w, 1, 'o'));
    EXPECT_FALSE(comfort_key(*w, 1, ' '));
    EXPECT_EQ(w->comfort[1], 0);  // another airline's services are untouched
}

TEST(ComfortDialog, EveryServiceIsItsOwnBit)
{
    auto w = fresh_world();
    w->comfort[2] = 0;
    for (int service = 1; service <= 8; ++service) toggle_service(*w, 3, service);
    EXPECT_EQ(w->comfort[2], 255);
    // Service 5 is bit 4, worth 16, and switching it a second time takes just that bit away.
    // Numbers 9 and 0 have no bit and must be ignored, since a shift by -1 is undefined.
    toggle_service(*w, 3, 5);
    EXPECT_EQ(w->comfort[2], 255 - 16);
    toggle_service(*w, 3, 9);
    toggle_service(*w, 3, 0);
    EXPECT_EQ(w->comfort[2], 255 - 16);
    // The captions are indexed from 0 while services count from 1, so service 5 has its text at
    // index 4.
    EXPECT_STREQ(kServiceCaptions[4], "5. Wider Seats");
}

}  // namespace
}  // namespace vx
