/*
 * Runs three screens about landing sites: the negotiator on the map, the paged report of talks,
 * and the tool that measures between two sites. Each is a loop that redraws the whole screen,
 * waits in toggle_getkey and then acts on a key or a click, with clicks on a command bar first
 * turned into the matching key. The negotiator keeps its choice in the world's site_in_view, while
 * the distance tool keeps its two ends and cursor in a DistanceTool of its own. All three clear
 * last_key when their loop ends.
 */
#include "screens/sites.h"

#include "core/flight.h"
#include "core/sites.h"
#include "gfx/assets.h"
#include "gfx/ed.h"
#include "gfx/lines.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/map_dialog.h"
#include "kit/map_overlays.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "world/tables.h"
#include "kit/help.h"

namespace vx {

constexpr HelpLine kNegotiatorHelpLines[] = {
    {"n p", "Next or previous site", "np"},
    {"click site", "Shows that site"},
    {"a", "Acquire: opens the negotiation, after a yes; the cost is paid at once", "a"},
    {"e Space", "Exit", "e \x1b"},
    {"strip", "The site: size, miles from your nearest site, months of talks, cost"},
    {"monthly", "One new negotiation a month"},
};
constexpr HelpTable kNegotiatorHelp{"Negotiate a new site", kNegotiatorHelpLines};
constexpr HelpLine kAcquisitionHelpLines[] = {
    {"y", "Yes: pays the cost and starts the talks", "y"},
    {"click Yes", "The same"},
    {"any key", "No", kAnyOtherKey},
};
constexpr HelpTable kAcquisitionHelp{"Start site acquisition", kAcquisitionHelpLines};
constexpr HelpLine kProgressHelpLines[] = {
    {"m", "More: the next page", "m"},
    {"click More", "The same"},
    {"any key", "Closes it", kAnyOtherKey},
};
constexpr HelpTable kProgressHelp{"Progress report", kProgressHelpLines};
constexpr HelpLine kDistanceHelpLines[] = {
    {"n p", "Moves the chosen end to the next or previous site", "np"},
    {"s", "Select: switches which end moves", "s"},
    {"click site", "Moves the chosen end there"},
    {"o Space", "Done", "o \x1b"},
};
constexpr HelpTable kDistanceHelp{"Obtain distance", kDistanceHelpLines};

namespace {

// ---- the negotiator ----
constexpr const char* kAcquireLabels = " ACQUIRE SITE Acquire Next Previous Site  Exit";
// Laid over kAcquireLabels at the same spacing, so that each letter falls on the first letter of
// its word; a change to one string needs the same change in the other.
constexpr const char* kAcquireHotkeys = "              A       N    P              E";
constexpr const char* kAcquireLegend = "=Unavailable/=Acquired/=Under Offer/=Available";
// In the order of the legend's words, which are matched to the frames by position.
constexpr int16_t kAcquireLegendFrames[] = {kMarkerUnavailable, kMarkerAcquired, kMarkerUnderOffer, kMarkerAvailable};
constexpr const char* kAcquireStrip = "                             Time:     Cost:";
constexpr const char* kStartAcquisition = "Start Site Acquisition/ /Cost:/Bank:/ /   Yes or No....";
// Printed in white over the question's last line, so that only Y and N stay black.
constexpr const char* kStartAcquisitionKeys = "    es or  o....";

// ---- the progress report ----
constexpr const char* kProgressHead = "Site         Negotiation Phase";
constexpr const char* kProgressMore = "More    Exit";
constexpr const char* kProgressMoreKeys = "M       E";

// ---- the distance tool ----
constexpr const char* kDistanceLabels = " OBTAIN DISTANCE  Next  Previous  Select  Ok";
constexpr const char* kDistanceHotkeys = "                  N     P         S       O";
constexpr const char* kDistanceLegend = "=Acquired/=Under Offer/=Available";
constexpr int16_t kDistanceLegendFrames[] = {kMarkerAcquired, kMarkerUnderOffer, kMarkerAvailable};

constexpr int16_t kLinkColour = 13;
constexpr int16_t kStripY = 196;
constexpr int kPageRows = 7;

struct BarKey {
    int16_t x0, x1;
    char key;
};
// The ranges run without a gap from 86 to 320, the span acquire_new_site tests before it looks up
// a key here.
constexpr BarKey kAcquireBar[] = {{86, 132, 'a'}, {133, 162, 'n'}, {163, 249, 'p'}, {250, 320, 'e'}};
constexpr BarKey kDistanceBar[] = {{112, 147, 'n'}, {148, 207, 'p'}, {208, 255, 's'}, {256, 320, 'o'}};

// Both ends of a range count: on the negotiator's bar 132 gives 'a' and 133 gives 'n'. An x in no
// range gives 0, which matches none of the callers' keys.
template <size_t N>
char bar_key(const BarKey (&bar)[N], int x)
{
    for (const BarKey& b : bar)
        if (x >= b.x0 && x <= b.x1) return b.key;
    return 0;
}

// The range is tested first, so player_type is not indexed for an airline outside 1 to kAirlines.
bool is_human(const World& w, int airline)
{
    return airline >= 1 && airline <= kAirlines && w.player_type[airline_index(airline)] == kHuman;
}

// The remainder of a negative number is negative or zero in C++, so kSites is added before a
// second remainder: -1 becomes kSites - 1, and kSites becomes 0.
int wrap_site(int site) { return (site % kSites + kSites) % kSites; }

// 4 to 12 reads as months away and 13 or more as over a year. The report lists only sites with
// rights of 2 or more, so "Final Phase." there stands for 2 or 3.
const char* phase_of(int rights)
{
    if (rights >= 13) return "Over a Year.";
    if (rights >= 4) return "Months Away.";
    return "Final Phase.";
}

// A distance on a bottom strip: its sign ("-" across the map's edge) and the miles.
void print_signed_miles(Shell& s, int pixels, int16_t direction)
{
    text_printer(s, direction == 0 ? "-" : "+", 142, kStripY, 1);
    num_printerl2(s, static_cast<int32_t>(pixels) * kMilesPerPixel, 150, kStripY);
}

// The screen under a box, kept so the box can be drawn afresh over it.
void keep_screen(Shell& s)
{
    replaceblock(s.ed);
    copy_phy_to_log(s.ed);
    copy_log_to_page3(s.ed);
}

// "Start Site Acquisition" over the negotiator: true for "y" or a click on "Yes".
bool confirm_acquisition(Shell& s, int32_t cost, int32_t bank)
{
    HelpScope help(s, kAcquisitionHelp);
    replaceblock(s.ed);
    copy_phy_to_log(s.ed);
    draw_box(s, 90, 59, 220, 2, kMenuTiles);
    text_printer(s, kStartAcquisition, 110, 69, 1);
    // The sixth row of the question, five steps of 7 pixels below its first at 69, which gives
    // 104. The cost at 83 and the bank at 90 sit on the third and fourth rows in the same way.
    text_printer(s, kStartAcquisitionKeys, 110, 69 + 5 * 7, 0);
    num_printerl2(s, cost, 140, 83);
    num_printerl2(s, bank, 140, 90);
    toggle_getkey(s, 0);
    if (clicked(s)) return mousehit(s, 125, 107, 147, 118) == 1;
    return s.ed.last_key == 'y';
}

void draw_negotiator(Shell& s, int16_t player)
{
    World& w = s.w;
    const int siteno = w.site_in_view;
    const site_struc& site = w.site[siteno];
    draw_plain_map(s);
    prt_sites(s, player, 1);
    draw_command_bar(s, kAcquireLabels, kAcquireHotkeys);
    draw_marker_legend(s, kAcquireLegend, 163, kAcquireLegendFrames, 4, 161);
    draw_longbox(s, 8, kStripY, kCommandBarTiles);
    text_printer(s, kAcquireStrip, 10, kStripY, 0);
    text_printer(s, site_name(w, siteno).text, 16, kStripY, 1);
    text_printer(s, rating_name(site.rating), 100, kStripY, 0);
    int pixels = 0;
    int16_t direction = 1;
    // The link is drawn and measured only for a site where the airline has no rights at all; for
    // other sites the strip shows a plus sign and zero miles.
    if (site.rights[airline_index(player)] == 0) {
        pixels = link_with_near(s, player);
        // Read after link_with_near, which stores the direction of the link it has just found.
        direction = w.distance_direction;
    }
    print_signed_miles(s, pixels, direction);
    num_printer2(s, w.month_counter[airline_index(player)], 214, kStripY);
    num_printerl2(s, contract_price(w, site.rating), 274, kStripY);
    draw_map_cursor(s, site.xpos, site.ypos);
}

}  // namespace

// ---------------------------------------------------------------- the negotiator

void acquire_new_site(Shell& s, int16_t player)
{
    HelpScope help(s, kNegotiatorHelp);
    World& w = s.w;
    if (player < 1 || player > kAirlines) return;
    // Brought into 0 to kSites - 1 before draw_negotiator uses it as an index.
    w.site_in_view = static_cast<int16_t>(wrap_site(w.site_in_view));
    load_worldmap(*s.gfx);
    for (;;) {
        draw_negotiator(s, player);
        toggle_getkey(s, 0);
        // For a player who is not human the screen is shown for one wait and then closes, with the
        // answer ignored.
        if (!is_human(w, player)) break;
        char key = static_cast<char>(s.ed.last_key);
        if (clicked(s)) {
            // A click replaces the key, so a last_key left from before cannot act as well. On the
            // bar it becomes the key of the word hit; on the map it may change the site in view,
            // and the key stays 0.
            key = 0;
            if (mousehit(s, 86, 10, 320, 18)) {
                key = bar_key(kAcquireBar, s.ed.mouse_x);
            } else {
                const int hit = site_at_pointer(w, s.ed.mouse_x, s.ed.mouse_y, 2, true);
                if (hit >= 0) w.site_in_view = static_cast<int16_t>(hit);
            }
        }
        if (key == 'e' || key == ' ') break;
        if (key == 'n') w.site_in_view = static_cast<int16_t>(wrap_site(w.site_in_view + 1));
        if (key == 'p') w.site_in_view = static_cast<int16_t>(wrap_site(w.site_in_view - 1));
        // When an acquisition may not be started, 'a' does nothing and the loop goes on. Otherwise
        // the question is asked, and the negotiator closes after it whether the answer was yes or
        // no.
        if (key == 'a' && may_start_acquisition(w, player, w.site_in_view)) {
            const int32_t cost = contract_price(w, w.site[w.site_in_view].rating);
            if (confirm_acquisition(s, cost, w.bank[airline_index(player)]))
                start_site_acquisition(w, player, w.site_in_view);
            break;
        }
    }
    // Cleared so that the key that closed the screen is not found again by the code that runs
    // next.
    s.ed.last_key = 0;
}

int16_t link_with_near(Shell& s, int16_t player)
{
    World& w = s.w;
    const NetworkLink link = nearest_network_site(w, player, w.site_in_view);
    if (link.site < 0) return 0;
    // Kept in the world because the return value carries only the pixels; draw_negotiator picks
    // the sign on its strip from it.
    w.distance_direction = link.direction;
    const site_struc& from = w.site[w.site_in_view];
    const site_struc& to = w.site[link.site];
    draw_line(*s.gfx, from.xpos, from.ypos, to.xpos, to.ypos, kLinkColour);
    return static_cast<int16_t>(link.pixels);
}

// ---------------------------------------------------------------- the progress report

int progress_page(const World& w, int airline, int& start, std::array<int16_t, 7>& sites)
{
    // Places past the number listed stay at -1, so callers must stop at the returned count.
    sites.fill(-1);
    if (airline < 1 || airline > kAirlines) return 0;
    const int a = airline_index(airline);
    int listed = 0;
    // A negative start counts as 0, and sites with rights below 2 are passed over. With talks at
    // sites 2 to 9, the first page lists 2 to 8 and sets start to 8, the second lists 8 and 9 and
    // sets it to 9, and the third lists 9 alone and sets it back to 0.
    for (int i = start < 0 ? 0 : start; i < kSites && listed < kPageRows; ++i)
        if (w.site[i].rights[a] >= 2) sites[listed++] = static_cast<int16_t>(i);
    // The next page begins with the last site of this one; a page of at most one begins again.
    start = listed <= 1 ? 0 : sites[listed - 1];
    return listed;
}

void prt_progress(Shell& s, int16_t player)
{
    HelpScope help(s, kProgressHelp);
    World& w = s.w;
    keep_screen(s);
    int start = 0;
    std::array<int16_t, 7> sites{};
    for (;;) {
        const int listed = progress_page(w, player, start, sites);
        // Page 3 holds the screen as it was before the report. Copying it back for each page
        // removes the rows of the page before, which may have been longer.
        copy_page3_to_log(s.ed);
        draw_box(s, 130, 80, 290, 3, kMessageTiles);
        text_printer(s, kProgressHead, 134, 86, 0);
        // An airline out of range gets a count of 0 from progress_page, so its index is not used
        // here. Seven rows end at y 135, clear of the More line at 142.
        for (int i = 0; i < listed; ++i) {
            const int16_t y = static_cast<int16_t>(93 + 7 * i);
            text_printer(s, site_name(w, sites[i]).text, 134, y, 0);
            text_printer(s, phase_of(w.site[sites[i]].rights[airline_index(player)]), 212, y, 0);
        }
        text_printer(s, kProgressMore, 134, 142, 0);
        text_printer(s, kProgressMoreKeys, 134, 142, 1);
        toggle_getkey(s, 0);
        // The start was already moved on by progress_page, so going round again is enough to show
        // the next page.
        const bool more = clicked(s) ? mousehit(s, 134, 146, 176, 157) == 1 : s.ed.last_key == 'm';
        if (!more) break;
    }
    s.ed.last_key = 0;
}

// ---------------------------------------------------------------- the distance tool

namespace {

// The first site in table order within 2 pixels both ways of the click point.
// The tool takes the point as the pointer gives it: unlike the negotiator and
// the route desk's site chooser, it does not move it to the pointer's tip.
int distance_tool_hit(World& w, int x, int y)
{
    // nearf gives its answer in w.near_, which is why the world is not const here; it has to be
    // read before the next call overwrites it.
    for (int i = 0; i < kSites; ++i) {
        nearf(w, w.site[i].xpos, w.site[i].ypos, x, y, 2);
        if (w.near_ == 1) return i;
    }
    return -1;
}

void draw_distance_tool(Shell& s, const DistanceTool& t)
{
    World& w = s.w;
    const site_struc& a = w.site[t.site1];
    const site_struc& b = w.site[t.site2];
    draw_plain_map(s);
    prt_sites(s, w.player, 1);
    draw_command_bar(s, kDistanceLabels, kDistanceHotkeys);
    draw_marker_legend(s, kDistanceLegend, 168, kDistanceLegendFrames, 3, 166);
    draw_longbox(s, 8, kStripY, kCommandBarTiles);
    text_printer(s, site_name(w, t.site1).text, 16, kStripY, 1);
    text_printer(s, rating_name(a.rating), 100, kStripY, 0);
    const SiteDistance d = measure_site_distance(w, a.xpos, a.ypos, b.xpos, b.ypos);
    // print_signed_miles takes pixels and multiplies by kMilesPerPixel itself, so the miles are
    // divided back first.
    print_signed_miles(s, d.miles / kMilesPerPixel, d.direction);
    text_printer(s, site_name(w, t.site2).text, 188, kStripY, 1);
    text_printer(s, rating_name(b.rating), 272, kStripY, 0);
    draw_line(*s.gfx, a.xpos, a.ypos, b.xpos, b.ypos, kLinkColour);
    draw_map_cursor(s, w.site[t.cursor].xpos, w.site[t.cursor].ypos);
}

}  // namespace

bool distance_tool_input(World& w, DistanceTool& t, char key, bool click, int mouse_x, int mouse_y)
{
    // Bound to the chosen end before the input is read, so a step or a map click changes that end
    // and leaves the other alone.
    int& moved = t.site_is == 1 ? t.site1 : t.site2;
    if (click) {
        key = 0;
        // A click on the bar is not tested against the sites, and a click elsewhere that hits no
        // site changes nothing but keeps the tool open.
        if (mouse_y >= 10 && mouse_y <= 18 && mouse_x >= 112 && mouse_x <= 320) {
            key = bar_key(kDistanceBar, mouse_x);
        } else if (const int hit = distance_tool_hit(w, mouse_x, mouse_y); hit >= 0) {
            t.cursor = hit;
            moved = hit;
        }
    }
    if (key == 'o' || key == ' ') return false;
    if (key == 'n' || key == 'p') {
        t.cursor = wrap_site(t.cursor + (key == 'n' ? 1 : -1));
        moved = t.cursor;
    }
    // The cursor jumps to the end now chosen, so the next step starts from there. With ends 3 and
    // 7 and the first chosen, 's' puts the cursor on 7, and 'n' then moves the second end to 8.
    if (key == 's') {
        t.site_is = t.site_is == 1 ? 2 : 1;
        t.cursor = t.site_is == 1 ? t.site1 : t.site2;
    }
    return true;
}

void show_distance(Shell& s)
{
    HelpScope help(s, kDistanceHelp);
    DistanceTool t;
    load_worldmap(*s.gfx);
    // Opened from the purchase dialog, the screen still has the aircraft
    // picture's colours: the map fades in with its own.
    if (s.ed.palette_src != &game_palette) {
        // The palette stays black while the map is drawn and toggled in, so the map is not seen in
        // the picture's colours; the game palette has to come last.
        set_black_palette(s.ed);
        draw_distance_tool(s, t);
        toggle(s.ed);
        set_game_palette(s.ed);
    }
    for (;;) {
        draw_distance_tool(s, t);
        toggle_getkey(s, 0);
        if (!distance_tool_input(s.w, t, static_cast<char>(s.ed.last_key), clicked(s), s.ed.mouse_x, s.ed.mouse_y))
            break;
    }
    s.ed.last_key = 0;
}

}  // namespace vx
