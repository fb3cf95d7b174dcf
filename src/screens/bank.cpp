/*
 * Runs two screens over the same bank picture: a loan dialog driven by keys or clicks on its title
 * line, and the notice of an empty account. The dialog passes its keys to the loan rules in
 * finance and redraws from the world and the LoanDialog after each accepted one. The notice comes
 * in two steps: show_empty_account puts it up, and end_empty_account animates the screen it finds,
 * waits and returns to the main view. The second step therefore relies on the first one's screen
 * still being displayed.
 */
#include "screens/bank.h"

#include "finance/loans.h"
#include "gfx/assets.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "kit/picture_screen.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "kit/help.h"
#include "screens/screen_files.h"

namespace vx {

namespace {

// ---- the loan dialog ----
// The box stands below the manager behind his grille (the top 72 rows of the picture).
constexpr int16_t kLoanBoxX = 8, kLoanBoxY = 88, kLoanBoxXSize = 296, kLoanBoxRows = 4;
constexpr int16_t kLoanTextX = 28, kLoanTitleY = 98, kLoanLabelsY = 114, kLoanValuesX = 178;
constexpr const char* kLoanTitle = "BANK LOAN     Add-Sub Loan  Inc-Dec Term  Ok";
// Overprints kLoanTitle, so the letters sit at the columns where kLoanCaptions begin: 14, 18, 28,
// 32 and 42.
constexpr const char* kLoanHotkeys = "              A   S         I   D         O";
constexpr const char* kLoanLabels =
    "Current Loan:/Maximum Loan:/Current Interest Rate:/Term (in Years):/Annual Repayment:/Bank Balance:/New Loan:";

// The five captions of the title line.
constexpr Caption kLoanCaptions[] = {{14, 3, 'a'}, {18, 3, 's'}, {28, 3, 'i'}, {32, 3, 'd'}, {42, 2, 'o'}};

void draw_loan(Shell& s, const LoanDialog& d)
{
    World& w = s.w;
    const int a = airline_index(d.airline);
    draw_grass_picture(s);
    draw_box(s, kLoanBoxX, kLoanBoxY, kLoanBoxXSize, kLoanBoxRows, kMessageTiles);
    text_printer(s, kLoanTitle, kLoanTextX, kLoanTitleY, 0);
    text_printer(s, kLoanHotkeys, kLoanTextX, kLoanTitleY, 1);
    text_printer(s, kLoanLabels, kLoanTextX, kLoanLabelsY, 0);
    // Same order as the rows of kLoanLabels, one value to a label. A row added to one must be
    // added to the other at the same place.
    const int32_t values[] = {w.debt[a], d.max_loan, loan_rate(w), w.term[a], annual_repayment(w, d.airline),
                              w.bank[a], d.new_loan};
    int16_t y = kLoanLabelsY;
    for (int32_t v : values) {
        num_printerl(s, v, kLoanValuesX, y);
        // Seven pixels is the row height of the labels, so the seven values run from y 114 to 156.
        y = static_cast<int16_t>(y + 7);
    }
}

// ---- the empty account ----
// The box stands below the manager behind his grille, whose scene is drawn at y 8-71.
constexpr int16_t kEmptyBoxX = 8, kEmptyBoxY = 88, kEmptyBoxXSize = 296, kEmptyBoxRows = 4;
// The logo on the title's line; the text below starts clear of it, one line after another.
constexpr int16_t kEmptyTextX = 22, kEmptyTitleY = 98, kEmptyLogoX = 234, kEmptyLogoY = 98;
// The fixed sentence takes the row at 114 and the caller's lines follow from 121, so line i stands
// at 121 + 7 * i.
constexpr int16_t kEmptyTroubleY = 114, kEmptyLinesY = 121;
constexpr int16_t kBankSceneAnimation = 14;
constexpr const char* kBankSceneSheet = "bank.ega";
constexpr int16_t kBankSceneTimer = 40;

}  // namespace

constexpr HelpLine kLoanHelpLines[] = {
    {"a", "Add: borrow 100,000 (up to Maximum Loan)", "a"},
    {"s", "Sub: repay 100,000 from the bank", "s"},
    {"i d", "A longer or shorter term, 1-10 years", "id"},
    {"click", "A word of the title line acts as its key"},
    {"o Space", "Done", "o \x1b"},
    {"cost", "Interest and a part of the loan are paid at every year end"},
};
constexpr HelpTable kLoanHelp{"Bank loan", kLoanHelpLines};
constexpr HelpLine kEmptyAccountHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kEmptyAccountHelp{"Bank account empty", kEmptyAccountHelpLines};

// The LoanDialog is opened once and kept for the whole visit, so what the keys change in it
// carries over from one redraw to the next. An invalid player returns before anything is drawn.
void obtain_loan(Shell& s)
{
    HelpScope help(s, kLoanHelp);
    World& w = s.w;
    if (w.player < 1 || w.player > kAirlines) return;
    LoanDialog d = open_loan_dialog(w, w.player);
    set_black_palette(s.ed);
    load_bank(*s.gfx);
    fade_in_screen(s, set_bank_palette, [&] { draw_loan(s, d); });
    for (;;) {
        toggle_getkey(s, 0);
        // Comes before the key is handled, so a game that ended during the wait takes no further
        // change to the loan.
        if (w.game_finished == 1) return;
        const char key = caption_key(s, kLoanTextX, kLoanTitleY, kLoanCaptions);
        // A false result means the dialog is done; otherwise the redraw shows the figures the key
        // may have changed.
        if (!loan_dialog_key(w, d, key)) return;
        draw_loan(s, d);
    }
}

// The caller must supply at least count strings in lines. Without calls_in the function returns as
// soon as the screen has faded in, leaving it up for end_empty_account.
void show_empty_account(Shell& s, int airline, const char* const* lines, int count, bool calls_in)
{
    HelpScope help(s, kEmptyAccountHelp);
    if (airline < 1 || airline > kAirlines) return;
    // Kept as one function because the same screen is drawn for the fade and again after the key
    // when the loans are called in.
    auto draw = [&] {
        draw_grass_picture(s);
        draw_box(s, kEmptyBoxX, kEmptyBoxY, kEmptyBoxXSize, kEmptyBoxRows, kMessageTiles);
        text_printer(s, "BANK ACCOUNT EMPTY", kEmptyTextX, kEmptyTitleY, 0);
        s.black_white = 1;
        prt_logo(s, static_cast<int16_t>(airline), kEmptyLogoX, kEmptyLogoY);
        s.black_white = 0;
        text_printer(s, "Your company is in serious financial difficulty.", kEmptyTextX, kEmptyTroubleY, 0);
        for (int i = 0; i < count; ++i)
            text_printer(s, lines[i], kEmptyTextX, static_cast<int16_t>(kEmptyLinesY + 7 * i), 0);
    };
    replaceblock(s.ed);
    set_black_palette(s.ed);
    load_bank(*s.gfx);
    fade_in_screen(s, set_bank_palette, draw);
    if (calls_in) {
        s.timeout = 0;
        toggle_getkey(s, 0);
        draw();
    }
}

// Registers the sheet that end_empty_account loads, with the check for the same scene number.
void add_bank_files(std::vector<AssetUse>& uses)
{
    uses.push_back({kBankSceneSheet, kGrassRawBytes, scene_sheet_check(kBankSceneAnimation)});
}

void end_empty_account(Shell& s)
{
    HelpScope help(s, kEmptyAccountHelp);
    // The screen as it stands is the scene's background; its sheet goes over the picture.
    copy_phy_to_log(s.ed);
    // Page 3 holds the scene's background, so it is filled before the animation is switched on.
    copy_log_to_page3(s.ed);
    // This overwrites the bank picture in the buffer, so the notice cannot be drawn again
    // afterwards without load_bank.
    load_grass_sheet(*s.gfx, kBankSceneSheet, kBankSceneAnimation);
    s.animation = kBankSceneAnimation;
    s.scene.animation_timer = kBankSceneTimer;
    s.timeout = 0;
    toggle_getkey(s, 0);
    set_main_gfx(s);
    // Forgets the key that closed the scene, so that it is not taken as input for the main screen.
    s.ed.last_key = 0;
}

}  // namespace vx
