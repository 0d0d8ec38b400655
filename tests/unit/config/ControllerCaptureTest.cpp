#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/ControllerCapture.h"

using config::ControllerCapture;
using config::DeviceBinding;
using input::JoystickEvent;
using input::JoystickEventKind;

namespace {

const std::string kWheel(32, 'a'), kPedals(32, 'b');

// A wheel resting at its centre and pedals resting at -1 (released), as they come when plugged in.
ControllerCapture Plugged() {
    ControllerCapture capture;
    capture.Take({JoystickEventKind::Added, 1, kWheel, 0, 0, "Wheel", {0.0}});
    capture.Take({JoystickEventKind::Added, 2, kPedals, 0, 0, "Pedals", {-1.0, -1.0}});
    return capture;
}

JoystickEvent Axis(int32_t device, int axis, double value) {
    return {JoystickEventKind::Axis, device, device == 1 ? kWheel : kPedals, axis, value};
}

}  // namespace

TEST(ControllerCaptureTest, TheAxisThatMovesFarEnoughFromItsRestIsChosen) {
    struct Case {
        const char* what;
        std::vector<JoystickEvent> moves;
        std::optional<DeviceBinding> chosen;
    };
    const std::vector<Case> cases = {
        {"the wheel turned", {Axis(1, 0, 0.2), Axis(1, 0, 0.6)}, DeviceBinding{kWheel, 0}},
        {"the wheel turned left", {Axis(1, 0, -0.5)}, DeviceBinding{kWheel, 0}},
        {"a pedal pressed from its rest", {Axis(2, 1, -0.4)}, DeviceBinding{kPedals, 1}},
        {"a pedal pressed a little, the wheel turned", {Axis(2, 0, -0.6), Axis(1, 0, -0.55)}, DeviceBinding{kWheel, 0}},
        {"drift only", {Axis(1, 0, 0.3), Axis(2, 0, -0.6), Axis(1, 0, -0.3)}, std::nullopt},
        {"the gamepad layer's axes", {{JoystickEventKind::PadAxis, 1, kWheel, 0, 1.0}}, std::nullopt},
        {"an axis of a device never seen", {{JoystickEventKind::Axis, 9, kWheel, 0, 1.0}}, std::nullopt},
    };
    for (const auto& c : cases) {
        ControllerCapture capture = Plugged();
        capture.Start(ControllerCapture::Kind::Axis);
        std::optional<DeviceBinding> chosen;
        for (const auto& move : c.moves)
            if (auto binding = capture.Take(move)) chosen = binding;
        EXPECT_EQ(chosen, c.chosen) << c.what;
        EXPECT_EQ(capture.Waiting(), !c.chosen.has_value()) << c.what;
    }
}

TEST(ControllerCaptureTest, TheRestIsWhereTheAxisWasWhenTheCaptureStarted) {
    ControllerCapture capture = Plugged();
    capture.Take(Axis(1, 0, 0.9));  // the wheel left turned before the capture
    EXPECT_EQ(capture.Take(Axis(1, 0, 0.95)), std::nullopt);  // not waiting: nothing is chosen
    capture.Start(ControllerCapture::Kind::Axis);
    EXPECT_EQ(capture.Take(Axis(1, 0, 1.0)), std::nullopt);
    EXPECT_EQ(capture.Take(Axis(1, 0, 0.3)), (DeviceBinding{kWheel, 0}));
}

TEST(ControllerCaptureTest, AButtonIsChosenWhenPressedAndDevicesAreNamedAsTheyCome) {
    ControllerCapture capture = Plugged();
    capture.Start(ControllerCapture::Kind::Button);
    EXPECT_EQ(capture.Take(Axis(1, 0, 1.0)), std::nullopt);
    EXPECT_EQ(capture.Take({JoystickEventKind::Button, 2, kPedals, 3, 0}), std::nullopt);  // a release
    EXPECT_EQ(capture.Take({JoystickEventKind::PadButton, 2, kPedals, 4, 1}), std::nullopt);
    EXPECT_EQ(capture.Take({JoystickEventKind::Button, 2, kPedals, 5, 1}), (DeviceBinding{kPedals, 5}));
    EXPECT_FALSE(capture.Waiting());
    EXPECT_EQ(capture.Take({JoystickEventKind::Button, 1, kWheel, 1, 1}), std::nullopt);

    EXPECT_EQ(capture.DeviceNames(), (std::vector<std::string>{"Wheel", "Pedals"}));
    capture.Take({JoystickEventKind::Removed, 1, kWheel});
    EXPECT_EQ(capture.DeviceNames(), (std::vector<std::string>{"Pedals"}));
}
