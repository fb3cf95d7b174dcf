// The two front pages that end a game (and, for the first, close the
// introduction): "win.squ", a special edition whose photograph shows the
// airline's city, towers and bridge, with an airliner climbing away over it,
// and "fail.squ", a late edition whose photograph shows grounded aircraft
// behind a locked gate in the rain. The headline line at y 167 is left plain for the game to print on.
#include "art.h"
#include "frontpage.h"
#include "photos.h"

namespace vx::assetgen {
void add_endgame_art(ArtSet& set)
{
    FrontPage win;
    win.masthead = "WORLD BULLETIN";
    win.style = 2;
    win.year = "EXTRA";
    win.dateline = "SPECIAL EDITION  AVIATION NEWS";
    win.left_ear = "SPECIAL";
    win.right_ear = "AIR NEWS";
    win.columns = 4;
    win.photo_column = 0;
    win.photo_span = 3;
    win.photo_height = 96;
    win.seed = 4242;
    win.section_heads = "CITY/SPORT/MONEY/WEATHER";
    win.photo = paint_city_photo;
    set.picture("win.squ", front_page(win), pal_paper());

    FrontPage fail;
    fail.masthead = "EVENING BEACON";
    fail.style = 1;
    fail.year = "FINAL";
    fail.dateline = "LATE EDITION  CITY AND BUSINESS";
    fail.left_ear = "LATE";
    fail.right_ear = "CITY";
    fail.columns = 5;
    fail.photo_column = 1;
    fail.photo_span = 3;
    fail.photo_height = 90;
    fail.seed = 1313;
    fail.section_heads = "JOBS/MONEY/CITY/SPORT/WORLD";
    fail.photo = paint_grounded_photo;
    set.picture("fail.squ", front_page(fail), pal_paper());
}

}  // namespace vx::assetgen
