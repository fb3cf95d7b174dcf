/*
 * Turns chord names and short pattern strings into timed notes appended to the score. The
 * chord-driven helpers walk a running tick from `start`, ask chord_tones for the pitch classes of
 * each chord, choose keys for them and move on by the chord's length times `unit`; add_drum
 * repeats one given key instead. Voice positions last for one call, so the next call begins again
 * from its own range. Notes pile up call by call rather than in time order, and scale_velocities
 * reaches just those already added, so it belongs after the last of them.
 */
#include "tune_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace vx::assetgen {

// The name is split into a capital letter, an optional '#' or 'b', and the quality. "F#m" gives
// root 6 and quality "m", so {0, 3, 7} becomes {6, 9, 1}. An unknown quality throws.
std::vector<int> chord_tones(const std::string& name)
{
    const bool accidental = name.size() > 1 && (name[1] == '#' || name[1] == 'b');
    std::string pitch(1, static_cast<char>(name[0] - 'A' + 'a'));
    if (accidental) pitch += name[1];
    const int root = key_of(pitch + "4") % 12;
    const std::size_t q = accidental ? 2 : 1;
    const std::string quality = name.substr(q);
    std::vector<int> t;
    if (quality == "" ) t = {0, 4, 7};
    else if (quality == "m") t = {0, 3, 7};
    else if (quality == "7") t = {0, 4, 7, 10};
    else if (quality == "m7") t = {0, 3, 7, 10};
    else if (quality == "maj7") t = {0, 4, 7, 11};
    else if (quality == "sus4") t = {0, 5, 7};
    else throw std::logic_error("bad chord " + name);
    // Wrapping can put a later tone below the root, as in A7: {9, 1, 4, 7}. The order stays root,
    // third, fifth, seventh; callers index by it and add 12 before taking an interval modulo 12.
    for (int& x : t) x = (x + root) % 12;
    return t;
}

int span_units(const std::vector<ChordSpan>& chords)
{
    int n = 0;
    for (const ChordSpan& c : chords) n += c.length;
    return n;
}

namespace {

// The strict comparison keeps the lower key on a tie: class 8 around 38 finds 32 and 44, both six
// away, and returns 32. Class 7 around 38 returns 43.
int nearest_with_class(int pc, int centre)
{
    int best = -1;
    for (int k = 0; k < 128; ++k)
        if (k % 12 == pc && (best < 0 || std::abs(k - centre) < std::abs(best - centre))) best = k;
    return best;
}

}  // namespace

void add_bass(Score& s, int voice, int start, int unit, const std::vector<ChordSpan>& chords,
              const std::string& pattern, int centre, int velocity, int gap)
{
    int t = start;
    for (const ChordSpan& c : chords) {
        const std::vector<int> tones = chord_tones(c.name);
        const int root = nearest_with_class(tones[0], centre);
        int used = 0;
        // Starting from the first token at each chord keeps the root on the chord change, even if
        // the last chord used part of the pattern.
        std::size_t pos = 0;
        while (used < c.length) {
            if (pos >= pattern.size()) pos = 0;
            while (pos < pattern.size() && pattern[pos] == ' ') ++pos;
            std::size_t end = pattern.find(' ', pos);
            if (end == std::string::npos) end = pattern.size();
            const std::string tok = pattern.substr(pos, end - pos);
            pos = end;
            const std::size_t slash = tok.find('/');
            const std::string deg = tok.substr(0, slash);
            int len = std::stoi(tok.substr(slash + 1));
            // A note that would run into the next chord is cut: with 5 units, "1/4 5/2" ends in a
            // fifth of 1 unit.
            len = std::min(len, c.length - used);
            if (deg != "r") {
                // A degree not matched below plays the root. Degree 7 lies under the root: in A7
                // it is root + 10 - 12, two semitones down, while a plain triad takes root - 1.
                int key = root;
                if (deg == "5") key = root + 7;
                else if (deg == "8") key = root + 12;
                else if (deg == "3") key = root + ((tones[1] - tones[0] + 12) % 12);
                else if (deg == "7") key = tones.size() > 3 ? root + ((tones[3] - tones[0] + 12) % 12) - 12 : root - 1;
                s.notes.push_back({voice, t + used * unit, len * unit - gap, key, velocity});
            }
            used += len;
        }
        t += c.length * unit;
    }
}

