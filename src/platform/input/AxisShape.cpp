#include "platform/input/AxisShape.h"

#include <algorithm>
#include <cmath>

namespace input {

double Shape(double position, const AxisShape& shape) {
    const double distance = std::min(std::fabs(position), 1.0);
    if (distance <= shape.deadZone) return 0;
    const double span = shape.saturation - shape.deadZone;
    const double out = span > 0 ? std::min((distance - shape.deadZone) / span, 1.0) : 1.0;
    const double signedOut = std::copysign(out, position) * (shape.reverse ? -1 : 1);
    return signedOut * shape.sensitivity;
}

}  // namespace input
