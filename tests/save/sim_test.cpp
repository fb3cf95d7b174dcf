// The simulator's --save, --load and the checksum of its summary line.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "save/checksum.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// The result of one simulator process: its exit status and everything it printed. A status of -1
// means the pipe could not be opened or the process did not exit normally, so it can match neither
// the 0 nor the 2 that the tests expect.
struct SimRun {
    int status = -1;
    std::string out;
};

// Runs the simulator through the shell and reads until it closes its output. The shell splits args
// into words, and 2>&1 puts error messages into the same text, which is how the failure tests find
// them.
SimRun run_sim(const std::string& args)
{
    const std::string command = std::string(VELANTRIX_SIM) + " " + args + " 2>&1";
    SimRun r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe)) r.out += buf;
    const int wait_status = ::pclose(pipe);
    r.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    return r;
}

// The checksum of the summary line "end <month> <year>[ reason N] checksum <16 hex digits>",
// which must be the last line; empty when there is none.
std::string checksum_of(const std::string& out)
{
    // The +1 steps over the newline that was found. Without a match the text itself may begin with
    // the summary, so the search falls back to 0.
    const std::size_t start = out.rfind("\nend ") == std::string::npos ? 0 : out.rfind("\nend ") + 1;
    if (out.compare(start, 4, "end ") != 0) return "";
    const std::string line = out.substr(start);
    const std::string key = " checksum ";
    const std::size_t at = line.find(key);
    // The size test lets nothing follow the digits but one newline. With "end 3 1946" in front, at
    // is 10 and the line must be 10 + 10 + 16 + 1 = 37 characters long.
    if (at == std::string::npos || line.size() != at + key.size() + 16 + 1 || line.back() != '\n') return "";
    const std::string hex = line.substr(at + key.size(), 16);
    if (hex.find_first_not_of("0123456789abcdef") != std::string::npos) return "";
    return hex;
}

class SimFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and dir is taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "vx-sim-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string file(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(SimFiles, TheSummaryChecksumIsTheFnvOfTheSavedImageAndALoadKeepsIt)
{
    const std::string name = file("GAMEA.VLX");
    const SimRun first = run_sim("--seed 5 --months 3 --quiet --save " + name);
    ASSERT_EQ(first.status, 0) << first.out;
    const std::string sum = checksum_of(first.out);
    ASSERT_FALSE(sum.empty()) << first.out;

    std::ifstream in(name, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(bytes.size(), 55043u);
    char hex[17];
    // Padding to 16 digits keeps leading zeros, as checksum_of requires; the 17th byte of hex
    // holds the terminator.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a64(bytes)));
    EXPECT_EQ(sum, hex);

    // No month is played after loading, so any difference in the output comes from saving or
    // loading.
    const SimRun loaded = run_sim("--load " + name + " --months 0");
    ASSERT_EQ(loaded.status, 0) << loaded.out;
    EXPECT_EQ(loaded.out, first.out) << "the same date and checksum";
}

// A file that cannot be opened gives an empty vector, so check the size before comparing two
// results: two missing files would be equal.
std::vector<uint8_t> read_bytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same seed gives the same game: two simulator processes playing two
// years of four computer airlines save files equal byte for byte, and a game
// with another seed differs.
TEST_F(SimFiles, TheSameSeedInTwoProcessesSavesTheSameGame)
{
    const SimRun first = run_sim("--seed 2024 --months 24 --save " + file("FIRST.VLX"));
    const SimRun second = run_sim("--seed 2024 --months 24 --save " + file("SECOND.VLX"));
    const SimRun other = run_sim("--seed 2025 --months 24 --save " + file("OTHER.VLX"));
    ASSERT_EQ(first.status, 0) << first.out;
    ASSERT_EQ(second.status, 0) << second.out;
    ASSERT_EQ(other.status, 0) << other.out;
    EXPECT_EQ(first.out, second.out);
    const std::vector<uint8_t> a = read_bytes(file("FIRST.VLX"));
    ASSERT_EQ(a.size(), 55043u);
    EXPECT_TRUE(a == read_bytes(file("SECOND.VLX")));
    EXPECT_FALSE(a == read_bytes(file("OTHER.VLX")));
    // And the two years did something: every airline earned fares in 1947.
    EXPECT_NE(first.out.find("year 1947 airline 4"), std::string::npos) << first.out;
    // The newline limits the match to a turnover of exactly 0 at the end of a line.
    EXPECT_EQ(first.out.find("turnover 0\n"), std::string::npos) << first.out;
}

TEST_F(SimFiles, AnUnreadableOrUnsoundFileStopsTheSimulatorWithStatus2)
{
    {
        // The temporary stream closes at the end of this statement, so the nine bytes are on disk
        // before the simulator starts.
        std::ofstream(file("SHORT.VLX"), std::ios::binary) << "too short";
    }
    const SimRun missing = run_sim("--load " + file("MISSING.VLX"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("MISSING.VLX"), std::string::npos) << missing.out;
    EXPECT_EQ(checksum_of(missing.out), "");

    const SimRun short_file = run_sim("--load " + file("SHORT.VLX"));
    EXPECT_EQ(short_file.status, 2);
    EXPECT_NE(short_file.out.find("55043"), std::string::npos) << short_file.out;

    const SimRun unwritable = run_sim("--months 0 --save " + file("no/such/dir/GAMEA.VLX"));
    EXPECT_EQ(unwritable.status, 2);
}

}  // namespace
}  // namespace vx
