#pragma once
// Finding the site at a map position.
#include "world/rules_cache.h"
#include "world/world.h"

namespace vx {

// The index of the first site (in table order) at (xpos, ypos), or kSites
// when no site lies there.
int scan_sites(const World& w, int xpos, int ypos);

// Rebuilds the position table of an attached cache from the site table.
void index_sites(World& w);

// The lookup when the table has no answer: builds the table if it is not
// built yet, and tells a position no site lies at from a table that is out
// of date (whose answer it rebuilds).
int find_site_unindexed(World& w, int xpos, int ypos);

inline int site_bucket(int xpos, int ypos)
{
    const uint32_t key = static_cast<uint32_t>(static_cast<uint16_t>(xpos)) << 16 | static_cast<uint16_t>(ypos);
    return static_cast<int>((key * 2654435761u) >> (32 - SiteIndex::kBucketBits));
}

// What scan_sites answers, from the position table when a cache is attached.
inline int find_site(World& w, int xpos, int ypos)
{
    if (w.cache == nullptr) return scan_sites(w, xpos, ypos);
    const SiteIndex& ix = w.cache->sites;
    if (ix.built) {
        for (int b = site_bucket(xpos, ypos); ix.bucket[b] != SiteIndex::kEmpty;
             b = (b + 1) & (SiteIndex::kBuckets - 1)) {
            const site_struc& s = w.site[ix.bucket[b]];
            if (s.xpos == xpos && s.ypos == ypos) {
                if (kCheckCaches && scan_sites(w, xpos, ypos) != ix.bucket[b]) cache_disagrees("site index");
                return ix.bucket[b];
            }
        }
    }
    return find_site_unindexed(w, xpos, ypos);
}

}  // namespace vx
