#include "player_script.h"

#include <array>
#include <cstdio>
#include <string>

namespace vx {

uint32_t SeededChoices::below(uint32_t n)
{
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return n <= 1 ? 0 : static_cast<uint32_t>(z % n);
}

uint32_t ByteChoices::below(uint32_t n)
{
    uint32_t v = 0;
    for (int i = 0; i < 2; ++i) v = v << 8 | (at_ < size_ ? data_[at_++] : 0);
    return n <= 1 ? 0 : v % n;
}

namespace {

// The player types as the game's dialog cycles them.
enum Type : uint8_t { kOff = 0, kHuman = 1, kComputer = 2 };

// The month lengths of the four speeds, in ticks (a tick a frame on the running map).
constexpr int kSpeedTicks[4] = {20000, 10000, 5000, 1000};
constexpr char kSpeedKeys[4] = {'s', 'n', 'f', 't'};
constexpr int kTurbo = 3;

class Writer {
public:
    Writer(ScriptChoices& c, const PlayerScriptOptions& o) : c_(c), o_(o) {}

    std::string play();

private:
    ScriptChoices& c_;
    const PlayerScriptOptions& o_;
    std::string out_;
    std::array<uint8_t, 4> types_{kHuman, kComputer, kComputer, kComputer};
    int view_ = 1;           // the airline in view, 1-4
    int speed_ = 1;          // index into kSpeedTicks; a new game runs at Normal
    int64_t waited_ = 0;     // frames waited in all
    double months_ = 0;      // months the clock ran, as the waits count them
    int shots_taken_ = 0;
    std::array<bool, 3> slot_saved_{};
    std::array<std::array<uint8_t, 4>, 3> slot_types_{};
    std::array<double, 3> slot_saved_at_{};  // months_ when each slot was saved

    uint32_t pick(uint32_t n) { return c_.below(n); }
    bool chance(uint32_t percent) { return pick(100) < percent; }

    void line(const std::string& s)
    {
        out_ += s;
        out_ += '\n';
    }
    void key(char ch)
    {
        if (ch == ' ') {
            line("key space");
        } else {
            line(std::string("key ") + ch);
        }
    }
    void keys(const char* s)
    {
        for (; *s != '\0'; ++s) key(*s);
    }
    void named(const char* name) { line(name); }
    void click(int x, int y) { line("click " + std::to_string(x) + " " + std::to_string(y)); }
    void wait(int frames)
    {
        line("wait " + std::to_string(frames));
        waited_ += frames;
        months_ += static_cast<double>(frames) / kSpeedTicks[speed_];
    }
    char any_of(const char* s)
    {
        int n = 0;
        while (s[n] != '\0') ++n;
        return s[pick(static_cast<uint32_t>(n))];
    }
    void digits(int max_digits)
    {
        const int n = 1 + static_cast<int>(pick(static_cast<uint32_t>(max_digits)));
        for (int i = 0; i < n; ++i) key(static_cast<char>('0' + pick(10)));
    }
    // Opens a menu of the bar on the map: its first letter, or a click on its title.
    void open_menu(char title)
    {
        struct Zone {
            char key;
            int x0, x1;
        };
        static constexpr Zone kZones[] = {{'v', 10, 96},   {'r', 97, 137},  {'p', 138, 180},
                                          {'c', 181, 216}, {'f', 217, 269}, {'b', 270, 319}};
        if (chance(85)) {
            key(title);
            return;
        }
        for (const Zone& z : kZones)
            if (z.key == title)
                click(z.x0 + static_cast<int>(pick(static_cast<uint32_t>(z.x1 - z.x0 + 1))),
                      11 + static_cast<int>(pick(7)));
    }
    void menu(char title, char item)
    {
        open_menu(title);
        key(item);
    }
    // Closes whatever a step left open: notices, menus, a dialog that did
    // not take the keys it was meant for. On the map the space bar does
    // nothing; Escape, now and then, counts as the space bar.
    void settle(int n = 2)
    {
        for (int i = 0; i < n; ++i) {
            if (chance(10))
                named("escape");
            else
                key(' ');
        }
    }

