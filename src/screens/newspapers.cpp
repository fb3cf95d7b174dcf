#include "screens/newspapers.h"

#include <array>
#include <cstdio>
#include <string>

#include "gfx/assets.h"
#include "gfx/ed.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "kit/help.h"
#include "screens/screen_files.h"

namespace vx {

namespace {

constexpr int kFirstPaperYear = 1946;
constexpr int kLastPaperYear = 1984;

// Row r is printed at the end of the year 1946 + r: the year's news in at most
// 24 capitals.
constexpr std::array<const char*, 39> kHeadlines = {
    "RUSSIA TESTS BOMB",        "SOUND BARRIER BROKEN",  "NATO FORMED",
    "US 1 ENGLAND 0",           "KOREAN WAR BEGINS",     "SINGING MAGIC",
    "JET AIRLINER IN SERVICE",  "4 MINUTE MILE",         "ATOM SUBMARINE LAUNCHED",
    "POLIO VACCINE SAFE",       "SPUTNIK FIRST IN SPACE", "EARTHS PROTECTIVE COVER",
    "SOVIET ROCKET HITS MOON",  "SHOWER SALES PLUMMET",  "UFO SPOTTED OVER TEXAS",
    "MAN ORBITS THE EARTH",     "GREAT TRAIN ROBBERY",   "HOT LINE TO MOSCOW",
    "TOKYO HOSTS OLYMPICS",     "FIRST WALK IN SPACE",   "TORREY CANYON WRECKED",
    "TANKS CRUSH PRAGUE",       "ONE SMALL STEP",        "NORTH SEA GOLD",
    "CHARITY ROCK SHOW",        "DECIMAL MONEY ARRIVES", "WATERGATE HEARING",
    "MORE NORTH SEA GOLD",      "WOMAN HEADS TORIES",    "VIKING ON MARS",
    "HEATWAVE GRIPS BRITAIN",   "MORE OIL HITS FRANCE",  "CAMBODIA FALLS",
    "POLISH WORKERS STRIKE",    "A NEW PRINCESS",        "PHONE SALES INCREASE",
    "AUSTRALIA TAKES CUP",      "GREENHOUSE EFFECT SHINES", "PIT STRIKE BEGINS",
};

constexpr int16_t kHeadlineY = 167;
constexpr int16_t kCentred = -1;  // the closing papers' headlines, centred to fit the page
constexpr int32_t kNewspaperFrames = 200;
constexpr int32_t kLastNewspaperFrames = 400;
constexpr int kCauseTakeover = 3;

struct Ending {
    const char* picture;
    const char* headline;
};
constexpr Ending kEndings[3] = {
    {"fail.squ", "JOBS GO AS AIRLINE SHUTS"},
    {"win.squ", "AIRLINE CHAIRMAN RETIRES"},
    {"fail.squ", "  JOBS GO WITH TAKEOVER"},
};

// The front page that closes `year`: "1947.squ" for 1946 ... "1985.squ" for 1984.
std::string paper_picture(int year) { return std::to_string(year + 1) + ".squ"; }

// A paper: the picture decoded into the logical page, its headline printed, shown in the paper palette.
// A negative x centres the headline, narrowing its spaces when it is long.
void show_paper(Shell& s, const char* picture, const char* headline, int16_t x)
{
    set_black_palette(s.ed);
    load_squ(*s.gfx, picture);
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
    if (x < 0)
        text_printerl_centred(s, headline, kHeadlineY);
    else
        text_printerl(s, headline, x, kHeadlineY);
    copy_log_to_page3(s.ed);
    toggle(s.ed);
    set_paper_palette(s.ed);
    copy_page3_to_log(s.ed);
}

}  // namespace

const char* newspaper_headline(int year)
{
    if (year < kFirstPaperYear || year > kLastPaperYear) return nullptr;
    return kHeadlines[static_cast<size_t>(year - kFirstPaperYear)];
}

void add_newspaper_files(std::vector<AssetUse>& uses)
{
    for (int year = kFirstPaperYear; year <= kLastPaperYear; ++year)
        uses.push_back({paper_picture(year), kSquEnd, picture_problem});
    for (const Ending& e : kEndings) uses.push_back({e.picture, kSquEnd, picture_problem});
}

constexpr HelpLine kNewspaperHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kNewspaperHelp{"The newspaper", kNewspaperHelpLines};

void show_newspaper(Shell& s)
{
    HelpScope help(s, kNewspaperHelp);
    const char* headline = newspaper_headline(s.w.year);
    if (headline == nullptr) return;
    const std::string picture = paper_picture(s.w.year);
    // centred on the page: the printer's x is the middle of the first glyph's cell, whose ink starts 7 pixels left of it
    const int16_t x = static_cast<int16_t>(160 + 7 - (text_widthl(headline) - 2) / 2);
    show_paper(s, picture.c_str(), headline, x);
    s.timeout = kNewspaperFrames;
    toggle_getkey(s, 0);
    s.ed.last_key = 0;
}

void last_newspaper(Shell& s, int cause)
{
    HelpScope help(s, kNewspaperHelp);
    if (cause < 1 || cause > 3) return;
    const Ending& e = kEndings[cause - 1];
    show_paper(s, e.picture, e.headline, kCentred);
    s.timeout = kLastNewspaperFrames;
    toggle_getkey(s, 0);
    // after a takeover the question whether to play on is asked over the paper
    if (cause != kCauseTakeover) finish_last_newspaper(s);
}

void finish_last_newspaper(Shell& s)
{
    set_black_palette(s.ed);
    cls(s.ed);
    toggle(s.ed);
    cls(s.ed);
    set_game_palette(s.ed);
    s.ed.last_key = 0;
}

}  // namespace vx
