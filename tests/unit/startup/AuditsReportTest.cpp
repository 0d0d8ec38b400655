#include <gtest/gtest.h>

#include <sstream>

#include "startup/AuditsReport.h"

namespace {

std::time_t Reset(std::time_t*) { return 1'800'000'000; }  // 2027-01-15T08:00:00Z

config::Audits TwoMachines() {
    config::Audits audits;
    audits.now = Reset;
    audits.Machine("lumdrv") = {3, 2, 1, 42'999, 3'723'000, 1'800'000'000};
    audits.Machine("my \"own\"").coins = 1;
    return audits;
}

}  // namespace

TEST(AuditsReport, EveryMachineOrOneAsTextOrJson) {
    const std::time_t now = 1'800'000'000 + 27 * 3600 + 3 * 60 + 9;
    std::ostringstream out, err;
    EXPECT_EQ(MainModule::PrintAudits(TwoMachines(), "lumdrv", false, now, out, err), 0);
    EXPECT_EQ(out.str(),
              "lumdrv\n"
              "  coins           3\n"
              "  rides           2\n"
              "  rides finished  1\n"
              "  ride time       0:00:42\n"
              "  attract time    1:02:03\n"
              "  since reset     27:03:09 (2027-01-15T08:00:00Z)\n");
    std::ostringstream json;
    EXPECT_EQ(MainModule::PrintAudits(TwoMachines(), "", true, now, json, err), 0);
    EXPECT_EQ(json.str(),
              "[\n  {\"machine\": \"lumdrv\", \"coins\": 3, \"rides\": 2, \"rides_finished\": 1, \"ride_seconds\": 42, "
              "\"attract_seconds\": 3723, \"last_reset\": \"2027-01-15T08:00:00Z\", \"seconds_since_reset\": 97389},\n"
              "  {\"machine\": \"my \\\"own\\\"\", \"coins\": 1, \"rides\": 0, \"rides_finished\": 0, \"ride_seconds\": 0, "
              "\"attract_seconds\": 0, \"last_reset\": \"2027-01-15T08:00:00Z\", \"seconds_since_reset\": 97389}\n]\n");
    EXPECT_EQ(err.str(), "");
}

TEST(AuditsReport, NothingCountedIsSaidAndFails) {
    std::ostringstream out, err;
    EXPECT_EQ(MainModule::PrintAudits(TwoMachines(), "other", false, 0, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "lumdrv: nothing counted yet for other\n");
    std::ostringstream none;
    EXPECT_EQ(MainModule::PrintAudits(config::Audits(), "", true, 0, out, none), 1);
    EXPECT_EQ(none.str(), "lumdrv: nothing counted yet\n");
}
