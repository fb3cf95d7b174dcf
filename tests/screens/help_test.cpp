// Help beside every screen: every key a screen answers to has a line in the help
// table of that screen, every key a table names does something there, and the
// help page returns to the screen exactly as it was.
//
// Each screen is opened on the headless platform from the same world, display and
// pointer; then one key is pressed and the program asked for input once more. What
// the key did is what differs from the screen left alone: whether the screen closed,
// what it answered, the frame shown, the saved-game image and the generator.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/new_game.h"
#include "finance/accounts.h"
#include "finance/awards.h"
#include "kit/help.h"
#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "kit/menus.h"
#include "kit/quantity.h"
#include "kit/toolkit.h"
#include "platform/keys.h"
#include "save/save_image.h"
#include "save/savegame.h"
#include "screens/intro.h"
#include "screens/announcements.h"
#include "screens/awards.h"
#include "screens/bank.h"
#include "screens/buy_plane.h"
#include "screens/cargo_reports.h"
#include "screens/fares.h"
#include "screens/fleet_list.h"
#include "screens/graphs.h"
#include "screens/income_reports.h"
#include "screens/maintenance.h"
#include "screens/marketing.h"
#include "screens/newspapers.h"
#include "screens/notice_log.h"
#include "screens/notices.h"
#include "screens/refit.h"
#include "screens/research.h"
#include "screens/routes.h"
#include "screens/save_load.h"
#include "screens/sell_plane.h"
#include "screens/sites.h"
#include "screens/statements.h"
#include "screens/stocks.h"
#include "screens/trade.h"
#include "ui/harness.h"
#include "ui/main_screen.h"
#include "ui/options.h"
#include "world/rules_cache.h"

namespace vx::test {
namespace {

// What one run of a screen left behind.
struct Outcome {
    bool closed = false;  // the screen returned (rather than waiting on)
    int answer = 0;       // what it returned, where it returns something
    Frame frame;
    SaveImage image{};
    uint32_t rng = 0;
    const HelpTable* help = nullptr;  // the help of the screen that waited last

