/*
 * Turns a photograph of the Earth into a small palette map whose land agrees with the site
 * positions. The site table yields pairs of map and geographic positions, and a smooth warp is
 * fitted through them. The renderer evaluates that warp at the pixel corners, samples the
 * photograph between them and gives each pixel a palette class. Later passes edit this one class
 * grid in place and depend on their order: smoothing, speck removal, land under the sites, and
 * last the shallow water, which needs the final coast.
 */
#include "worldmap.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "assets.h"
#include "world/tables.h"
#include "picture.h"
#include "site_geo.h"

namespace vx::assetgen {
namespace {

// With 320 columns this is 1.125 degrees per column.
constexpr double kDegPerColumn = 360.0 / kScreenWidth;

// Solves a x = b by Gaussian elimination with partial pivoting (small systems).
std::vector<double> solve(std::vector<double> a, std::vector<double> b, size_t n)
{
    // Forward elimination clears the entries below each pivot. Both arguments are copies, so the
    // caller's matrix and right-hand side stay intact for another call.
    for (size_t col = 0; col < n; ++col) {
        size_t piv = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::fabs(a[r * n + col]) > std::fabs(a[piv * n + col])) piv = r;
        // Swapping in the row with the largest entry keeps the factor f at most 1 in size, which
        // limits rounding growth; b must follow the same swap.
        if (piv != col) {
            for (size_t k = 0; k < n; ++k) std::swap(a[col * n + k], a[piv * n + k]);
            std::swap(b[col], b[piv]);
        }
        double d = a[col * n + col];
        // A column without a usable pivot is skipped, and back substitution then sets the matching
        // unknown to 0 instead of dividing by almost nothing.
        if (std::fabs(d) < 1e-12) continue;
        for (size_t r = col + 1; r < n; ++r) {
            double f = a[r * n + col] / d;
            if (f == 0) continue;
            for (size_t k = col; k < n; ++k) a[r * n + k] -= f * a[col * n + k];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(n, 0.0);
    // Back substitution runs from the last unknown upwards. The decrement inside the test lets an
    // unsigned index stop after 0.
    for (size_t i = n; i-- > 0;) {
        double s = b[i];
        for (size_t k = i + 1; k < n; ++k) s -= a[i * n + k] * x[k];
        double d = a[i * n + i];
        x[i] = std::fabs(d) < 1e-12 ? 0.0 : s / d;
    }
    return x;
}

// A Gaussian bump that repeats every 320 columns, so the warp wraps east-west.
double kernel(double dx, double dy, double sigma)
{
    double s = 0;
    // Copies one map width to either side are summed, so a point at dx = 310 also sees the centre
    // at distance 10. Wide bumps can reach a point from both sides at once.
    for (int k = -1; k <= 1; ++k) {
        double ex = dx + k * kScreenWidth;
        double d2 = ex * ex + dy * dy;
        // Beyond four sigmas the bump is below exp(-8), about 0.0003, and is dropped.
        if (d2 < 16 * sigma * sigma) s += std::exp(-d2 / (2 * sigma * sigma));
    }
    return s;
}

// Both tests must hold: (10, 40, 60) is sea, while (30, 90, 70) fails the second one, as 82 is not
// above 90, and counts as land.
bool sea_colour(int r, int g, int b)
{
    // The image's oceans are deep blue; shallow seas lean to teal. Land of any
    // kind (forest, desert, ice) has red at least close to its blue.
    return b > r + 18 && b + 12 > g;
}

}  // namespace

EarthImage load_earth(const std::string& path)
{
    int w = 0, h = 0, n = 0;
    // The last argument forces three bytes per pixel whatever the file holds; n only receives the
    // file's own channel count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 3);
    if (!data) throw std::runtime_error("cannot read the Earth image " + path);
    EarthImage e;
    e.width = w;
    e.height = h;
    e.rgb.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    stbi_image_free(data);
    return e;
}

MapWarp::MapWarp(const std::vector<double>& xs, const std::vector<double>& ys, const std::vector<double>& lons,
                 const std::vector<double>& lats)
{
    // The four vectors run in parallel. At least two sites with different y are needed, since the
    // latitude slope divides by the spread of y.
    const size_t n = xs.size();
    // Linear part: a full turn of longitude across the map, latitude linear in y.
    double s = 0;
    // Only the offset is fitted, as a mean. The slope stays fixed so that the two map edges lie
    // exactly 360 degrees apart.
    for (size_t i = 0; i < n; ++i) s += lons[i] - kDegPerColumn * xs[i];
    lon0_ = s / static_cast<double>(n);
    double my = 0, ml = 0;
    for (size_t i = 0; i < n; ++i) {
        my += ys[i];
        ml += lats[i];
    }
    my /= static_cast<double>(n);
    ml /= static_cast<double>(n);
    // Ordinary least squares for latitude against y, with the line passing through the mean point.
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < n; ++i) {
        sxy += (ys[i] - my) * (lats[i] - ml);
        sxx += (ys[i] - my) * (ys[i] - my);
    }
    lat_b_ = sxy / sxx;
    lat_a_ = ml - lat_b_ * my;

