#pragma once
// Reading a tune as a listener would: the notes of a MIDI file, its key, the chord of each half
// bar, its phrases on a sixteenth grid, and its loudness as rendered (K-weighted and gated as
// broadcast loudness is measured, in LUFS).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "music/card.h"
#include "music/fm_driver.h"
#include "music/tune_timbres.h"

namespace vx::music::analysis {

struct Note {
    int voice;
    int64_t start, end;  // ticks
    int key;
    int velocity;
};

struct Song {
    int division = 0;
    uint32_t tempo_us = 500000;
    int mode = 0;
    std::map<int, Timbre> timbres;      // carried by the file
    std::vector<Note> notes;            // in start order
    int64_t end_tick = 0;               // the last event
    std::vector<std::size_t> status_at[16];  // byte offsets of each channel's explicit status bytes
};

inline Song read_song(const std::vector<uint8_t>& f)
{
    Song s;
    auto at_ = [&](std::size_t i) {
        if (i >= f.size()) throw std::runtime_error("read past the end of the file");
        return f[i];
    };
    auto be = [&](std::size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | at_(at + static_cast<std::size_t>(i));
        return v;
    };
    const int tracks = static_cast<int>(be(10, 2));
    s.division = static_cast<int>(be(12, 2));
    std::size_t chunk = 8 + be(4, 4);
    std::map<int, std::pair<int64_t, std::pair<int, int>>> on;  // voice -> start, key, velocity
    for (int t = 0; t < tracks; ++t) {
        const std::size_t end = chunk + 8 + be(chunk + 4, 4);
        std::size_t at = chunk + 8;
        int64_t tick = 0;
        uint8_t running = 0;
        auto vlq = [&]() {
            uint32_t v = 0;
            uint8_t b;
            do {
                b = at_(at++);
                v = v << 7 | (b & 0x7F);
            } while (b & 0x80);
            return v;
        };
        while (at < end) {
            tick += vlq();
            uint8_t status = at_(at);
            if (status & 0x80) {
                if (status < 0xF0) s.status_at[status & 0x0F].push_back(at);
                ++at;
            } else {
                status = running;
            }
            s.end_tick = std::max(s.end_tick, tick);
            if (status == 0xFF) {
                const uint8_t type = at_(at++);
                const uint32_t n = vlq();
                if (type == 0x51) s.tempo_us = be(at, 3);
                if (type == 0x7F && n >= 6 && be(at, 3) == 0x3F) {
                    const uint32_t code = be(at + 3, 2);
                    if (code == 1 && n >= 6 + 28) {
                        Timbre tb{};
                        for (int i = 0; i < 28; ++i) tb[static_cast<std::size_t>(i)] = at_(at + 6 + static_cast<std::size_t>(i));
                        s.timbres[at_(at + 5)] = tb;
                    }
                    if (code == 2) s.mode = at_(at + 5);
                }
                at += n;
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                at += vlq();
                continue;
            }
            running = status;
            const int type = status & 0xF0, ch = status & 0x0F;
            const int n = type == 0xC0 || type == 0xD0 ? 1 : 2;
            const int k = at_(at), v = n > 1 ? at_(at + 1) : 0;
            at += static_cast<std::size_t>(n);
            const bool note_on = type == 0x90 && v > 0;
            const bool note_off = type == 0x80 || (type == 0x90 && v == 0);
            if ((note_on || note_off) && on.count(ch)) {
                const auto& o = on[ch];
                s.notes.push_back({ch, o.first, tick, o.second.first, o.second.second});
                on.erase(ch);
            }
            if (note_on) on[ch] = {tick, {k, v}};
        }
        chunk = end;
    }
    std::stable_sort(s.notes.begin(), s.notes.end(), [](const Note& a, const Note& b) { return a.start < b.start; });
    return s;
}

// The file with every channel event of the voices not in `keep` moved to channel 12, which the
// player reads and skips: the same events at the same ticks, only the kept voices sound.
inline std::vector<uint8_t> only_voices(std::vector<uint8_t> f, const Song& s, const std::set<int>& keep)
{
    for (int ch = 0; ch < 16; ++ch) {
        if (keep.count(ch)) continue;
        for (std::size_t at : s.status_at[ch]) f[at] = static_cast<uint8_t>((f[at] & 0xF0) | 12);
    }
    return f;
}

// ---------------------------------------------------------------- pitch

// Semitones between the written key and the pitch a timbre sounds: the period of its waveform,
// from the operators' frequency multiples (half, 1 ... 15) and their wave shapes (the rectified
// waves 2 and 3 repeat twice per cycle). A modulator that is not fully attenuated shapes the
// period too.
inline int sounding_shift(const Timbre& t)
{
    static const int kHalfMult[16] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20, 24, 24, 30, 30};  // x2
    auto op_freq = [&](int op) {
        const int mult = t[static_cast<std::size_t>(op * 13 + 1)] & 15;
        const int wave = t[static_cast<std::size_t>(26 + op)] & 3;
        return kHalfMult[mult] * (wave >= 2 ? 2 : 1);
    };
    const bool fm = t[12] != 0;
    const int level0 = t[8] & 63;
    int period = op_freq(1);                                        // in half cycles of the key
    if (level0 < 48 || !fm) period = std::gcd(period, op_freq(0));  // the modulator heard
    return static_cast<int>(std::lround(12.0 * std::log2(period / 2.0)));
}

