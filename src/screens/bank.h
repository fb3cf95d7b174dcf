#pragma once
// The bank: the loan dialog and the screen of an empty account.
namespace vx {

struct Shell;

// The loan dialog of the current airline over the bank picture; the main
// screen is not redrawn (its caller does that).
void obtain_loan(Shell& s);

// "BANK ACCOUNT EMPTY" over the bank picture with the airline's logo and the
// bank's verdict; when the bank calls in its loans, a key is waited for.
void show_empty_account(Shell& s, int airline, const char* const* lines, int count, bool calls_in);
// The bank's scene over the same screen, a key, and the main screen again.
void end_empty_account(Shell& s);

}  // namespace vx
