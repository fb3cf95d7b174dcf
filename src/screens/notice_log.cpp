/*
 * Records notices with the current month and year and shows them a page at a time. show_notice_log
 * fetches entries by age, with 0 the newest, flattens each through one_line, and waits; "more"
 * moves on by a page and anything else leaves.
 */
#include "screens/notice_log.h"

#include <string>

#include "kit/fleet_pages.h"
#include "kit/help.h"
#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "kit/shell.h"
#include "kit/toolkit.h"

namespace vx {

namespace {

constexpr const char* kTitle = " NOTICES AND MESSAGES, NEWEST FIRST      More Ok";
constexpr const char* kHeader = "Date      Notice";
constexpr const char* kFooter = "The last 50 of this game; none are saved.";
constexpr const char* kEmpty = "No notices yet in this game.";
constexpr int16_t kDateX = 24, kYearX = 48, kTextX = 84;
// From kTextX to the paper's right margin.
constexpr std::size_t kTextColumns = 36;
// "More" stands after 41 characters of kTitle, and 5 + 41 * 6 gives 251, so these bounds move with
// the word.
constexpr int16_t kMoreX0 = 251, kMoreX1 = 280, kBarY0 = 10, kBarY1 = 18;

// One line of the log: the notice's lines joined by spaces, cut to the paper.
std::string one_line(const LoggedNotice& e)
{
    std::string out;
    for (char c : e.text) {
        if (c == '\0') break;
        const char shown = c == '/' ? ' ' : c;
        // Drops leading spaces and shortens runs to one, so "FUEL UP//NOW" becomes "FUEL UP NOW".
        if (shown == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += shown;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // A line of 36 characters stays whole; a longer one keeps 33 and gets three dots, 36 again.
    if (out.size() > kTextColumns) out = out.substr(0, kTextColumns - 3) + "...";
    return out;
}

}  // namespace

constexpr HelpLine kNoticeLogHelpLines[] = {
    {"m", "More: the next page (after the last, the first)", "m"},
    {"click More", "The same"},
    {"any key", "Closes the log (a click elsewhere too)", kAnyOtherKey},
};
// The extern declaration in the header gives this const external linkage; without it the table
// would be visible in this file alone.
const HelpTable kNoticeLogHelp{"Notices", kNoticeLogHelpLines};

void log_notice(Shell& s, const char* text) { s.notices.add(s.w.month, s.w.year, text); }

void show_notice_log(Shell& s)
{
    HelpScope help(s, kNoticeLogHelp);
    int first = 0;
    for (;;) {
        draw_fleet_page_frame(s, kTitle, kHeader, kDateX, kFooter, kDateX);
        if (s.notices.count == 0) text_printer(s, kEmpty, kDateX, static_cast<int16_t>(fleet_row_y(0)), 1);
        // The second test ends a short last page: with 45 notices the page from 40 has 5 rows.
        for (int r = 0; r < kNoticeLogRows && first + r < s.notices.count; ++r) {
            const LoggedNotice& e = s.notices.newest(first + r);
            const int16_t y = static_cast<int16_t>(fleet_row_y(r));
            prt_month(s, e.month, kDateX, y);
            num_printer2(s, e.year, kYearX, y);
            const std::string line = one_line(e);
            text_printer(s, line.c_str(), kTextX, y, 1);
        }
        toggle_getkey(s, 0);
        // A click outranks the key, so one outside "More" closes the log whatever last_key holds.
        const bool more = s.ed.mouse_on == 1 && s.mouse_clicked == 1
                              ? mousehit(s, kMoreX0, kBarY0, kMoreX1, kBarY1) != 0
                              : s.ed.last_key == 'm';
        if (!more) break;
        first += kNoticeLogRows;
        // With 50 notices the pages start at 0, 20 and 40, then 60 wraps to 0; with 20 or fewer
        // the same page comes back.
        if (first >= s.notices.count) first = 0;
    }
    // Cleared so that the caller does not act on the key that closed the log.
    s.ed.last_key = 0;
}

}  // namespace vx
