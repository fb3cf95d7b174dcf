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

struct SimRun {
    int status = -1;
    std::string out;
};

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
    const std::size_t start = out.rfind("\nend ") == std::string::npos ? 0 : out.rfind("\nend ") + 1;
    if (out.compare(start, 4, "end ") != 0) return "";
    const std::string line = out.substr(start);
    const std::string key = " checksum ";
    const std::size_t at = line.find(key);
    if (at == std::string::npos || line.size() != at + key.size() + 16 + 1 || line.back() != '\n') return "";
    const std::string hex = line.substr(at + key.size(), 16);
    if (hex.find_first_not_of("0123456789abcdef") != std::string::npos) return "";
    return hex;
}

class SimFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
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
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a64(bytes)));
    EXPECT_EQ(sum, hex);

    const SimRun loaded = run_sim("--load " + name + " --months 0");
    ASSERT_EQ(loaded.status, 0) << loaded.out;
    EXPECT_EQ(loaded.out, first.out) << "the same date and checksum";
}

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
    EXPECT_EQ(first.out.find("turnover 0\n"), std::string::npos) << first.out;
}

TEST_F(SimFiles, AnUnreadableOrUnsoundFileStopsTheSimulatorWithStatus2)
{
    {
        std::ofstream(file("SHORT.VLX"), std::ios::binary) << "too short";
    }
    const SimRun missing = run_sim("--load " + file("MISSING.VLX"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("MISSING.VLX"), std::string::npos) << missing.out;
    EXPECT_EQ(checksum_of(missing.out), "");

    const SimRun short_file = run_sim("--load " + file("SHORT.VLX"));
    EXPECT_EQ(short_file.status, 2);
    EXPECT_NE(short_file.out.find("55043"), std::string::npos) << short_file.out;

    // A save that cannot be made is refused before the run: no game is played, nothing is left.
    fs::create_directory(file("ADIR.VLX"));
    {
        std::ofstream(file("LOCKED.VLX"), std::ios::binary) << "kept";
    }
    fs::permissions(file("LOCKED.VLX"), fs::perms::owner_read);
    for (const char* target : {"no/such/dir/GAMEA.VLX", "ADIR.VLX", "LOCKED.VLX"}) {
        const SimRun refused = run_sim("--months 3 --save " + file(target));
        EXPECT_EQ(refused.status, 2) << target;
        EXPECT_NE(refused.out.find("--save"), std::string::npos) << refused.out;
        EXPECT_EQ(refused.out.find("end "), std::string::npos) << "no run before the refusal: " << refused.out;
    }
    EXPECT_TRUE(fs::is_directory(file("ADIR.VLX")));
    std::ifstream kept(file("LOCKED.VLX"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), "kept");
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    return lines;
}

// Many games at once give each seed's game exactly as a single run gives it,
// in seed order whatever the number of threads, and nothing else.
TEST_F(SimFiles, ManySeedsPrintEachGamesFinalLineInSeedOrder)
{
    const SimRun many = run_sim("--seeds 3-8 --jobs 4 --months 14 --speed turbo --csv " + file("years.csv"));
    ASSERT_EQ(many.status, 0) << many.out;
    const std::vector<std::string> lines = lines_of(many.out);
    ASSERT_EQ(lines.size(), 6u) << many.out;
    for (int seed = 3; seed <= 8; ++seed) {
        const SimRun one = run_sim("--seed " + std::to_string(seed) + " --months 14 --speed turbo --quiet");
        ASSERT_EQ(one.status, 0);
        EXPECT_EQ(lines[static_cast<std::size_t>(seed - 3)] + "\n", "seed " + std::to_string(seed) + ": " + one.out);
    }
    EXPECT_EQ(run_sim("--seeds 3-8 --jobs 1 --months 14 --speed turbo").out, many.out);

    // One row per airline and year end (one year end in 14 months from October 1946), in seed order.
    std::ifstream in(file("years.csv"));
    const std::vector<std::string> rows =
        lines_of(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    ASSERT_EQ(rows.size(), 1u + 6 * 4);
    EXPECT_EQ(rows[0], "seed,year,airline,player,bank,debt,fleet,routes,turnover,worth");
    EXPECT_EQ(rows[1].rfind("3,1946,1,c,", 0), 0u) << rows[1];
    EXPECT_EQ(rows[24].rfind("8,1946,4,c,", 0), 0u) << rows[24];

    // The csv holds what the year-end lines of a single run say.
    const SimRun single = run_sim("--seed 3 --months 14 --speed turbo");
    const std::string year_line = lines_of(single.out)[0];  // "year 1946 airline 1 bank B debt D fleet F routes R turnover T"
    int year = 0, airline = 0, bank = 0, debt = 0, fleet = 0, routes = 0;
    long long turnover = 0;
    ASSERT_EQ(std::sscanf(year_line.c_str(), "year %d airline %d bank %d debt %d fleet %d routes %d turnover %lld", &year,
                          &airline, &bank, &debt, &fleet, &routes, &turnover), 7) << year_line;
    char expect[160];
    std::snprintf(expect, sizeof expect, "3,%d,%d,c,%d,%d,%d,%d,%lld,", year, airline, bank, debt, fleet, routes, turnover);
    EXPECT_EQ(rows[1].rfind(expect, 0), 0u) << rows[1] << " against " << expect;
}

TEST_F(SimFiles, ManySeedsRefuseWhatDoesNotFitThem)
{
    for (const char* bad : {"--seeds 8-3", "--seeds 3", "--seeds 1-2 --seed 4", "--seeds 1-2 --save x.vlx",
                            "--jobs 2", "--seeds 1-2 --jobs 0", "--seeds 1-2 --load /nonexistent/GAMEA.VLX"}) {
        const SimRun r = run_sim(bad);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_EQ(r.out.find("seed 1:"), std::string::npos) << bad;
    }
}

}  // namespace
}  // namespace vx
