// Tune 1, the title, the introduction and the year end: a bright march in D major for brass,
// strings, bass and drums. A two-bar fanfare, a main theme of eight bars, a middle part that
// climbs in B minor, a second part that wanders through G and F-sharp minor back to the dominant,
// and the theme once more, widened, to a held D. About 66 seconds, as long as the introduction.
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

}  // namespace

Score tune_title()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 535000;  // 112 beats a minute
    s.mode = 1;
    s.timbres = {{kLead, kBrass}, {kCounter, kCeleste}, {kPadLow, kStrings}, {kPadHigh, kStrings},
                 {kBassVoice, kBass}, {6, kKick}, {7, kSnare}, {8, kTom}, {9, kCymbal}, {10, kHiHat}};

    const std::vector<ChordSpan> intro = {{"D", 16}, {"A", 16}};
    const std::vector<ChordSpan> theme = {{"D", 16}, {"Bm", 16}, {"G", 16}, {"A", 16},
                                          {"D", 16}, {"F#m", 16}, {"G", 8}, {"A", 8}, {"D", 16}};
    const std::vector<ChordSpan> middle = {{"Bm", 16}, {"G", 16}, {"D", 16}, {"A", 16},
                                           {"Em", 16}, {"G", 16}, {"A", 16}, {"A7", 16}};
    const std::vector<ChordSpan> second = {{"G", 16}, {"A", 16}, {"F#m", 16}, {"Bm", 16},
                                           {"Em", 16}, {"A", 16}, {"D", 16}, {"A7", 16}};
    const std::vector<ChordSpan> reprise = {{"D", 16}, {"Bm", 16}, {"G", 16}, {"A7", 16}};
    const std::vector<ChordSpan> last = {{"D", 16}};

    const int t_theme = 2 * kBar, t_middle = 10 * kBar, t_second = 18 * kBar, t_reprise = 26 * kBar,
              t_last = 30 * kBar;

    // The tune.
    int t = add_line(s, kLead, 0, kUnit, "d4/2 d4/2 a4/4 d5/8  c#5/2 d5/2 e5/4 a4/8", 112);
    t = add_line(s, kLead, t,  kUnit,
                 "a4/4 d5/2 e5/2 f#5/6 e5/2  d5/4 b4/4 f#4/8  g4/2 a4/2 b4/4 d5/4 b4/4  a4/12 r/4 "
                 "a4/4 d5/2 e5/2 f#5/4 a5/4  g5/2 f#5/2 e5/4 c#5/8  b4/4 d5/4 c#5/2 d5/2 e5/4  d5/12 r/4", 104);
    t = add_line(s, kLead, t, kUnit,
                 "f#5/6 e5/2 d5/4 b4/4  d5/6 c#5/2 b4/4 g4/4  a4/4 f#4/4 a4/4 d5/4  e5/8 c#5/4 a4/4 "
                 "g5/6 f#5/2 e5/4 b4/4  d5/6 e5/2 f#5/4 g5/4  a5/8 g5/4 e5/4  c#5/8 e5/4 g5/4", 100);
    t = add_line(s, kLead, t, kUnit,
                 "b4/4 d5/4 g5/6 f#5/2  e5/4 c#5/4 a4/8  c#5/4 f#5/4 a5/6 f#5/2  d5/4 f#5/4 b5/8 "
                 "g5/6 f#5/2 e5/4 d5/4  c#5/4 e5/4 a5/8  f#5/6 e5/2 d5/4 a4/4  g4/4 a4/4 c#5/4 e5/4", 100);
    t = add_line(s, kLead, t, kUnit,
                 "a5/4 f#5/2 e5/2 d5/6 e5/2  f#5/4 d5/4 b4/8  g4/2 a4/2 b4/4 d5/4 g5/4  f#5/4 e5/4 c#5/4 e5/4 "
                 "d5/14", 112, 0);

    // A counter line of rising broken chords in the middle part and the reprise.
    auto arpeggio = [&](int start, const std::vector<ChordSpan>& chords) {
        int at = start;
        for (const ChordSpan& c : chords) {
            const std::vector<int> tones = chord_tones(c.name);
            int base = 72 + tones[0];
            if (base > 78) base -= 12;
            const int steps[] = {base, base + (tones[1] - tones[0] + 12) % 12, base + (tones[2] - tones[0] + 12) % 12,
                                 base + 12};
            for (int i = 0; i < c.length / 2; ++i)
                s.notes.push_back({kCounter, at + i * 2 * kUnit, 2 * kUnit - 24, steps[i % 4] - 12 * (i / 4 % 2 == 1),
                                   62});
            at += c.length * kUnit;
        }
    };
    arpeggio(t_middle, middle);
    arpeggio(t_second, second);
    arpeggio(t_reprise, reprise);

    // Strings and bass under everything.
    std::vector<ChordSpan> all = intro;
    for (const auto* part : {&theme, &middle, &second, &reprise, &last}) all.insert(all.end(), part->begin(), part->end());
    add_pads(s, {kPadLow, kPadHigh}, 0, kUnit, all, 57, 74, 72);
    add_bass(s, kBassVoice, 0, kUnit, intro, "1/8 5/8", 40, 96);
    add_bass(s, kBassVoice, t_theme, kUnit, theme, "1/6 5/2 8/4 5/4", 40, 96);
    add_bass(s, kBassVoice, t_middle, kUnit, middle, "1/4 5/4 8/4 5/4", 40, 96);
    add_bass(s, kBassVoice, t_second, kUnit, second, "1/4 5/4 8/4 5/4", 40, 96);
    add_bass(s, kBassVoice, t_reprise, kUnit, reprise, "1/6 5/2 8/4 5/4", 40, 96);
    add_bass(s, kBassVoice, t_last, kUnit, last, "1/14", 40, 100, 0);

    // Drums: a tom-tom roll into the fanfare's second bar, then the march.
    add_drum(s, 8, 50, 0, kUnit, "x.......x.o.xoxo", 1, 40);
    add_drum(s, 8, 50, kBar, kUnit, "x...x...xoxoxxxx", 1, 40);
    for (int at : {0, t_theme, t_middle, t_second, t_reprise, t_last}) add_drum(s, 9, 60, at, kUnit, "x", 1, 90);
    add_drum(s, 6, 36, 0, kUnit, "x.......x.......", 2, 60);
    add_drum(s, 6, 36, t_theme, kUnit, "x.......x.x.....", 28, 60);
    add_drum(s, 7, 60, t_theme, kUnit, "....x.......x...", 27, 40);
    add_drum(s, 7, 60, t_theme + 27 * kBar, kUnit, "....x...x.x.xxxx", 1, 40);
    add_drum(s, 10, 60, t_theme, kUnit, "x.o.x.o.x.o.x.o.", 28, 30, 80, 50);
    add_drum(s, 6, 36, t_last, kUnit, "x", 1, 60);
    return s;
}

}  // namespace vx::assetgen
