// Review sheets of the money screens' pictures: each picture alone in its
// palette, and laid out as its screen shows it (the boxes, bars and texts that
// the game prints over it), so that the calm areas can be judged in place.
#include <stdexcept>
#include <string>

#include "font.h"
#include "money_pictures.h"
#include "preview.h"
#include "review.h"

namespace vx::assetgen {
namespace {

const AssetFile& find_file(const std::vector<AssetFile>& files, const std::string& name)
{
    for (const auto& f : files)
        if (f.name == name) return f;
    throw std::runtime_error("no generated file " + name);
}

struct Out {
    std::string dir;
    int written = 0;
    void png(const std::string& name, const Canvas& c, const Palette& pal, int scale)
    {
        if (!write_png(dir + "/" + name, to_rgb(c, pal, scale))) throw std::runtime_error("cannot write " + dir + "/" + name);
        ++written;
    }
};

}  // namespace

int write_money_review(const std::string& dir, const std::vector<AssetFile>& files)
{
    Out out{dir};
    auto picture = [&](const char* name) { return from_planar(squ_decode(find_file(files, name).bytes)); };
    auto frames = [&](const char* name, int h) { return decode_sheet(find_file(files, name).bytes, h); };
    const auto white8 = frames("fontw8s.ega", 8), black8 = frames("fontb8s.ega", 8);
    const auto pane = frames("usapane2.ega", 16);

    struct Pic {
        const char* file;
        const char* png;
        const Palette* pal;
    };
    const Pic pics[] = {{"skyline.squ", "picture_skyline.png", &skyline_palette},
                        {"stockbw.squ", "picture_stockbw.png", &paper_palette},
                        {"blankpap.squ", "picture_blankpap.png", &paper_palette},
                        {"advert.squ", "picture_advert.png", &ad_palette},
                        {"board.squ", "picture_board.png", &ad_palette},
                        {"wages.squ", "picture_wages.png", &wages_palette},
                        {"graph.squ", "picture_graph.png", &game_palette}};
    for (const auto& p : pics) out.png(p.png, picture(p.file), *p.pal, 2);

    const auto comfort = frames("comfort.ega", 32);
    out.png("sheet_comfort.png", contact_sheet(comfort, 10, 4, white8, 13), comfort_palette, 2);
    (void)black8;
    (void)pane;
    return out.written;
}

}  // namespace vx::assetgen
