#include <gtest/gtest.h>

#include <sstream>

#include "../support/GameFixture.h"
#include "../support/TempProgramFolder.h"

using namespace testing_support;

namespace {

std::time_t SwitchedOn(std::time_t*) { return 1'800'000'000; }

}  // namespace

class AuditCountsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::ostringstream warnings;
        program->audits = config::Audits::Load(path, warnings);
        program->audits.now = SwitchedOn;
    }
    config::MachineAudits Saved() {
        std::ostringstream warnings;
        config::Audits saved = config::Audits::Load(path, warnings);
        saved.now = SwitchedOn;
        return saved.Machine("lumdrv");
    }
    uint32_t WaitForCard() { return RunUntil([&] { return !form->timpan.Enabled(); }, 5000); }
    uint32_t RideAndReturn() {
        Press(kStart);
        return RunUntil([&] { return state->attractMode; }, 40000);
    }

    TempProgramFolder folder{"audit-counts"};
    const std::string path = (folder.Path() / "state" / "audits.ini").string();
};

TEST_F(AuditCountsTest, CountedThroughWholeRidesAndSavedOnQuitting) {
    struct Case {
        const char* name;
        std::function<config::MachineAudits()> play;  // the counts expected
    };
    const std::vector<Case> cases = {
        {"a coin, quit in attract mode",
         [this] {
             Press(kCoin);
             RunFor(3000);
             return config::MachineAudits{1, 0, 0, 0, 3000, 1'800'000'000};
         }},
        {"a coin and a whole ride, quit in attract mode",
         [this] {
             Press(kCoin);
             const uint32_t card = WaitForCard();
             const uint32_t game = RideAndReturn();
             RunFor(1000);
             return config::MachineAudits{1, 1, 1, game, card + 1000, 1'800'000'000};
         }},
        {"two rides, quit in the second",
         [this] {
             Press(kCoin);
             Press(kCoin);
             const uint32_t card = WaitForCard();
             const uint32_t game = RideAndReturn();
             Press(kStart);
             RunFor(2000);
             return config::MachineAudits{2, 2, 1, game + 2000, card, 1'800'000'000};
         }},
        {"free play: a ride without a coin",
         [this] {
             program->operatorSettings.freePlay = true;
             Press(kStart);
             const uint32_t card = WaitForCard();
             const uint32_t game = RideAndReturn();
             return config::MachineAudits{0, 1, 1, game, card, 1'800'000'000};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.Path() / "state");
        TearDown();
        SetUp();
        const config::MachineAudits expected = c.play();
        Press(kExit);
        ASSERT_EQ(exitStatus, 0);
        EXPECT_EQ(Saved(), expected);
    }
}

TEST_F(AuditCountsTest, SavedAfterEachRideAndAddedToTheCountsBefore) {
    config::MachineAudits earlier{10, 8, 7, 100'000, 900'000, 1'700'000'000};
    program->audits.Machine("lumdrv") = earlier;
    Press(kCoin);
    WaitForCard();
    Press(kStart);
    RunUntil([&] { return !state->driving && !state->attractMode && state->rideSeconds == 5; }, 10000);
    EXPECT_EQ(Saved().rides, 8u) << "not saved before the ride has ended";
    RunUntil([&] { return state->attractMode; }, 20000);
    const config::MachineAudits saved = Saved();
    EXPECT_EQ(saved.coins, 11u);
    EXPECT_EQ(saved.rides, 9u);
    EXPECT_EQ(saved.ridesFinished, 8u);
    EXPECT_GT(saved.rideMs, 100'000u + 5000);
    EXPECT_EQ(saved.lastReset, 1'700'000'000);
}
