// What the player needs of a tune file: every tune the game ships is a whole Standard MIDI File,
// and every way of damaging one that the player would play wrongly or cut short is named.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "music/music.h"
#include "music/tune_file.h"

namespace vx::music {
namespace {

// Reads the whole asset as bytes. A file that can't be opened yields an empty vector, not an
// error, so callers have to check for that themselves.
std::vector<uint8_t> tune(const std::string& name)
{
    std::ifstream f(std::string(VELANTRIX_ASSETS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A small file of two tracks, each a note and the end of the track.
std::vector<uint8_t> two_tracks()
{
    // Fourteen header bytes: format 1 at offset 9, two tracks at 11, 96 ticks a quarter note at
    // 13. The damage cases below overwrite these offsets, so the layout must not shift.
    std::vector<uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96};
    for (int t = 0; t < 2; ++t) {
        const std::vector<uint8_t> events = {0, 0x90, 60, 100, 96, 0x80, 60, 0, 0, 0xFF, 0x2F, 0};
        // The length fits its low byte: 12 bytes of events make each track chunk 20 bytes and the
        // file 14 + 2 * 20 = 54.
        f.insert(f.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(events.size())});
        f.insert(f.end(), events.begin(), events.end());
    }
    return f;
}

std::string problem(const std::vector<uint8_t>& f) { return tune_file_problem(f); }

TEST(TuneFile, EveryTuneOfTheGameIsWhole)
{
    ASSERT_EQ(tune_files().size(), 6u);
    for (const char* name : tune_files()) {
        const std::vector<uint8_t> f = tune(name);
        ASSERT_FALSE(f.empty()) << name;
        EXPECT_EQ(problem(f), "") << name;
    }
    // The undamaged base must pass, or the damage cases would prove nothing about the byte they
    // change.
    EXPECT_EQ(problem(two_tracks()), "");
}

TEST(TuneFile, EveryCutOfEveryTuneIsNamed)
{
    for (const char* name : tune_files()) {
        const std::vector<uint8_t> f = tune(name);
        // Runs from 0 to one byte short of the whole. An empty tune would skip the loop and pass,
        // which the test above rules out.
        for (std::size_t n = 0; n < f.size(); ++n)
            ASSERT_NE(problem(std::vector<uint8_t>(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(n))), "")
                << name << " cut to " << n << " bytes";
    }
}

TEST(TuneFile, EachDamageIsNamed)
{
    struct Case {
        const char* what;
        std::size_t at;
        uint8_t value;
        const char* says;
    };
    // Track 2 starts at 14 + 20 = 34 and its events at 42, so a length of 13 ends it at 55, one
    // past the file. Length 11 in track 1 cuts off the last byte of its end-of-track event.
    const Case cases[] = {
        {"another tag", 0, 'R', "is not a Standard MIDI File (no MThd header)"},
        {"a short header", 7, 5, "MIDI header is 5 bytes long, not 6"},
        {"format 3", 9, 3, "has MIDI format 3, not 0, 1 or 2"},
        {"no tracks", 11, 0, "holds no track"},
        {"17 tracks", 11, 17, "holds 17 tracks; the player plays at most 16"},
        {"division 0", 13, 0, "division is 0 ticks a quarter note"},
        {"three tracks in a file of two", 11, 3, "the file ends before track 3 of 3"},
        {"a chunk of another kind", 14 + 20, 'X', "track 2 of 2 is no MTrk chunk"},
        {"a track longer than the file", 14 + 20 + 7, 13, "track 2 of 2 ends at byte 55 of a file of 54"},
        {"a track shorter than its events", 14 + 7, 11, "track 1 of 2 does not end with an end-of-track event"},
        {"no end of track", 14 + 8 + 10, 0x2E, "track 1 of 2 does not end with an end-of-track event"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that only one byte is ever wrong.
        std::vector<uint8_t> f = two_tracks();
        ASSERT_LT(c.at, f.size());
        f[c.at] = c.value;
        EXPECT_NE(problem(f).find(c.says), std::string::npos) << c.what << ": " << problem(f);
    }
    // Empty input has its own message, distinct from that for a missing header.
    EXPECT_EQ(problem({}), "the tune is empty");
    EXPECT_EQ(problem({'h', 'e', 'l', 'l', 'o', '\n'}), "the tune is not a Standard MIDI File (no MThd header)");
}

}  // namespace
}  // namespace vx::music
