/*
 * Judges the airlines against each other and against fixed marks, and turns the result into
 * messages, rankings and a report. congrats gives the airlines turns and shows what
 * congrats_message picks from bank balances and fleet counts. accolade stores the rankings that
 * the year-end bank verdicts read later. research sells the current human airline a report built
 * from the small verdict functions, each of which maps a figure to one sentence. end_of_game runs
 * the statements, graphs and awards once more when a game really ends.
 */
#include "finance/awards.h"

#include <utility>

#include "world/frontend.h"
#include "finance/accounts.h"

namespace vx {

namespace {


constexpr int kSpeedJet = 1;
constexpr int kSpeedSupersonic = 2;

bool valid_airline(int airline) { return airline >= 1 && airline <= kAirlines; }

struct FleetCounts {
    PerAirline<int> aircraft{};
    PerAirline<int> jets{};
    PerAirline<int> supersonic{};
};

FleetCounts count_fleets(const World& w)
{
    FleetCounts c;
    for (const plane_struc& p : w.plane) {
        if (!valid_airline(p.owner)) continue;
        const int a = airline_index(p.owner);
        ++c.aircraft[a];
        // A type number outside the table counts as a propeller aircraft.
        if (p.type < 0 || p.type >= kPlaneTypes) continue;
        const int speed_class = w.planetable[p.type].speed;
        if (speed_class == kSpeedJet) ++c.jets[a];
        if (speed_class == kSpeedSupersonic) ++c.supersonic[a];
    }
    return c;
}

// Fleets of 30, 31 and 32 all pass the mark of 30; 33 does not.
bool fleet_near(int n, int mark) { return n >= mark && n <= mark + 2; }

// True when `a` has some of `owned` and every other airline has none.
bool only_one_with(const PerAirline<int>& owned, int a)
{
    if (owned[a] == 0) return false;
    for (int other = 0; other < kAirlines; ++other)
        if (other != a && owned[other] != 0) return false;
    return true;
}

// Congratulations come only from January 1947 on, and then one time in ten.
constexpr int kFirstCongratsYear = 1947;
constexpr int kCongratsOdds = 20;
constexpr int kCongratsLuckyDraw = 18;  // draws 18 and 19 win

}  // namespace

const char* congrats_message(const World& w, int airline)
{
    const int a = airline_index(airline);
    const FleetCounts c = count_fleets(w);
    const int n = c.aircraft[a];
    const int32_t bank = w.bank[a];
    const bool human = w.player_type[a] == kHuman;

    // Only a strictly better rival clears a flag, so airlines that tie share the title: with
    // fleets of 12, 12, 5 and 3 the first two are both largest. Switched-off airlines are compared
    // like the others.
    bool largest = true, smallest = true, poorest = true, richest = true;
    for (int other = 0; other < kAirlines; ++other) {
        if (n < c.aircraft[other]) largest = false;
        if (n > c.aircraft[other]) smallest = false;
        if (bank > w.bank[other]) poorest = false;
        if (bank < w.bank[other]) richest = false;
    }

    // Each true test replaces the message of an earlier one.
    const char* message = nullptr;
    // The order of the tests is their priority: an airline with 31 aircraft that is also the
    // richest hears only that it is the richest. The two unflattering messages go to human
    // airlines alone.
    if (bank >= 1000000 && bank <= 1099999) message = kCongratsMillion;
    if (fleet_near(n, 30)) message = kCongratsFleet30;
    if (fleet_near(n, 50)) message = kCongratsFleet50;
    if (fleet_near(n, 100)) message = kCongratsFleet100;
    if (largest) message = kCongratsLargest;
    if (human && smallest) message = kCongratsSmallest;
    if (human && poorest) message = kCongratsPoorest;
    if (richest) message = kCongratsRichest;
    if (only_one_with(c.jets, a)) message = kCongratsOnlyJets;
    if (only_one_with(c.supersonic, a)) message = kCongratsOnlySupersonic;
    return message;
}

void congrats(World& w)
{
    // event_player is 0-based and moves on before any test, so an airline's turn comes every
    // fourth call even when nothing is shown.
    w.event_player = static_cast<int16_t>((w.event_player + 1) % kAirlines);
    const int airline = w.event_player + 1;
    if (w.year < kFirstCongratsYear) return;
    if (w.player_type[airline_index(airline)] == kSwitchedOff) return;
    // The draw comes after the year and player tests, so a turn skipped by them uses no random
    // number.
    if (w.rng.mod(kCongratsOdds) < kCongratsLuckyDraw) return;
    const char* message = congrats_message(w, airline);
    if (message != nullptr) frontend_of(w).show_congrats(w, airline, message);
}

std::array<int16_t, kAirlines> rank_airlines(const PerAirline<i64>& value)
{
    std::array<int16_t, kAirlines> order{1, 2, 3, 4};
    PerAirline<i64> v = value;
    // Four passes over the three neighbouring pairs, swapping only a strictly
    // greater later value, so that equal values stay in airline order.
    for (int pass = 0; pass < kAirlines; ++pass) {
        for (int j = 0; j + 1 < kAirlines; ++j) {
            // Both arrays are swapped together so that an airline number stays with its value.
            // Values of 5, 9, 9 and 1 give the order 2, 3, 1, 4.
            if (v[j + 1] > v[j]) {
                std::swap(v[j], v[j + 1]);
                std::swap(order[j], order[j + 1]);
            }
        }
    }
    return order;
}

void accolade(World& w)
{
    // Turnover is read from the current ledgers, so at a year end this must run before
    // rollover_ledgers sets them to 0. Only fares count; loans and aircraft sales do not.
    PerAirline<i64> turnover{}, fleet{}, routes{};
    for (int a = 0; a < kAirlines; ++a)
        turnover[a] = static_cast<i64>(w.cur.inc_first[a]) + w.cur.inc_econ[a] + w.cur.inc_cargo[a];
    for (const plane_struc& p : w.plane)
        if (valid_airline(p.owner)) ++fleet[airline_index(p.owner)];
    for (const route_struc& r : w.route)
        if (valid_airline(r.owner)) ++routes[airline_index(r.owner)];

    w.stat_owner_turn = rank_airlines(turnover);
    w.stat_owner_fleet = rank_airlines(fleet);
    w.stat_owner_route = rank_airlines(routes);
    frontend_of(w).show_awards(w);
}

namespace {

const char* sites_verdict(int large, int medium, int small)
{
    // Three small sites against one large and one medium ask for larger cities. An airline without
    // sites fails this test, since 0 is not below 0, and gets the second verdict.
    if (medium + large < small) return "You need to visit larger cities.";
    if (small == 0) return "More exotic locations requested.";
    return "Customers have requested more sites.";
}

const char* reliability_verdict(int maintain)
{
    if (maintain < 25) return "Terrible performance. Planes are always Late!";
    if (maintain < 52) return "Poor performance. Planes frequently Late!";
    if (maintain < 80) return "Not bad, although things could be better.";
    return "Superb service, very few delays.";
}

const char* comfort_verdict(int comfort)
{
    if (comfort < 4) return "Cattle are treated better than this!";
    if (comfort < 16) return "Not very good. Only a few extras.";
    if (comfort < 120) return "Okay. You get quite a few extras.";
    return "Great, you are treated like royalty!";
}

const char* fleet_age_verdict(i64 average_age)
{
    if (average_age > 8) return "The planes are getting old and dirty.";
    if (average_age > 3) return "Some planes are getting a little old.";
    return "A modern, well kept fleet.";
}

const char* service_verdict(int32_t level, int32_t limit)
{
    // The limit is the fair pay from set_wage_ceiling; a good verdict needs pay above it, and
    // equal pay is only fine.
    if (level > limit) return "Good with a smiling and attentive crew.";
    if (level < limit) return "Poor with grumpy staff everywhere!";
    return "Fine, but could be better.";
}

const char* brand_verdict(int32_t ad_level)
{
    if (ad_level > 3) return "Your airline is well known.";
    if (ad_level < 3) return "Most people have not heard of you.";
    return "They knew the name, but that's all.";
}

}  // namespace

ResearchReport research_report(const World& w, int airline)
{
    const int a = airline_index(airline);

    int large = 0, medium = 0, small = 0;
    for (const site_struc& s : w.site) {
        if (s.rights[a] != 1) continue;
        if (s.rating == kRatingLarge)
            ++large;
        else if (s.rating == kRatingMedium)
            ++medium;
        else
            ++small;
    }

    i64 age_sum = 0;
    int planes = 0;
    for (const plane_struc& p : w.plane) {
        if (p.owner != airline) continue;
        age_sum += static_cast<i64>(w.year) - p.year_made;
        ++planes;
    }
    // Ages of 3 and 4 years give 7 / 2 = 3, which fleet_age_verdict still calls modern. The test
    // for 0 prevents a division by zero when the airline has no aircraft.
    const i64 average_age = planes == 0 ? 0 : age_sum / planes;

    return ResearchReport{
        sites_verdict(large, medium, small),
        reliability_verdict(w.maintain[a]),
        comfort_verdict(w.comfort[a]),
        fleet_age_verdict(average_age),
        service_verdict(w.wages_level[a], w.wages_limit[a]),
        brand_verdict(w.ad_level[a]),
    };
}

bool research(World& w)
{
    const int airline = w.player;
    if (!valid_airline(airline)) return false;
    const int a = airline_index(airline);
    if (w.player_type[a] != kHuman) return false;

    Frontend& ui = frontend_of(w);
    const int32_t price = w.contract_lar;
    // A balance equal to the price is enough and leaves 0 in the bank.
    if (w.bank[a] < price) {
        ui.show_research_price(w, price);
        return false;
    }
    // The report is booked with the running costs.
    sub_money(w.bank[a], price);
    add_money(w.cur.exp_fuel[a], price);
    ui.show_research(w, research_report(w, airline));
    return true;
}

namespace {

constexpr int kReasonTakeover = 3;

}  // namespace

bool end_of_game(World& w)
{
    if (w.game_finished != 1) return false;
    // The flag is cleared first so that a game that goes on does not end up here again at the next
    // check; it is set once more before the true return.
    w.game_finished = 0;
    Frontend& ui = frontend_of(w);
    ui.last_newspaper(w, w.game_finished_reason);
    // Only a taken-over player may play on.
    if (w.game_finished_reason == kReasonTakeover && ui.ask_continue_game(w))
        w.game_finished_reason = 0;
    // Reason 0 means the game goes on, either because no reason was set or because the player
    // chose to continue after a takeover.
    if (w.game_finished_reason == 0) {
        ui.set_main_gfx(w);
        return false;
    }

    // The closing reports: the statements are shown only, outside a year end.
    for (int airline = 1; airline <= kAirlines; ++airline) profit_loss(w, airline);
    ui.draw_graphyear(w);
    ui.draw_graphyearworth(w);
    accolade(w);
    ui.set_main_gfx(w);
    w.game_finished = 1;
    return true;
}

}  // namespace vx
