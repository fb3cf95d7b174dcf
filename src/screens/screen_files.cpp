/*
 * Builds the screens' asset list by handing one caller-owned vector to each screen's lister in
 * turn.
 */
#include "screens/screen_files.h"

namespace vx {

void add_screen_files(std::vector<AssetUse>& uses)
{
    add_intro_files(uses);
    add_newspaper_files(uses);
    add_notice_files(uses);
    add_takeover_files(uses);
    add_bank_files(uses);
    add_cargo_files(uses);
    add_comfort_files(uses);
}

}  // namespace vx
