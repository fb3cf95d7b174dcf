// The yearly newspapers "1947.squ" ... "1985.squ": the New Year's Day front
// page that closes each year from 1946 to 1984. Each year has its own
// masthead and style, its own dateline and ears, its own columns and a
// photograph of the story the year's headline tells.
#include <string>

#include "art.h"
#include "frontpage.h"
#include "photos.h"

namespace vx::assetgen {
namespace {

const char* const kMastheads[6] = {"DAILY COMPASS", "WORLD BULLETIN", "MORNING METEOR",
                                   "EVENING BEACON", "GLOBE REVIEW", "SKYWAY HERALD"};

const char* const kMonths = "JANUARY";

// Small heads for the columns beside the photograph: each fits the narrowest column.
const char* const kHeads[] = {"WEATHER", "SPORT", "MONEY", "LETTERS", "RADIO", "CITY", "ARTS", "TRAVEL", "BOOKS", "FARMING", "HOME", "WORLD"};

FrontPage page_for(int year)  // the year the paper closes
{
    const int issue = year + 1;
    const int row = year - 1946;
    FrontPage p;
    p.masthead = kMastheads[(row * 5 + row / 6) % 6];
    p.style = (row * 3 + row / 4) % 4;
    p.year = std::to_string(issue);
    p.dateline = std::string("NEW YEAR EDITION  1 ") + kMonths + " " + p.year;
    const int price = 1 + row / 8;
    p.left_ear = "PRICE " + std::to_string(price) + "D";
    p.right_ear = "NO. " + std::to_string(10000 + row * 313);
    p.columns = 3 + (row * 7) % 4;                 // 3 to 6
    // the photograph 120 to 204 pixels wide, so that its subject can be made out
    static constexpr int kSpan[4][2] = {{2, 2}, {2, 2}, {2, 3}, {3, 4}};
    p.photo_span = kSpan[p.columns - 3][row % 2];
    p.photo_column = (row * 5) % (p.columns - p.photo_span + 1);
    p.photo_height = 66 + (row * 11) % 28;
    p.seed = issue;
    std::string heads;
    for (int k = 0; k < p.columns; ++k) heads += std::string(k ? "/" : "") + kHeads[(row * 5 + k * 7) % 12];
    p.section_heads = heads;
    p.photo = [row](Canvas& c, int x, int y, int w, int h) { paint_story_photo(c, x, y, w, h, row); };
    return p;
}

}  // namespace

void add_newspapers(ArtSet& set)
{
    for (int year = 1946; year <= 1984; ++year)
        set.picture(std::to_string(year + 1) + ".squ", front_page(page_for(year)), pal_paper());
}

}  // namespace vx::assetgen
