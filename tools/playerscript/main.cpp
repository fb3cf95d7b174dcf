// velantrix-player-script: writes the input script of a randomly played human
// airline for the headless game, or compares two files that two plays of one
// script wrote (saved games by field).
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "player_script.h"
#include "save/save_image.h"
#include "world/world.h"

namespace {

// Three modes share this tool: generating a script, comparing two files and summarising a saved
// game. The default mode checks the options, seeds a SeededChoices and hands it to player_script,
// whose text goes to standard output. The other two load whole files into memory through
// read_file; the comparison then works on raw bytes, while the summary first turns them into a
// World. Errors go to standard error, and main passes each mode's result on as the exit status.
constexpr const char* kUsage =
    "usage: velantrix-player-script --seed N [--months M] [--max-frames F] [--shots S]\n"
    "       velantrix-player-script --compare FILE1 FILE2\n"
    "       velantrix-player-script --summary SAVED_GAME\n";

// Accepts text only if all of it is one decimal number within lo to hi, both included; out is
// written only on success, so a caller's value survives a refusal.
bool number(const char* text, long long lo, long long hi, long long& out)
{
    char* end = nullptr;
    // strtoll leaves errno alone when it succeeds, so an old error would otherwise look like an
    // overflow here.
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    // An end still at text means no digits were found, as with an empty argument; a character left
    // at end refuses input such as "12x".
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool read_file(const char* name, std::vector<unsigned char>& bytes)
{
    // Binary mode keeps byte offsets true to the file on platforms that translate line ends.
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool is_saved_game(const char* name)
{
    const std::size_t n = std::strlen(name);
    // The length test comes first so that name + n - 4 never points before the string. The match
    // is case-sensitive: "A.VLX" passes, "a.vlx" does not.
    return n >= 4 && std::strcmp(name + n - 4, ".VLX") == 0;
}

// 0 when the files are equal, 1 when they differ (the first difference is printed), 2 on an error.
int compare(const char* a, const char* b)
{
    std::vector<unsigned char> x, y;
    if (!read_file(a, x)) {
        std::fprintf(stderr, "velantrix-player-script: cannot read \"%s\"\n", a);
        return 2;
    }
    if (!read_file(b, y)) {
        std::fprintf(stderr, "velantrix-player-script: cannot read \"%s\"\n", b);
        return 2;
    }
    // i stops at the first mismatch or at the end of the shorter file. With 3 and 5 bytes that
    // agree so far, i is 3, and the sizes are printed instead of two byte values.
    std::size_t i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
    if (i == x.size() && i == y.size()) return 0;
    std::printf("%s and %s differ at byte %zu", a, b, i);
    if (i < x.size() && i < y.size()) std::printf(" (%u, %u)", x[i], y[i]);
    else std::printf(" (one file ends there: %zu and %zu bytes)", x.size(), y.size());
    // Only the first file's name decides whether the offset is also described as a place in the
    // save image.
    if (is_saved_game(a)) std::printf(": %s", vx::describe_image_offset(i).c_str());
    std::printf("\n");
    return 1;
}

// One line per airline of a saved game: what the random player left it with.
int summary(const char* name)
{
    std::vector<unsigned char> bytes;
    if (!read_file(name, bytes)) {
        std::fprintf(stderr, "velantrix-player-script: cannot read \"%s\"\n", name);
        return 2;
    }
    auto w = std::make_unique<vx::World>();
    const vx::LoadCheck check = vx::load_save_image(*w, bytes);
    if (!check.ok()) {
        std::fprintf(stderr, "velantrix-player-script: \"%s\" is no saved game: %s\n", name, check.problem.c_str());
        return 2;
    }
    static constexpr const char* kTypes[3] = {"off", "human", "computer"};
    std::printf("%s: %02d/%d\n", name, w->month, w->year);
    for (int a = 0; a < vx::kAirlines; ++a) {
        int planes = 0, routed = 0, routes = 0, charters = 0, sites = 0, negotiating = 0;
        for (const vx::plane_struc& p : w->plane) {
            // Owners are numbered from 1 while a counts from 0, hence a + 1; each true comparison
            // adds one.
            planes += p.owner == a + 1;
            routed += p.owner == a + 1 && p.route != 0;
        }
        for (const vx::route_struc& r : w->route) {
            routes += r.owner == a + 1;
            charters += r.owner == a + 1 && r.service != 0;
        }
        for (const vx::site_struc& site : w->site) {
            // A rights value of 1 counts as a held site and 2 or more as one under negotiation,
            // printed as "sites 3 (+2)" for three and two.
            sites += site.rights[a] == 1;
            negotiating += site.rights[a] >= 2;
        }
        const int t = w->player_type[a];
        std::printf("  airline %d %-8s bank %d debt %d planes %d (%d routed) routes %d (%d charter) sites %d (+%d) "
                    "wages %d comfort %d ads %d shares %d/%d/%d/%d\n",
                    a + 1, t >= 0 && t <= 2 ? kTypes[t] : "?", w->bank[a], w->debt[a], planes, routed, routes,
                    charters, sites, negotiating, w->wages_level[a], w->comfort[a], w->ad_annual[a],
                    w->shares_owned[a][0], w->shares_owned[a][1], w->shares_owned[a][2], w->shares_owned[a][3]);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // These modes need their exact argument count; otherwise the option loop meets the unknown
    // word and prints the usage.
    if (argc == 4 && std::strcmp(argv[1], "--compare") == 0) return compare(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--summary") == 0) return summary(argv[2]);
    long long seed = -1;
    vx::PlayerScriptOptions options;
    // Remembered so that the default limit can be worked out after the loop, whatever the order of
    // --months and --max-frames.
    bool frames_given = false;
    for (int i = 1; i < argc; ++i) {
        long long v = 0;
        const bool has_value = i + 1 < argc;
        // A missing or out-of-range value fails the whole condition and falls through to the
        // usage, just like an unknown option.
        if (std::strcmp(argv[i], "--seed") == 0 && has_value && number(argv[i + 1], 0, INT64_MAX, v)) {
            seed = v;
        } else if (std::strcmp(argv[i], "--months") == 0 && has_value && number(argv[i + 1], 1, 480, v)) {
            options.months = static_cast<int>(v);
        } else if (std::strcmp(argv[i], "--max-frames") == 0 && has_value && number(argv[i + 1], 1, 100000000, v)) {
            options.max_wait_frames = v;
            frames_given = true;
        } else if (std::strcmp(argv[i], "--shots") == 0 && has_value && number(argv[i + 1], 0, 100, v)) {
            options.shots = static_cast<int>(v);
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
        // Steps over the value just consumed.
        ++i;
    }
    // Without a frame limit of its own, a longer game may wait longer: as many frames as
    // a third of the months at Normal and the rest at Turbo would take.
    if (!frames_given) options.max_wait_frames = static_cast<int64_t>(options.months) * 5000 / 3;
    // seed is still -1 when --seed was not given, since number admits nothing below 0.
    if (seed < 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Every choice is drawn from this generator, so the same seed and options give the same
    // script.
    vx::SeededChoices choices(static_cast<uint64_t>(seed));
    const std::string script = vx::player_script(choices, options);
    std::fwrite(script.data(), 1, script.size(), stdout);
    // Flushing here lets a failure to write out buffered text show in the exit status.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