inline bool is_drum(const Song& s, int voice) { return s.mode != 0 && voice >= 6; }

// ---------------------------------------------------------------- key

struct Key {
    int tonic = 0;
    bool minor = false;
    double in_key = 0;  // share of pitched note time in the scale (minor: harmonic or melodic too)
};

inline std::string key_name(const Key& k)
{
    static const char* kNames[12] = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    return std::string(kNames[k.tonic]) + (k.minor ? " minor" : " major");
}

inline Key find_key(const Song& s)
{
    std::array<double, 12> time{};
    double total = 0;
    for (const Note& n : s.notes) {
        if (is_drum(s, n.voice)) continue;
        time[static_cast<std::size_t>(n.key % 12)] += static_cast<double>(n.end - n.start);
        total += static_cast<double>(n.end - n.start);
    }
    Key best;
    double best_score = -1;
    for (int tonic = 0; tonic < 12; ++tonic)
        for (bool minor : {false, true}) {
            const std::vector<int> scale = minor ? std::vector<int>{0, 2, 3, 5, 7, 8, 9, 10, 11}
                                                 : std::vector<int>{0, 2, 4, 5, 7, 9, 11};
            double in = 0;
            for (int d : scale) in += time[static_cast<std::size_t>((tonic + d) % 12)];
            const double triad = time[static_cast<std::size_t>(tonic)] + time[static_cast<std::size_t>((tonic + (minor ? 3 : 4)) % 12)] +
                                 time[static_cast<std::size_t>((tonic + 7) % 12)];
            // The scale first (to a tenth of a percent), then the tonic triad.
            const double score = std::round(in / total * 1000.0) * 10.0 + triad / total;
            if (score > best_score) {
                best_score = score;
                best = {tonic, minor, in / total};
            }
        }
    return best;
}

// ---------------------------------------------------------------- time

struct Meter {
    int64_t bar;       // ticks
    int64_t segment;   // the span a chord is read over (half a bar)
    int64_t cell;      // a sixteenth
    bool compound;     // six-eight
};

inline Meter meter_of(const Song& s, bool six_eight)
{
    if (six_eight) return {3LL * s.division, 3LL * s.division / 2, s.division / 4, true};
    return {4LL * s.division, 2LL * s.division, s.division / 4, false};
}

// Metrical weight of a position on the sixteenth grid (higher is stronger).
inline int weight(const Meter& m, int64_t tick)
{
    const int64_t in_bar = ((tick % m.bar) + m.bar) % m.bar;
    if (in_bar == 0) return 5;
    if (in_bar % m.segment == 0) return 4;
    if (!m.compound && in_bar % (m.bar / 4) == 0) return 3;
    if (in_bar % (2 * m.cell) == 0) return 2;
    if (in_bar % m.cell == 0) return 1;
    return 0;
}

// A note that starts on a weaker position and is held over a stronger one.
inline bool syncopated(const Meter& m, const Note& n)
{
    const int w = weight(m, n.start);
    const int64_t first = (n.start / m.cell + 1) * m.cell;
    for (int64_t t = first; t < n.end; t += m.cell)
        if (weight(m, t) > w) return true;
    return false;
}

