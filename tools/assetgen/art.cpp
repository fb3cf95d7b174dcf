/*
 * Collects the encoded pictures and sprite sheets in one ArtSet and turns them back into PNGs for
 * checking by eye. Every entry added through picture or sheet goes into two parallel lists, the
 * file itself and a review note with its palette and frame height. The review writer walks both
 * lists by index, so they must stay in step. It decodes the encoded bytes rather than keeping the
 * drawn canvases, so encoding errors show up too.
 */
#include "art.h"

#include <stdexcept>

#include "font.h"
#include "frontpage.h"
#include "logos.h"
#include "gfx/palettes.h"
#include "paint.h"
#include "preview.h"

namespace vx::assetgen {

void ArtSet::picture(const std::string& name, const Canvas& c, const Palette& palette)
{
    files.push_back(picture_file(name, c));
    // Frame height 0 marks a full picture; the review writer picks its decoder by it, so a sheet
    // needs a nonzero height.
    review.push_back({name, palette, 0});
}

void ArtSet::sheet(const std::string& name, const Sheet& s, const Palette& palette)
{
    files.push_back(sheet_file(name, s));
    review.push_back({name, palette, s.frame_height()});
}

Palette pal_intro() { return palette_from(vx::intro_palette); }
Palette pal_splash() { return palette_from(vx::splash_palette); }
Palette pal_paper() { return palette_from(vx::paper_palette); }
Palette pal_jungle() { return palette_from(vx::jungle_palette); }
Palette pal_runway() { return palette_from(vx::runway_palette); }
Palette pal_passwait() { return palette_from(vx::passwait_palette); }
Palette pal_oilwell() { return palette_from(vx::oilwell_palette); }
Palette pal_hangar() { return palette_from(vx::hangar_palette); }
Palette pal_repair() { return palette_from(vx::repair_palette); }
Palette pal_cargooff() { return palette_from(vx::cargooff_palette); }
Palette pal_bank() { return palette_from(vx::bank_palette); }

ArtSet build_art(const std::string& earth_image)
{
    ArtSet set;
    add_intro_art(set, earth_image);
    add_endgame_art(set);
    add_newspapers(set);
    add_jungle_art(set);
    add_runway_art(set);
    add_passwait_art(set);
    add_oilwell_art(set);
    add_hangar_art(set);
    add_repair_art(set);
    add_cargooff_art(set);
    add_bank_art(set);
    return set;
}

// Returns the number of PNGs written, photo sheets included. A failure throws, leaving the images
// already written in place.
int write_art_review(const std::string& dir, const ArtSet& set)
{
    const auto label = decode_sheet(small_font(15).encode(), 8);
    int written = 0;
    for (size_t i = 0; i < set.review.size(); ++i) {
        const ReviewItem& r = set.review[i];
        const AssetFile& f = set.files.at(i);
        if (f.name != r.file) throw std::runtime_error("review list out of step at " + r.file);
        std::string base = f.name.substr(0, f.name.find('.'));
        Canvas c = r.frame_height == 0 ? from_planar(squ_decode(f.bytes))
                                       : contact_sheet(decode_sheet(f.bytes, r.frame_height), 12, 3, label, 13);
        std::string path = dir + "/" + (r.frame_height == 0 ? "picture_" : "sheet_") + base + ".png";
        if (!write_png(path, to_rgb(c, r.palette, 2))) throw std::runtime_error("cannot write " + path);
        ++written;
    }
    // the front pages' photographs side by side, so that each can be told from the others
    std::vector<Canvas> photos;
    for (size_t i = 0; i < set.files.size(); ++i) {
        const std::string& n = set.files[i].name;
        // A four-character year plus ".squ" makes eight characters, as in "1955.squ".
        const bool paper = n == "win.squ" || n == "fail.squ" || (n.size() == 8 && n[0] == '1' && n[1] == '9');
        if (!paper) continue;
        const Canvas page = from_planar(squ_decode(set.files[i].bytes));
        const PhotoArea a = find_photo(page);
        // Larger photographs are cropped to 206 by 96, smaller ones leave colour 15 showing at the
        // right and bottom.
        Canvas cut(206, 96, 15);
        for (int y = 0; y < std::min(a.h, 96); ++y)
            for (int x = 0; x < std::min(a.w, 206); ++x) cut.set(x, y, page.at(a.x + x, a.y + y));
        stamp_text(cut, small_font(0), 32, n.substr(0, n.find('.')).c_str(), 2, 88, 1, 7);
        photos.push_back(cut);
    }
    // Twelve photographs fill a sheet of three columns and four rows; the last sheet may be partly
    // empty, and without photographs none is written.
    for (size_t first = 0; first < photos.size(); first += 12) {
        Canvas sheet(3 * 210, 4 * 100, 12);
        // Cells are 210 by 100, leaving a gap around each photograph: the eighth (k - first = 7)
        // lands in column 1, row 2, at 212, 202.
        for (size_t k = first; k < std::min(photos.size(), first + 12); ++k)
            sheet.blit(photos[k], static_cast<int>((k - first) % 3) * 210 + 2, static_cast<int>((k - first) / 3) * 100 + 2);
        const std::string path = dir + "/photos_" + std::to_string(first / 12 + 1) + ".png";
        if (!write_png(path, to_rgb(sheet, pal_paper(), 2))) throw std::runtime_error("cannot write " + path);
        ++written;
    }
    return written;
}

}  // namespace vx::assetgen
