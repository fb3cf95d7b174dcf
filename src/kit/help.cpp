/*
 * Shows the help table of the current screen as a box over that screen, and answers which keys
 * call the help and which keys a help line accounts for. HelpScope sets the table for the length
 * of a block; show_help lays its lines out as rows, pages through them and then puts the display
 * layer back from a copy taken at the start. Input state is carried forward across each restore,
 * while pages and drawing requests go back to what they were.
 */
#include "kit/help.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gfx/ed.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "platform/keys.h"

namespace vx {

namespace {

constexpr const char* kHelpFooterMore = "Any key or click: more help";
constexpr const char* kHelpFooterBack = "Any key or click: back to the screen";
constexpr int16_t kHelpBoxRows = 10;  // middle rows of 16: the box spans the screen to y 192
constexpr int16_t kHelpTitleY = 16;
constexpr int16_t kHelpFooterY = 182;

// One printed row of the help page.
struct HelpRow {
    std::string label;
    std::string text;
};

// The printers read "/" as a new line; a slash to be seen is written twice.
std::string printable(const std::string& text)
{
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '/') out += '/';
    }
    return out;
}

// The lines of the table, each text wrapped at word ends into rows of kHelpTextColumns.
std::vector<HelpRow> lay_out(const Shell* s, const HelpTable& table)
{
    std::vector<HelpRow> rows;
    for (const HelpLine& line : table.lines) {
        std::string text = line.text ? line.text : "";
        // Without a shell no cost can be worked out and it is left off, so a count made that way
        // can be lower than the rows shown.
        if (line.cost && s) {
            char cost[64] = {};
            line.cost(*s, cost, sizeof cost);
            if (cost[0] != '\0') text += std::string(" ") + cost;
        }
        bool first = true;
        // Runs once even for an empty text, so that a line with only a label still gets its row.
        while (first || !text.empty()) {
            std::string part = text;
            if (part.size() > static_cast<std::size_t>(kHelpTextColumns)) {
                // The search includes the position just past the last column, so a word ending
                // exactly at the edge stays whole. With no usable space the text is cut at full
                // width, which also keeps the loop advancing.
                std::size_t cut = part.rfind(' ', kHelpTextColumns);
                if (cut == std::string::npos || cut == 0) cut = kHelpTextColumns;
                part = text.substr(0, cut);
                text = text.substr(cut);
                while (!text.empty() && text.front() == ' ') text.erase(0, 1);
            } else {
                text.clear();
            }
            rows.push_back(HelpRow{first && line.label ? line.label : "", part});
            first = false;
        }
    }
    return rows;
}

// The fields of the display layer that belong to the input rather than to the pages.
void keep_input(const Ed& now, Ed& restored)
{
    restored.mouse_x = now.mouse_x;
    restored.mouse_y = now.mouse_y;
    restored.true_mclick = now.true_mclick;
    restored.click = now.click;
    restored.last_key = now.last_key;
    restored.last_keycode = now.last_keycode;
    restored.num_lock_on = now.num_lock_on;
    // Must travel with the mouse fields above: it counts the driver events already copied into
    // them.
    restored.mouse_events_seen = now.mouse_events_seen;
    restored.dac = now.dac;
    restored.frame = now.frame;
}

void draw_help_page(Shell& s, const HelpTable& table, const std::vector<HelpRow>& rows, std::size_t first,
                    bool more)
{
    // The box goes over a copy of the shown page, so that page must hold the plain screen, without
    // pointer or earlier help, when this is called.
    copy_phy_to_log(s.ed);
    draw_box(s, 8, 8, 296, kHelpBoxRows, kMessageTiles);
    const std::string title = printable(std::string("Help: ") + table.title);
    text_printer(s, title.c_str(), kHelpLabelX, kHelpTitleY, 0);
    int16_t y = kHelpFirstRowY;
    for (std::size_t i = first; i < rows.size() && i < first + kHelpMaxRows; ++i) {
        // Slashes are doubled only here, after the wrapping, so that each counts as the one column
        // it takes on the screen.
        const std::string label = printable(rows[i].label);
        const std::string text = printable(rows[i].text);
        text_printer(s, label.c_str(), kHelpLabelX, y, 0);
        text_printer(s, text.c_str(), kHelpTextX, y, 0);
        y = static_cast<int16_t>(y + kHelpRowHeight);
    }
    text_printer(s, more ? kHelpFooterMore : kHelpFooterBack, kHelpLabelX, kHelpFooterY, 0);
}

}  // namespace