    bool any_human() const
    {
        for (uint8_t t : types_)
            if (t == kHuman) return true;
        return false;
    }
    // Puts a human airline in view where there is one (on the map).
    void view_a_human()
    {
        if (types_[view_ - 1] == kHuman && !chance(10)) return;
        std::array<int, 4> humans{};
        int n = 0;
        for (int a = 0; a < 4; ++a)
            if (types_[a] == kHuman) humans[n++] = a + 1;
        if (n == 0) return;
        const int a = humans[pick(static_cast<uint32_t>(n))];
        if (chance(15)) {
            // A click on the logo moves on to the next airline.
            click(12 + static_cast<int>(pick(62)), 180 + static_cast<int>(pick(15)));
            view_ = view_ % 4 + 1;
            return;
        }
        key(static_cast<char>('0' + a));
        view_ = a;
    }

    // ------------------------------------------------------------ the dialogs

    void refit_keys()
    {
        const int n = static_cast<int>(pick(8));
        for (int i = 0; i < n; ++i) key(any_of("iidmmlass"));
        key(chance(80) ? 'o' : ' ');
    }

    void site_chooser()
    {
        // The chooser starts on the stop's site or the home base; n / p step over held sites.
        const int steps = static_cast<int>(pick(5));
        for (int i = 0; i < steps; ++i) key(chance(70) ? 'n' : 'p');
        const uint32_t end = pick(100);
        key(end < 80 ? 'o' : end < 90 ? 'r' : end < 95 ? 'c' : ' ');
    }

    void route_editor()
    {
        const int edits = 1 + static_cast<int>(pick(6));
        int next_stop = 1;
        for (int i = 0; i < edits; ++i) {
            const uint32_t what = pick(100);
            if (what < 70) {
                // Mostly the next stop in turn, sometimes any stop.
                const int stop = chance(75) ? next_stop : 1 + static_cast<int>(pick(8));
                key(static_cast<char>('0' + stop));
                site_chooser();
                if (stop == next_stop && next_stop < 8) ++next_stop;
            } else if (what < 85) {
                key('s');  // scheduled or charter
            } else if (what < 93) {
                key('v');
                key(' ');
            } else if (what < 96) {
                key('d');  // deletes the route and leaves the editor
                return;
            } else {
                click(static_cast<int>(pick(320)), 41 + static_cast<int>(pick(70)));
            }
        }
        key(chance(90) ? 'o' : ' ');
    }

    // The route desk, from the Routes or Planes menu or after a purchase.
    void route_desk()
    {
        const int steps = static_cast<int>(pick(4));
        for (int i = 0; i < steps; ++i) {
            const uint32_t what = pick(100);
            if (what < 30) {
                key(chance(60) ? 'n' : 'p');
            } else if (what < 55) {
                key('m');
                route_editor();
            } else if (what < 75) {
                key('c');
                route_editor();
            } else if (what < 85) {
                key('d');
                key(chance(70) ? 'y' : 'n');
            } else {
                key('r');
                key(' ');
            }
        }
        const uint32_t end = pick(100);
        key(end < 60 ? 'a' : end < 80 ? ' ' : 'e');
    }

    void fare_desk()
    {
        const int n = static_cast<int>(pick(14));
        for (int i = 0; i < n; ++i) {
            const uint32_t what = pick(100);
            if (what < 35) {
                digits(4);
            } else if (what < 50) {
                named("enter");
            } else if (what < 58) {
                key(any_of("fec"));
            } else if (what < 66) {
                key(any_of("ul"));
            } else if (what < 71) {
                key(any_of("as"));
            } else if (what < 76) {
                key(any_of("id"));
            } else if (what < 81) {
                key('r');
            } else if (what < 86) {
                key(any_of("+-"));
            } else if (what < 89) {
                key('p');
            } else if (what < 95) {
                named(chance(50) ? (chance(50) ? "up" : "down") : (chance(50) ? "left" : "right"));
            } else {
                // A cell of the fare table.
                click(168 + static_cast<int>(pick(150)), 41 + static_cast<int>(pick(60)));
            }
        }
        key(chance(85) ? 'o' : ' ');
    }

    // ------------------------------------------------------------ the actions

    void negotiate()
    {
        view_a_human();
        menu('r', 'n');
        const int steps = static_cast<int>(pick(12));
        for (int i = 0; i < steps; ++i) key(chance(65) ? 'n' : 'p');
        if (chance(12)) click(static_cast<int>(pick(320)), 25 + static_cast<int>(pick(150)));
        key('a');
        key(chance(85) ? 'y' : 'n');
        settle();
    }

