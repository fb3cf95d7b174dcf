/*
 * Gathers the generated files in memory as pairs of name and bytes, without writing any to disk.
 * Sheets encode themselves, while full pictures pass from canvas through to_planar and then
 * squ_encode. Tunes and illustrated art arrive already encoded and are appended last.
 */
#include "assets.h"
#include "tunes.h"

#include "aircraft.h"
#include "art.h"
#include "font.h"
#include "money_pictures.h"
#include "picture.h"

namespace vx::assetgen {

std::vector<AssetFile> build_all(const Options& options)
{
    std::vector<AssetFile> files;
    // The argument is a colour index, so the small and medium fonts are each encoded twice, in 15
    // and in 0.
    files.push_back({"fontw8s.ega", small_font(15).encode()});
    files.push_back({"fontb8s.ega", small_font(0).encode()});
    files.push_back({"fontw12.ega", medium_font(15).encode()});
    files.push_back({"fontb12.ega", medium_font(0).encode()});
    files.push_back({"font22.ega", large_font().encode()});
    files.push_back({"usapane2.ega", usapane2().encode()});
    files.push_back({"panel32.ega", panel32().encode()});
    files.push_back({"landusa.ega", landusa().encode()});
    files.push_back({"dots.ega", dots().encode()});
    files.push_back({"line.ega", line_dots().encode()});
    files.push_back({"worldma2.squ", squ_encode(to_planar(world_map(options)))});
    // The same index picks both name and picture, so the two functions must number the aircraft
    // alike.
    for (int t = 0; t < kAircraftPictures; ++t)
        files.push_back({aircraft_file(t), squ_encode(to_planar(aircraft_picture(t)))});
    files.push_back({"refit.squ", squ_encode(to_planar(refit_picture()))});
    // the money screens
    files.push_back({"skyline.squ", squ_encode(to_planar(skyline_picture()))});
    files.push_back({"stockbw.squ", squ_encode(to_planar(stockbw_picture()))});
    files.push_back({"blankpap.squ", squ_encode(to_planar(blankpaper_picture()))});
    files.push_back({"advert.squ", squ_encode(to_planar(advert_picture()))});
    files.push_back({"board.squ", squ_encode(to_planar(board_picture()))});
    files.push_back({"wages.squ", squ_encode(to_planar(wages_picture()))});
    files.push_back({"graph.squ", squ_encode(to_planar(graph_picture()))});
    // A sheet of frames, not a full picture, so it skips to_planar and squ_encode.
    files.push_back({"comfort.ega", comfort_sheet().encode()});
    // Read at start and kept, but nothing depends on it: a format tag and a version.
    files.push_back({"version.vlx", {'V', 'X', 1, 0}});
    for (AssetFile& tune : tune_files()) files.push_back(std::move(tune));
    // The illustrated pictures and the scene sheets.
    ArtSet art = build_art(options.earth_image);
    // Moving empties art.files, which is harmless as art is local; its review list is dropped
    // here.
    for (auto& f : art.files) files.push_back(std::move(f));
    return files;
}

}  // namespace vx::assetgen
