#pragma once
// The illustrated pictures and scene sheets, family by family. Each family
// adds its files to an ArtSet together with what the review needs to show
// them: the palette of the screen that shows each one.
#include <string>
#include <vector>

#include "assets.h"
#include "picture.h"
#include "sheet.h"

namespace vx::assetgen {

struct ReviewItem {
    std::string file;
    Palette palette{};
    int frame_height = 0;  // 0 for a picture, else a sheet of frames this high
};

struct ArtSet {
    std::vector<AssetFile> files;
    std::vector<ReviewItem> review;
    void picture(const std::string& name, const Canvas& c, const Palette& palette);
    void sheet(const std::string& name, const Sheet& s, const Palette& palette);
};

// The palettes of the illustrated screens, as the game sets them.
Palette pal_intro();
Palette pal_splash();
Palette pal_paper();
Palette pal_jungle();
Palette pal_runway();
Palette pal_passwait();
Palette pal_oilwell();
Palette pal_hangar();
Palette pal_repair();
Palette pal_cargooff();
Palette pal_bank();

void add_intro_art(ArtSet& set, const std::string& earth_image);  // logo1, atitle3 + vlxt, intro1-7 + sheets  (intro.cpp)
void add_endgame_art(ArtSet& set);      // win, fail                                   (endgame.cpp)
void add_newspapers(ArtSet& set);       // 1947.squ ... 1985.squ                      (newspapers.cpp)
void add_jungle_art(ArtSet& set);       // scenes/jungle.cpp
void add_runway_art(ArtSet& set);       // scenes/runway.cpp
void add_passwait_art(ArtSet& set);     // scenes/passwait.cpp
void add_oilwell_art(ArtSet& set);      // scenes/oilwell.cpp
void add_hangar_art(ArtSet& set);       // scenes/hangar.cpp: hangar.squ and repair.ega
void add_repair_art(ArtSet& set);       // scenes/repair.cpp: repair.squ
void add_cargooff_art(ArtSet& set);     // scenes/cargooff.cpp
void add_bank_art(ArtSet& set);         // scenes/bank.cpp

// Every illustrated file; the globe of the introduction is drawn from the Earth image.
ArtSet build_art(const std::string& earth_image);

// Review sheets of an ArtSet: each picture at 2x in its palette, each sheet as
// numbered frames. Returns the number of PNG files written.
int write_art_review(const std::string& dir, const ArtSet& set);

}  // namespace vx::assetgen