    void progress_report()
    {
        menu('r', 'p');
        if (chance(30)) key('m');
        settle(3);
    }

    void buy()
    {
        view_a_human();
        menu('p', 'b');
        const int steps = static_cast<int>(pick(6));
        for (int i = 0; i < steps; ++i) key(chance(70) ? 'n' : 'p');
        if (chance(8)) {
            key('d');
            key(' ');
        }
        if (chance(10)) {
            key('c');  // looked, did not buy
            settle();
            return;
        }
        key('b');
        refit_keys();
        route_desk();
        fare_desk();
        settle();
    }

    void sell()
    {
        view_a_human();
        open_menu('p');
        const int steps = static_cast<int>(pick(4));
        for (int i = 0; i < steps; ++i) key(chance(70) ? 'n' : 'p');
        key('s');
        key(chance(75) ? 'y' : 'n');
        settle();
    }

    void refit()
    {
        view_a_human();
        open_menu('p');
        if (chance(50)) key(any_of("np"));
        key('r');
        refit_keys();
        settle();
    }

    void maintain()
    {
        view_a_human();
        menu('p', 'm');
        const int n = static_cast<int>(pick(5));
        for (int i = 0; i < n; ++i) key(any_of("iiddhml"));
        key('o');
        settle();
    }

    void comfort()
    {
        view_a_human();
        menu('p', 'c');
        const int n = static_cast<int>(pick(5));
        for (int i = 0; i < n; ++i) {
            if (chance(10))
                click(static_cast<int>(pick(320)), 30 + static_cast<int>(pick(160)));
            else
                key(static_cast<char>('1' + pick(8)));
        }
        key('o');
        settle();
    }

    void routes()
    {
        view_a_human();
        menu(chance(75) ? 'r' : 'p', 'a');
        route_desk();
        settle();
    }

    void fares()
    {
        view_a_human();
        menu(chance(70) ? 'r' : 'p', 't');
        fare_desk();
        settle();
    }

    void site_trade()
    {
        view_a_human();
        menu('r', 's');
        const int more = static_cast<int>(pick(3));
        for (int i = 0; i < more; ++i) key('m');
        key(static_cast<char>('1' + pick(7)));
        // A bid box for each other human airline without rights there, then the bids.
        for (int a = 0; a < 4; ++a) {
            if (a + 1 == view_ || types_[a] != kHuman) continue;
            if (chance(80)) digits(6);
            if (chance(80)) named("enter");
            else key('o');
        }
        if (chance(75)) key(static_cast<char>('1' + pick(4)));
        else key('c');
        settle(3);
    }

    void loan()
    {
        view_a_human();
        menu('b', 'l');
        const int n = 1 + static_cast<int>(pick(5));
        for (int i = 0; i < n; ++i) key(any_of("aaasidd"));
        key('o');
        settle();
    }

    // The cursor to a cell of the share table, from wherever it stands.
    void share_cell(int row, int column)
    {
        for (int i = 0; i < 3; ++i) {
            named("up");
            named("left");
        }
        for (int i = 0; i < row; ++i) named("down");
        for (int i = 0; i < column; ++i) named("right");
    }

    void stocks()
    {
        view_a_human();
        menu('b', 's');
        const int n = 1 + static_cast<int>(pick(4));
        for (int i = 0; i < n; ++i) {
            const uint32_t what = pick(100);
            if (what < 80) {
                // A deal: sell shares held (most often new shares of the airline's own
                // company) or buy from the market.
                const bool sell = chance(50);
                key(sell ? 's' : 'b');
                const int own = view_ - 1;
                const int column = sell && chance(60) ? own : static_cast<int>(pick(4));
                share_cell(sell ? own : static_cast<int>(pick(4)), column);
                key('a');
                // The number of shares: of the airline's own company mostly few, since
                // selling half of it ends the game.
                digits(sell && column == own && chance(80) ? 1 : 3);
                named("enter");
                key(chance(85) ? 'y' : 'n');
                key(' ');  // the deal's notice, if there is one
            } else if (what < 90) {
                named(chance(50) ? (chance(50) ? "up" : "down") : (chance(50) ? "left" : "right"));
                if (chance(50)) named("enter");
            } else {
                click(static_cast<int>(pick(320)), static_cast<int>(pick(200)));
            }
        }
        key('e');
        // A takeover shows its notice and the last newspaper, then asks whether to play on;
        // without one these keys close the Bank menu and do nothing on the map.
        keys("  ");
        key(chance(95) ? 'y' : 'n');
        settle(2);
    }

