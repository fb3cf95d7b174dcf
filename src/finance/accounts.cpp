#include "finance/accounts.h"

namespace vx {

// Not built yet: each of these is a year-end step of the books.
void profit_loss(World&, int) {}
void rollover_ledgers(World&, int) {}
void yearend_messages(World&, int) {}
void inflate_plane_prices(World&) {}
void charge_site_rent(World&) {}
void inflate_running_costs(World&) {}

}  // namespace vx
