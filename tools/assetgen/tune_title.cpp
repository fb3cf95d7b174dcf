// Tune 1, the title, the introduction and the year end: a bright march in D major for brass,
// celeste, strings, bass and drums. A four-bar fanfare; the theme A, four bars whose opening
// is the tune's hook; A' the same opening with a new close; B, softer, in B minor and F-sharp
// minor; C climbing through G and A; then A again, fuller and louder, and a cadence to a held D.
// The final chord starts a few seconds before the unattended introduction ends (about 64 s).
#include "tune_kit.h"
#include "tunes.h"

namespace vx::assetgen {

namespace {

constexpr int kUnit = kTuneDivision / 4;  // a sixteenth
constexpr int kBar = 16 * kUnit;

// clang-format off
const SmfTimbre kBrass   = {1, 1, 6, 8, 2, 1, 3, 6, 21, 0, 1, 0, 1,   0, 1, 0, 9, 2, 1, 2, 7, 0, 0, 1, 0, 1,   0, 0};
const SmfTimbre kCeleste = {0, 3, 4, 15, 4, 0, 4, 6, 30, 0, 0, 0, 1,  0, 1, 0, 15, 5, 0, 3, 6, 0, 0, 0, 0, 1,  0, 0};
const SmfTimbre kStrings = {1, 1, 3, 6, 2, 1, 2, 5, 30, 0, 1, 0, 1,   0, 1, 0, 6, 1, 1, 1, 5, 2, 1, 1, 0, 1,   0, 0};
const SmfTimbre kBass    = {0, 1, 5, 15, 3, 1, 4, 8, 20, 0, 0, 0, 1,  0, 1, 0, 15, 4, 1, 3, 8, 0, 0, 0, 0, 1,  0, 0};
const SmfTimbre kKick    = {0, 0, 6, 15, 8, 0, 6, 6, 12, 0, 0, 0, 1,  0, 1, 0, 15, 15, 0, 6, 6, 0, 0, 0, 0, 1, 0, 0};
const SmfTimbre kSnare   = {0, 1, 0, 15, 15, 0, 7, 7, 2, 0, 0, 0, 1,  0, 1, 0, 15, 15, 0, 7, 7, 2, 0, 0, 0, 1, 0, 0};
const SmfTimbre kTom     = {0, 1, 0, 15, 15, 0, 5, 5, 3, 0, 0, 0, 1,  0, 1, 0, 15, 15, 0, 5, 5, 3, 0, 0, 0, 1, 0, 0};
const SmfTimbre kCymbal  = {0, 1, 0, 15, 15, 0, 3, 3, 5, 0, 0, 0, 1,  0, 1, 0, 15, 15, 0, 3, 3, 5, 0, 0, 0, 1, 0, 0};
const SmfTimbre kHiHat   = {0, 1, 0, 15, 15, 0, 8, 8, 7, 0, 0, 0, 1,  0, 1, 0, 15, 15, 0, 8, 8, 7, 0, 0, 0, 1, 0, 0};
// clang-format on

enum Voice { kLead = 0, kCounter = 1, kPadLow = 2, kPadHigh = 3, kBassVoice = 4 };

// The theme's first two bars: the hook.
const char* const kHook = "a4/2 d5/2 f#5/3 e5/1 d5/2 a5/6  b5/4 a5/2 f#5/2 d5/4 f#5/4 ";

}  // namespace

Score tune_title()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 600000;  // 100 beats a minute
    s.mode = 1;
    s.timbres = {{kLead, kBrass}, {kCounter, kCeleste}, {kPadLow, kStrings}, {kPadHigh, kStrings},
                 {kBassVoice, kBass}, {6, kKick}, {7, kSnare}, {8, kTom}, {9, kCymbal}, {10, kHiHat}};

    // Bars: fanfare 0-3, A 4-7, A' 8-11, B 12-15, C 16-19, A 20-23, cadence 24, the held D 25.
    const std::vector<ChordSpan> fanfare = {{"D", 16}, {"G", 8}, {"A", 8}, {"D", 16}, {"A7", 16}};
    const std::vector<ChordSpan> a = {{"D", 16}, {"Bm", 16}, {"G", 8}, {"A7", 8}, {"D", 16}};
    const std::vector<ChordSpan> a2 = {{"D", 16}, {"Bm", 16}, {"Em", 8}, {"A7", 8}, {"D", 16}};
    const std::vector<ChordSpan> b = {{"Bm", 16}, {"F#m", 16}, {"G", 8}, {"D", 8}, {"Em", 8}, {"A7", 8}};
    const std::vector<ChordSpan> c = {{"G", 16}, {"A", 16}, {"F#m", 8}, {"Bm", 8}, {"Em", 8}, {"A7", 8}};
    const std::vector<ChordSpan> cadence = {{"G", 8}, {"A7", 8}};
    const int t_a = 4 * kBar, t_a2 = 8 * kBar, t_b = 12 * kBar, t_c = 16 * kBar, t_r = 20 * kBar,
              t_cad = 24 * kBar, t_end = 25 * kBar;
    constexpr int kLast = 24;  // units the final chord is held

