#include "finance/marketing.h"

#include "finance/loans.h"

namespace vx {

namespace {


// The advertising budget a computer airline keeps; one with little debt spends
// a share of its turnover instead.
constexpr int32_t kComputerAdAnnual = 12000;
constexpr int32_t kComputerAdDebtLimit = 1000000;
constexpr int kComputerAdPercent = 36;

// A budget below a dollar a month is not charged.
constexpr int32_t kMinChargedAdAnnual = 11;

void charge(World& w, int airline, int32_t amount, PerAirline<int32_t>& spent)
{
    const int a = airline_index(airline);
    add_money(w.cur.exp_fuel[a], amount);
    add_money(spent[a], amount);
    sub_money(w.bank[a], amount);
    if (w.bank[a] < 0) money_trouble(w, airline);
}

// An advertising level as a percentage of a turnover above 0; never negative.
// The level is tested as stored, so a result that wraps past 32 bits is also 0.
int32_t ad_level_of(i64 monthly_budget, i64 turnover)
{
    const int32_t level = wrap32(monthly_budget * 100 / turnover);
    return level < 0 ? 0 : level;
}

}  // namespace

i64 month_turnover(const World& w, int airline)
{
    const int a = airline_index(airline);
    return static_cast<i64>(w.inc_firstm[a]) + w.inc_econm[a] + w.inc_cargom[a];
}

i64 year_turnover(const World& w, int airline)
{
    const int a = airline_index(airline);
    return static_cast<i64>(w.cur.inc_first[a]) + w.cur.inc_econ[a] + w.cur.inc_cargo[a];
}

void monthly_wages(World& w)
{
    for (int airline = 1; airline <= kAirlines; ++airline) {
        const int a = airline_index(airline);
        if (w.wages_level[a] < 1) continue;
        const int32_t wage = wrap32(month_turnover(w, airline) * w.wages_level[a] / 100);
        charge(w, airline, wage, w.wages_paid);
    }
}

void monthly_advertising(World& w)
{
    for (int airline = 1; airline <= kAirlines; ++airline) {
        const int a = airline_index(airline);
        if (w.player_type[a] == kSwitchedOff) continue;
        if (w.ad_annual[a] > kMinChargedAdAnnual) charge(w, airline, w.ad_annual[a] / 12, w.ad_spend);

        // The charge may have shut the airline down; then neither step follows.
        const i64 turnover = month_turnover(w, airline);
        if (w.player_type[a] == kHuman) {
            if (turnover > 0) w.ad_level[a] = ad_level_of(w.ad_annual[a] / 12, turnover);
        } else if (w.player_type[a] == kComputer) {
            w.ad_level[a] = w.rng.mod(3) + 3;
            w.ad_annual[a] = kComputerAdAnnual;
            if (w.debt[a] < kComputerAdDebtLimit)
                w.ad_annual[a] = wrap32(turnover * kComputerAdPercent / 100);
        }
    }
}

bool dialog_takes_keys(const World& w, int airline)
{
    return airline >= 1 && airline <= kAirlines && w.player_type[airline_index(airline)] == kHuman;
}

bool wages_key(World& w, int airline, char key)
{
    int32_t& level = w.wages_level[airline_index(airline)];
    switch (key) {
    case 'i':
        if (level < kWagesLevelMax) ++level;
        return true;
    case 'd':
        if (level > kWagesLevelMin) --level;
        return true;
    case 'o':
    case ' ':
        return false;
    default:
        return true;
    }
}

void refresh_ad_level(World& w, int airline)
{
    const i64 turnover = year_turnover(w, airline);
    const int a = airline_index(airline);
    if (turnover > 0) w.ad_level[a] = ad_level_of(w.ad_annual[a], turnover);
}

AdvertisingAction advertising_key(char key)
{
    switch (key) {
    case 'a':
        return AdvertisingAction::annual_spend;
    case 's':
        return AdvertisingAction::slogan;
    case 'o':
    case ' ':
        return AdvertisingAction::close;
    default:
        return AdvertisingAction::none;
    }
}

int32_t annual_spend_maximum(const World& w, int airline) { return w.bank[airline_index(airline)]; }

void set_annual_spend(World& w, int airline, int32_t amount) { w.ad_annual[airline_index(airline)] = amount; }

namespace {

constexpr int kLastSloganPlace = kSloganLength - 1;

// Only characters that every font can draw are typed into the slogan: codes
// below the space would pick a glyph in front of the font's first one.
constexpr unsigned char kFirstSloganChar = ' ';
constexpr unsigned char kLastSloganChar = 'z';

// Closes the gap at `place` and puts a space at the end.
void remove_char(Slogan& slogan, int place)
{
    for (int i = place; i < kLastSloganPlace; ++i) slogan[i] = slogan[i + 1];
    slogan[kLastSloganPlace] = ' ';
}

}  // namespace

bool slogan_key(Slogan& slogan, int& cursor, char ch, uint8_t scan)
{
    if (cursor < 0) cursor = 0;
    if (cursor > kLastSloganPlace) cursor = kLastSloganPlace;
    slogan[kSloganLength] = '\0';

    switch (scan) {
    case kScanEnter:
        return false;
    case kScanLeft:
        if (cursor > 0) --cursor;
        return true;
    case kScanRight:
        if (cursor < kLastSloganPlace) ++cursor;
        return true;
    case kScanDelete:
        remove_char(slogan, cursor);
        return true;
    case kScanBackspace:
        if (cursor != 0) {
            --cursor;
            remove_char(slogan, cursor);
        }
        return true;
    default:
        break;
    }

    const auto code = static_cast<unsigned char>(ch);
    if (code < kFirstSloganChar || code > kLastSloganChar) return true;
    slogan[cursor] = ch;
    // At the last place the cursor stays, so typing on replaces the last character.
    if (cursor < kLastSloganPlace) ++cursor;
    return true;
}

void toggle_service(World& w, int airline, int service)
{
    if (service < 1 || service > kServices) return;
    uint8_t& comfort = w.comfort[airline_index(airline)];
    comfort = static_cast<uint8_t>(comfort ^ (1u << (service - 1)));
}

bool comfort_key(World& w, int airline, char key)
{
    if (key >= '1' && key <= '8') {
        toggle_service(w, airline, key - '0');
        return true;
    }
    return !(key == 'o' || key == ' ');
}

}  // namespace vx
