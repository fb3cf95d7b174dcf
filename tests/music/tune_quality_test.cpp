// The six tunes as music: in key, a melody with a hook that returns, real harmony with the bass
// under it, endings that come home, and a mix in which the melody leads and every voice is
// heard. Measured from the files the build wrote and from their renders.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>

#include "tune_analysis.h"

namespace vx::music::analysis {
namespace {

std::vector<uint8_t> read_asset(const std::string& name)
{
    std::ifstream f(std::string(VELANTRIX_ASSETS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct TuneCase {
    int tune;
    const char* file;
    Roles roles;
    bool six_eight;
    int hook_bars;        // the phrase that must return
    bool syncopated;      // at least 5 % of the lead's notes
    int tonic;            // the key it is written in
    bool minor;
};

const TuneCase kTunes[] = {
    {1, "vlx1.mdi", {0, 4, {1, 2, 3}}, false, 4, true, 2, false},        // D major
    {2, "vlx2.mid", {0, 5, {1, 2, 3, 4}}, false, 4, true, 5, false},     // F major
    {3, "vlx3.mid", {0, 3, {1, 2}}, false, 2, false, 10, false},         // B-flat major
    {4, "vlx4.mid", {0, 3, {1, 2}}, false, 2, false, 7, false},          // G major
    {5, "vlx5.mdi", {0, 1, {2, 3}}, false, 2, false, 9, true},           // A minor
    {6, "vlx6.mid", {0, 5, {1, 2, 3, 4}}, true, 2, true, 2, true},       // D minor
};

// Tune 1's sections, in bars: introduction, theme A, its variation A', B, C, the theme again, the
// close.
constexpr int kTitleSections[] = {0, 4, 8, 12, 16, 20, 24};

struct Figures {
    Key key;
    double strong_chord_tone = 0;   // share of the lead's strong beats on a chord tone
    double hook = 0;                // best return of a phrase
    int64_t hook_at[2] = {0, 0};    // its bars
    double syncopated = 0;
    int velocity_range = 0;
    int segments = 0, no_third = 0, sevenths = 0, seventh_missing = 0;
    double bass_below = 0;
    int drum_run = 0;               // longest run of bars with the same drums (0: no drums)
    bool bass_ends_on_tonic = false, lead_ends_on_tonic = false;
    double final_chord_s = 0, length_s = 0;
    double shape[5] = {0, 0, 0, 0, 0};  // tune 1: A' B C reprise against A, then A' against A's end
    // loudness
    double total = 0;
    std::map<int, double> voice;    // solo loudness of each voice
    std::set<int> drums;
    double reprise_gain = 0;        // tune 1: reprise against the theme
};

Figures measure(const TuneCase& c)
{
    Figures f;
    const std::vector<uint8_t> bytes = read_asset(c.file);
    const Song s = read_song(bytes);
    const Meter m = meter_of(s, c.six_eight);
    const Roles& r = c.roles;
    std::map<int, int> shift;
    for (int v = 0; v < 11; ++v) {
        const Timbre* t = nullptr;
        if (s.timbres.count(v)) t = &s.timbres.at(v);
        for (const VoiceTimbre& vt : tune_timbres(c.tune))
            if (vt.voice == v) t = vt.timbre;
        shift[v] = t ? sounding_shift(*t) : 0;
    }

    f.key = find_key(s);
    f.length_s = static_cast<double>(sample_of_tick(s, s.end_tick)) / kOplRate;

    const std::vector<Segment> seg = chords(s, m, r);
    auto segment_at = [&](int64_t t) -> const Segment& { return seg[static_cast<std::size_t>(t / m.segment)]; };
    const auto lead = line_of(s, r.lead);
    const auto bass = line_of(s, r.bass);

    // The lead on the strong beats.
    int strong = 0, on_tone = 0;
    for (int64_t t = 0; t < s.end_tick; t += m.segment) {
        const Note* n = sounding(lead, t);
        if (!n || segment_at(t).root < 0) continue;
        ++strong;
        on_tone += segment_at(t).tones.count(n->key % 12) > 0;
    }
    f.strong_chord_tone = strong ? static_cast<double>(on_tone) / strong : 0;

    // The hook: a phrase of the lead that comes back (bar-aligned, not overlapping itself).
    const std::vector<int> g = grid(s, m, r.lead);
    const int64_t bar_cells = m.bar / m.cell;
    const int64_t bars = (s.end_tick + m.bar - 1) / m.bar;
    for (int64_t a = 0; a + c.hook_bars <= bars; ++a)
        for (int64_t b = a + c.hook_bars; b + c.hook_bars <= bars; ++b) {
            const double x = match(g, a * bar_cells, b * bar_cells, c.hook_bars * bar_cells);
            if (x > f.hook) f.hook = x, f.hook_at[0] = a, f.hook_at[1] = b;
        }
    if (c.tune == 1) {
        const int* sec = kTitleSections;
        const int64_t a_len = (sec[2] - sec[1]) * bar_cells;
        f.shape[0] = match(g, sec[1] * bar_cells, sec[2] * bar_cells, a_len);  // A'
        f.shape[1] = match(g, sec[1] * bar_cells, sec[3] * bar_cells, a_len);  // B
        f.shape[2] = match(g, sec[1] * bar_cells, sec[4] * bar_cells, a_len);  // C
        f.shape[3] = match(g, sec[1] * bar_cells, sec[5] * bar_cells, a_len);  // the reprise
    }

    // Syncopation and dynamics of the lead.
    int sync = 0, vmin = 127, vmax = 0;
    for (const Note* n : lead) {
        sync += syncopated(m, *n);
        vmin = std::min(vmin, n->velocity);
        vmax = std::max(vmax, n->velocity);
    }
    f.syncopated = lead.empty() ? 0 : static_cast<double>(sync) / static_cast<double>(lead.size());
    f.velocity_range = vmax - vmin;

    // Harmony: the third in every chord, the seventh where the chord has one.
    for (const Segment& x : seg) {
        if (x.root < 0) continue;
        ++f.segments;
        f.no_third += x.third < 0;
        if (x.seventh > 0) {
            ++f.sevenths;
            f.seventh_missing += !x.seventh_in_harmony;
        }
    }

    // The bass under the harmony, as the voices sound.
    std::vector<std::vector<const Note*>> harmony;
    for (int v : r.harmony) harmony.push_back(line_of(s, v));
    int both = 0, below = 0;
    for (int64_t t = m.cell / 2; t < s.end_tick; t += m.cell) {
        const Note* b = sounding(bass, t);
        if (!b) continue;
        int low = 999;
        for (std::size_t i = 0; i < harmony.size(); ++i)
            if (const Note* h = sounding(harmony[i], t)) low = std::min(low, h->key + shift[r.harmony[i]]);
        if (low == 999) continue;
        ++both;
        below += b->key + shift[r.bass] < low;
    }
    f.bass_below = both ? static_cast<double>(below) / both : 1.0;

    // Drums: the longest run of bars that repeat the bar before exactly.
    if (s.mode != 0) {
        std::vector<std::vector<std::pair<int, int64_t>>> pattern(static_cast<std::size_t>(bars));
        bool any = false;
        for (const Note& n : s.notes)
            if (is_drum(s, n.voice)) {
                pattern[static_cast<std::size_t>(n.start / m.bar)].push_back(
                    {n.voice * 1000 + n.velocity, (n.start % m.bar + m.cell / 2) / m.cell});
                any = true;
            }
        if (any) {
            int run = 1;
            f.drum_run = 1;
            for (std::size_t b = 1; b < pattern.size(); ++b) {
                std::sort(pattern[b].begin(), pattern[b].end());
                std::sort(pattern[b - 1].begin(), pattern[b - 1].end());
                run = pattern[b] == pattern[b - 1] ? run + 1 : 1;
                f.drum_run = std::max(f.drum_run, run);
            }
        }
    }

    // The ending: the tonic in the bass and in the lead to the last tick (the file's last events
    // are spread over a few ticks).
    const int64_t spread = s.division / 8;
    int64_t pitched_end = 0;
    for (const Note& n : s.notes)
        if (!is_drum(s, n.voice)) pitched_end = std::max(pitched_end, n.end);
    if (!bass.empty())
        f.bass_ends_on_tonic = bass.back()->key % 12 == c.tonic && bass.back()->end >= pitched_end - spread &&
                               bass.back()->start <= pitched_end - m.bar / 2;
    if (!lead.empty()) f.lead_ends_on_tonic = lead.back()->key % 12 == c.tonic && lead.back()->end >= pitched_end - spread;
    f.final_chord_s = static_cast<double>(sample_of_tick(s, final_chord_tick(s))) / kOplRate;

    // Loudness: the whole tune, then each voice alone.
    std::set<int> voices;
    for (const Note& n : s.notes) {
        voices.insert(n.voice);
        if (is_drum(s, n.voice)) f.drums.insert(n.voice);
    }
    const LoudnessBlocks all = blocks_of(render(bytes, c.tune), kOplRate);
    f.total = integrated(all);
    if (c.tune == 1) {
        const int* sec = kTitleSections;
        const double theme = integrated(all, sample_of_tick(s, sec[1] * m.bar), sample_of_tick(s, sec[3] * m.bar));
        const double reprise = integrated(all, sample_of_tick(s, sec[5] * m.bar), sample_of_tick(s, sec[6] * m.bar));
        f.reprise_gain = reprise - theme;
    }
    for (int v : voices) f.voice[v] = integrated(blocks_of(render(only_voices(bytes, s, {v}), c.tune), kOplRate));
    return f;
}

std::string report(const TuneCase& c, const Figures& f)
{
    std::ostringstream o;
    char line[512];
    std::snprintf(line, sizeof line,
                  "tune %d (%s): %.1f s, key %s, in key %.1f %%, lead on chord tones %.0f %% of strong beats, "
                  "hook %.2f (bars %lld and %lld), syncopated %.1f %%, lead velocity range %d\n",
                  c.tune, c.file, f.length_s, key_name(f.key).c_str(), 100 * f.key.in_key, 100 * f.strong_chord_tone,
                  f.hook, static_cast<long long>(f.hook_at[0]), static_cast<long long>(f.hook_at[1]),
                  100 * f.syncopated, f.velocity_range);
    o << line;
    std::snprintf(line, sizeof line,
                  "  harmony: %d of %d half bars without a third, %d of %d sevenths not in the harmony; bass below "
                  "%.0f %%; drums repeat at most %d bars; ending bass %s lead %s; final chord at %.1f s\n",
                  f.no_third, f.segments, f.seventh_missing, f.sevenths, 100 * f.bass_below, f.drum_run,
                  f.bass_ends_on_tonic ? "tonic" : "NOT tonic", f.lead_ends_on_tonic ? "tonic" : "NOT tonic",
                  f.final_chord_s);
    o << line;
    o << "  loudness " << std::round(f.total * 10) / 10 << " LUFS; voices (LU under the lead):";
    const double lead = f.voice.count(c.roles.lead) ? f.voice.at(c.roles.lead) : kSilentLufs;
    for (const auto& [v, l] : f.voice) o << " " << v << ":" << std::round((lead - l) * 10) / 10;
    if (c.tune == 1) {
        std::snprintf(line, sizeof line, "\n  shape against A: A' %.2f, B %.2f, C %.2f, reprise %.2f; reprise %+.1f LU",
                      f.shape[0], f.shape[1], f.shape[2], f.shape[3], f.reprise_gain);
        o << line;
    }
    o << "\n";
    return o.str();
}

// The octave each of the game's timbres sounds in, as the analysis reckons it, against the period
// of a rendered A (220 Hz written).
TEST(TuneQuality, TheSoundingOctaveOfEachTimbreIsReckonedRight)
{
    for (std::size_t row = 0; row < kGameTimbres.size(); ++row) {
        SCOPED_TRACE(::testing::Message() << "T" << row + 1);
        Card card(44100);
        ASSERT_EQ(card.fm().SoundColdInit(kAdlibPort), 1);
        card.fm().SetVoiceTimbre(0, kGameTimbres[row].data());
        card.fm().SetVoiceVolume(0, 127);
        card.fm().NoteOn(0, 57);
        std::vector<int16_t> out(2 * 8192);
        card.render_chip(out.data(), 4096);  // past the attack
        card.render_chip(out.data(), 8192);
        std::vector<double> x(4096);
        for (std::size_t i = 0; i < x.size(); ++i) x[i] = out[2 * i];
        // The shortest lag at which the wave nearly repeats itself.
        auto corr = [&](int lag) {
            double c = 0, e0 = 0, e1 = 0;
            for (std::size_t i = 0; i + 2048 < x.size(); ++i) {
                c += x[i] * x[i + static_cast<std::size_t>(lag)];
                e0 += x[i] * x[i];
                e1 += x[i + static_cast<std::size_t>(lag)] * x[i + static_cast<std::size_t>(lag)];
            }
            return c / std::sqrt(e0 * e1 + 1e-9);
        };
        int period = 0;
        for (int lag = kOplRate / 1000; lag < kOplRate / 50 && period == 0; ++lag)
            if (corr(lag) > 0.95 && corr(lag) >= corr(lag - 1) && corr(lag) >= corr(lag + 1)) period = lag;
        ASSERT_GT(period, 0);
        const double heard = static_cast<double>(kOplRate) / period;
        const double reckoned = 220.0 * std::exp2(sounding_shift(kGameTimbres[row]) / 12.0);
        EXPECT_NEAR(heard, reckoned, reckoned * 0.03);
    }
}

TEST(TuneQuality, EveryTuneIsInKeyHasAHookRealHarmonyAGoodEndingAndABalancedMix)
{
    std::vector<std::future<Figures>> work;
    for (const TuneCase& c : kTunes) work.push_back(std::async(std::launch::async, [&c] { return measure(c); }));
    std::vector<Figures> figures;
    for (auto& w : work) figures.push_back(w.get());

    double mean = 0;
    for (const Figures& f : figures) mean += f.total / static_cast<double>(figures.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const TuneCase& c = kTunes[i];
        const Figures& f = figures[i];
        SCOPED_TRACE(c.file);
        std::printf("%s", report(c, f).c_str());

        EXPECT_EQ(f.key.tonic, c.tonic) << key_name(f.key);
        EXPECT_EQ(f.key.minor, c.minor) << key_name(f.key);
        EXPECT_GE(f.key.in_key, 0.95);
        EXPECT_GE(f.strong_chord_tone, 0.80);

        EXPECT_GE(f.hook, 0.75) << "no " << c.hook_bars << "-bar phrase returns";
        if (c.syncopated) {
            EXPECT_GE(f.syncopated, 0.05);
        }
        EXPECT_GE(f.velocity_range, 20);

        EXPECT_EQ(f.no_third, 0);
        EXPECT_EQ(f.seventh_missing, 0);
        EXPECT_GE(f.bass_below, 0.95);
        if (f.drum_run > 0) {
            EXPECT_LE(f.drum_run, 7) << "no drum fill for eight bars";
        }

        EXPECT_TRUE(f.bass_ends_on_tonic);
        EXPECT_TRUE(f.lead_ends_on_tonic);

        const double lead = f.voice.at(c.roles.lead);
        for (const auto& [v, l] : f.voice) {
            if (v == c.roles.lead) continue;
            if (!f.drums.count(v)) {
                EXPECT_GE(lead - l, 3.0) << "voice " << v << " is as loud as the lead";
            } else {
                EXPECT_GE(lead - l, 0.0) << "drum " << v << " is louder than the lead";
            }
            EXPECT_LE(lead - l, 18.0) << "voice " << v << " is lost under the lead";
        }
        EXPECT_NEAR(f.total, mean, 2.0) << "the tunes' loudness differs";

        if (c.tune == 1) {
            EXPECT_GE(f.shape[0], 0.5) << "A' is not a variation of A";
            EXPECT_LT(f.shape[0], 1.0) << "A' is not a variation of A";
            EXPECT_LT(f.shape[1], 0.5) << "B repeats A";
            EXPECT_LT(f.shape[2], 0.5) << "C repeats A";
            EXPECT_GE(f.shape[3], 0.75) << "the reprise is not the theme";
            EXPECT_GE(f.reprise_gain, 2.0);
        }
    }
}

}  // namespace
}  // namespace vx::music::analysis
