#pragma once
// The complete state of a game: the aircraft types, the sites, the aircraft and
// route slots, the per-airline money, ledgers and statistics, and the clock.
// Field widths are those of the saved-game file, so a value stored in a narrow
// field wraps exactly as it would there.
#include <array>
#include <cstdint>

#include "world/money.h"
#include "world/random.h"

namespace vx {

struct Frontend;
struct RulesCache;

constexpr int kAirlines = 4;
constexpr int kPlaneTypes = 22;
constexpr int kSites = 128;
constexpr int kPlaneSlots = 400;
constexpr int kRouteSlots = 400;
constexpr int kRouteStops = 8;
constexpr int kGraphYears = 40;
constexpr int kSloganLength = 20;  // characters, without the NUL

// Ticks per month of each game speed.
constexpr uint32_t kTicksSlow = 20000;
constexpr uint32_t kTicksNormal = 10000;
constexpr uint32_t kTicksFast = 5000;
constexpr uint32_t kTicksTurbo = 1000;

constexpr int kLastYear = 1986;  // reaching January of this year ends the game

// `player_type`: who runs an airline.
constexpr int16_t kSwitchedOff = 0;
constexpr int16_t kHuman = 1;
constexpr int16_t kComputer = 2;

template <typename T>
using PerAirline = std::array<T, kAirlines>;

struct planetable_struc {
    std::array<char, 10> name{};
    int8_t built = 0;        // family group code, stored and saved only
    int16_t startyear = 0;   // release year
    int32_t price = 0;       // current purchase price
    int16_t range = 0;       // miles
    int16_t passengers = 0;  // seats of all classes together
    int16_t act_speed = 0;   // cruising speed, mph
    int8_t speed = 0;        // 0 propeller, 1 jet, 2 supersonic
};

struct site_struc {
    std::array<char, 14> name{};
    int16_t xpos = 0;
    int16_t ypos = 0;
    int8_t rating = 0;  // 1 Large, 2 Medium, 3 Small
    // rights0 ... rights3: 0 none, 1 held, v > 1 under negotiation (v - 1 month ends to go).
    std::array<int8_t, kAirlines> rights{};
    int16_t cargo_units = 0;  // cargo waiting for pick-up; may be negative
};

// Site ratings.
constexpr int kRatingLarge = 1;
constexpr int kRatingMedium = 2;
constexpr int kRatingSmall = 3;

// Aircraft `place` codes; 2 and above is the index + 2 of the site being flown to.
constexpr uint8_t kPlaceIdle = 0;
constexpr uint8_t kPlaceInService = 1;

struct plane_struc {
    int8_t owner = 0;  // 0 free slot, else airline 1-4
    int16_t xpos = 0;
    int16_t ypos = 0;
    uint8_t place = 0;
    int16_t speed = 0;  // mph, copied from the type at purchase
    int8_t type = 0;
    int16_t year_made = 0;
    int8_t first_class = 0;  // seat plan in percent of the type's passengers
    int8_t econ_class = 0;
    int8_t cargo_class = 0;
    int32_t act_first_class = 0;  // income of the leg in progress, per class
    int32_t act_econ_class = 0;
    int32_t act_cargo_class = 0;
    int32_t flight_cost = 0;  // running cost of the leg in progress
    uint8_t last_service = 0;  // months since servicing
    int16_t route = 0;         // 0 none, else route slot + 1
    uint8_t dest_code = 0;     // stop 0-7 being flown to
    int32_t worth = 0;         // purchase price
};

// One route stop: the position of its site; (0, 0) is an empty stop.
struct RouteStop {
    int16_t xpos = 0;
    int16_t ypos = 0;
    bool operator==(const RouteStop&) const = default;
};

struct route_struc {
    int16_t owner = 0;
    int16_t service = 0;  // 0 scheduled loop, non-zero charter
    // xpos0, ypos0, xpos1, ypos1 ... xpos7, ypos7: the stops lie interleaved.
    std::array<RouteStop, kRouteStops> stop{};
    std::array<int16_t, kRouteStops> price1{};  // price10 ... price17: first-class fare leaving stop k
    std::array<int16_t, kRouteStops> price2{};  // price20 ... price27: economy fare
    std::array<int16_t, kRouteStops> pricec{};  // pricec0 ... pricec7: cargo fare
};

// The twelve yearly ledger lines of one year, per airline.
struct Ledgers {
    PerAirline<int32_t> inc_first{}, inc_econ{}, inc_cargo{}, inc_planesales{}, inc_loan{},
        inc_investors{};
    PerAirline<int32_t> exp_fuel{}, exp_sites{}, exp_maintenance{}, exp_planebuys{}, exp_loan{},
        exp_investors{};
};

// What get_site_distance leaves in `distancel`, `distance_direction` and `near_`.
struct SiteDistance {
    int32_t miles = 0;
    int16_t direction = 1;  // 0 when the short way crosses the east-west edge
    int16_t near = 0;       // 1 when a distance was produced
};

// What get_site_value finds at a position.
struct SiteValue {
    int rating = kRatingSmall;  // also when no site lies there
    int16_t rights = 0;         // airlines holding rights there
    int16_t found = kSites;     // the site's index, kSites when none
};

struct World {
    // ---- tables and slots --------------------------------------------------
    std::array<planetable_struc, kPlaneTypes> planetable{};
    std::array<site_struc, kSites> site{};
    std::array<plane_struc, kPlaneSlots> plane{};
    std::array<route_struc, kRouteSlots> route{};