inline const Note* sounding(const std::vector<const Note*>& line, int64_t tick)
{
    for (const Note* n : line)
        if (n->start <= tick && tick < n->end) return n;
    return nullptr;
}

// ---------------------------------------------------------------- chords

struct Roles {
    int lead;
    int bass;
    std::vector<int> harmony;
};

struct Segment {
    int64_t start = 0;
    int root = -1;     // pitch class, -1: nothing sounds
    int third = -1;    // 3 or 4 above the root, -1 when the harmony has none
    int seventh = -1;  // 10 or 11 above the root when the chord has one
    bool seventh_in_harmony = false;
    std::set<int> tones;  // pitch classes of the chord
};

inline std::vector<const Note*> line_of(const Song& s, int voice)
{
    std::vector<const Note*> out;
    for (const Note& n : s.notes)
        if (n.voice == voice) out.push_back(&n);
    return out;
}

// Overlap in ticks of note `n` with [a, b).
inline int64_t overlap(const Note& n, int64_t a, int64_t b) { return std::max<int64_t>(0, std::min(n.end, b) - std::max(n.start, a)); }

inline std::vector<Segment> chords(const Song& s, const Meter& m, const Roles& r)
{
    std::vector<Segment> out;
    const auto bass = line_of(s, r.bass);
    const auto lead = line_of(s, r.lead);
    for (int64_t a = 0; a < s.end_tick; a += m.segment) {
        const int64_t b = a + m.segment;
        Segment seg;
        seg.start = a;
        std::array<int64_t, 12> harmony{};
        std::array<int64_t, 12> held{};  // harmony, bass, and the lead's longer or strong-beat notes
        std::set<int> bass_classes;
        for (const Note& n : s.notes) {
            const int64_t o = overlap(n, a, b);
            if (o == 0) continue;
            const bool in_harmony = std::find(r.harmony.begin(), r.harmony.end(), n.voice) != r.harmony.end();
            if (in_harmony) harmony[static_cast<std::size_t>(n.key % 12)] += o;
            if (n.voice == r.bass) bass_classes.insert(n.key % 12);
            const bool long_enough = n.end - n.start >= s.division;
            if (in_harmony || (n.voice == r.bass && long_enough) ||
                (n.voice == r.lead && (long_enough || weight(m, n.start) >= 4)))
                held[static_cast<std::size_t>(n.key % 12)] += o;
        }
        // The root: of the notes the bass plays here, the one whose chord (third, fifth, seventh)
        // holds most of the harmony; on a tie the one sounding at the segment's start. Without a
        // bass, the lowest harmony note.
        const Note* first = sounding(bass, a);
        if (!first)
            for (const Note* n : bass)
                if (n->start >= a && n->start < b) {
                    first = n;
                    break;
                }
        if (first) {
            int64_t best = -1;
            for (int root : bass_classes) {
                int64_t fit = 0;
                for (int d : {0, 3, 4, 7, 10, 11}) fit += harmony[static_cast<std::size_t>((root + d) % 12)];
                if (fit > best || (fit == best && root == first->key % 12)) best = fit, seg.root = root;
            }
        } else {
            int low = 999;
            for (const Note& n : s.notes)
                if (overlap(n, a, b) > 0 && std::find(r.harmony.begin(), r.harmony.end(), n.voice) != r.harmony.end())
                    low = std::min(low, n.key);
            if (low == 999) {
                out.push_back(seg);
                continue;
            }
            seg.root = low % 12;
        }
        auto pc = [&](int d) { return static_cast<std::size_t>((seg.root + d) % 12); };
        if (harmony[pc(3)] > 0 || harmony[pc(4)] > 0) seg.third = harmony[pc(4)] >= harmony[pc(3)] ? 4 : 3;
        const int64_t enough = s.division / 2;  // an eighth
        if (held[pc(10)] >= enough || held[pc(11)] >= enough) seg.seventh = held[pc(10)] >= held[pc(11)] ? 10 : 11;
        seg.seventh_in_harmony = seg.seventh > 0 && harmony[pc(seg.seventh)] > 0;
        seg.tones = {seg.root};
        const int third = seg.third > 0 ? seg.third : (held[pc(3)] > held[pc(4)] ? 3 : 4);
        seg.tones.insert(static_cast<int>(pc(third)));
        seg.tones.insert(static_cast<int>(pc(harmony[pc(6)] > harmony[pc(7)] ? 6 : 7)));
        if (harmony[pc(8)] > harmony[pc(7)]) seg.tones.insert(static_cast<int>(pc(8)));
        if (seg.seventh > 0) seg.tones.insert(static_cast<int>(pc(seg.seventh)));
        if (harmony[pc(9)] > 0 && held[pc(9)] >= enough) seg.tones.insert(static_cast<int>(pc(9)));  // a sixth chord
        if (harmony[pc(2)] > 0 && held[pc(2)] >= enough && seg.seventh > 0) seg.tones.insert(static_cast<int>(pc(2)));  // a ninth
        out.push_back(seg);
    }
    return out;
}

