/*
 * Collects the illustrated pictures and scene sheets in one ArtSet and renders them as PNG images
 * for checking by eye. build_art passes a single set through the art families in turn.
 * ArtSet::picture and ArtSet::sheet append to files and review together, so the same index in both
 * lists describes the same asset. write_art_review relies on that pairing to find the palette and
 * frame height for each packed file.
 */
#include "art.h"

#include <stdexcept>

#include "font.h"
#include "gfx/palettes.h"
#include "paint.h"
#include "preview.h"

namespace vx::assetgen {

void ArtSet::picture(const std::string& name, const Canvas& c, const Palette& palette)
{
    files.push_back(picture_file(name, c));
    // Frame height 0 is the mark by which write_art_review recognises a picture, so a sheet must
    // never be recorded with it.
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

ArtSet build_art()
{
    ArtSet set;
    add_intro_art(set);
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

int write_art_review(const std::string& dir, const ArtSet& set)
{
    const auto label = decode_sheet(small_font(15).encode(), 8);
    int written = 0;
    for (size_t i = 0; i < set.review.size(); ++i) {
        const ReviewItem& r = set.review[i];
        const AssetFile& f = set.files.at(i);
        // Catches an entry that was added to only one of the two lists; if files is the shorter
        // one, at() has already thrown.
        if (f.name != r.file) throw std::runtime_error("review list out of step at " + r.file);
        std::string base = f.name.substr(0, f.name.find('.'));
        // Decoding the packed bytes again, instead of keeping the canvas, makes the PNG show what
        // was really stored.
        Canvas c = r.frame_height == 0 ? from_planar(squ_decode(f.bytes))
                                       : contact_sheet(decode_sheet(f.bytes, r.frame_height), 12, 3, label, 13);
        // The prefix keeps names apart once the extension is gone: repair.squ becomes
        // picture_repair.png and repair.ega becomes sheet_repair.png.
        std::string path = dir + "/" + (r.frame_height == 0 ? "picture_" : "sheet_") + base + ".png";
        if (!write_png(path, to_rgb(c, r.palette, 2))) throw std::runtime_error("cannot write " + path);
        ++written;
    }
    return written;
}

}  // namespace vx::assetgen