    // Residuals, taken out level by level from wide bumps to narrow ones.
    std::vector<double> rlon(n), rlat(n);
    for (size_t i = 0; i < n; ++i) {
        rlon[i] = lons[i] - (lon0_ + kDegPerColumn * xs[i]);
        rlat[i] = lats[i] - (lat_a_ + lat_b_ * ys[i]);
    }
    const double sigmas[] = {60, 28, 14, 7};
    // The ridge is added to the diagonal, so a level fits its residual only in part and leaves the
    // rest to narrower bumps. For a site far from all others, a residual of 9 degrees falls to 9 *
    // 0.5 / 1.5 = 3 after the first level and to 3 * 0.25 / 1.25 = 0.6 after the second.
    const double ridge[] = {0.5, 0.25, 0.12, 0.08};
    for (size_t lv = 0; lv < 4; ++lv) {
        Level level;
        level.sigma = sigmas[lv];
        std::vector<double> a(n * n);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j)
                a[i * n + j] = kernel(xs[i] - xs[j], ys[i] - ys[j], level.sigma) + (i == j ? ridge[lv] : 0.0);
        level.wlon = solve(a, rlon, n);
        level.wlat = solve(a, rlat, n);
        level.cx = xs;
        level.cy = ys;
        // Subtract what this level really contributes at the sites, computed without the ridge
        // just as eval() does, so the next level fits the error that remains.
        for (size_t i = 0; i < n; ++i) {
            double fl = 0, ft = 0;
            for (size_t j = 0; j < n; ++j) {
                double k = kernel(xs[i] - xs[j], ys[i] - ys[j], level.sigma);
                fl += level.wlon[j] * k;
                ft += level.wlat[j] * k;
            }
            rlon[i] -= fl;
            rlat[i] -= ft;
        }
        levels_.push_back(std::move(level));
    }
}

void MapWarp::eval(double x, double y, double& lon, double& lat) const
{
    // Must mirror the constructor: the linear part plus the sum of all levels. The bumps repeat
    // across the map width, so for centres on the map x = 320 gives the longitude of x = 0 plus
    // 360.
    lon = lon0_ + kDegPerColumn * x;
    lat = lat_a_ + lat_b_ * y;
    for (const Level& l : levels_)
        for (size_t j = 0; j < l.cx.size(); ++j) {
            double k = kernel(x - l.cx[j], y - l.cy[j], l.sigma);
            lon += l.wlon[j] * k;
            lat += l.wlat[j] * k;
        }
}