void add_pads(Score& s, const std::vector<int>& voices, int start, int unit, const std::vector<ChordSpan>& chords,
              int low, int high, int velocity, int gap)
{
    // With no earlier chord to lead from, the voices start evenly spread inside the range: two
    // voices in 57 to 74 aim at 62 and 68.
    std::vector<int> prev(voices.size());
    for (std::size_t i = 0; i < voices.size(); ++i)
        prev[i] = low + static_cast<int>((high - low) * (i + 1) / (voices.size() + 1));
    int t = start;
    for (const ChordSpan& c : chords) {
        const std::vector<int> tones = chord_tones(c.name);
        std::vector<int> taken;
        for (std::size_t i = 0; i < voices.size(); ++i) {
            int best = -1;
            for (int k = low; k <= high; ++k) {
                if (std::find(tones.begin(), tones.end(), k % 12) == tones.end()) continue;
                // Doubling a pitch class is allowed only once there have been as many voices
                // placed as the chord has tones.
                const bool used = std::find(taken.begin(), taken.end(), k % 12) != taken.end();
                const bool free_left = taken.size() < tones.size();
                if (used && free_left) continue;
                if (!taken.empty() && k <= prev[i - 1]) continue;  // keep the voices in order
                if (best < 0 || std::abs(k - prev[i]) < std::abs(best - prev[i])) best = k;
            }
            if (best < 0) best = prev[i];
            taken.push_back(best % 12);
            // Stored before the next voice is placed, since that voice reads it as prev[i - 1] to
            // stay above this one.
            prev[i] = best;
            s.notes.push_back({voices[i], t, c.length * unit - gap, best, velocity});
        }
        t += c.length * unit;
    }
}

void add_comping(Score& s, const std::vector<int>& voices, int start, int unit, const std::vector<ChordSpan>& chords,
                 const std::string& rhythm, int hold, int low, int high, int velocity)
{
    int t = start;
    std::vector<int> prev(voices.size());
    for (std::size_t i = 0; i < voices.size(); ++i)
        prev[i] = low + static_cast<int>((high - low) * (i + 1) / (voices.size() + 1));
    for (const ChordSpan& c : chords) {
        const std::vector<int> tones = chord_tones(c.name);
        std::vector<int> keys;
        for (std::size_t i = 0; i < voices.size(); ++i) {
            int best = -1;
            for (int k = low; k <= high; ++k) {
                if (std::find(tones.begin(), tones.end(), k % 12) == tones.end()) continue;
                // Keys must rise from voice to voice, but unlike in add_pads a pitch class may
                // come twice, an octave apart.
                if (!keys.empty() && k <= keys.back()) continue;
                if (best < 0 || std::abs(k - prev[i]) < std::abs(best - prev[i])) best = k;
            }
            if (best < 0) best = prev[i];
            keys.push_back(best);
            prev[i] = best;
        }
        for (int step = 0; step < c.length; ++step) {
            if (rhythm[static_cast<std::size_t>(step) % rhythm.size()] != 'x') continue;
            // `hold` is cut at the chord's end: a hold of 4 struck on step 6 of 8 lasts 2 units.
            const int len = std::min(hold, c.length - step);
            for (std::size_t i = 0; i < voices.size(); ++i)
                s.notes.push_back({voices[i], t + step * unit, len * unit - 10, keys[i], velocity});
        }
        t += c.length * unit;
    }
}