// ---------------------------------------------------------------- phrases

// The lead on the sixteenth grid: a key where a note starts, -1 where one is held, -2 a rest.
inline std::vector<int> grid(const Song& s, const Meter& m, int voice)
{
    const int64_t cells = (s.end_tick + m.cell - 1) / m.cell;
    std::vector<int> g(static_cast<std::size_t>(cells), -2);
    for (const Note& n : s.notes) {
        if (n.voice != voice) continue;
        const int64_t first = (n.start + m.cell / 2) / m.cell;
        const int64_t last = (n.end + m.cell / 2) / m.cell;
        for (int64_t c = first; c < last && c < cells; ++c) g[static_cast<std::size_t>(c)] = c == first ? n.key : -1;
    }
    return g;
}

// Exact match of two stretches of the grid: of the cells where either starts a note or one
// sounds while the other rests, the share where both start the same note.
inline double match(const std::vector<int>& g, int64_t a, int64_t b, int64_t cells)
{
    int64_t alike = 0, counted = 0;
    for (int64_t i = 0; i < cells; ++i) {
        const auto at = [&](int64_t x) { return x < static_cast<int64_t>(g.size()) ? g[static_cast<std::size_t>(x)] : -2; };
        const int x = at(a + i), y = at(b + i);
        if (x < 0 && x == y) continue;  // both held or both resting
        ++counted;
        alike += x == y;
    }
    return counted == 0 ? 0 : static_cast<double>(alike) / static_cast<double>(counted);
}

// The tick at which the final chord starts: the latest start among the pitched notes that sound
// at the end (the file's last note-offs are spread over a few ticks before it).
inline int64_t final_chord_tick(const Song& s)
{
    const int64_t spread = s.division / 8;
    int64_t end = 0, start = 0;
    for (const Note& n : s.notes)
        if (!is_drum(s, n.voice)) end = std::max(end, n.end);
    for (const Note& n : s.notes)
        if (!is_drum(s, n.voice) && n.end >= end - spread) start = std::max(start, n.start);
    return start;
}

// ---------------------------------------------------------------- loudness

// ITU-R BS.1770 K-weighting at `rate` (the pre-filter's high shelf, then the RLB high-pass).
struct KWeighting {
    double b[2][3], a[2][3];
    double z[2][2] = {{0, 0}, {0, 0}};
    explicit KWeighting(double rate)
    {
        const double pi = 3.14159265358979323846;
        {
            const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
            const double k = std::tan(pi * f0 / rate), vh = std::pow(10.0, g / 20.0), vb = std::pow(vh, 0.4996667741545416);
            const double a0 = 1.0 + k / q + k * k;
            b[0][0] = (vh + vb * k / q + k * k) / a0;
            b[0][1] = 2.0 * (k * k - vh) / a0;
            b[0][2] = (vh - vb * k / q + k * k) / a0;
            a[0][1] = 2.0 * (k * k - 1.0) / a0;
            a[0][2] = (1.0 - k / q + k * k) / a0;
        }
        {
            const double f0 = 38.13547087602444, q = 0.5003270373238773;
            const double k = std::tan(pi * f0 / rate);
            const double a0 = 1.0 + k / q + k * k;
            b[1][0] = 1.0;
            b[1][1] = -2.0;
            b[1][2] = 1.0;
            a[1][1] = 2.0 * (k * k - 1.0) / a0;
            a[1][2] = (1.0 - k / q + k * k) / a0;
        }
    }
    double step(double x)
    {
        for (int s = 0; s < 2; ++s) {  // transposed direct form II
            const double y = b[s][0] * x + z[s][0];
            z[s][0] = b[s][1] * x - a[s][1] * y + z[s][1];
            z[s][1] = b[s][2] * x - a[s][2] * y;
            x = y;
        }
        return x;
    }
};

