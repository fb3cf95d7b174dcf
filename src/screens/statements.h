#pragma once
// The profit-and-loss report on computer paper.
#include "finance/accounts.h"

namespace vx {

struct Shell;

// The report of `airline` (1-4) from the ledgers and the computed figures;
// waits for a key or click.
void show_statement(Shell& s, int airline, const ProfitLossFigures& f);

}  // namespace vx