    void wages()
    {
        view_a_human();
        menu('f', 'w');
        const int n = static_cast<int>(pick(6));
        for (int i = 0; i < n; ++i) key(any_of("iid"));
        key('o');
        settle();
    }

    void advertising()
    {
        view_a_human();
        menu('f', 'a');
        if (chance(70)) {
            key('a');
            digits(6);
            named("enter");
        }
        if (chance(40)) {
            key('s');
            const int n = static_cast<int>(pick(8));
            for (int i = 0; i < n; ++i) {
                const uint32_t what = pick(100);
                if (what < 60) key(any_of("abcdefghijklmnopqrstuvwxyz ABCXYZ0189.!"));
                else if (what < 75) named(chance(50) ? "left" : "right");
                else if (what < 88) named("backspace");
                else named("delete");
            }
            named("enter");
        }
        key('o');
        settle();
    }

    void research()
    {
        menu('f', 'r');
        settle(3);
    }

    // The reports read the rules' figures (circuit incomes, cargo, charts).
    void report()
    {
        if (chance(40)) view_a_human();
        const uint32_t what = pick(14);
        static constexpr const char* kReports[14] = {"fp", "fs", "fc", "fb", "fm", "fy", "fv",
                                                     "ff", "cj", "cd", "pl", "rv", "pn", "pp"};
        menu(kReports[what][0], kReports[what][1]);
        if (what == 0 && chance(30)) click(10 + static_cast<int>(pick(300)), 30 + static_cast<int>(pick(140)));
        if (what == 10 && chance(40)) click(10 + static_cast<int>(pick(300)), 30 + static_cast<int>(pick(140)));
        settle(3);
    }

    void view_airline()
    {
        const int a = 1 + static_cast<int>(pick(4));
        key(static_cast<char>('0' + a));
        view_ = a;
    }

    // A new game from the game menu: it starts as the first one did, without the title.
    void restart()
    {
        menu('v', 'r');
        if (chance(30)) {
            key('n');
            settle(3);
            return;
        }
        key('y');
        types_ = {kHuman, kComputer, kComputer, kComputer};
        speed_ = 1;
        game_menu_at_start();
    }

    void change_speed()
    {
        menu('v', 'g');
        // Mostly Turbo: the slower speeds cost many frames a month.
        const int s = chance(70) ? kTurbo : static_cast<int>(pick(4));
        key(kSpeedKeys[s]);
        speed_ = s;
        settle();
    }

    void player_types()
    {
        menu('v', 'p');
        const int n = 1 + static_cast<int>(pick(3));
        for (int i = 0; i < n; ++i) {
            const int a = static_cast<int>(pick(4));
            key(static_cast<char>('1' + a));
            types_[a] = types_[a] == kHuman ? kComputer : types_[a] == kComputer ? kOff : kHuman;
        }
        // Some airline stays human most of the time, so that the actions act.
        if (!any_human() && chance(80)) {
            const int a = static_cast<int>(pick(4));
            while (types_[a] != kHuman) {
                key(static_cast<char>('1' + a));
                types_[a] = types_[a] == kHuman ? kComputer : types_[a] == kComputer ? kOff : kHuman;
            }
        }
        settle(3);
    }

    void difficulty(bool at_start)
    {
        menu('v', 'd');
        const int n = 1 + static_cast<int>(pick(4));
        for (int i = 0; i < n; ++i) {
            const uint32_t what = pick(100);
            if (what < 50) {
                key(static_cast<char>('1' + pick(4)));
            } else if (what < 65) {
                key('r');
                key(' ');  // the message
            } else if (what < 80) {
                key('n');
                key(' ');
            } else {
                const int moves = 1 + static_cast<int>(pick(at_start ? 6 : 2));
                const char dir = chance(50) ? '+' : '-';
                for (int m = 0; m < moves; ++m) {
                    key(dir);
                    key(' ');
                }
            }
        }
        key('e');
        if (!at_start) settle(3);
    }

    void save()
    {
        const int slot = static_cast<int>(pick(3));
        menu('v', static_cast<char>('4' + slot));
        const bool yes = chance(90);
        key(yes ? 'y' : 'n');
        if (yes) {
            slot_saved_[slot] = true;
            slot_types_[slot] = types_;
            slot_saved_at_[slot] = months_;
        }
        settle(3);
    }

