#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/directx/DirectX8.h"
#include "platform/input/SdlMouse.h"
#include "platform/errors/PlatformError.h"
#include "platform/window/Window.h"

namespace {

void PushMotion(int32_t xrel, int32_t yrel) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

}  // namespace

class SdlMouseDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("mouse", 0, 0, 320, 240, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_RaiseWindow(window);
        window::DoEvents();
        root = platform::CreateDirectX8();
        directInput = root->DirectInputCreate();
        device = directInput->CreateDevice("guid_SysMouse");
    }
    void TearDown() override {
        device.reset();
        directInput.reset();
        root.reset();
        window::DoEvents();  // leftover events go to the released device's listener, which ignores them
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    // Sets the device up the way the game does, with a notification that reads what has come.
    void SetUpLikeTheGame() {
        device->SetDataFormatMouse();
        device->SetCooperativeLevel(window, input::DISCL_EXCLUSIVE | input::DISCL_FOREGROUND);
        device->SetBufferSize(10);
        handle = root->CreateEvent([this](int32_t signalled) {
            ++notifications;
            EXPECT_EQ(signalled, handle);
        });
        device->SetEventNotification(handle);
        device->Acquire();
    }
    std::vector<input::DeviceObjectData> ReadAll() {
        std::array<input::DeviceObjectData, 16> items{};
        const uint32_t count = device->GetDeviceData(items.data(), 16);
        return {items.begin(), items.begin() + count};
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<platform::DirectX8> root;
    std::unique_ptr<input::DirectInput8> directInput;
    std::unique_ptr<input::MouseDevice> device;
    int32_t handle = 0;
    int notifications = 0;
};

TEST_F(SdlMouseDeviceTest, AcquiredMouseIsRelativeAndBuffersMovementWithANotification) {
    SetUpLikeTheGame();
    EXPECT_TRUE(SDL_GetRelativeMouseMode());
    PushMotion(3, -2);
    PushMotion(1, 0);
    window::DoEvents();
    EXPECT_EQ(notifications, 1);  // signals before the callback has run count once
    const auto items = ReadAll();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].dwOfs, 0u);
    EXPECT_EQ(items[0].dwData, 3);
    EXPECT_EQ(items[1].dwOfs, 4u);
    EXPECT_EQ(items[1].dwData, -2);
    EXPECT_EQ(items[2].dwData, 1);
    device.reset();
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
}

TEST_F(SdlMouseDeviceTest, FullBufferKeepsTheFirstTenItems) {
    SetUpLikeTheGame();
    for (int i = 1; i <= 12; ++i) PushMotion(i, 0);
    window::DoEvents();
    const auto items = ReadAll();
    ASSERT_EQ(items.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(items[i].dwData, i + 1);
}

TEST_F(SdlMouseDeviceTest, MovementBeforeAcquiringIsNotBuffered) {
    device->SetDataFormatMouse();
    device->SetBufferSize(10);
    PushMotion(5, 5);
    window::DoEvents();
    device->Acquire();
    EXPECT_TRUE(ReadAll().empty());
}

TEST_F(SdlMouseDeviceTest, MisuseIsReportedAsAnError) {
    EXPECT_THROW(directInput->CreateDevice("guid_SysKeyboard"), platform::PlatformError);
    std::array<input::DeviceObjectData, 1> items{};
    EXPECT_THROW(device->GetDeviceData(items.data(), 1), platform::PlatformError);
    EXPECT_THROW(device->Acquire(), platform::PlatformError);  // no data format yet
}
