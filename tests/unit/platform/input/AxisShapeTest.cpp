#include <gtest/gtest.h>

#include "platform/input/AxisShape.h"

TEST(AxisShapeTest, DeadZoneSaturationReverseAndSensitivity) {
    struct Case {
        double position;
        input::AxisShape shape;
        double expected;
    };
    const input::AxisShape plain{};
    const input::AxisShape deadZone{0.2, 1, false, 1};
    const input::AxisShape saturated{0, 0.5, false, 1};
    const input::AxisShape both{0.2, 0.6, false, 1};
    const input::AxisShape reversed{0, 1, true, 1};
    const input::AxisShape sensitive{0, 1, false, 2};
    for (const Case& c : {Case{0.5, plain, 0.5}, Case{-1, plain, -1}, Case{0, plain, 0},
                          Case{0.2, deadZone, 0}, Case{-0.1, deadZone, 0}, Case{0.6, deadZone, 0.5},
                          Case{-1, deadZone, -1}, Case{0.25, saturated, 0.5}, Case{0.5, saturated, 1},
                          Case{0.9, saturated, 1}, Case{-0.7, saturated, -1}, Case{0.4, both, 0.5},
                          Case{0.8, both, 1}, Case{0.15, both, 0}, Case{0.3, reversed, -0.3},
                          Case{-1, reversed, 1}, Case{0.25, sensitive, 0.5}, Case{-1, sensitive, -2},
                          Case{1.5, plain, 1}}) {
        SCOPED_TRACE(testing::Message() << c.position << " dead " << c.shape.deadZone << " sat "
                                        << c.shape.saturation << " rev " << c.shape.reverse << " x"
                                        << c.shape.sensitivity);
        EXPECT_NEAR(input::Shape(c.position, c.shape), c.expected, 1e-9);
    }
}
