#pragma once
// Staff pay, advertising with its slogan, and the in-flight services: the
// monthly charges and the rules of their dialogs. The dialogs themselves draw
// and wait for keys; they hand each key to the functions here.
#include <array>
#include <cstdint>

#include "world/world.h"

namespace vx {

// ---- month end ----------------------------------------------------------------------

// Every airline pays its staff the month's pay level of the month's turnover.
void monthly_wages(World& w);
// Every airline that is not switched off pays a twelfth of its annual
// advertising budget; its advertising level is then worked out again.
void monthly_advertising(World& w);

// The month's and the year's fare turnover of an airline.
i64 month_turnover(const World& w, int airline);
i64 year_turnover(const World& w, int airline);

// Only a human airline's dialogs take keys; for any other airline the box is
// shown once and closes.
bool dialog_takes_keys(const World& w, int airline);

// ---- the pay dialog ---------------------------------------------------------------

constexpr int32_t kWagesLevelMin = 1;
constexpr int32_t kWagesLevelMax = 100;

// "i" raises the pay level, "d" lowers it, "o" or space close. Returns false
// when the key closes the dialog.
bool wages_key(World& w, int airline, char key);

// ---- the advertising dialog ---------------------------------------------------------

// Each time the box is drawn: the advertising level of the year so far.
void refresh_ad_level(World& w, int airline);

enum class AdvertisingAction {
    none,          // the key does nothing; the box is drawn again
    annual_spend,  // ask for the annual spend (maximum: annual_spend_maximum), then set_annual_spend
    slogan,        // edit the slogan; afterwards Caps Lock goes off and the dialog closes
    close,
};
AdvertisingAction advertising_key(char key);

// The most that can be typed as the annual spend: the bank balance.
int32_t annual_spend_maximum(const World& w, int airline);
// The number returned by the number entry (0 when nothing was typed).
void set_annual_spend(World& w, int airline, int32_t amount);

// ---- the slogan editor --------------------------------------------------------------

constexpr uint8_t kScanBackspace = 0x0E;
constexpr uint8_t kScanEnter = 0x1C;
constexpr uint8_t kScanLeft = 0x4B;
constexpr uint8_t kScanRight = 0x4D;
constexpr uint8_t kScanDelete = 0x53;

using Slogan = std::array<char, kSloganLength + 1>;

// One key of the slogan editor, with the cursor position 0-19 it moves.
// Returns false when the key ends editing (Enter; a click ends it as well).
bool slogan_key(Slogan& slogan, int& cursor, char ch, uint8_t scan);

// ---- the in-flight services dialog --------------------------------------------------

constexpr int kServices = 8;
constexpr std::array<const char*, kServices> kServiceCaptions = {
    "1. Quality Staff", "2. Meals",       "3. Radio",       "4. Extra Luggage",
    "5. Wider Seats",   "6. Films",       "7. Toilet Bag",  "8. Lounge Area",
};

// Whether service 1-8 is part of a comfort bit set.
constexpr bool has_service(uint8_t comfort, int service)
{
    return (comfort >> (service - 1)) & 1;
}

// Switches service 1-8 of the airline on or off.
void toggle_service(World& w, int airline, int service);

// "1" to "8" toggle a service, "o" or space close. Returns false when the key
// closes the dialog.
bool comfort_key(World& w, int airline, char key);

}  // namespace vx