// Keeps the address of the table and a reference to the shell, so both must outlive the scope.
// Nested scopes each put back the table they found.
HelpScope::HelpScope(Shell& s, const HelpTable& table) : s_(s), previous_(s.help) { s.help = &table; }

HelpScope::~HelpScope() { s_.help = previous_; }

bool is_help_key(uint8_t character, uint8_t scancode, const HelpTable* table)
{
    if (table == nullptr) return false;
    if (scancode == scan::f1 && character == 0) return true;
    // Where a question mark can be typed as text, only F1 opens the help.
    return character == '?' && !table->question_is_text;
}

bool is_any_other_key(const HelpLine& line) { return line.keys && std::strcmp(line.keys, kAnyOtherKey) == 0; }

bool help_line_covers(const HelpLine& line, uint8_t character, uint8_t scancode)
{
    // The catch-all marker is not a list of keys; searching it would match the characters it
    // happens to be written with.
    if (line.keys == nullptr || is_any_other_key(line)) return false;
    // Zero has to be dealt with before the last search, because strchr finds the terminator for it
    // and would report a match on every line.
    if (character == 0) {
        if (scancode == scan::up || scancode == scan::down || scancode == scan::left || scancode == scan::right)
            return line.cursor_keys;
        if (scancode == scan::del) return std::strchr(line.keys, 0x7F) != nullptr;
        if (scancode == scan::pause) return std::strchr(line.keys, 0x10) != nullptr;
        return false;
    }
    return std::strchr(line.keys, character) != nullptr;
}

int help_rows(const HelpTable& table) { return static_cast<int>(lay_out(nullptr, table).size()); }

void show_help(Shell& s)
{
    const HelpTable* table = s.help;
    // The in_help test keeps a help key pressed during the help from opening it again inside
    // itself.
    if (table == nullptr || s.in_help) return;
    Ed& ed = s.ed;
    // The pointer comes off the shown page first, so that the copy is the screen itself.
    replaceblock(ed);
    // On the heap because of its size. It is declared before the Restore object, which refers to
    // it, and so is destroyed after it.
    const auto saved = std::make_unique<Ed>(ed);
    const int32_t timeout = s.timeout;
    const int16_t animation = s.animation;
    const int16_t mouse_clicked = s.mouse_clicked;
    s.timeout = 0;
    s.animation = 0;
    s.in_help = true;
    // A destructor does the restoring so that it also happens when a wait is left by an exception,
    // such as QuitRequest on a closed window.
    struct Restore {
        Shell& s;
        const Ed& saved;
        int32_t timeout;
        int16_t animation;
        int16_t mouse_clicked;
        ~Restore()
        {
            const auto back = std::make_unique<Ed>(saved);
            keep_input(s.ed, *back);
            s.ed = *back;
            // The copied flag may say that nothing changed, although the display still shows the
            // help.
            s.ed.display_dirty = true;
            show_display(s.ed);
            s.timeout = timeout;
            s.animation = animation;
            // The click that closed the help is dropped here, so it does not replace the state the
            // caller had.
            s.mouse_clicked = mouse_clicked;
            s.in_help = false;
        }
    } restore{s, *saved, timeout, animation, mouse_clicked};

    const std::vector<HelpRow> rows = lay_out(&s, *table);
    for (std::size_t first = 0;; first += kHelpMaxRows) {
        // Rows that exactly fill a page leave no further one, and an empty table still shows one
        // page.
        const bool more = first + kHelpMaxRows < rows.size();
        draw_help_page(s, *table, rows, first, more);
        toggle_getkey(s, 0);
        if (!more) break;
        // Each page is drawn over the screen itself, not over the page before.
        const auto back = std::make_unique<Ed>(*saved);
        keep_input(ed, *back);
        ed = *back;
    }
}

}  // namespace vx
