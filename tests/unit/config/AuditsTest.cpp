#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "../support/TempProgramFolder.h"
#include "config/Audits.h"

namespace {

std::time_t SwitchedOn(std::time_t*) { return 1'800'000'000; }

config::Audits LoadFrom(const TempProgramFolder& folder, std::string* warnings = nullptr) {
    std::ostringstream out;
    config::Audits audits = config::Audits::Load((folder.Path() / "audits.ini").string(), out);
    audits.now = SwitchedOn;
    if (warnings) *warnings = out.str();
    return audits;
}

int FilesIn(const TempProgramFolder& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++count;
    return count;
}

}  // namespace

TEST(Audits, SavedAndReadBackPerMachine) {
    TempProgramFolder folder("audits");
    std::string warnings;
    config::Audits audits = LoadFrom(folder, &warnings);
    EXPECT_EQ(warnings, "");
    EXPECT_TRUE(audits.Machines().empty());
    config::MachineAudits& first = audits.Machine("lumdrv");
    EXPECT_EQ(first.lastReset, 1'800'000'000);
    first = {7, 5, 4, 61'234, 3'600'000, 1'700'000'000};
    audits.Machine("mymachine").coins = 2;
    ASSERT_EQ(audits.Save(), std::nullopt);
    config::Audits again = LoadFrom(folder, &warnings);
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(again.Machines(), audits.Machines());
    again.Reset("lumdrv");
    EXPECT_EQ(again.Machine("lumdrv"), (config::MachineAudits{0, 0, 0, 0, 0, 1'800'000'000}));
    EXPECT_EQ(again.Machine("mymachine").coins, 2u);
}

TEST(Audits, ABrokenFileIsReportedKeptAsideAndCountingStartsAfresh) {
    struct Case {
        const char* text;
        const char* reportStart;
    };
    for (const Case& c : std::vector<Case>{
             {"[lumdrv]\ncoins = 3\nrides = -1\n", ":3: [lumdrv] rides is not a count"},
             {"[lumdrv]\ncoins = many\n", ":2: [lumdrv] coins is not a count"},
             {"[lumdrv]\nlast_reset = 1.5\n", ":2: [lumdrv] last_reset is not a count"},
             {"[lumdrv]\ncoins = 99999999999999999999\n", ":2: [lumdrv] coins is not a count"},
             {"[lumdrv]\ncoins = 3\n\x01\x02garbage\n", ":3: not a \"[section]\" or \"key = value\" line"},
         }) {
        SCOPED_TRACE(c.text);
        TempProgramFolder folder("audits-broken");
        folder.Write("audits.ini", c.text);
        std::string warnings;
        config::Audits audits = LoadFrom(folder, &warnings);
        const std::string path = (folder.Path() / "audits.ini").string();
        EXPECT_EQ(warnings.rfind(path + c.reportStart, 0), 0u) << warnings;
        EXPECT_NE(warnings.find("the audits start afresh"), std::string::npos) << warnings;
        EXPECT_EQ(warnings.find('\n'), warnings.size() - 1) << "one line: " << warnings;
        EXPECT_TRUE(audits.Machines().empty());
        EXPECT_EQ(folder.Read("audits.ini.broken"), c.text);
        ++audits.Machine("lumdrv").coins;
        ASSERT_EQ(audits.Save(), std::nullopt);
        EXPECT_EQ(LoadFrom(folder).Machine("lumdrv").coins, 1u);
    }
}

TEST(Audits, AWriteCutOffMidwayLeavesTheOldFileWhole) {
    TempProgramFolder folder("audits-cut");
    config::Audits audits = LoadFrom(folder);
    audits.Machine("lumdrv").coins = 3;
    ASSERT_EQ(audits.Save(), std::nullopt);
    const std::string before = folder.Read("audits.ini");
    // Many machines make a file far larger than the system lets this process write.
    for (int i = 0; i < 200; ++i) audits.Machine("machine" + std::to_string(i)).rides = 1;
    ASSERT_GT(audits.Text().size(), 8192u);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const auto failure = audits.Save();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_NE(failure, std::nullopt);
    EXPECT_EQ(folder.Read("audits.ini"), before);
    EXPECT_EQ(FilesIn(folder), 1) << "no temporary file is left behind";
    EXPECT_EQ(LoadFrom(folder).Machine("lumdrv").coins, 3u);
}
