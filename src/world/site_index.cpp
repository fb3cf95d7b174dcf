#include "world/site_index.h"

namespace vx {

namespace {

bool site_is_at(const site_struc& s, int xpos, int ypos) { return s.xpos == xpos && s.ypos == ypos; }

}  // namespace

int scan_sites(const World& w, int xpos, int ypos)
{
    for (int i = 0; i < kSites; ++i)
        if (site_is_at(w.site[i], xpos, ypos)) return i;
    return kSites;
}

void index_sites(World& w)
{
    if (w.cache == nullptr) return;
    SiteIndex& ix = w.cache->sites;
    ix.bucket.fill(SiteIndex::kEmpty);
    for (int i = 0; i < kSites; ++i) {
        const site_struc& s = w.site[i];
        int b = site_bucket(s.xpos, s.ypos);
        // A position already taken keeps its first site, as a scan in table order would.
        bool duplicate = false;
        while (ix.bucket[b] != SiteIndex::kEmpty) {
            if (site_is_at(w.site[ix.bucket[b]], s.xpos, s.ypos)) {
                duplicate = true;
                break;
            }
            b = (b + 1) & (SiteIndex::kBuckets - 1);
        }
        if (!duplicate) ix.bucket[b] = static_cast<uint8_t>(i);
    }
    ix.built = true;
}

int find_site_unindexed(World& w, int xpos, int ypos)
{
    if (!w.cache->sites.built) {
        index_sites(w);
        return find_site(w, xpos, ypos);
    }
    // Not in the table: either no site is there, or the positions were replaced
    // since the table was built. The scan tells which, and an out-of-date table
    // is rebuilt.
    const int i = scan_sites(w, xpos, ypos);
    if (i < kSites) index_sites(w);
    return i;
}

}  // namespace vx