    // A slot saved a little while ago is loaded back (an older one would throw the years
    // played since away); sometimes a slot never saved, which the game refuses.
    void load()
    {
        std::array<int, 3> recent{};
        int n = 0;
        for (int slot = 0; slot < 3; ++slot)
            if (slot_saved_[slot] && months_ - slot_saved_at_[slot] < 4) recent[n++] = slot;
        int slot = -1;
        if (n > 0) slot = recent[pick(static_cast<uint32_t>(n))];
        for (int i = 0; i < 3 && slot < 0 && chance(10); ++i)
            if (!slot_saved_[i]) slot = i;
        if (slot < 0) {
            save();
            return;
        }
        menu('v', static_cast<char>('1' + slot));
        const bool yes = chance(90);
        key(yes ? 'y' : 'n');
        if (yes && slot_saved_[slot]) {
            types_ = slot_types_[slot];
            months_ = slot_saved_at_[slot];
        }
        settle(3);
    }

    // The clock runs, in pieces: a year end's screens wait for a key.
    void let_time_pass()
    {
        const int frames = 50 + static_cast<int>(pick(speed_ == kTurbo ? 1200 : 2500));
        wait(frames);
        // A year end's screens (the newspaper, the awards, the statements, ...) each wait
        // for a key while the clock stands: several keys pass them, and on the map they do nothing.
        settle(4);
        // A slower speed is kept for a little while only.
        if (speed_ != kTurbo && chance(40)) change_speed();
    }

    void maybe_shot()
    {
        if (shots_taken_ >= o_.shots) return;
        ++shots_taken_;
        line("shot step" + std::to_string(shots_taken_));
    }

    void start();
    void game_menu_at_start();
    void act();
};

void Writer::start()
{
    // The music is left off: it changes nothing in the world and costs time.
    keys("13");
    named("enter");
    named("enter");
    named("enter");
    game_menu_at_start();
}

void Writer::game_menu_at_start()
{
    // The game menu is open, in October 1946.
    if (chance(25)) {
        key('p');
        const int n = 1 + static_cast<int>(pick(5));
        for (int i = 0; i < n; ++i) {
            const int a = static_cast<int>(pick(4));
            key(static_cast<char>('1' + a));
            types_[a] = types_[a] == kHuman ? kComputer : types_[a] == kComputer ? kOff : kHuman;
        }
        key(' ');
    }
    if (chance(35)) difficulty(true);
    const int s = chance(85) ? kTurbo : static_cast<int>(pick(4));
    key('g');
    key(kSpeedKeys[s]);
    speed_ = s;
    key(' ');  // closes the game menu
    if (!any_human()) player_types();
}

void Writer::act()
{
    const uint32_t what = pick(1000);
    if (what < 230) let_time_pass();
    else if (what < 300) negotiate();
    else if (what < 360) buy();
    else if (what < 385) sell();
    else if (what < 410) refit();
    else if (what < 430) maintain();
    else if (what < 450) comfort();
    else if (what < 540) routes();
    else if (what < 620) fares();
    else if (what < 640) site_trade();
    else if (what < 670) loan();
    else if (what < 700) stocks();
    else if (what < 720) wages();
    else if (what < 740) advertising();
    else if (what < 747) research();
    else if (what < 800) report();
    else if (what < 815) view_airline();
    else if (what < 835) change_speed();
    else if (what < 855) player_types();
    else if (what < 865) difficulty(false);
    else if (what < 885) save();
    else if (what < 895) load();
    else if (what < 898) progress_report();
    else if (what < 900 && months_ < o_.months / 3.0 && chance(25)) restart();  // early, so that years follow
    else let_time_pass();
    if (chance(2)) maybe_shot();
}

std::string Writer::play()
{
    start();
    while (months_ < o_.months && waited_ < o_.max_wait_frames && !c_.exhausted()) act();
    // The end: everything closed (a year end's screens, one after another, included), the
    // game saved to the third slot, the screen shot.
    settle(20);
    keys("v6y");
    keys("  ");  // the message, the menu
    if (o_.final_shot) line("shot final");
    return out_;
}

}  // namespace

std::string player_script(ScriptChoices& choices, const PlayerScriptOptions& options)
{
    Writer w(choices, options);
    return w.play();
}

}  // namespace vx
