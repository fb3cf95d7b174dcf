#include "finance/loans.h"

namespace vx {

// Not built yet: emergency loans and the escalation of an empty account.
void money_trouble(World&, int) {}

// Not built yet: the year's interest and capital repayment.
void yearly_loan_payments(World&) {}

}  // namespace vx