    bool same_as(const Outcome& o) const
    {
        return closed == o.closed && answer == o.answer && frame.pixels == o.frame.pixels &&
               frame.palette == o.frame.palette && image == o.image && rng == o.rng;
    }
};

struct SweepKey {
    std::string name;
    KeyPress key;
};

// Every key a player can press that a screen could answer to: the printable characters
// (but "?", which asks for help), the named keys, Ctrl+P and Pause.
std::vector<SweepKey> sweep_keys()
{
    std::vector<SweepKey> keys;
    for (int c = 32; c < 127; ++c) {
        if (c == '?') continue;
        keys.push_back({std::string(1, static_cast<char>(c)), key_for_char(static_cast<char>(c))});
    }
    for (const char* n : {"enter", "up", "down", "left", "right", "backspace", "delete", "escape", "pause"})
        keys.push_back({n, *named_key(n)});
    keys.push_back({"tab", KeyPress{9, scan::tab}});
    keys.push_back({"ctrl+p", KeyPress{kCtrlP, 0x19}});
    return keys;
}

struct ScreenCase {
    const char* name;
    std::function<void(Harness&)> setup;  // the world before the screen opens
    std::function<int(Harness&)> open;    // opens the screen; what it returns
    std::string prefix;                   // script lines that lead to the screen swept
    std::string unlisted;                 // keys the screen answers to that players are not shown
    std::string inert;                    // names of listed keys that do nothing in this case's world
    bool animated = false;                // a scene plays while the screen waits
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

bool named_in(const std::string& names, const std::string& name)
{
    const std::string spaced = " " + names + " ";
    return spaced.find(" " + name + " ") != std::string::npos;
}

// The ground every case starts from: the map and the game as a new game has them,
// player 1 human with money, rights at a second site, two routes with fares.
void common_world(Harness& h)
{
    World& w = h.w;
    w.player = 1;
    w.plane_in_view = 0;
    w.bank[0] = 5'000'000;
    w.site[1].rights[0] = 1;
    w.site[2].rights[0] = 1;
    for (int r : {3, 4}) {
        route_struc& route = w.route[r];
        route = route_struc{};
        route.owner = 1;
        route.stop[0] = RouteStop{w.site[0].xpos, w.site[0].ypos};
        route.stop[1] = RouteStop{w.site[r - 2].xpos, w.site[r - 2].ypos};
        route.price1[0] = route.price2[0] = route.pricec[0] = 100;
    }
    w.plane[0].route = 4;
    w.start_route = 3;
    w.w_step = 10;
    note_records_replaced(w);
}

// A saved game in slot A for the load question to describe and load.
void save_game_dialog_quietly(Harness& h)
{
    if (!std::filesystem::exists("GAMEA.VLX")) {
        ASSERT_TRUE(savegame(h.w, "GAMEA.VLX").ok());
    }
}

std::vector<ScreenCase> screen_cases()
{
    auto none = [](Harness&) {};
    // A second aircraft, so that Next, Previous and Sell have something to do.
    auto second_plane = [](Harness& h) {
        h.w.plane[1] = h.w.plane[0];
        note_records_replaced(h.w);
    };
    auto run = [](auto f) { return [f](Harness& h) { f(h.s); return 0; }; };
    std::vector<ScreenCase> c;
    c.push_back({"map", none, run([](Shell& s) { mainscreen(s); }), "key space\npause\n", "xz", "1"});
    c.push_back({"game_menu", none, run([](Shell& s) { mainscreen(s); }), "", "=", "escape"});
    c.push_back({"routes_menu", none, run([](Shell& s) { mainscreen(s); }), "key space\npause\nkey r\n", "=", "escape"});
    c.push_back({"planes_menu", second_plane, run([](Shell& s) { mainscreen(s); }), "key space\npause\nkey p\n", "=", "escape"});
    c.push_back({"cargo_menu", none, run([](Shell& s) { mainscreen(s); }), "key space\npause\nkey c\n", "=", "escape"});
    c.push_back({"finances_menu", none, run([](Shell& s) { mainscreen(s); }), "key space\npause\nkey f\n", "=", "escape"});
    c.push_back({"bank_menu", none, run([](Shell& s) { mainscreen(s); }), "key space\npause\nkey b\n", "=", "escape"});
    c.push_back({"tickets", none, run([](Shell& s) { set_ticket_price(s); }), "", "", "escape f p up left"});
    c.push_back({"route_desk", none, run([](Shell& s) { set_route(s, 1); }), "", "", "escape"});
    c.push_back({"route_plan", none, run([](Shell& s) { amend_route(s, 1); }), "", "", "escape 4 5 6 7 8"});
    c.push_back({"site_chooser", none,
                 [](Harness& h) {
                     RouteSiteChoice choice;
                     choice.temp_x = h.w.site[1].xpos;
                     choice.temp_y = h.w.site[1].ypos;
                     return static_cast<int>(select_new_route_site(h.s, 1, choice)) * 1000 + choice.route_x;
                 },
                 "", "", "escape"});
    c.push_back({"view_routes", none, run([](Shell& s) { view_routes(s, 1); }), "", "", ""});
    c.push_back({"negotiator", [](Harness& h) { h.w.site_in_view = 5; },
                 run([](Shell& s) { acquire_new_site(s, 1); }), "", "", "escape"});
    c.push_back({"progress", [](Harness& h) { h.w.site[5].rights[0] = 3; }, run([](Shell& s) { prt_progress(s, 1); }),
                 "", "", ""});
    c.push_back({"distance", none, run([](Shell& s) { show_distance(s); }), "", "", "escape s"});
    // More than a page of sites with rights, so that More has a page to turn to.
    const auto many_rights = [](Harness& h) {
        for (int site = 3; site < 12; ++site) h.w.site[site].rights[1] = 1;
    };
    c.push_back({"site_trade", many_rights, run([](Shell& s) { site_trade(s, 1); }), "", "", "escape 1 4 5 6 7"});
    c.push_back({"buy", none, run([](Shell& s) { buy_plane(s, 1); }), "", "", "escape"});
    c.push_back({"sell", [](Harness& h) { h.w.plane[1] = h.w.plane[0]; note_records_replaced(h.w); },
                 run([](Shell& s) { sell_plane(s, 1); }), "", "", ""});
    c.push_back({"refit",
                 [](Harness& h) {
                     h.w.plane[0].first_class = 20;
                     h.w.plane[0].econ_class = 50;
                     h.w.plane[0].cargo_class = 30;
                 }, run([](Shell& s) { refit_plane(s, 1); }), "", "", "escape"});
    c.push_back({"maintenance", none, run([](Shell& s) { set_maintenance_level(s, 1); }), "", "", ""});
    c.push_back({"comfort", none, run([](Shell& s) { comfort_level(s, 1); }), "", "", "escape"});
    c.push_back({"fleet_list", none, run([](Shell& s) { list_planes(s, 1); }), "", "", ""});
    c.push_back({"cargo_jobs", none, run([](Shell& s) { report_cargo(s, 1); }), "", "", "", true});
    c.push_back({"cargo_demand", none, run([](Shell& s) { report_cargo_demand(s); }), "", "", ""});
    c.push_back({"plane_income", none, run([](Shell& s) { show_plane_income(s, 1, 0); }), "", "", ""});
    c.push_back({"cargo_income", none, run([](Shell& s) { show_cargo_income(s, 1); }), "", "", ""});
    c.push_back({"statement", none, run([](Shell& s) { profit_loss(s.w, 1); }), "", "", ""});
    c.push_back({"month_chart", none, run([](Shell& s) { draw_graphmonth(s); }), "", "", ""});
    c.push_back({"year_chart", none, run([](Shell& s) { draw_graphyear(s); }), "", "", ""});
    c.push_back({"fleet_chart", none, run([](Shell& s) { draw_barfleet(s); }), "", "", ""});
    c.push_back({"wages", none, run([](Shell& s) { wages(s); }), "", "", "escape"});
    c.push_back({"advertising", none, run([](Shell& s) { advertising(s); }), "", "", "escape"});
    c.push_back({"slogan", none, run([](Shell& s) { set_slogan(s); }), "", "", "up down left backspace"});
    c.push_back({"research", none, run([](Shell& s) { research(s.w); }), "", "", ""});
    c.push_back({"loan",
                 [](Harness& h) {
                     h.w.debt[0] = 200000;
                     h.w.term[0] = 5;
                 },
                 run([](Shell& s) { obtain_loan(s); }), "", "", "escape a"});
    c.push_back({"stocks", none, run([](Shell& s) { obtain_stocks(s); }), "", "", "escape s up left"});
    c.push_back({"game_speed", none, run([](Shell& s) { alter_game_speed(s); }), "", "", "escape"});
    c.push_back({"player_types", none, run([](Shell& s) { set_player_types(s); }), "", "", "escape"});
    c.push_back({"difficulty", none, run([](Shell& s) { set_difficulty(s); }), "", "", "escape"});
    c.push_back({"save", [](Harness&) { std::filesystem::remove("GAMEA.VLX"); },
                 [](Harness& h) {
                     save_game_dialog(h.s, 0);
                     return 0;
                 },
                 "", "", ""});
    c.push_back({"notice_log", [](Harness& h) { h.s.notices.add(10, 1946, "Fuel price now 11 (was 10)"); },
                 run([](Shell& s) { show_notice_log(s); }), "", "", ""});
    c.push_back({"yes_no", none, [](Harness& h) { return yes_no(h.s, "Restart Velantrix/ /   Yes or No....") ? 1 : 2; },
                 "", "", ""});
    c.push_back({"quantity", none, [](Harness& h) { return static_cast<int>(obtain_quantity(h.s, 5000)); }, "", "",
                 "escape 0"});
    c.push_back({"new_site", none, run([](Shell& s) { show_new_site(s, 1); }), "", "", ""});
    c.push_back({"fuel_price", none, run([](Shell& s) { show_fuel_price(s, 9); }), "", "", "", true});
    c.push_back({"new_plane", none, run([](Shell& s) { show_new_plane(s, 2); }), "", "", "", true});
    c.push_back({"newspaper", none, run([](Shell& s) { show_newspaper(s); }), "", "", ""});
    c.push_back({"bank_message", none, run([](Shell& s) { show_message_bank(s, "The Bank is pleased.", nullptr, 1); }),
                 "", "", ""});
    c.push_back({"load", [](Harness& h) { save_game_dialog_quietly(h); }, [](Harness& h) { load_game_dialog(h.s, 0); return 0; },
                 "", "", ""});
    c.push_back({"awards", none, run([](Shell& s) { show_awards(s); }), "", "", ""});
    // The first wait is the splash, which any key ends; Enter skips pages from the title picture on.
    c.push_back({"intro", none, [](Harness& h) { return run_intro(h.s); }, "", "", "enter", true});
    c.push_back({"advert", none, run([](Shell& s) { show_advert(s, 2); }), "", "", ""});
    c.push_back({"range_notice", none, run([](Shell& s) { show_range_notice(s, 0); }), "", "", ""});
    return c;
}

class ScreenHelp : public ::testing::TestWithParam<ScreenCase> {
protected:
    Harness h;
    std::unique_ptr<World> world;  // the world every run starts from
    std::unique_ptr<Ed> display;   // the display every run starts from

