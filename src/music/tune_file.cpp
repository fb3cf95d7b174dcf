/*
 * Checks a tune's layout and words the first problem found, or returns an empty string. The fixed
 * header comes first, then the track chunks in file order, each length leading to the next chunk.
 * The two helpers do no bounds checks, so every read has to follow a size test. Of a track's
 * events only the last three bytes are looked at.
 */
#include "music/tune_file.h"

#include "music/midi_player.h"

namespace vx::music {

namespace {

// Big-endian; at most 4 bytes fit. 01 E0 gives 1 * 256 + 224 = 480.
uint32_t be(std::span<const uint8_t> b, std::size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

bool tag_at(std::span<const uint8_t> b, std::size_t at, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        if (b[at + static_cast<std::size_t>(i)] != static_cast<uint8_t>(tag[i])) return false;
    return true;
}

}  // namespace

std::string tune_file_problem(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 14 || !tag_at(bytes, 0, "MThd"))
        return bytes.empty() ? "the tune is empty" : "the tune is not a Standard MIDI File (no MThd header)";
    const uint32_t header = be(bytes, 4, 4);
    if (header < 6) return "the tune's MIDI header is " + std::to_string(header) + " bytes long, not 6";
    const uint32_t format = be(bytes, 8, 2);
    const uint32_t tracks = be(bytes, 10, 2);
    if (format > 2) return "the tune has MIDI format " + std::to_string(format) + ", not 0, 1 or 2";
    if (tracks == 0) return "the tune holds no track";
    if (tracks > static_cast<uint32_t>(kMaxTracks))
        return "the tune holds " + std::to_string(tracks) + " tracks; the player plays at most " +
               std::to_string(kMaxTracks);
    if (be(bytes, 12, 2) == 0) return "the tune's division is 0 ticks a quarter note";
    // A header longer than 6 bytes is stepped over by its stated length. 64 bits keep a huge chunk
    // length from wrapping past the size tests.
    uint64_t chunk = uint64_t{header} + 8;
    for (uint32_t t = 1; t <= tracks; ++t) {
        const std::string which = "track " + std::to_string(t) + " of " + std::to_string(tracks);
        if (chunk + 8 > bytes.size()) return "the tune is cut off: the file ends before " + which;
        if (!tag_at(bytes, static_cast<std::size_t>(chunk), "MTrk")) return "the tune's " + which + " is no MTrk chunk";
        const uint64_t start = chunk + 8;
        const uint64_t end = start + be(bytes, static_cast<std::size_t>(chunk + 4), 4);
        if (end > bytes.size())
            return "the tune is cut off: " + which + " ends at byte " + std::to_string(end) + " of a file of " +
                   std::to_string(bytes.size());
        // The length test comes first, so that the three bytes lie inside this chunk: FF 2F 00, an
        // end-of-track event of length 0.
        if (end < start + 3 || be(bytes, static_cast<std::size_t>(end - 3), 3) != (0xFFu << 16 | 0x2Fu << 8))
            return "the tune's " + which + " does not end with an end-of-track event";
        chunk = end;
    }
    return {};
}

}  // namespace vx::music
