/*
 * Shows the title screen at start-up and the dialogs for speed, player types, difficulty and
 * sound. The first three dialogs share one pattern: save the screen to page 3, then in a loop
 * restore it, draw the box, wait, turn a click into a key and act on it. Choices go into the World
 * or the Shell at once, so leaving a dialog undoes nothing. Start-up takes setup_system, with
 * title and introduction, or setup_system_without_title; both end in finish_setup, which relies on
 * the sound and mouse settings being made by then.
 */
#include "ui/options.h"

#include <cstring>

#include "core/clock.h"
#include "core/new_game.h"
#include "gfx/assets.h"
#include "gfx/ed.h"
#include "gfx/palettes.h"
#include "platform/keys.h"
#include "kit/help.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/sound.h"
#include "world/rules_cache.h"
#include "kit/toolkit.h"
#include "screens/intro.h"

namespace vx {

using namespace option_layout;

namespace {

// How long timed_message is asked to show the text that a difficulty choice returns.
constexpr int32_t kOptionMessageFrames = 180;

constexpr HelpLine kSpeedHelpLines[] = {
    {"s n f t", "Slow, Normal, Fast or Turbo; the clock restarts half-way through the month", "snft"},
    {"click", "A speed's line chooses it"},
    {"e Space", "Exit: the speed stays", "e \x1b"},
};
constexpr HelpTable kSpeedHelp{"Game speed", kSpeedHelpLines};

constexpr HelpLine kPlayerTypesLines[] = {
    {"1-4", "That airline: Human, Computer or Off", "1234"},
    {"click row", "The same for an airline's row"},
    {"Space", "Done (a click elsewhere too)", " \x1b"},
};
constexpr HelpTable kPlayerTypesHelp{"Player types", kPlayerTypesLines};

constexpr HelpLine kDifficultyLines[] = {
    {"1-4", "That airline: Standard, Hard or Hardest", "1234"},
    {"r", "Random city sizes (October 1946 only)", "r"},
    {"n", "A new plane each year, on or off", "n"},
    {"+ -", "Moves the home base (October 1946 only)", "+-"},
    {"click", "A row or a word acts as its key"},
    {"e Space", "Exit (a click elsewhere too)", "e \x1b"},
};
constexpr HelpTable kDifficultyHelp{"Difficulty", kDifficultyLines};

// Enter is listed here as the character \r, while setup_system knows it by its scan code.
constexpr HelpLine kTitleLines[] = {
    {"1", "Music: Ad Lib or None", "1"},
    {"2", "Mouse on or off", "2"},
    {"3 Enter", "Starts the game (5, 6 and 7 too)", "3\r567"},
    {"Up Down", "Move the ** marker; Left or Right acts on its line", "", true},
};
constexpr HelpTable kTitleHelp{"Velantrix", kTitleLines};

// The pointer rows of a text line printed at `text_y` (the pointer's tip lies above its centre).
constexpr int16_t row_top(int16_t text_y) { return static_cast<int16_t>(text_y + 3); }
// With row_top this makes a band from 3 to 9 below the text: a line printed at 50 answers from 53
// to 59, and the next, 7 lower, from 60, so neighbouring lines do not overlap.
constexpr int16_t row_bottom(int16_t text_y) { return static_cast<int16_t>(text_y + 9); }

// Both flags are needed: with the mouse off, the dialogs go by the key alone.
bool clicked(const Shell& s) { return s.ed.mouse_on == 1 && s.mouse_clicked == 1; }

// Dialogs over the main screen keep what is shown in page 3 and redraw their box on it.
void keep_backdrop(Shell& s)
{
    // The order matters, as the second copy passes on what the first has just fetched. It has to
    // run before the dialog draws, or the box would become part of its own backdrop.
    copy_phy_to_log(s.ed);
    copy_log_to_page3(s.ed);
}

// ---------------------------------------------------------------- game speed

struct SpeedChoice {
    char key;
    // Becomes max_game_tick, the length of a month: a speed is set by the number of ticks a month
    // takes.
    uint32_t ticks;
};
constexpr SpeedChoice kSpeeds[] = {{'s', kTicksSlow}, {'n', kTicksNormal}, {'f', kTicksFast}, {'t', kTicksTurbo}};
constexpr int kSpeedLines = 5;  // the four speeds and "Exit"
// Indexed by the clicked line, so the order must be that of the printed words and of the numbers
// current_speed_line returns.
constexpr char kSpeedKeys[kSpeedLines] = {'s', 'n', 'f', 't', 'e'};

// The line of the "*": read from the month length, anything unknown counting as Slow.
int current_speed_line(uint32_t max_game_tick)
{
    switch (max_game_tick) {
    case kTicksTurbo: return 3;
    case kTicksFast: return 2;
    case kTicksNormal: return 1;
    default: return 0;
    }
}

// ---------------------------------------------------------------- player types and difficulty

constexpr const char* kTypeNames[3] = {"Off", "Human", "Computer"};
// Indexed by the stored setting, like the type names above, so the order of the words is fixed by
// the numbers in the world.
constexpr const char* kDiffNames[3] = {"Standard", "Hard", "Hardest"};

// Drawing and click test both take their rows from here, so a changed layout moves them together.
int16_t airline_row_y(int16_t first, int16_t step, int a) { return static_cast<int16_t>(first + step * a); }

// One line per airline: its logo, "n. <setting>" and the hot "n." over it.
void draw_airline_rows(Shell& s, int16_t first, int16_t step, int16_t logo_x, int16_t text_x,
                       const char* (*setting)(const World&, int))
{
    for (int a = 0; a < kAirlines; ++a) {
        const int16_t y = airline_row_y(first, step, a);
        prt_logo(s, static_cast<int16_t>(a + 1), logo_x, y);
        char line[24];
        const char hot[3] = {static_cast<char>('1' + a), '.', '\0'};
        std::snprintf(line, sizeof line, "%s %s", hot, setting(s.w, a));
        text_printer(s, line, text_x, y, 0);
        // Has to follow the whole line, which would otherwise be printed over it.
        text_printer(s, hot, text_x, y, 1);
    }
}

// The airline (as its key "1"-"4") whose line is under the pointer, or 0.
char airline_row_click(const Shell& s, int16_t first, int16_t step)
{
    for (int a = 0; a < kAirlines; ++a) {
        const int16_t y = airline_row_y(first, step, a);
        // The bands touch without overlapping: with a step of 20, a row at 60 answers from 59 to
        // 78 and the next from 79.
        if (mousehit(s, 88, static_cast<int16_t>(y - 1), 262, static_cast<int16_t>(y + step - 2)))
            return static_cast<char>('1' + a);
    }
    // No key is 0, so the callers can tell a miss from a row and decide what it means.
    return 0;
}

const char* type_setting(const World& w, int a)
{
    const int t = w.player_type[a];
    // The stored number is checked before it is used as an index; one outside 0 to 2 is shown as
    // "Off".
    return t >= 0 && t <= 2 ? kTypeNames[t] : kTypeNames[0];
}

const char* diff_setting(const World& w, int a)
{
    const int d = w.player_diff[a];
    return d >= 0 && d <= 2 ? kDiffNames[d] : kDiffNames[0];
}

int16_t home_base_site(const World& w)
{
    // The home base is held as a position, not as a site number, so both coordinates are compared.
    // The first match wins; with no match the answer is site 0, which the caller cannot tell from
    // a real match there.
    for (int i = 0; i < kSites; ++i)
        if (w.site[i].xpos == w.miami_x && w.site[i].ypos == w.miami_y) return static_cast<int16_t>(i);
    return 0;
}

// ---------------------------------------------------------------- title screen

constexpr int16_t kTitleTextX = 92, kTitleTextY = 44, kTitleLineStep = 7;
constexpr int16_t kTitleCursorX = 222;
constexpr int kTitleStops[3] = {8, 9, 14};  // the lines of Sound, Mouse and START

void draw_title(Shell& s, int cursor)
{
    cls(s.ed);
    draw_box(s, 80, 40, 224, 6, kMessageTiles);
    auto line = [&](int n, const char* text) {
        text_printer(s, text, kTitleTextX, static_cast<int16_t>(kTitleTextY + kTitleLineStep * n), 0);
    };
    line(0, "       VELANTRIX");
    line(1, "         v1.00");
    char text[32];
    std::snprintf(text, sizeof text, "1: Sound=%s", s.ed.sound_type == 1 ? "Ad Lib" : "None");
    line(8, text);
    // Counts the other way from sound_type: here 0 means on.
    std::snprintf(text, sizeof text, "2: Mouse=%s", s.ed.mouse_type == 0 ? "On" : "Off");
    line(9, text);
    line(14, "3: START");
    text_printer(s, "**", kTitleCursorX, static_cast<int16_t>(kTitleTextY + kTitleLineStep * kTitleStops[cursor]), 0);
}

}  // namespace

// ---------------------------------------------------------------- messages and the busy pointer

// ---------------------------------------------------------------- the option dialogs

void alter_game_speed(Shell& s)
{
    HelpScope help(s, kSpeedHelp);
    World& w = s.w;
    keep_backdrop(s);
    for (;;) {
        // Each pass starts from the saved backdrop, so the old "*" is gone before the new one is
        // drawn.
        copy_page3_to_log(s.ed);
        draw_box(s, 90, 50, 190, 3, kMessageTiles);
        text_printer(s, "SELECT GAME SPEED", 106, 58, 0);
        text_printer(s, "Slow/Normal/Fast/Turbo/Exit", kSpeedTextX, kSpeedTextY, 0);
        // Each '/' starts a new line, so these hot letters fall on the first letters of the words
        // just printed.
        text_printer(s, "S/N/F/T/E", kSpeedTextX, kSpeedTextY, 1);
        text_printer(s, "*", kSpeedTextX - 10,
                     static_cast<int16_t>(kSpeedTextY + 7 * current_speed_line(w.max_game_tick)), 0);
        toggle_getkey(s, 0);

        char key = static_cast<char>(s.ed.last_key);
        if (clicked(s)) {
            // A click beside the lines acts as Space and closes the box; a line that is hit
            // replaces it.
            key = ' ';
            for (int line = 0; line < kSpeedLines; ++line) {
                const int16_t y = static_cast<int16_t>(kSpeedTextY + 7 * line);
                if (mousehit(s, kSpeedTextX - 8, row_top(y), kSpeedTextX + 60, row_bottom(y))) key = kSpeedKeys[line];
            }
        }
        if (key == 'e' || key == ' ') return;
        for (const SpeedChoice& c : kSpeeds) {
            if (key != c.key) continue;
            w.max_game_tick = c.ticks;
            // The tick is counted against the month's length, so it is set anew with it: half of
            // the new length lies inside the month whatever the old count was. This happens even
            // when the chosen speed is the one in use.
            w.game_tick = c.ticks / 2;
            return;
        }
    }
}

void set_player_types(Shell& s)
{
    HelpScope help(s, kPlayerTypesHelp);
    World& w = s.w;
    keep_backdrop(s);
    for (;;) {
        copy_page3_to_log(s.ed);
        draw_box(s, 70, 40, 240, 6, kMessageTiles);
        text_printer(s, "SWITCH NUMBER OF OPPONENTS", 91, 50, 0);
        draw_airline_rows(s, kTypesRowY0, kTypesRowStep, kTypesLogoX, kTypesTextX, type_setting);
        toggle_getkey(s, 0);

        char key = static_cast<char>(s.ed.last_key);
        if (clicked(s)) {
            // A click on no row closes the dialog, just as Space does.
            key = airline_row_click(s, kTypesRowY0, kTypesRowStep);
            if (key == 0) key = ' ';
        }
        if (key == ' ') return;
        if (key >= '1' && key <= '4') {
            // Human -> Computer -> Off -> Human.
            const int airline = key - '0';
            int16_t& type = w.player_type[airline_index(airline)];
            // Anything that is neither human nor computer becomes human, so an unknown number is
            // mended by one press. The reference writes straight into the world, before the
            // aircraft are noted below.
            type = type == kHuman ? kComputer : type == kComputer ? kSwitchedOff : kHuman;
            // An airline switched off or on stops or starts its aircraft.
            for (int slot = 0; slot < kPlaneSlots; ++slot)
                if (w.plane[slot].owner == airline) note_aircraft_changed(w, slot);
        }
    }
}

void set_difficulty(Shell& s)
{
    HelpScope help(s, kDifficultyHelp);
    World& w = s.w;
    // Starts with the home base in view, as the name printed on the Base line is that of
    // site_in_view.
    w.site_in_view = home_base_site(w);
    keep_backdrop(s);
    for (;;) {
        copy_page3_to_log(s.ed);
        draw_box(s, 70, 24, 240, 8, kMessageTiles);
        text_printer(s, "SET DIFFICULTY", 127, 34, 0);
        draw_airline_rows(s, kDiffRowY0, kDiffRowStep, kDiffLogoX, kDiffTextX, diff_setting);
        text_printer(s, "Randomize City Size./New Plane Each Year./+Base-:/ /       Exit", kDiffMenuX, kDiffMenuY, 0);
        text_printer(s, "R/N/+    -/ /       E", kDiffMenuX, kDiffMenuY, 1);
        // With no valid site in view the Base line simply stays without a name.
        if (w.site_in_view >= 0 && w.site_in_view < kSites) {
            char name[15];
            std::memcpy(name, w.site[w.site_in_view].name.data(), 14);
            // The 14 characters copied need not include a terminator, so one is added before the
            // name is printed.
            name[14] = '\0';
            text_printer(s, name, kDiffMenuX + 8 * 6, kDiffMenuY + 14, 0);
        }
        toggle_getkey(s, 0);

        char key = static_cast<char>(s.ed.last_key);
        if (clicked(s)) {
            key = airline_row_click(s, kDiffRowY0, kDiffRowStep);
            auto line_hit = [&](int line, int16_t x0, int16_t x1) {
                const int16_t y = static_cast<int16_t>(kDiffMenuY + 7 * line);
                return mousehit(s, x0, row_top(y), x1, row_bottom(y)) == 1;
            };
            constexpr int16_t x = kDiffMenuX;
            if (line_hit(0, x - 8, x + 126)) key = 'r';
            if (line_hit(1, x - 8, x + 126)) key = 'n';
            if (line_hit(2, x - 8, x + 14)) key = '+';
            if (line_hit(2, x + 15, x + 42)) key = '-';
            if (line_hit(4, x + 34, x + 72)) key = 'e';
            // Has to be the last test: only a click that hit neither a row nor a word closes the
            // dialog.
            if (key == 0) key = ' ';
        }

        // The functions called below answer with a text to show, or null for none. Limits such as
        // October 1946 are not tested in this dialog.
        const char* message = nullptr;
        switch (key) {
        case 'e': case ' ': return;
        case '1': case '2': case '3': case '4': {
            int16_t& diff = w.player_diff[key - '1'];
            // Goes 0, 1, 2 and back to 0; a number outside that range also becomes 0, "Standard".
            diff = diff >= 0 && diff < 2 ? static_cast<int16_t>(diff + 1) : 0;
            break;
        }
        case 'r':
            show_think(s);
            message = randomize_city_size(w);
            break;
        case 'n': message = toggle_new_plane_each_year(w); break;
        case '+': message = move_home_base(w, +1); break;
        case '-': message = move_home_base(w, -1); break;
        default: break;
        }
        if (message != nullptr) timed_message(s, message, kOptionMessageFrames);
    }
}

// Sets what is answered and does not flip it, so a second yes changes nothing. A yes turns the
// music on only where sound_type is 1, the "Ad Lib" of the title screen.
void toggle_sound(Shell& s)
{
    if (yes_no(s, "Have Sound On/ /   Yes or No....")) {
        if (s.ed.sound_type == 1) s.music_on = 1;
    } else {
        s.music_on = 0;
    }
}

// ---------------------------------------------------------------- the title screen

namespace {

// Four bytes read at start-up into disk_type; nothing depends on them, but they must be there.
constexpr const char* kVersionFile = "version.vlx";
// Taken from the array the file is read into, so the expected size follows if the array changes.
constexpr std::size_t kVersionBytes = std::tuple_size_v<decltype(Shell::disk_type)>;
// Handed over as a function, both to loadfile and to the list of setup files, so the two apply the
// same test.
std::string version_problem(std::span<const uint8_t> bytes) { return size_problem(bytes, kVersionBytes); }

// What follows the title: the music, the version file, the introduction with its tune (a game
// started from a saved one has none), the pointer.
void finish_setup(Shell& s, bool introduction)
{
    Ed& ed = s.ed;
    // With the sound set to None no music is loaded here and music_on is left alone.
    if (ed.sound_type == 1) {
        load_music(s);
        init_adlibcard(*s.music);  // without a card the tunes are silent; nothing else changes
        s.music_on = 1;
    }
    loadfile(*s.gfx, kVersionFile, s.disk_type, version_problem);
    if (introduction) {
        music_starts(s, 1);  // through the introduction
        run_intro(s);
        music_ends(s);
    } else {
        set_black_palette(ed);
    }
    // Comes last so that the pointer, which both callers have switched off, stays away until the
    // introduction is over.
    if (ed.mouse_type == 0) ed.display_mouse = 1;
}

}  // namespace

// Adds the same name, size and check that finish_setup relies on, so the list and the loading
// cannot differ.
void add_setup_files(std::vector<AssetUse>& uses)
{
    uses.push_back({kVersionFile, kVersionBytes, version_problem});
}

void setup_system(Shell& s)
{
    HelpScope help(s, kTitleHelp);
    Ed& ed = s.ed;
    ed.sound_type = 1;
    ed.display_mouse = 0;  // no pointer until the game begins
    int cursor = 0;
    draw_title(s, cursor);
    toggle(ed);
    set_game_palette(ed);
    for (;;) {
        draw_title(s, cursor);
        toggle_getkey(s, 0);
        char key = static_cast<char>(ed.last_key);
        const uint8_t code = ed.last_keycode;
        // The marker stops at the first and the last line and does not wrap, which keeps it a
        // valid index into kTitleStops.
        if (code == scan::up && cursor > 0) --cursor;
        if (code == scan::down && cursor < 2) ++cursor;
        // Stands for the digit of the marked line: with the marker on START it gives '3' and so
        // starts the game. Enter starts it wherever the marker is.
        if (code == scan::left || code == scan::right) key = static_cast<char>('1' + cursor);
        if (key == '3' || key == '5' || key == '6' || key == '7' || code == scan::enter) break;
        if (key == '1') ed.sound_type = ed.sound_type == 1 ? 0 : 1;
        if (key == '2') {
            if (ed.mouse_type == 0) {
                ed.mouse_type = 1;
                // Clearing mouse_on along with the type makes clicks count for nothing at once;
                // switching back on runs init_mouse again.
                ed.mouse_on = 0;
            } else {
                ed.mouse_type = 0;
                init_mouse(ed);
            }
        }
    }

    // Only now are the sound and mouse settings final, and finish_setup goes by both.
    finish_setup(s, true);
}

// Sets the sound as the title screen would by default, but leaves mouse_type as it finds it, since
// nobody is asked.
void setup_system_without_title(Shell& s)
{
    s.ed.sound_type = 1;
    s.ed.display_mouse = 0;
    finish_setup(s, false);
}

}  // namespace vx