    void SetUp() override
    {
        h.prepare();
        common_world(h);
        GetParam().setup(h);
        draw_mainscreen(h.s);
        toggle(h.ed);
        world = std::make_unique<World>(h.w);
        display = std::make_unique<Ed>(h.ed);
    }

    // Opens the screen after `prefix` and the keys `then`, and asks for input once more.
    Outcome run_keys(const std::vector<KeyPress>& then)
    {
        h.w = *world;
        note_records_replaced(h.w);
        h.ed = *display;
        h.s.screenmode = kModeMap;
        h.s.timeout = 0;
        h.s.animation = 0;
        h.s.paused = false;
        h.s.notices = NoticeLog{};
        h.s.exit_to_dos = 0;
        h.s.restart_vx = 0;
        GetParam().setup(h);
        ScriptParse parsed = parse_script(GetParam().prefix);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        for (const KeyPress& k : then) {
            ScriptLine line;
            line.op = ScriptLine::Op::key;
            line.key = k;
            parsed.lines.push_back(line);
        }
        h.platform.set_script(std::move(parsed.lines), ::testing::TempDir());
        Outcome o;
        try {
            o.answer = GetParam().open(h);
            o.closed = true;
        } catch (const QuitRequest&) {
        }
        o.frame = h.platform.last_frame();
        write_save_image(h.w, o.image);
        o.rng = h.w.rng.state;
        o.help = h.s.waiting_help;
        return o;
    }

