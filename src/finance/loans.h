#pragma once
// Bank loans and the empty-account procedure.
#include <cstdint>

#include "world/world.h"

namespace vx {

// What the bank accepts as security: the recorded worth of every aircraft, and
// a value per site held that grows with the years.
int32_t fleet_value(const World& w, int airline);
int32_t site_value(const World& w, int airline);

// The year's interest rate in percent.
int loan_rate(const World& w);

// The state of one visit to the loan dialog. The maximum is fixed on entry.
struct LoanDialog {
    int airline = 1;
    int32_t max_loan = 0;
    int32_t new_loan = 0;  // borrowed in this visit, never below 0
};

LoanDialog open_loan_dialog(const World& w, int airline);
// The "Annual Repayment:" figure: this year's interest plus the capital repayment.
int32_t annual_repayment(const World& w, int airline);
// One key of the dialog ("a", "s", "i", "d"; "o" or space leave). Returns false
// when the key leaves the dialog. Refused keys change nothing and say nothing.
bool loan_dialog_key(World& w, LoanDialog& dialog, char key);

// The empty-account procedure, run whenever a charge leaves the bank negative.
void money_trouble(World& w, int airline);
// The year-end interest and capital repayment of every airline with debt.
void yearly_loan_payments(World& w);

}  // namespace vx