constexpr double kSilentLufs = -200.0;

// Mean squares of the K-weighted signal over 400 ms blocks every 100 ms.
struct LoudnessBlocks {
    int rate = kOplRate;
    std::vector<double> power;  // block j covers [j * step, j * step + 4 * step)
    int64_t step = kOplRate / 10;
};

inline LoudnessBlocks blocks_of(const std::vector<int16_t>& mono, int rate)
{
    LoudnessBlocks out;
    out.rate = rate;
    out.step = rate / 10;
    KWeighting k(rate);
    std::vector<double> quarter;  // power of each 100 ms
    double acc = 0;
    int64_t n = 0;
    for (int16_t v : mono) {
        const double y = k.step(v / 32768.0);
        acc += y * y;
        if (++n == out.step) {
            quarter.push_back(acc / static_cast<double>(n));
            acc = 0;
            n = 0;
        }
    }
    for (std::size_t j = 0; j + 4 <= quarter.size(); ++j)
        out.power.push_back((quarter[j] + quarter[j + 1] + quarter[j + 2] + quarter[j + 3]) / 4.0);
    return out;
}

// Gated integrated loudness (LUFS) of the blocks that lie within samples [from, to).
inline double integrated(const LoudnessBlocks& b, int64_t from = 0, int64_t to = INT64_MAX)
{
    std::vector<double> z;
    for (std::size_t j = 0; j < b.power.size(); ++j) {
        const int64_t s = static_cast<int64_t>(j) * b.step;
        if (s >= from && s + 4 * b.step <= to) z.push_back(b.power[j]);
    }
    auto lufs = [](double p) { return p > 0 ? -0.691 + 10.0 * std::log10(p) : kSilentLufs; };
    std::vector<double> gated;
    for (double p : z)
        if (lufs(p) > -70.0) gated.push_back(p);
    if (gated.empty()) return kSilentLufs;
    const double rel = lufs(std::accumulate(gated.begin(), gated.end(), 0.0) / static_cast<double>(gated.size())) - 10.0;
    double sum = 0;
    int count = 0;
    for (double p : gated)
        if (lufs(p) > rel) sum += p, ++count;
    return lufs(sum / count);
}

// Renders a tune file as the game plays it (the tune's timbres given first) until the player
// stops and `tail_s` more, at the chip's own rate; one channel (the chip is mono).
inline std::vector<int16_t> render(const std::vector<uint8_t>& file, int tune, double tail_s = 0.5)
{
    Card card(44100);
    card.fm().SoundColdInit(kAdlibPort);
    card.player().Midi_Init();
    for (const VoiceTimbre& vt : tune_timbres(tune)) card.fm().SetVoiceTimbre(vt.voice, vt.timbre->data());
    card.player().midi_play(file);
    std::vector<int16_t> out, block(2 * 4096);
    int64_t tail = -1;
    while (tail != 0 && out.size() < static_cast<std::size_t>(120 * kOplRate)) {
        card.render_chip(block.data(), 4096);
        for (int i = 0; i < 4096; ++i) out.push_back(block[static_cast<std::size_t>(2 * i)]);
        if (tail < 0 && !card.player().musRunning) tail = static_cast<int64_t>(tail_s * kOplRate / 4096) + 1;
        else if (tail > 0) --tail;
    }
    return out;
}

// The chip sample at which a tick is played (the timer fires once per tick from sample 0).
inline int64_t sample_of_tick(const Song& s, int64_t tick)
{
    const int64_t divisor = 1194 * (s.tempo_us / 1000) / s.division;
    return (tick * divisor * kOplRate + kPitClock - 1) / kPitClock;
}

}  // namespace vx::music::analysis