    // ---- clock -------------------------------------------------------------
    int16_t month = 10;
    int16_t year = 1946;
    uint32_t game_tick = 0;
    uint32_t max_game_tick = 10000;
    uint16_t speed_tick = 0;
    uint16_t max_speed_tick = 180;

    // ---- ledgers: this year (inc_first ...), last year (linc_first ...), this month
    Ledgers cur;   // inc_first ... exp_investors
    Ledgers last;  // linc_first ... lexp_investors
    PerAirline<int32_t> inc_firstm{}, inc_econm{}, inc_cargom{};

    // ---- per-airline values --------------------------------------------------
    PerAirline<int16_t> player_type{};  // kSwitchedOff, kHuman or kComputer
    PerAirline<int16_t> player_diff{};  // 0 Standard, 1 Hard, 2 Hardest
    PerAirline<int32_t> bank{};
    PerAirline<int32_t> debt{};
    PerAirline<int32_t> capital_repayment{};
    PerAirline<int16_t> term{};
    PerAirline<int32_t> troubles{};
    PerAirline<int32_t> shares{};
    PerAirline<int32_t> public_shares{};
    PerAirline<int32_t> share_val{};
    PerAirline<int32_t> dividend{};
    PerAirline<int32_t> profits_made{};
    PerAirline<int32_t> player_lprofit{};
    PerAirline<int16_t> maintain{};        // maintain0 ... maintain3
    PerAirline<uint8_t> comfort{};         // bit set of the eight in-flight services
    PerAirline<int32_t> reliabilty{};
    PerAirline<int32_t> rel_failure{};
    PerAirline<int32_t> wages_paid{};
    PerAirline<int32_t> wages_level{};
    PerAirline<int32_t> wages_limit{};
    PerAirline<int32_t> ad_spend{};
    PerAirline<int32_t> ad_level{};
    PerAirline<int32_t> ad_annual{};
    PerAirline<int8_t> site_purchase{};
    PerAirline<int16_t> month_counter{};   // month0 ... month3: length counter of the next negotiation
    PerAirline<int16_t> planeinview{};
    PerAirline<int16_t> stat_owner_route{}, stat_owner_fleet{}, stat_owner_turn{};
    PerAirline<std::array<int32_t, 12>> graph_month{};
    PerAirline<std::array<int32_t, kGraphYears>> graph_year{};
    PerAirline<std::array<int32_t, kGraphYears>> graph_yearw{};
    // shares_owned[holder][company]: shares of airline company + 1 held by airline holder + 1.
    PerAirline<PerAirline<int32_t>> shares_owned{};
    PerAirline<std::array<char, kSloganLength + 1>> slogan{};  // slogan0 ... slogan3
    PerAirline<int8_t> takeover_message{};

    // ---- shared scalars ------------------------------------------------------
    int16_t fuel_price = 10;
    int32_t maintain_high = 10000, maintain_med = 4000, maintain_low = 1000;
    int32_t contract_sma = 2500, contract_med = 7500, contract_lar = 20000;
    int16_t miami_x = 66, miami_y = 73;  // home base position
    int16_t player = 1;                  // airline shown and controlled by the main screen
    uint8_t yearend = 0;                 // 1 while the year-end statements run
    int16_t catch_sitex = 0, catch_sitey = 0;  // site disrupted this month, (0, 0) none
    int16_t game_finished = 0;
    int16_t game_finished_reason = 0;  // 1 bankruptcy, 2 the year 1986, 3 takeover
    int16_t redo_screen = 0;
    int16_t site_in_view = 0;
    int16_t plane_in_view = 0;
    int16_t start_route = 0;
    int16_t start_plane = 0;
    int16_t xstart = 0, ystart = 0;
    int16_t cheat_mode = 0;
    int16_t w_step = 10;  // fare step of the ticket-price dialog; kept by a new game
    int16_t count = 0;  // aircraft slot being processed, or the site found by get_site_name
    int16_t quantity_type = 0;  // texts of the number box: 0 share quantity, else annual spend

    // Results of the flight, distance and journey-value operations.
    int16_t near_ = 0;
    int32_t distancel = 0;
    int16_t distance_direction = 0;
    uint8_t old_dest_code = 0;
    int32_t w_fullness = 0, w_cost = 0, w_income = 0, w_cargo_income = 0, w_cargo_size = 0;
    int16_t site_rights = 0, site_found = 0;

    // Which airline the next congratulation check looks at; not saved, not reset by a new game.
    int16_t event_player = 0;

    // ---- machinery, not game state -------------------------------------------
    Random rng;
    // Where notices, prompts and sounds go; null means headless (every notice
    // skipped, every yes/no prompt answered no).
    Frontend* frontend = nullptr;
    // What the rules keep beside the world to play fast (world/rules_cache.h);
    // null: every rule works from the records alone.
    RulesCache* cache = nullptr;
};

// Index conversion for the per-airline arrays.
constexpr int airline_index(int airline) { return airline - 1; }

// No takeover news is pending: a new game, and a game just loaded, start without it.
inline void reset_takeover(World& w) { w.takeover_message.fill(0); }

}  // namespace vx