void add_drum(Score& s, int voice, int key, int start, int unit, const std::string& pattern, int bars, int hold,
              int loud, int soft)
{
    // A bar here is one pass of the pattern, whatever its length, so the pattern must fill the bar
    // for repeats to stay in time.
    const int bar = static_cast<int>(pattern.size()) * unit;
    for (int b = 0; b < bars; ++b)
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == '.') continue;
            s.notes.push_back({voice, start + b * bar + static_cast<int>(i) * unit, hold, key,
                               pattern[i] == 'x' ? loud : soft});
        }
}

void scale_velocities(Score& s, double factor)
{
    // The floor of 1 matters because MIDI treats a note-on with velocity 0 as a note-off. Velocity
    // 124 times 0.78 rounds to 97; calling this twice would scale twice.
    for (ScoreNote& n : s.notes) n.velocity = std::clamp(static_cast<int>(std::lround(n.velocity * factor)), 1, 127);
}

void add_chords(Score& s, const std::vector<int>& voices, int start, int unit, const std::vector<ChordSpan>& chords,
                const std::string& rhythm, int low, int high, int velocity, int gap)
{
    const std::size_t n = voices.size();
    std::vector<int> prev(n);
    for (std::size_t i = 0; i < n; ++i) prev[i] = low + static_cast<int>((high - low) * (i + 1) / (n + 1));
    int t = start;
    for (const ChordSpan& c : chords) {
        const std::vector<int> tones = chord_tones(c.name);
        // The tones that colour the chord come first because small groups drop the rest: two
        // voices get third and seventh of A7, but third and fifth of Dm. Larger groups double
        // tones already in the list.
        std::vector<int> order = {tones[1]};
        if (tones.size() > 3) order.push_back(tones[3]);
        order.push_back(tones[2]);
        order.push_back(tones[0]);
        while (order.size() < n) order.push_back(order[order.size() - 3]);
        order.resize(n);
        // Every placement of the chosen tones in the range: the one nearest the last chord.
        std::vector<std::vector<int>> places(n);
        for (std::size_t i = 0; i < n; ++i)
            for (int k = low; k <= high; ++k)
                if (k % 12 == order[i]) places[i].push_back(k);
        std::vector<int> best, pick(n);
        long best_cost = -1;
        // Tries each combination of places, taking itself as `self` so that the lambda can
        // recurse. With voices at 62 and 65, A7 in 60 to 74 offers 61 and 67 at cost 3, or 67 and
        // 73 at cost 13, so the first wins.
        auto search = [&](auto&& self, std::size_t i) -> void {
            if (i == n) {
                std::vector<int> keys = pick;
                // Sorting gives the lowest key to the first voice, whichever tone it is, and puts
                // equal keys side by side for the check below.
                std::sort(keys.begin(), keys.end());
                long cost = 0;
                for (std::size_t j = 0; j < n; ++j) {
                    if (j > 0 && keys[j] == keys[j - 1]) return;
                    cost += std::abs(keys[j] - prev[j]);
                }
                if (best_cost < 0 || cost < best_cost) best_cost = cost, best = keys;
                return;
            }
            for (int k : places[i]) {
                pick[i] = k;
                self(self, i + 1);
            }
        };
        search(search, 0);
        // Reached when a chosen tone has no key in the range or the voices can't all have
        // different keys. A range of twelve keys holds every pitch class once.
        if (best.empty()) throw std::logic_error("no room for the chord " + c.name);
        prev = best;
        for (int step = 0; step < c.length; ++step) {
            const char r = rhythm[static_cast<std::size_t>(step) % rhythm.size()];
            if (r != 'x' && r != 'X') continue;
            // The hold stops at the chord's end or at the next character other than '-', counting
            // on through the repeat: "x-------" over 16 units strikes twice, 8 units each.
            int len = 1;
            while (step + len < c.length && rhythm[static_cast<std::size_t>(step + len) % rhythm.size()] == '-') ++len;
            const int v = std::min(127, velocity + (r == 'X' ? 16 : 0));
            for (std::size_t i = 0; i < n; ++i)
                s.notes.push_back({voices[i], t + step * unit, len * unit - gap, best[i], v});
        }
        t += c.length * unit;
    }
}

}  // namespace vx::assetgen
