#include "ui/check_assets.h"

#include <memory>
#include <set>

#include "kit/sound.h"
#include "screens/screen_files.h"
#include "ui/options.h"

namespace vx {

std::vector<AssetUse> game_files()
{
    std::vector<AssetUse> all;
    add_gfx_files(all);
    add_screen_files(all);
    add_tune_files(all);
    add_setup_files(all);
    // A file several screens read ("win.squ", "fail.squ", "landusa.ega") is read once, as it is
    // read first; its loaders all need the same of it.
    std::vector<AssetUse> once;
    std::set<std::string> seen;
    for (AssetUse& use : all)
        if (seen.insert(use.file).second) once.push_back(std::move(use));
    return once;
}

AssetCheck check_assets(const std::vector<std::string>& search_dirs)
{
    AssetCheck result;
    auto assets = std::make_unique<Assets>();
    assets->search_dirs = search_dirs;
    std::vector<uint8_t> buffer;
    for (const AssetUse& use : game_files()) {
        buffer.assign(use.buffer, 0);
        const FileRead r = read_asset(*assets, use.file, buffer, use.check);
        ++result.files;
        if (r.outcome == FileRead::Outcome::read) continue;
        ++(r.outcome == FileRead::Outcome::damaged ? result.damaged : result.missing);
        result.reports.push_back(r.report);
    }
    return result;
}

}  // namespace vx
