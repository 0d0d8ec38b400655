#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/input/SdlMouse.h"

using input::MouseItem;
using Items = std::vector<MouseItem>;

namespace {

SDL_Event Motion(int32_t xrel, int32_t yrel) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    return event;
}

SDL_Event Wheel(int32_t y, uint32_t direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    event.wheel.direction = direction;
    return event;
}

SDL_Event Button(uint32_t type, uint8_t button) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    return event;
}

}  // namespace

TEST(SdlMouseTest, MotionGivesXAndYItems) {
    auto motion = Motion(3, -2);
    EXPECT_EQ(input::MouseItemsFromSdlEvent(&motion), (Items{{0, 3}, {4, -2}}));
    motion = Motion(0, 5);
    EXPECT_EQ(input::MouseItemsFromSdlEvent(&motion), (Items{{4, 5}}));
    motion = Motion(0, 0);
    EXPECT_EQ(input::MouseItemsFromSdlEvent(&motion), Items{});
}

TEST(SdlMouseTest, WheelNotchIs120Counts) {
    auto wheel = Wheel(1);
    EXPECT_EQ(input::MouseItemsFromSdlEvent(&wheel), (Items{{8, 120}}));
    wheel = Wheel(-2);
    EXPECT_EQ(input::MouseItemsFromSdlEvent(&wheel), (Items{{8, -240}}));
    wheel = Wheel(1, SDL_MOUSEWHEEL_FLIPPED);
    EXPECT_EQ(input::MouseItemsFromSdlEvent(&wheel), (Items{{8, -120}}));
}

TEST(SdlMouseTest, ButtonsAreOffsets12To19) {
    struct Case {
        uint32_t type;
        uint8_t button;
        Items items;
    };
    for (const Case& c : std::vector<Case>{{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {{12, 0x80}}},
                                           {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {{12, 0}}},
                                           {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, {{13, 0x80}}},
                                           {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, {{14, 0x80}}},
                                           {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2, {{16, 0x80}}},
                                           {SDL_MOUSEBUTTONDOWN, 8, {{19, 0x80}}},
                                           {SDL_MOUSEBUTTONDOWN, 9, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.button));
        auto event = Button(c.type, c.button);
        EXPECT_EQ(input::MouseItemsFromSdlEvent(&event), c.items);
    }
}

TEST(SdlMouseTest, OtherEventsAndTouchGiveNothing) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_EQ(input::MouseItemsFromSdlEvent(&key), Items{});
    auto touch = Motion(4, 4);
    touch.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_EQ(input::MouseItemsFromSdlEvent(&touch), Items{});
}
