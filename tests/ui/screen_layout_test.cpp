// The screens a newcomer meets first, played headless and checked by zones of the frame: every
// text inside the face it is printed on, apart from its neighbours and readable; Escape closes
// whatever Space closes.
#include <gtest/gtest.h>

#include <string>

#include "frame_check.h"
#include "harness.h"
#include "kit/menus.h"
#include "kit/shell.h"

namespace vx::test {
namespace {

const std::string kMap = "key 3\n" + kPastIntro + "key space\n";  // the map, no menu open

const Frame& shown(const Harness& h) { return h.before_end ? *h.before_end : h.platform.last_frame(); }

TEST(ScreenLayout, RoutesMenuItemsStayInsideTheBox)
{
    Harness h;
    EXPECT_EQ(h.play(kMap + "key r\n"), 0);
    const Frame& f = shown(h);
    const Zone face = face_zone(f, 213, 64);  // probed right of the items and below them
    const Zone items = small_text_ink(
        f, h.s.assets, "Negotiate New Site/Progress Report/Alter Route/Ticket Price/View Routes/Site Trade", 103, 20,
        true);
    EXPECT_TRUE(inside(items, face));
}

TEST(ScreenLayout, QuestionsStandOutAndTheLoadQuestionsFileNameStandsApart)
{
    Harness h;
    EXPECT_EQ(h.play("key 3\n" + kPastIntro + "key 1\n"), 0);
    const Frame& f = shown(h);
    const Zone question = small_text_ink(f, h.s.assets, "Do you wish to LOAD a game?/ /   Yes or No....", 110, 90, false);
    const Zone file = small_text_ink(f, h.s.assets, "GAMEA.VLX", 110, 118, false);
    EXPECT_TRUE(apart(question, file, 2));
    const Zone face = face_zone(f, 100, 126);  // probed left of the text and below it
    EXPECT_TRUE(inside(question, face));
    EXPECT_TRUE(inside(file, face));
    // white text on the face of the box, as readable as body text is expected to be
    const uint8_t face_colour = f.pixels[100 * 320 + 105];
    EXPECT_GE(contrast(f, 15, face_colour), 4.5) << "face colour " << int(face_colour);
}

TEST(ScreenLayout, FleetListHeaderClearsTheBarAndTheRowsAndStaysOnThePaper)
{
    Harness h;
    EXPECT_EQ(h.play(kMap + "key p\nkey l\n"), 0);
    const Frame& f = shown(h);
    const Zone header =
        small_text_ink(f, h.s.assets, "Flight Type         Speed Pass. Range Age Service", 24, 21, true);
    const Zone first_row = small_text_ink(f, h.s.assets, "VX", 24, 30, true);
    EXPECT_TRUE(apart(header, first_row, 1));
    EXPECT_GE(header.y0, 17);  // the title bar's shadow ends at row 15
    // the paper: from the perforated margin to the right edge's rule at x 319
    EXPECT_TRUE(inside(header, Zone{12, 16, 318, 199}));
    EXPECT_EQ(count_colour(f, Zone{12, 16, 317, 180}, 2), 0) << "no trace of the map on the paper";
}

TEST(ScreenLayout, ServiceAndCargoReportHeadersEndOnThePaper)
{
    const struct {
        const char* keys;
        const char* header;
    } reports[] = {
        {"key f\nkey p\n", "  Flight Type     Speed Ft-Ec-Cg Income Cost %Full"},
        {"key f\nkey c\n", "  Flight Type     Speed Capacity Income Cost Volume"},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.header);
        Harness h;
        EXPECT_EQ(h.play(kMap + r.keys), 0);
        const Zone header = small_text_ink(shown(h), h.s.assets, r.header, 12, 21, true);
        EXPECT_TRUE(inside(header, Zone{12, 16, 318, 199}));
    }
}

TEST(ScreenLayout, ChartScaleClearsTheTitleBarAndTheGridLeavesTheAirlineColoursAlone)
{
    Harness h;
    EXPECT_EQ(h.play(kMap + "key f\nkey m\n"), 0);
    const Frame& f = shown(h);
    const Zone label = small_text_ink(f, h.s.assets, "$:", 22, 21, true);
    EXPECT_GE(label.y0, 17);
    // Above the zero line, where October's lines do not reach, nothing is in an airline's colour.
    const Zone plot{23, 24, 303, 171};
    for (uint8_t airline_colour : {13, 10, 7, 4}) EXPECT_EQ(count_colour(f, plot, airline_colour), 0);
    // and the four lines lie along the zero line, GT's drawn last
    EXPECT_GT(count_colour(f, Zone{31, 172, 260, 176}, 4), 100);
}

TEST(ScreenLayout, SiteLegendMarkersSitOnADarkStrip)
{
    Harness h;
    EXPECT_EQ(h.play(kMap + "key r\nkey n\nwait 5\n"), 0);
    const Frame& f = shown(h);
    // the "Available" marker's row lies on the white ice: the strip behind it is dark
    const Zone strip{0, 180, 11, 185};
    EXPECT_EQ(count_colour(f, strip, 15) + count_colour(f, strip, 6) > 0, true);
    EXPECT_GE(count_colour(f, Zone{0, 158, 1, 185}, 6), 50) << "the strip's left columns";
}

TEST(ScreenLayout, ProfitAndLossBandsFollowThePrintedRowsAndTheLogoClearsBalance)
{
    Harness h;
    EXPECT_EQ(h.play(kMap + "key f\nkey b\n"), 0);
    const Frame& f = shown(h);
    auto at = [&](int x, int y) { return f.pixels[static_cast<size_t>(y * 320 + x)]; };
    // 23 rows from y 23 and WORTH under them, 7 apart: each row's letters (y - 3 ... y + 2) lie on
    // one band, and neighbouring rows on different ones
    for (int k = 0; k < 24; ++k) {
        const int y = 23 + 7 * k;
        for (int row = y - 3; row <= y + 2; ++row) EXPECT_EQ(at(300, row), at(300, y)) << "row " << k;
        if (k > 0) {
            EXPECT_NE(at(300, y), at(300, y - 7)) << "row " << k;
        }
    }
    const Zone balance = small_text_ink(f, h.s.assets, " BALANCE", 14, 177, true);
    const Zone figure = small_text_ink(f, h.s.assets, "0", 122, 177, true);
    const Zone logo{16, 184, 79, 199};  // four 16-pixel pieces from x 24, centred on row 192
    EXPECT_TRUE(apart(balance, logo, 2));
    EXPECT_TRUE(apart(figure, logo, 2));
    EXPECT_GT(count_colour(f, logo, 13), 0) << "VX's logo is there";
}

// ---------------------------------------------------------------- Escape acts as Space

// What the screen after `opening` shows once `key` has been pressed there.
Frame after(const std::string& opening, const std::string& key, int16_t* screenmode = nullptr)
{
    Harness h;
    EXPECT_EQ(h.play(kMap + opening + key + "wait 5\n"), 0);
    if (screenmode) *screenmode = h.s.screenmode;
    return shown(h);
}

bool same(const Frame& a, const Frame& b) { return a.pixels == b.pixels; }

TEST(Escape, ClosesWhatSpaceCloses)
{
    for (const char* opening : {"key v\nkey p\n",   // Player Types
                                "key v\nkey d\n",   // Difficulty
                                "key p\nkey b\n",   // the purchase dialog
                                "key r\nkey a\n",   // the route dialog
                                "key r\nkey n\n",   // the site chooser
                                "key r\nkey s\n",   // the site trade list
                                "key f\nkey m\n",   // a chart
                                "key f\nkey b\n",   // the profit and loss report
                                "key b\nkey s\n",   // the stock dialog
                                "key r\n"}) {        // a menu
        SCOPED_TRACE(opening);
        int16_t mode_space = -1, mode_escape = -2;
        const Frame open = after(opening, "");
        const Frame space = after(opening, "key space\n", &mode_space);
        const Frame escape = after(opening, "escape\n", &mode_escape);
        EXPECT_FALSE(same(open, space)) << "Space closes this screen";
        EXPECT_TRUE(same(space, escape)) << "and so does Escape";
        EXPECT_EQ(mode_space, mode_escape);
    }
    // and answers a question no
    Harness h;
    EXPECT_EQ(h.play(kMap + "key v\nkey e\nescape\nwait 5\n"), 0);
    EXPECT_EQ(h.s.exit_to_dos, 0);
}

TEST(Escape, TypesNoSpaceInTheSlogan)
{
    Harness plain, escaped;
    plain.play(kMap + "key f\nkey a\nkey s\nkey A\nenter\n");
    escaped.play(kMap + "key f\nkey a\nkey s\nescape\nkey A\nenter\n");
    EXPECT_EQ(plain.w.slogan[0], escaped.w.slogan[0]);
}

}  // namespace
}  // namespace vx::test