    // The melody.
    add_line(s, kLead, 0, kUnit,
             "v100 d5/2 d5/2 d5/2 a4/2 d5/4 f#5/4  v106 g5/4 f#5/2 e5/2 e5/4 c#5/4 "
             "v100 d5/2 d5/2 d5/2 f#5/2 a5/4 f#5/4  v110 g5/4 e5/4 c#5/4 a4/4", 100);
    add_line(s, kLead, t_a, kUnit,
             std::string("v96 ") + kHook + "v104 g5/3 f#5/1 e5/2 d5/2 c#5/2 e5/4 a4/2  v92 d5/6 r/2 a4/2 d5/2 f#5/4");
    add_line(s, kLead, t_a2, kUnit,
             std::string("v100 ") + kHook + "v108 g5/3 f#5/1 e5/2 b4/2 c#5/2 e5/2 g5/4  v98 f#5/4 e5/2 d5/10");
    add_line(s, kLead, t_b, kUnit,
             "v84 f#5/6 e5/2 d5/4 b4/4  v86 c#5/6 b4/2 a4/4 c#5/4  v90 b4/4 d5/2 g5/2 f#5/6 a4/2 "
             "v94 g4/2 b4/2 e5/4 c#5/2 e5/2 a5/4");
    add_line(s, kLead, t_c, kUnit,
             "v100 b5/3 a5/3 g5/2 d5/4 g5/4  v104 c#6/3 b5/3 a5/2 e5/4 a5/4  v108 a5/4 e5/2 c#5/2 d5/4 f#5/2 b5/2 "
             "v112 g5/4 e5/2 b4/2 c#5/2 e5/2 g5/2 a5/2");
    add_line(s, kLead, t_r, kUnit,
             std::string("v116 ") + kHook + "v120 g5/3 f#5/1 e5/2 d5/2 c#5/2 e5/4 a4/2  v112 d5/6 r/2 a4/2 d5/2 f#5/4");
    add_line(s, kLead, t_cad, kUnit, "v118 b5/4 a5/2 g5/2 e5/4 c#5/2 e5/2", 118);
    add_line(s, kLead, t_end, kUnit, "v124 d5/24", 124, 0);

    // Strings on the half bars, the bass under them.
    auto strings = [&](int at, const std::vector<ChordSpan>& chords, int velocity) {
        add_chords(s, {kPadLow, kPadHigh}, at, kUnit, chords, "x-------", 57, 76, velocity);
    };
    strings(0, fanfare, 70);
    strings(t_a, a, 66);
    strings(t_a2, a2, 68);
    strings(t_b, b, 64);
    strings(t_c, c, 72);
    strings(t_r, a, 84);
    strings(t_cad, cadence, 86);
    add_chords(s, {kPadLow, kPadHigh}, t_end, kUnit, {{"D", kLast}}, "x" + std::string(kLast - 1, '-'), 57, 76, 88, 0);

    add_bass(s, kBassVoice, 0, kUnit, fanfare, "1/4 5/4 8/4 5/4", 38, 84);
    add_bass(s, kBassVoice, t_a, kUnit, a, "1/3 1/3 5/2 8/4 5/4", 38, 82);
    add_bass(s, kBassVoice, t_a2, kUnit, a2, "1/3 1/3 5/2 8/4 5/4", 38, 84);
    add_bass(s, kBassVoice, t_b, kUnit, b, "1/6 5/2 8/6 5/2", 38, 80);
    add_bass(s, kBassVoice, t_c, kUnit, c, "1/3 1/3 5/2 8/3 5/3 1/2", 38, 86);
    add_bass(s, kBassVoice, t_r, kUnit, a, "1/3 1/3 5/2 8/4 5/4", 38, 92);
    add_bass(s, kBassVoice, t_cad, kUnit, cadence, "1/4 5/4", 38, 94);
    add_bass(s, kBassVoice, t_end, kUnit, {{"D", kLast}}, "1/24", 38, 96, 0);

    // The celeste's broken chords in B, C and the reprise.
    auto arpeggio = [&](int start, const std::vector<ChordSpan>& chords, int velocity) {
        int at = start;
        for (const ChordSpan& ch : chords) {
            const std::vector<int> tones = chord_tones(ch.name);
            int base = 72 + tones[0];
            if (base > 78) base -= 12;
            const int steps[] = {base, base + (tones[1] - tones[0] + 12) % 12, base + (tones[2] - tones[0] + 12) % 12,
                                 base + 12};
            for (int i = 0; i < ch.length / 2; ++i)
                s.notes.push_back({kCounter, at + i * 2 * kUnit, 2 * kUnit - 24, steps[i % 4], velocity});
            at += ch.length * kUnit;
        }
    };
    arpeggio(t_b, b, 56);
    arpeggio(t_c, c, 60);
    arpeggio(t_r, a, 68);

    // Drums: a march with a fill closing every four bars, the cymbal at each part.
    const std::string kick = "x.......x.......", snare = "....x.......x...", hat = "x.o.x.o.x.o.x.o.";
    const std::string fill_snare = "....x...x.x.xxxx", fill_tom = "........x.x.x...";
    for (int bar = 0; bar < 25; ++bar) {
        const int at = bar * kBar;
        const bool fill = bar % 4 == 3 || bar == 24;
        const bool full = bar < 4 || bar >= 16;  // the fanfare, C and the reprise
        const int loud = bar >= 20 ? 72 : full ? 62 : 52;
        add_drum(s, 6, 36, at, kUnit, kick, 1, 60, loud + 10, loud);
        add_drum(s, 10, 60, at, kUnit, hat, 1, 30, loud + 40, loud + 24);
        if (full || fill) add_drum(s, 7, 60, at, kUnit, fill ? fill_snare : snare, 1, 40, loud, loud - 14);
        if (fill) add_drum(s, 8, 50, at, kUnit, fill_tom, 1, 40, loud, loud);
        if (bar % 4 == 0) add_drum(s, 9, 60, at, kUnit, "x", 1, 90, 127);
    }
    add_drum(s, 6, 36, t_end, kUnit, "x", 1, 60, 84);
    add_drum(s, 9, 60, t_end, kUnit, "x", 1, 90, 127);
    scale_velocities(s, 0.78);  // the level of the six tunes alike
    return s;
}

}  // namespace vx::assetgen
