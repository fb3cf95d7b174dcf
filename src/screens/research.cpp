/*
 * Prints a finished ResearchReport on the desk picture, five headings with their verdicts indented
 * below, and waits for a key or click. The texts come ready-made from the report; only their
 * placing is worked out here.
 */
#include "screens/research.h"

#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr int16_t kTextX = 24, kFirstHeadingY = 34, kBlockStep = 30, kLineStep = 10;

}  // namespace

constexpr HelpLine kResearchHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kResearchHelp{"Market research", kResearchHelpLines};

void show_research(Shell& s, const ResearchReport& r)
{
    HelpScope help(s, kResearchHelp);
    replaceblock(s.ed);
    draw_desk(s);
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, "MARKET RESEARCH REPORT", 11, 7, 0);

    // Each heading with its verdict a line below; the comfort block has two verdicts.
    const struct {
        const char* heading;
        const char* verdicts[2];
    } blocks[] = {
        {"SITES OWNED", {r.sites, nullptr}},
        {"RELIABILITY", {r.reliability, nullptr}},
        {"PASSENGER COMFORT", {r.comfort, r.fleet_age}},
        {"IN-FLIGHT SERVICE", {r.service, nullptr}},
        {"BRAND RECOGNITION", {r.brand, nullptr}},
    };
    int16_t y = kFirstHeadingY;
    for (const auto& b : blocks) {
        text_printer(s, b.heading, kTextX, y, 0);
        int16_t line = y;
        for (const char* v : b.verdicts) {
            // Marks an unused second verdict, and takes up no line.
            if (v == nullptr) continue;
            line = static_cast<int16_t>(line + kLineStep);
            text_printer(s, v, static_cast<int16_t>(kTextX + 12), line, 0);
        }
        // The next heading is placed from the last verdict printed, so a longer block pushes the
        // rest down. Headings fall at y 34, 64 and 94; the comfort block's second verdict at 114
        // moves the next ones to 134 and 164.
        y = static_cast<int16_t>(line + kBlockStep - kLineStep);
    }
    s.timeout = 0;
    toggle_getkey(s, 0);
}

}  // namespace vx
