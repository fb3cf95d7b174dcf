#pragma once
// The notice log, read from the game menu: the last 50 notices and messages of
// the running game (landing rights, fuel prices, new aircraft, urgent messages,
// the bank's messages, emergency loans), newest first, each with its month and
// year. The log lives beside the world in the shell: nothing of it is saved,
// and a loaded or new game starts with an empty log.
#include <cstdint>

namespace vx {

struct Shell;
struct HelpTable;

// Adds a notice of the current month to the log ("/" separates its lines).
void log_notice(Shell& s, const char* text);

// The log, 20 notices a page: "m" or a click on More for the next page, any other key or click closes.
void show_notice_log(Shell& s);

extern const HelpTable kNoticeLogHelp;

constexpr int kNoticeLogRows = 20;

}  // namespace vx
