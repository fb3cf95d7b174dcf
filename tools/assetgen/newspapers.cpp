// The yearly newspapers "1947.squ" ... "1985.squ": the New Year's Day front
// page that closes each year from 1946 to 1984. Each year has its own
// masthead and style, its own dateline and ears, its own columns and a
// photograph of the kind of story the year's headline tells.
#include <string>

#include "art.h"
#include "frontpage.h"
#include "photos.h"

namespace vx::assetgen {
namespace {

const char* const kMastheads[6] = {"DAILY COMPASS", "WORLD BULLETIN", "MORNING METEOR",
                                   "EVENING BEACON", "GLOBE REVIEW", "SKYWAY HERALD"};

const char* const kSectionHeads[5] = {"WEATHER/SHIPPING/MARKETS/LETTERS/THEATRE",
                                      "SPORT/BUSINESS/RADIO/WORLD NEWS/FARMING",
                                      "TRAVEL/FINANCE/SCIENCE/HOME NEWS/FASHION",
                                      "TELEVISION/CITY/MOTORING/OVERSEAS/GARDENS",
                                      "MONEY/AVIATION/ARTS/POLITICS/BOOKS"};

const char* const kMonths = "JANUARY";

// What the photograph shows for the story of each year's headline (row = year - 1946).
constexpr Photo kYearPhoto[39] = {
    Photo::Blast,    Photo::Aircraft, Photo::Crowd, Photo::Stadium, Photo::Sea,      // 1946-1950
    Photo::Stage,    Photo::Aircraft, Photo::Stadium, Photo::Sea,   Photo::City,     // 1951-1955
    Photo::Sky,      Photo::Globe,    Photo::Sky,   Photo::City,    Photo::Sky,      // 1956-1960
    Photo::Rocket,   Photo::City,     Photo::City,  Photo::Stadium, Photo::Sky,      // 1961-1965
    Photo::Sea,      Photo::Crowd,    Photo::Sky,   Photo::Rig,     Photo::Stage,    // 1966-1970
    Photo::City,     Photo::City,     Photo::Rig,   Photo::Crowd,   Photo::Sky,      // 1971-1975
    Photo::Sun,      Photo::Sea,      Photo::Crowd, Photo::Crowd,   Photo::City,     // 1976-1980
    Photo::City,     Photo::Sea,      Photo::Sun,   Photo::Crowd,                    // 1981-1984
};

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
    p.photo_span = p.columns >= 5 ? 2 + row % 2 : 1 + row % 2;
    p.photo_column = (row * 5) % (p.columns - p.photo_span + 1);
    p.photo_height = 56 + (row * 11) % 40;
    p.seed = issue;
    p.section_heads = kSectionHeads[row % 5];
    const Photo kind = kYearPhoto[row];
    p.photo = [kind, issue](Canvas& c, int x, int y, int w, int h) { paint_photo(c, x, y, w, h, kind, issue); };
    return p;
}

}  // namespace

void add_newspapers(ArtSet& set)
{
    for (int year = 1946; year <= 1984; ++year)
        set.picture(std::to_string(year + 1) + ".squ", front_page(page_for(year)), pal_paper());
}

}  // namespace vx::assetgen
