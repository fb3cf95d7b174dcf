#pragma once
// Help beside the screen. Each screen carries a table of the keys and click
// zones it answers to, one line of help each; while the screen is open its
// table is the shell's current help. F1 (or "?", where "?" is not typed text)
// shows the table over the screen, and any key or click returns to the screen
// exactly as it was: the pages are put back, nothing else is touched.
#include <cstddef>
#include <cstdint>
#include <span>

namespace vx {

struct Shell;

// Where one help line's text is worked out from the world at the moment help
// is shown (a price that changes with the year or the site): it writes at most
// `size` characters into `out`. Reads only.
using HelpCost = void (*)(const Shell& s, char* out, std::size_t size);

struct HelpLine {
    const char* label;  // the key or zone as the player sees it ("n p", "Enter", "click map")
    const char* text;   // what it does
    // The characters the line covers (what the keys type: '\r' Enter, '\b' Backspace, '\x1b' Escape);
    // "" for a click zone; kAnyOtherKey for "any other key".
    const char* keys = "";
    bool cursor_keys = false;  // the line covers the four cursor keys
    HelpCost cost = nullptr;   // a price printed after the text
};

// A line whose keys are this covers every key no other line names.
inline constexpr const char* kAnyOtherKey = "*";

struct HelpTable {
    const char* title;
    std::span<const HelpLine> lines;
    // "?" is typed text here (a slogan, a name): only F1 opens help.
    bool question_is_text = false;
};

// While it lives, `table` is the help of the screen in front; the previous one comes back after.
class HelpScope {
public:
    HelpScope(Shell& s, const HelpTable& table);
    ~HelpScope();
    HelpScope(const HelpScope&) = delete;
    HelpScope& operator=(const HelpScope&) = delete;

private:
    Shell& s_;
    const HelpTable* previous_;
};

// Whether the line names the key (character, scan code): a character in its keys, the cursor
// keys, Delete as '\x7f', and the Pause key under Ctrl+P's character, the same command.
bool help_line_covers(const HelpLine& line, uint8_t character, uint8_t scancode);
// Whether the line stands for every key that no other line names.
bool is_any_other_key(const HelpLine& line);

// True when the key just read asks for help on this table.
bool is_help_key(uint8_t character, uint8_t scancode, const HelpTable* table);

// Shows the help of the screen in front over it until a key or click, then puts
// the screen back as it was. Called by the input wait.
void show_help(Shell& s);

// The lines of a table as they are laid out on the help page (for tests): how many rows of text.
int help_rows(const HelpTable& table);

// Layout of the help page.
constexpr int kHelpLabelX = 14;
constexpr int kHelpTextX = 86;
constexpr int kHelpTextColumns = 36;  // characters of 6 pixels from kHelpTextX to the box's edge
constexpr int kHelpFirstRowY = 30;
constexpr int kHelpRowHeight = 8;
constexpr int kHelpMaxRows = 19;

}  // namespace vx
