// velantrix-assetgen: writes every picture, sheet and font file of the game.
//   velantrix-assetgen OUTDIR [--earth IMAGE] [--review DIR] [--icons DIR]
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "art.h"
#include "assets.h"
#include "icon.h"
#include "review.h"

#ifndef VELANTRIX_EARTH_IMAGE
// This default applies only when the build defines no path of its own; --earth replaces either one
// at run time.
#define VELANTRIX_EARTH_IMAGE "/usr/share/xplanet/images/earth.jpg"
#endif

// Arguments are parsed in full before any work, so a bad command line returns 2 with nothing
// written. The asset files come first, then the icons, then the review sheets; a failed write or
// an exception returns 1, skips the later steps and leaves earlier output in place.
int main(int argc, char** argv)
{
    std::string out_dir, review_dir, icon_dir;
    vx::assetgen::Options options{VELANTRIX_EARTH_IMAGE};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last, without its value, fails the i + 1 < argc test and ends in the
        // usage error, since its leading '-' keeps it from being taken as OUTDIR. A second plain
        // argument ends there too.
        if (a == "--earth" && i + 1 < argc) options.earth_image = argv[++i];
        else if (a == "--review" && i + 1 < argc) review_dir = argv[++i];
        else if (a == "--icons" && i + 1 < argc) icon_dir = argv[++i];
        else if (!a.empty() && a[0] != '-' && out_dir.empty()) out_dir = a;
        else {
            std::fprintf(stderr, "usage: velantrix-assetgen OUTDIR [--earth IMAGE] [--review DIR] [--icons DIR]\n");
            return 2;
        }
    }
    // OUTDIR may be omitted only with --icons; --review alone is refused.
    if (out_dir.empty() && icon_dir.empty()) {
        std::fprintf(stderr, "usage: velantrix-assetgen OUTDIR [--earth IMAGE] [--review DIR] [--icons DIR]\n");
        return 2;
    }
    try {
        // Without OUTDIR the list is empty, so the loop writes nothing and write_review below
        // receives no files.
        const auto files = out_dir.empty() ? std::vector<vx::assetgen::AssetFile>{} : vx::assetgen::build_all(options);
        for (const auto& f : files) {
            // A failed open leaves the stream in a failed state, so the single test after the
            // write catches that as well.
            std::ofstream os(out_dir + "/" + f.name, std::ios::binary | std::ios::trunc);
            os.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
            if (!os) {
                std::fprintf(stderr, "velantrix-assetgen: cannot write %s/%s\n", out_dir.c_str(), f.name.c_str());
                return 1;
            }
        }
        // The desktop icon at each size, as icons/velantrix-N.png.
        if (!icon_dir.empty())
            for (int size : vx::assetgen::kIconSizes) {
                const std::string path = icon_dir + "/velantrix-" + std::to_string(size) + ".png";
                if (!vx::assetgen::write_icon_png(path, size)) {
                    std::fprintf(stderr, "velantrix-assetgen: cannot write %s\n", path.c_str());
                    return 1;
                }
            }
        if (!review_dir.empty()) {
            int n = vx::assetgen::write_review(review_dir, files);
            n += vx::assetgen::write_art_review(review_dir, vx::assetgen::build_art(options.earth_image));
            std::printf("velantrix-assetgen: %d review sheets in %s\n", n, review_dir.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velantrix-assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
