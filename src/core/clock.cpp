#include "core/clock.h"

#include <algorithm>

#include "core/cargo.h"
#include "core/computer.h"
#include "core/events.h"
#include "core/flight.h"
#include "world/frontend.h"
#include "world/rules_cache.h"
#include "finance/accounts.h"
#include "finance/awards.h"
#include "finance/loans.h"
#include "finance/marketing.h"

namespace vx {

namespace {

constexpr int kTuneYearEnd = 1;
constexpr int kTuneFuelPrice = 2;

// Aircraft go into service after this many months since the last one.
constexpr int kServiceInterval = 12;

int32_t servicing_cost(const World& w, int level)
{
    int32_t base = level <= 32 ? w.maintain_low : level <= 65 ? w.maintain_med : w.maintain_high;
    return wrap32(static_cast<i64>(base) + 4 * static_cast<i64>(level));
}

void service_aircraft(World& w)
{
    for (plane_struc& p : w.plane) {
        if (p.owner == 0) continue;
        if (p.place == kPlaceInService) {
            p.place = kPlaceIdle;
            p.last_service = 0;
            note_aircraft_changed(w, static_cast<int>(&p - w.plane.data()));
            continue;
        }
        ++p.last_service;
        if (p.last_service < kServiceInterval) continue;
        // A flying aircraft stops where it is and resumes the same leg afterwards.
        p.place = kPlaceInService;
        note_aircraft_changed(w, static_cast<int>(&p - w.plane.data()));
        const int a = airline_index(p.owner);
        const int32_t cost = servicing_cost(w, w.maintain[a]);
        sub_money(w.bank[a], cost);
        if (w.bank[a] < 0) money_trouble(w, p.owner);
        add_money(w.cur.exp_maintenance[a], cost);
    }
}

void count_down_negotiations(World& w, bool& redraw)
{
    for (int s = 0; s < kSites; ++s) {
        for (int a = 0; a < kAirlines; ++a) {
            int8_t& rights = w.site[s].rights[a];
            if (rights <= 1) continue;
            --rights;
            if (rights == 1 && w.player_type[a] == kHuman) {
                frontend_of(w).show_new_site(w, s);
                redraw = true;
            }
        }
    }
}

void walk_fuel_price(World& w, bool& redraw)
{
    if (w.rng.mod(100) >= 25) return;
    const int old_price = w.fuel_price;
    int price = old_price + w.rng.mod(4) - 1;
    if (price <= 10) price = 10;
    if (price > 70) price = 65 - w.rng.mod(20);
    w.fuel_price = static_cast<int16_t>(price);
    if (price == old_price) return;
    Frontend& ui = frontend_of(w);
    ui.play_tune(w, kTuneFuelPrice);
    ui.show_fuel_price(w, old_price);
    ui.end_tune(w);
    redraw = true;
    reset_computer_routes(w);
}

void raise_max_speed_tick(World& w)
{
    for (const plane_struc& p : w.plane)
        if (p.owner != 0 && p.speed > 0 && static_cast<uint16_t>(p.speed) > w.max_speed_tick)
            w.max_speed_tick = static_cast<uint16_t>(p.speed);
}

}  // namespace

void store_monthly_data(World& w)
{
    for (int a = 0; a < kAirlines; ++a) {
        auto& g = w.graph_month[a];
        for (int m = 0; m < 11; ++m) g[m] = g[m + 1];
        g[11] = wrap32(static_cast<i64>(w.inc_firstm[a]) + w.inc_econm[a] + w.inc_cargom[a]);
        w.inc_firstm[a] = 0;
        w.inc_econm[a] = 0;
        w.inc_cargom[a] = 0;
    }
}

void year_end(World& w, bool& redraw)
{
    Frontend& ui = frontend_of(w);
    ui.play_tune(w, kTuneYearEnd);
    if (w.year < 1985) {
        ui.show_newspaper(w);
        ui.restore_main_screen(w);
    }
    w.wages_paid.fill(0);
    w.ad_spend.fill(0);
    yearly_loan_payments(w);
    redraw = true;
    inflate_plane_prices(w);
    charge_site_rent(w);
    inflate_running_costs(w);
    w.month = 1;
    ++w.year;
    if (w.year >= kLastYear) {
        w.game_finished = 1;
        w.game_finished_reason = 2;
        ui.set_main_gfx(w);
        ui.end_tune(w);
        return;
    }
    accolade(w);
    ui.restore_main_screen(w);
    for (int airline = 1; airline <= kAirlines; ++airline) {
        w.yearend = 1;
        profit_loss(w, airline);
        w.yearend = 0;
        rollover_ledgers(w, airline);
        if (w.player_type[airline_index(airline)] == kHuman) {
            ui.view_routes(w, airline);
            yearend_messages(w, airline_index(airline));
        }
    }
    for (int t = 0; t < kPlaneTypes; ++t)
        if (w.planetable[t].startyear == w.year) ui.show_new_plane(w, t);
    ui.end_tune(w);
}

void month_end(World& w)
{
    bool redraw = false;
    ++w.month;
    w.game_tick = 0;
    service_aircraft(w);
    count_down_negotiations(w, redraw);
    walk_fuel_price(w, redraw);
    monthly_wages(w);
    monthly_advertising(w);
    store_monthly_data(w);
    w.site_purchase.fill(0);
    w.troubles.fill(0);
    raise_max_speed_tick(w);
    w.catch_sitex = 0;
    w.catch_sitey = 0;
    if (w.month == 13) year_end(w, redraw);
    if (redraw) frontend_of(w).set_main_gfx(w);
    w.redo_screen = 1;
}

namespace {

// The ticks of the month on which the information panel is refreshed, cargo is
// generated and the month's disruption strikes.
constexpr uint32_t kInfoPanelPeriod = 128;
constexpr uint32_t kCargoPeriod = 512;
constexpr uint32_t kDisruptionTick = 400;

// Whether the month ends in this tick: its notices may show any aircraft.
// The rules of the other steps do not look at where an aircraft in flight is;
// those that change an aircraft's record catch its flight up first.
bool month_ends(const World& w) { return w.game_tick + 1 >= w.max_game_tick; }

// How many ticks, the coming one first, would do nothing but count themselves:
// no step of run_game acts on them. With a screen every tick waits for the display;
// with no cache attached the month is played tick by tick, as the plain rules are.
uint32_t quiet_ticks(const World& w)
{
    if (w.frontend != nullptr || w.cache == nullptr || month_ends(w)) return 0;
    const uint32_t t = w.game_tick;
    const auto before_multiple = [t](uint32_t period) { return (period - t % period) % period; };
    const auto before_tick = [t](uint32_t tick) { return t <= tick ? tick - t : ~uint32_t{0}; };
    uint32_t n = w.max_game_tick - 1 - t;  // the month ends
    n = std::min(n, ticks_before_movement(w));
    n = std::min(n, before_tick(kMonthlyDecisionTick));
    n = std::min(n, before_multiple(kRoutePlanningPeriod));
    n = std::min(n, before_multiple(kInfoPanelPeriod));
    n = std::min(n, before_multiple(kCargoPeriod));
    n = std::min(n, before_tick(kDisruptionTick));
    return n;
}

}  // namespace

void run_game(World& w)
{
    // 1. The aircraft move, arrive and depart.
    fly_to(w);
    if (month_ends(w)) catch_up_flights(w);
    // 2. The computer airlines think.
    computer_intelligence(w);
    // 3. The information panel.
    if (w.game_tick % kInfoPanelPeriod == 0) {
        // A game saved at a slower speed can bring a tick past this month's end.
        if (w.game_tick > w.max_game_tick) w.game_tick = w.max_game_tick - 1;
        frontend_of(w).refresh_info_panel(w);
    }
    // 4. Cargo and the congratulations.
    if (w.game_tick % kCargoPeriod == 0) {
        generate_cargo(w);
        congrats(w);
    }
    // 5. The month's disruption.
    if (w.game_tick == kDisruptionTick) site_out(w);
    // 6. The tick is counted; a full month ends.
    ++w.game_tick;
    if (w.game_tick >= w.max_game_tick) month_end(w);
    // The input wait hands over to the screens after this tick.
    if (w.redo_screen != 0 || w.game_finished != 0) catch_up_flights(w);
}

void run_headless_month(World& w)
{
    const int16_t month = w.month;
    const int16_t year = w.year;
    do {
        if (!w.game_finished) w.game_tick += quiet_ticks(w);
        w.redo_screen = 0;
        run_game(w);
    } while (!w.game_finished && w.month == month && w.year == year);
}

}  // namespace vx
