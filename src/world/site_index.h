#pragma once
// Finding the site at a map position without scanning all 128 sites.
#include "world/world.h"

namespace vx {

// Rebuilds the position table from the site table. Lookups rebuild it on their
// own when they notice it is out of date; calling this after replacing the site
// positions (loading a game) saves that detour.
void index_sites(World& w);

// The lookup when the table has no answer: builds the table if it is not built
// yet, and tells a position no site lies at from a table that is out of date.
int find_site_unindexed(World& w, int xpos, int ypos);

inline int site_bucket(int xpos, int ypos)
{
    const uint32_t key = static_cast<uint32_t>(static_cast<uint16_t>(xpos)) << 16 |
                         static_cast<uint16_t>(ypos);
    return static_cast<int>((key * 2654435761u) >> (32 - SiteIndex::kBucketBits));
}

// The index of the first site (in table order) at (xpos, ypos), or kSites when
// no site lies there. The table's answer is checked against the site itself.
inline int find_site(World& w, int xpos, int ypos)
{
    const SiteIndex& ix = w.site_index;
    if (ix.built) {
        for (int b = site_bucket(xpos, ypos); ix.bucket[b] != SiteIndex::kEmpty;
             b = (b + 1) & (SiteIndex::kBuckets - 1)) {
            const site_struc& s = w.site[ix.bucket[b]];
            if (s.xpos == xpos && s.ypos == ypos) return ix.bucket[b];
        }
    }
    return find_site_unindexed(w, xpos, ypos);
}

}  // namespace vx
