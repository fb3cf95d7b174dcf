#pragma once
// Ledgers, the profit-and-loss statement and the year-end closing.
#include "core/world.h"

namespace vx {

void profit_loss(World& w, int airline);
void rollover_ledgers(World& w, int airline);
void yearend_messages(World& w, int index);  // 0-based airline index
void inflate_plane_prices(World& w);
void charge_site_rent(World& w);
void inflate_running_costs(World& w);

}  // namespace vx
