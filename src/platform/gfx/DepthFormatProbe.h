#pragma once
// Which depth formats the graphics device can draw with, found out once.

#include <cstdint>
#include <set>

namespace gfx {

class DepthFormatProbe {
public:
    bool Accepts(uint32_t format) {
        if (!probed_) Probe();
        probed_ = true;
        return accepted_.count(format) > 0;
    }

private:
    // Fills `accepted_`.
    void Probe();

    bool probed_ = false;
    std::set<uint32_t> accepted_;
};

}  // namespace gfx
