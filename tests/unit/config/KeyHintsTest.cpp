#include <gtest/gtest.h>

#include "config/KeyHints.h"

namespace {

// The default configuration's keys: Left, Right, 1, 5, V, Escape.
config::Settings DefaultKeys() {
    config::Settings settings;
    settings.keyP1Left = 37;
    settings.keyP1Right = 39;
    settings.keyStart1 = 49;
    settings.keyCoinUp = 53;
    settings.keyViewChange = 86;
    settings.keyExit = 27;
    return settings;
}

}  // namespace

TEST(KeyHints, TheLineNamesTheKeysAsTheyAreBoundNow) {
    struct Case {
        const char* what;
        int16_t config::Settings::*key;
        int16_t code;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {"defaults", &config::Settings::keyExit, 27, "COIN 5   START 1   STEER LEFT / RIGHT OR MOUSE   VIEW V"},
             {"coin on C", &config::Settings::keyCoinUp, 67, "COIN C   START 1   STEER LEFT / RIGHT OR MOUSE   VIEW V"},
             {"start on Enter", &config::Settings::keyStart1, 13,
              "COIN 5   START RETURN   STEER LEFT / RIGHT OR MOUSE   VIEW V"},
             {"view on Tab", &config::Settings::keyViewChange, 9,
              "COIN 5   START 1   STEER LEFT / RIGHT OR MOUSE   VIEW TAB"},
             {"left on A", &config::Settings::keyP1Left, 65, "COIN 5   START 1   STEER A / RIGHT OR MOUSE   VIEW V"},
             {"no left key", &config::Settings::keyP1Left, 0, "COIN 5   START 1   STEER RIGHT OR MOUSE   VIEW V"},
             {"no coin key", &config::Settings::keyCoinUp, 0, "START 1   STEER LEFT / RIGHT OR MOUSE   VIEW V"},
             {"a code no key has", &config::Settings::keyCoinUp, 250,
              "COIN KEY 250   START 1   STEER LEFT / RIGHT OR MOUSE   VIEW V"},
         }) {
        config::Settings settings = DefaultKeys();
        settings.*c.key = c.code;
        EXPECT_EQ(config::KeyHintText(settings), c.text) << c.what;
    }
    config::Settings noSteeringKeys = DefaultKeys();
    noSteeringKeys.keyP1Left = noSteeringKeys.keyP1Right = 0;
    EXPECT_EQ(config::KeyHintText(noSteeringKeys), "COIN 5   START 1   STEER MOUSE   VIEW V");
}
