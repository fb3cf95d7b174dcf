// What a saved game may hold. A file comes from outside: every value that a
// rule or a screen later uses as a table index, a loop count or a divisor is
// checked before the game takes it, so a damaged or hand-edited file is
// refused instead of reading past a table. Values that only feed arithmetic
// (money, fares, positions, ratings, rights, counters) are taken as they are;
// the rules cope with any of them.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "save/save_image.h"

namespace vx {

namespace {
constexpr int32_t kWagesLevelBound = 1000000;
}  // namespace

namespace {

// Collects the first value out of range, described as "name is v; lo to hi allowed".
class Checker {
public:
    bool failed() const { return !problem_.empty(); }
    std::string take() { return std::move(problem_); }

    void range(const char* name, int index, long long value, long long lo, long long hi)
    {
        if (failed() || (value >= lo && value <= hi)) return;
        char text[160];
        if (index >= 0)
            std::snprintf(text, sizeof text, "%s[%d] is %lld; %lld to %lld allowed", name, index, value, lo, hi);
        else
            std::snprintf(text, sizeof text, "%s is %lld; %lld to %lld allowed", name, value, lo, hi);
        problem_ = text;
    }

    // A text the printers read up to its NUL must end inside its field.
    template <std::size_t N>
    void terminated(const char* name, int index, const std::array<char, N>& text)
    {
        if (failed() || std::find(text.begin(), text.end(), '\0') != text.end()) return;
        char line[120];
        std::snprintf(line, sizeof line, "%s[%d] has no end within its %zu bytes", name, index, N);
        problem_ = line;
    }

    void fail(const std::string& text)
    {
        if (!failed()) problem_ = text;
    }

private:
    std::string problem_;
};

constexpr int kLastSaveYear = 1986;
constexpr int kFirstYear = 1946;
constexpr int kNoSiteFound = kSites;  // what the site lookup leaves when nothing lies at a position
constexpr int kLastPlace = kSites - 1 + 2;  // `place` of a flight to the last site

}  // namespace

std::string find_unsafe_value(const World& w)
{
    Checker c;

    // Aircraft types: the name is printed; seats are divided by in the fare
    // model and the reports.
    for (int t = 0; t < kPlaneTypes; ++t) {
        c.terminated("planetable.name", t, w.planetable[t].name);
        c.range("planetable.passengers", t, w.planetable[t].passengers, 1, std::numeric_limits<int16_t>::max());
    }
    for (int s = 0; s < kSites; ++s) c.terminated("site.name", s, w.site[s].name);

    // Aircraft slots, free ones included: buying rewrites only some fields of
    // a slot, so nothing in a free slot may be out of range either.
    for (int i = 0; i < kPlaneSlots; ++i) {
        const plane_struc& p = w.plane[i];
        c.range("plane.owner", i, p.owner, 0, kAirlines);  // per-airline arrays
        c.range("plane.place", i, p.place, 0, kLastPlace);  // place - 2 names a site
        c.range("plane.type", i, p.type, 0, kPlaneTypes - 1);
        c.range("plane.route", i, p.route, 0, kRouteSlots);  // route - 1 is a route slot
        c.range("plane.dest_code", i, p.dest_code, 0, kRouteStops - 1);
    }

    // The date indexes the inflation table and the yearly charts.
    c.range("month", -1, w.month, 1, 12);
    c.range("year", -1, w.year, kFirstYear, kLastSaveYear);

    for (int a = 0; a < kAirlines; ++a) {
        c.range("player_type", a, w.player_type[a], kSwitchedOff, kComputer);
        c.range("player_diff", a, w.player_diff[a], 0, 2);  // "Standard", "Hard", "Hardest"
        c.range("maintain", a, w.maintain[a], 1, 100);      // level / 33 names its band
        // The monthly wage multiplies the month's turnover by the pay level; a
        // level far outside anything the game sets would overflow even 64 bits.
        c.range("wages_level", a, w.wages_level[a], -kWagesLevelBound, kWagesLevelBound);
        // The loan dialog divides the debt by the term (and may first raise
        // a negative term to 0); a term below 1 only ever goes with no debt.
        if (w.debt[a] > 0) c.range("term", a, w.term[a], 1, std::numeric_limits<int16_t>::max());
    }

    // What the screens had open: indexes into their tables.
    c.range("player", -1, w.player, 1, kAirlines);
    c.range("site_in_view", -1, w.site_in_view, 0, kSites - 1);
    c.range("plane_in_view", -1, w.plane_in_view, 0, kPlaneSlots - 1);
    for (int a = 0; a < kAirlines; ++a) c.range("planeinview", a, w.planeinview[a], 0, kPlaneSlots - 1);
    c.range("start_plane", -1, w.start_plane, 0, kPlaneTypes - 1);
    c.range("start_route", -1, w.start_route, 0, kRouteSlots - 1);

    // Last results of the flight and fare model: the stop whose fares apply,
    // the site found and how many airlines hold rights there.
    c.range("old_dest_code", -1, w.old_dest_code, 0, kRouteStops - 1);
    c.range("site_found", -1, w.site_found, 0, kNoSiteFound);
    c.range("site_rights", -1, w.site_rights, 0, kAirlines);

    for (int r = 0; r < kRouteSlots; ++r) c.range("route.owner", r, w.route[r].owner, 0, kAirlines);

    // Share prices and dividends divide by a company's share count.
    for (int company = 0; company < kAirlines; ++company) {
        long long count = w.public_shares[company];
        c.range("public_shares", company, w.public_shares[company], 0, std::numeric_limits<int32_t>::max());
        for (int holder = 0; holder < kAirlines; ++holder) {
            const int32_t held = w.shares_owned[holder][company];
            c.range("shares_owned", holder * kAirlines + company, held, 0, std::numeric_limits<int32_t>::max());
            count += held;
        }
        if (!c.failed() && (count < 1 || count > std::numeric_limits<int32_t>::max()))
            c.fail("the shares of airline " + std::to_string(company + 1) + " add up to " + std::to_string(count) +
                   "; 1 to 2147483647 allowed");
    }

    for (int a = 0; a < kAirlines; ++a) c.terminated("slogan", a, w.slogan[a]);

    return c.take();
}

}  // namespace vx
