/*
 * Composes the six scores and serialises each under its file name; the two .mdi tunes set their
 * own timbres.
 */
#include "tunes.h"

namespace vx::assetgen {

std::vector<AssetFile> tune_files()
{
    return {{"vlx1.mdi", write_smf(tune_title())},  {"vlx2.mid", write_smf(tune_trade())},
            {"vlx3.mid", write_smf(tune_bank())},   {"vlx4.mid", write_smf(tune_runway())},
            {"vlx5.mdi", write_smf(tune_hangar())}, {"vlx6.mid", write_smf(tune_jungle())}};
}

}  // namespace vx::assetgen