    Outcome run(const KeyPress* key) { return key ? run_keys({*key}) : run_keys({}); }
};

bool listed(const HelpTable& t, const KeyPress& k)
{
    for (const HelpLine& line : t.lines)
        if (help_line_covers(line, k.character, k.scancode)) return true;
    return false;
}

bool has_any_other_key(const HelpTable& t)
{
    for (const HelpLine& line : t.lines)
        if (is_any_other_key(line)) return true;
    return false;
}

TEST_P(ScreenHelp, EveryKeyTheScreenAnswersToHasALineAndEveryLineDoesSomething)
{
    InTempDir dir;
    const ScreenCase& sc = GetParam();
    const Outcome left_alone = run(nullptr);
    ASSERT_FALSE(left_alone.closed) << sc.name << ": the screen did not wait for a key";
    ASSERT_NE(left_alone.help, nullptr) << sc.name << ": the screen has no help";
    const HelpTable& table = *left_alone.help;
    const std::vector<SweepKey> keys = sweep_keys();
    // Every label fits before the text column, and the table on one page or two.
    for (const HelpLine& line : table.lines)
        EXPECT_LT(static_cast<int>(std::strlen(line.label)) * 6, kHelpTextX - kHelpLabelX) << line.label;
    EXPECT_LE(help_rows(table), 2 * kHelpMaxRows) << table.title;

    // With "any other key", the keys no line names all do what such a key does.
    std::optional<Outcome> other;
    if (has_any_other_key(table)) {
        for (const SweepKey& k : keys)
            if (!listed(table, k.key) && sc.unlisted.find(static_cast<char>(k.key.character)) == std::string::npos &&
                k.key.character >= 32) {
                other = run(&k.key);
                break;
            }
        ASSERT_TRUE(other.has_value());
        EXPECT_FALSE(other->same_as(left_alone)) << sc.name << ": \"any other key\" does nothing here";
    }
    const Outcome& unlisted_result = other ? *other : left_alone;
    for (const SweepKey& k : keys) {
        const Outcome o = run(&k.key);
        const bool is_listed = listed(table, k.key);
        const bool developer = k.key.character >= 32 && sc.unlisted.find(static_cast<char>(k.key.character)) !=
                                                              std::string::npos;
        if (!is_listed && !developer) {
            EXPECT_TRUE(o.same_as(unlisted_result))
                << sc.name << " (" << table.title << "): key '" << k.name << "' does something but has no line of help";
        }
        const bool inert = named_in(sc.inert, k.name);
        if (is_listed && !inert) {
            EXPECT_FALSE(o.same_as(unlisted_result))
                << sc.name << " (" << table.title << "): key '" << k.name << "' has a line of help but does nothing";
        }
    }
}

TEST_P(ScreenHelp, HelpShowsItsTableAndReturnsToTheScreenAsItWas)
{
    InTempDir dir;
    const ScreenCase& sc = GetParam();
    const Outcome left_alone = run(nullptr);
    ASSERT_NE(left_alone.help, nullptr);
    const bool question_opens = !left_alone.help->question_is_text;
    for (const KeyPress ask : {*named_key("f1"), key_for_char('?')}) {
        if (ask.character == '?' && !question_opens) continue;
        h.platform.set_history_limit(8);
        h.platform.clear_history();
        // The help key, then a key that closes the help page (and, for a long table, each page).
        std::vector<KeyPress> keys{ask};
        const int pages = (help_rows(*left_alone.help) + kHelpMaxRows - 1) / kHelpMaxRows;
        for (int p = 0; p < pages; ++p) keys.push_back(key_for_char('!'));
        Outcome after = run_keys(keys);
        // A picture with a scene moves on while help is up; what it shows next is its own.
        if (sc.animated) after.frame = left_alone.frame;
        EXPECT_TRUE(after.same_as(left_alone)) << sc.name << ": the screen after help is not the screen before it";
        EXPECT_FALSE(h.s.in_help);
        // Among the frames shown, a help page differs from the screen.
        bool page_seen = false;
        for (const Frame& f : h.platform.history()) page_seen = page_seen || f.pixels != left_alone.frame.pixels;
        EXPECT_TRUE(page_seen) << sc.name << ": no help page was shown";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenHelp, ::testing::ValuesIn(screen_cases()),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.name); });

// ---- the help page itself ----

TEST(HelpPage, LongTextsWrapAtWordEnds)
{
    constexpr HelpLine lines[] = {
        {"k", "A line of text that is much longer than the thirty-six columns of the page", "k"},
        {"j", "Short", "j"},
    };
    const HelpTable t{"Test", lines};
    EXPECT_EQ(help_rows(t), 4);  // 36 columns: three rows for the first line, one for the second
}

TEST(HelpPage, QuestionMarkIsTypedWhereTextIsTyped)
{
    constexpr HelpLine lines[] = {{"x", "y", "x"}};
    const HelpTable typed{"Typed", lines, true};
    const HelpTable keys{"Keys", lines};
    EXPECT_FALSE(is_help_key('?', 0x35, &typed));
    EXPECT_TRUE(is_help_key(0, scan::f1, &typed));
    EXPECT_TRUE(is_help_key('?', 0x35, &keys));
    EXPECT_FALSE(is_help_key('?', 0x35, nullptr));
    EXPECT_FALSE(is_help_key(';', scan::f1, &keys));  // F1 types nothing
}

}  // namespace
}  // namespace vx::test
