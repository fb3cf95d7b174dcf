/*
 * Turns lines of note names into a score, and a score into the bytes of a format 1 MIDI file.
 * add_line reads the tokens, asks key_of for each pitch and appends to the score's notes; its
 * return value can serve as the start of the next line. write_smf checks the finished score, gives
 * note starts and releases separate ticks, deals the events out to their tracks and writes each
 * track as a chunk.
 */
#include "smf.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace vx::assetgen {

namespace {

struct Event {
    int tick = 0;
    int track = 0;
    std::vector<uint8_t> bytes;  // status and data (a meta event: FF, type, length, data)
};

// Seven bits a byte, highest group first, with bit 7 set on all but the last byte: 192 becomes 81
// 40 and 0 a single 00. The groups are found lowest first, hence the turn through tmp; five hold
// any 32-bit value.
void put_vlq(std::vector<uint8_t>& out, uint32_t v)
{
    uint8_t tmp[5];
    int n = 0;
    tmp[n++] = v & 0x7F;
    while (v >>= 7) tmp[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
    while (n > 0) out.push_back(tmp[--n]);
}

void put_be(std::vector<uint8_t>& out, uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::vector<uint8_t> sequencer_event(int code, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> e = {0xFF, 0x7F};
    std::vector<uint8_t> body = {0x00, 0x00, 0x3F, static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
    body.insert(body.end(), data.begin(), data.end());
    // The length counts the five prefix bytes as well, so a setting with one data byte gives 6.
    put_vlq(e, static_cast<uint32_t>(body.size()));
    e.insert(e.end(), body.begin(), body.end());
    return e;
}

}  // namespace

int key_of(const std::string& name)
{
    // Semitones above c, because octaves change at c and not at a. Only a second "b" means flat:
    // "bb3" is 11 - 1 + 48 = 58.
    static const int kBase[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.empty() || name[0] < 'a' || name[0] > 'g') throw std::logic_error("bad pitch " + name);
    int key = kBase[name[0] - 'a'];
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#') { ++key; ++i; }
    else if (i < name.size() && name[i] == 'b') { --key; ++i; }
    if (i >= name.size()) throw std::logic_error("bad pitch " + name);
    const int octave = std::stoi(name.substr(i));
    return key + 12 * (octave + 1);
}

int add_line(Score& score, int voice, int start, int unit, const std::string& line, int velocity, int gap)
{
    int t = start;
    // Durations are in units and carry over from token to token, rests included. With unit 48 and
    // gap 8, "c4 e4" from tick 0 gives notes of 184 ticks at 0 and 192, and returns 384.
    int duration = 4;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        if (pos >= line.size()) break;
        std::size_t end = line.find(' ', pos);
        if (end == std::string::npos) end = line.size();
        std::string tok = line.substr(pos, end - pos);
        pos = end;
        if (tok[0] == 'v') {
            velocity = std::stoi(tok.substr(1));
            continue;
        }
        const std::size_t slash = tok.find('/');
        if (slash != std::string::npos) {
            duration = std::stoi(tok.substr(slash + 1));
            tok = tok.substr(0, slash);
        }
        const int ticks = duration * unit;
        if (tok != "r") score.notes.push_back({voice, t, ticks - gap, key_of(tok), velocity});
        t += ticks;
    }
    return t;
}

std::vector<uint8_t> write_smf(const Score& score)
{
    // Tracks: 0 the conductor, then one per voice in voice order.
    std::map<int, int> track_of;
    for (const ScoreNote& n : score.notes) track_of[n.voice] = 0;
    int next_track = 1;
    // The map is ordered by voice, so if only voices 2 and 5 have notes they get tracks 1 and 2.
    for (auto& [voice, track] : track_of) track = next_track++;
    const int tracks = next_track;

    // Each voice plays one note at a time.
    std::vector<ScoreNote> notes = score.notes;
    std::sort(notes.begin(), notes.end(), [](const ScoreNote& a, const ScoreNote& b) {
        return a.voice != b.voice ? a.voice < b.voice : a.start < b.start;
    });
    // After the sort, comparing neighbours is enough. A note may start on the very tick where the
    // previous one ends.
    for (std::size_t i = 1; i < notes.size(); ++i)
        if (notes[i].voice == notes[i - 1].voice && notes[i].start < notes[i - 1].start + notes[i - 1].length)
            throw std::logic_error("overlapping notes on voice " + std::to_string(notes[i].voice));

    // Releases and starts grouped by the tick they belong to.
    struct Pending {
        int track;
        bool on;
        std::vector<uint8_t> bytes;
    };
    std::map<int, std::vector<Pending>> at;
    for (const ScoreNote& n : notes) {
        // A positive length also puts each release in a later group than its start, so it can
        // never be written first.
        if (n.length <= 0) throw std::logic_error("a note without length");
        const int tr = track_of[n.voice];
        at[n.start].push_back({tr, true, {static_cast<uint8_t>(0x90 | n.voice), static_cast<uint8_t>(n.key),
                                          static_cast<uint8_t>(n.velocity)}});
        at[n.start + n.length].push_back(
            {tr, false, {static_cast<uint8_t>(0x80 | n.voice), static_cast<uint8_t>(n.key), 0}});
    }

    std::vector<Event> events;
    // The conductor at tick 0.
    {
        std::vector<uint8_t> tempo = {0xFF, 0x51, 0x03};
        put_be(tempo, score.tempo_us, 3);
        events.push_back({0, 0, tempo});
        events.push_back({0, 0, sequencer_event(2, {static_cast<uint8_t>(score.mode)})});
        events.push_back({0, 0, sequencer_event(3, {static_cast<uint8_t>(score.pitch_range)})});
        for (const auto& [voice, timbre] : score.timbres) {
            std::vector<uint8_t> data = {static_cast<uint8_t>(voice)};
            data.insert(data.end(), timbre.begin(), timbre.end());
            events.push_back({0, 0, sequencer_event(1, data)});
        }
    }
    int last = -1;  // the last tick given to an event since the first note
    for (auto& [tick, group] : at) {
        std::vector<const Pending*> offs, ons;
        for (const Pending& p : group) (p.on ? ons : offs).push_back(&p);
        // Releases are set back by their number to finish just before the beat: two ending at 192
        // get 190 and 191, and three notes starting there get 192, 193 and 194. If earlier events
        // have used those ticks, last + 1 moves the group on, so no two note events share a tick.
        int t = std::max(tick - static_cast<int>(offs.size()), last + 1);
        for (const Pending* p : offs) {
            events.push_back({t, p->track, p->bytes});
            last = t++;
        }
        t = std::max(tick, last + 1);
        for (const Pending* p : ons) {
            events.push_back({t, p->track, p->bytes});
            last = t++;
        }
    }

    // Each track ends on a tick of its own after the last note.
    int end = last + 1;
    std::vector<std::vector<Event>> per_track(static_cast<std::size_t>(tracks));
    for (const Event& e : events) per_track[static_cast<std::size_t>(e.track)].push_back(e);
    // Adding tr keeps the end marks of the tracks on different ticks too.
    for (int tr = 0; tr < tracks; ++tr) per_track[static_cast<std::size_t>(tr)].push_back({end + tr, tr, {0xFF, 0x2F, 0x00}});

    std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    put_be(out, static_cast<uint32_t>(tracks), 2);
    put_be(out, static_cast<uint32_t>(score.division), 2);
    for (auto& trk : per_track) {
        // The sort must be stable: the tempo, mode, range and timbre events all stand at tick 0
        // and keep the order in which they were added. Sorted ticks also keep the time differences
        // below from going negative.
        std::stable_sort(trk.begin(), trk.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
        std::vector<uint8_t> body;
        int now = 0;
        for (const Event& e : trk) {
            put_vlq(body, static_cast<uint32_t>(e.tick - now));
            now = e.tick;
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());  // every event with its status byte
        }
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        put_be(out, static_cast<uint32_t>(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

}  // namespace vx::assetgen
