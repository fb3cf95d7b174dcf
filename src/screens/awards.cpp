/*
 * Lays out a newspaper page with three rankings of the airlines side by side and a fixed story
 * below them. The rankings are taken from the world as they stand; nothing is sorted or computed
 * here. The page is loaded under a black palette, faded in and held until a key or click, and the
 * function returns with it still on the screen.
 */
#include "screens/awards.h"

#include "gfx/assets.h"
#include "gfx/lines.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/picture_screen.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr const char* kAwardNames[kAirlines] = {"Velantrix", "Trans-Global", "International", "Great Times"};

constexpr int16_t kHeadlineX = 32, kHeadlineY = 57;
// Rank rows are 9 pixels apart from y 91, so the fourth is at 118, just above the lower rules at
// 126 and 128.
constexpr int16_t kTextX = 20, kHeadsY = 80, kRanksY = 91, kRankStep = 9;
constexpr int16_t kRuleLeft = 8, kRuleRight = 311, kRuleColour = 14;
constexpr int16_t kRulesTop[2] = {70, 72}, kRulesBottom[2] = {126, 128};
constexpr int16_t kStoryY = 136;
// The columns of the rankings, in characters from the text's left margin.
constexpr int kColumns[3] = {0, 17, 33};
// A name stands half a space after its "1.": a whole space would run
// "International" of the middle column into the "1." of the third.
constexpr int16_t kNameOffset = 15;

constexpr const char* kStory =
    "By our leading air correspondent: the airline/"
    "industry is once again in uproar over the awards/"
    "that it gives itself. Angry pilots jammed the/"
    "switchboards of the large aviation companies to/"
    "protest against the cost of the ceremony, which/"
    "they say would have bought new uniforms for/"
    "every crew in the land. No winner would comment.";

void draw_awards(Shell& s)
{
    World& w = s.w;
    draw_grass_picture(s);
    text_printerl(s, "AIR AWARDS ANNOUNCED", kHeadlineX, kHeadlineY);
    for (int16_t y : kRulesTop) draw_line(*s.gfx, kRuleLeft, y, kRuleRight, y, kRuleColour);
    // The headings are one string whose words start at characters 0, 17 and 33. These must agree
    // with kColumns, which places the names below.
    text_printer(s, "Highest Turnover Largest Fleet   Most Routes", kTextX, kHeadsY, 1);
    // In the order of the headings. Each list is indexed by rank and holds airline numbers counted
    // from 1.
    const PerAirline<int16_t>* rankings[3] = {&w.stat_owner_turn, &w.stat_owner_fleet, &w.stat_owner_route};
    for (int rank = 0; rank < kAirlines; ++rank) {
        const int16_t y = static_cast<int16_t>(kRanksY + kRankStep * rank);
        char place[3] = {static_cast<char>('1' + rank), '.', '\0'};
        for (int col = 0; col < 3; ++col) {
            const int16_t x = static_cast<int16_t>(kTextX + 6 * kColumns[col]);
            text_printer(s, place, x, y, 1);
            const int airline = (*rankings[col])[static_cast<size_t>(rank)];
            // An entry that is no airline number leaves its place standing without a name, and
            // keeps the name table from being read out of bounds.
            if (airline >= 1 && airline <= kAirlines)
                text_printer(s, kAwardNames[airline - 1], static_cast<int16_t>(x + kNameOffset), y, 1);
        }
    }
    for (int16_t y : kRulesBottom) draw_line(*s.gfx, kRuleLeft, y, kRuleRight, y, kRuleColour);
    text_printer(s, kStory, kTextX, kStoryY, 1);
}

}  // namespace

constexpr HelpLine kAwardsHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kAwardsHelp{"The awards", kAwardsHelpLines};

void show_awards(Shell& s)
{
    HelpScope help(s, kAwardsHelp);
    replaceblock(s.ed);
    set_black_palette(s.ed);
    load_blankpaper(*s.gfx);
    fade_in_screen(s, set_paper_palette, [&] { draw_awards(s); });
    // No time limit, so the page stays until the player closes it.
    s.timeout = 0;
    toggle_getkey(s, 0);
}

}  // namespace vx