MapWarp site_warp()
{
    std::vector<double> xs, ys, lons, lats;
    for (size_t i = 0; i < kSiteGeo.size(); ++i) {
        // Skipped sites do not bend the warp; render_world_map() draws their land itself. Both
        // tables are read with the same index and must keep the same order.
        if (kSiteGeo[i].open_sea_island) continue;
        const double x = vx::kSiteTable[i].xpos, y = vx::kSiteTable[i].ypos;
        // take the longitude round the globe that lies nearest a rough linear guess
        const double guess = -185 + x * kDegPerColumn;
        // At x = 10 the guess is -173.75, so a longitude of 170 becomes -190. Left at 170, the
        // site would enter the fit with an error of nearly a full turn and distort its
        // surroundings.
        double lon = kSiteGeo[i].lon;
        while (lon - guess > 180) lon -= 360;
        while (guess - lon > 180) lon += 360;
        xs.push_back(x);
        ys.push_back(y);
        lons.push_back(lon);
        lats.push_back(kSiteGeo[i].lat);
    }
    return MapWarp(xs, ys, lons, lats);
}

Canvas render_world_map(const EarthImage& earth)
{
    const MapWarp warp = site_warp();
    // geographic position at every pixel corner
    const int gw = kScreenWidth + 1, gh = kScreenHeight + 1;
    // One more column and row than there are pixels, so the last pixel also has four corners.
    std::vector<double> glon(static_cast<size_t>(gw * gh)), glat(static_cast<size_t>(gw * gh));
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) warp.eval(x, y, glon[static_cast<size_t>(y * gw + x)], glat[static_cast<size_t>(y * gw + x)]);

    // Nearest-pixel lookup; smoothing comes from averaging several samples per map pixel.
    auto sample = [&](double lon, double lat, int& r, int& g, int& b) {
        lat = std::clamp(lat, -89.99, 89.99);
        double fx = (lon + 180.0) / 360.0 * earth.width;
        // Warp longitudes may lie outside -180 to 180, and % keeps the sign of a negative value.
        // In an image 3600 wide, -190 gives -100, which the next line turns into column 3500.
        int ex = static_cast<int>(std::floor(fx)) % earth.width;
        if (ex < 0) ex += earth.width;
        int ey = std::clamp(static_cast<int>((90.0 - lat) / 180.0 * earth.height), 0, earth.height - 1);
        const unsigned char* p = &earth.rgb[(static_cast<size_t>(ey) * static_cast<size_t>(earth.width) + static_cast<size_t>(ex)) * 3];
        r = p[0];
        g = p[1];
        b = p[2];
    };

    constexpr int kSub = 4;
    std::vector<float> landfrac(static_cast<size_t>(kScreenWidth * kScreenHeight));
    std::vector<std::array<float, 3>> landrgb(static_cast<size_t>(kScreenWidth * kScreenHeight));
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            // Corner arrays have a stride of gw, not kScreenWidth.
            const size_t c00 = static_cast<size_t>(y * gw + x);
            int land = 0;
            double sr = 0, sg = 0, sb = 0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i) {
                    // Sample points sit at the centres of a 4 x 4 grid: 0.125, 0.375, 0.625 and
                    // 0.875.
                    double u = (i + 0.5) / kSub, v = (j + 0.5) / kSub;
                    // Bilinear blend of the corner values. It works across the date line because
                    // the longitudes are not wrapped there.
                    auto lerp = [&](const std::vector<double>& f) {
                        return (1 - u) * (1 - v) * f[c00] + u * (1 - v) * f[c00 + 1] + (1 - u) * v * f[c00 + gw] +
                               u * v * f[c00 + gw + 1];
                    };
                    int r, g, b;
                    sample(lerp(glon), lerp(glat), r, g, b);
                    // Only land samples enter the average, so sea does not tint the ground colour
                    // of coastal pixels.
                    if (!sea_colour(r, g, b)) {
                        ++land;
                        sr += r;
                        sg += g;
                        sb += b;
                    }
                }
            const size_t k = static_cast<size_t>(y * kScreenWidth + x);
            landfrac[k] = static_cast<float>(land) / (kSub * kSub);
            if (land) landrgb[k] = {static_cast<float>(sr / land), static_cast<float>(sg / land), static_cast<float>(sb / land)};
        }

    // Land colours: each game-palette entry stands for a kind of ground. Red,
    // yellow and the panel greys stay off the map for the markers and routes.
    struct Ground {
        int index;
        float r, g, b;
    };
    // Fields are palette index, then reference red, green and blue. An index may appear twice to
    // cover two different shades.
    static const Ground kGround[] = {
        {11, 34, 58, 6},    {10, 62, 82, 22},   {9, 96, 98, 48},     {8, 168, 150, 100},
        {8, 245, 230, 170}, {7, 140, 100, 64},  {15, 240, 242, 245}, {15, 200, 205, 210},
    };
    // Class 1 is open water and the default; a pixel becomes land when at least 8 of its 16
    // samples are land.
    std::vector<int8_t> cls(static_cast<size_t>(kScreenWidth * kScreenHeight), 1);
    for (size_t k = 0; k < cls.size(); ++k) {
        if (landfrac[k] < 0.5f) continue;
        const auto& c = landrgb[k];
        const bool icy = c[2] + 10 >= c[0] && c[0] > 150;
        int best = 0;
        float d1 = 1e30f;
        for (const Ground& g : kGround) {
            // Icy pixels compare only with the entries of index 15 and the others only with the
            // rest, so pale sand cannot turn into ice by mere closeness. Each group has entries,
            // so best is always set.
            if ((g.index == 15) != icy) continue;
            float dr = c[0] - g.r, dg = c[1] - g.g, db = c[2] - g.b;
            // Squared colour distance in which green weighs most and blue least.
            float d = dr * dr + dg * dg * 1.2f + db * db * 0.6f;
            if (d < d1) {
                d1 = d;
                best = g.index;
            }
        }
        cls[k] = static_cast<int8_t>(best);
    }
    // Columns wrap round the globe and rows clamp at the edges. The result is a reference, so
    // assigning through it changes cls.
    auto at = [&](int x, int y) -> int8_t& {
        x = ((x % kScreenWidth) + kScreenWidth) % kScreenWidth;
        y = std::clamp(y, 0, kScreenHeight - 1);
        return cls[static_cast<size_t>(y * kScreenWidth + x)];
    };
    auto is_land = [](int c) { return c != 1 && c != 2; };

    // Smooth the ground kinds: a land pixel takes the most common kind of its
    // 3 x 3 neighbourhood, so regions read as areas rather than noise.
    {
        // Results go to a copy so that each vote sees the unsmoothed neighbours. Water neither
        // votes nor changes, which keeps the coastline where it was.
        std::vector<int8_t> out = cls;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                if (!is_land(at(x, y))) continue;
                int count[16] = {};
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int c = at(x + dx, y + dy);
                        // The centre counts twice, and a tie with it keeps the present kind: with
                        // no like neighbour it has 2 votes, so three neighbours of another kind
                        // are needed to replace it.
                        if (is_land(c)) count[c] += (dx == 0 && dy == 0) ? 2 : 1;
                    }
                int best = at(x, y);
                for (int c = 0; c < 16; ++c)
                    if (count[c] > count[best]) best = c;
                out[static_cast<size_t>(y * kScreenWidth + x)] = static_cast<int8_t>(best);
            }
        cls = out;
    }

    // Specks of land of one or two pixels are resampling noise unless a site stands there.
    {
        // Only a visited mark: -1 for not yet reached, 1 for reached. The flood fill below gathers
        // one connected patch of land at a time.
        std::vector<int> comp(cls.size(), -1);
        std::vector<int> stack;
        for (int y0 = 0; y0 < kScreenHeight; ++y0)
            for (int x0 = 0; x0 < kScreenWidth; ++x0) {
                const size_t k0 = static_cast<size_t>(y0 * kScreenWidth + x0);
                if (!is_land(cls[k0]) || comp[k0] >= 0) continue;
                std::vector<int> members;
                stack.push_back(static_cast<int>(k0));
                comp[k0] = 1;
                while (!stack.empty()) {
                    int k = stack.back();
                    stack.pop_back();
                    members.push_back(k);
                    int x = k % kScreenWidth, y = k / kScreenWidth;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            // Patches join diagonally and across the east-west edge, but not over
                            // the top or bottom.
                            int nx = ((x + dx) % kScreenWidth + kScreenWidth) % kScreenWidth, ny = y + dy;
                            if (ny < 0 || ny >= kScreenHeight) continue;
                            size_t nk = static_cast<size_t>(ny * kScreenWidth + nx);
                            if (is_land(cls[nk]) && comp[nk] < 0) {
                                // Marked when pushed, not when popped, so no pixel enters the
                                // stack twice.
                                comp[nk] = 1;
                                stack.push_back(static_cast<int>(nk));
                            }
                        }
                }
                if (members.size() > 2) continue;
                bool site = false;
                for (const auto& st : vx::kSiteTable)
                    for (int k : members)
                        if (k == st.ypos * kScreenWidth + st.xpos) site = true;
                if (!site)
                    for (int k : members) cls[static_cast<size_t>(k)] = 1;
            }
    }

    // Every city stands on land: a coastal site that fell on water gets its
    // pixel of shore, joined to the nearest land; the open-sea islands are
    // drawn as small islands around their sites.
    for (size_t i = 0; i < kSiteGeo.size(); ++i) {
        const int x = vx::kSiteTable[i].xpos, y = vx::kSiteTable[i].ypos;
        if (kSiteGeo[i].open_sea_island) {
            static const int kIsland[][2] = {{-1, 0}, {0, 0}, {1, 0}, {0, -1}, {-1, -1}, {1, 1}};
            for (const auto& d : kIsland)
                if (!is_land(at(x + d[0], y + d[1]))) at(x + d[0], y + d[1]) = 10;
            continue;
        }
        if (is_land(at(x, y))) continue;
        // The start value of bd means that no land was found; real distances in the 9 x 9 window
        // reach at most 32.
        int bx = x, by = y, bd = 1 << 20;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                int d = dx * dx + dy * dy;
                if (d < bd && is_land(at(x + dx, y + dy))) {
                    bd = d;
                    // Kept unwrapped, so the walk takes the short way over the map edge: from
                    // column 318 to land in column 1, bx is 321.
                    bx = x + dx;
                    by = y + dy;
                }
            }
        // Without land in reach the target stays the site itself, and the walk lays that single
        // pixel in kind 10.
        const int8_t ground = bd < (1 << 20) ? at(bx, by) : static_cast<int8_t>(10);
        // walk from the site towards the shore, laying land on the way
        int cx = x, cy = y;
        while (!is_land(at(cx, cy))) {
            at(cx, cy) = ground;
            // Moves diagonally until one axis agrees, then straight. From (10, 10) to land at (13,
            // 11) it fills (10, 10), (11, 11) and (12, 11).
            if (cx != bx) cx += bx > cx ? 1 : -1;
            if (cy != by) cy += by > cy ? 1 : -1;
            if (cx == bx && cy == by) break;
        }
    }

    // Shallow water lines every coast.
    Canvas map(kScreenWidth, kScreenHeight, 1);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            int c = at(x, y);
            if (!is_land(c)) {
                bool coast = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (is_land(at(x + dx, y + dy))) coast = true;
                // The shallow class goes only to the canvas, never into cls, and any of the eight
                // neighbours being land is enough.
                c = coast ? 2 : 1;
            }
            map.set(x, y, c);
        }
    return map;
}

Canvas world_map(const Options& options) { return render_world_map(load_earth(options.earth_image)); }

}  // namespace vx::assetgen
