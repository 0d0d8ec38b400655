#include "platform/gfx/xfile/XValues.h"

#include <cmath>
#include <limits>

#include "platform/gfx/xfile/XFileError.h"

namespace gfx::xfile {

void XValues::Fail(const std::string& detail) const { ThrowBadXFile(fileName_, Clipped(node_.type) + ": " + detail); }

const XValue& XValues::NextNumber() {
    if (pos_ >= node_.values.size()) Fail("too few values");
    const XValue& value = node_.values[pos_++];
    if (value.isString) Fail("number expected");
    return value;
}

float XValues::Float() {
    const double number = NextNumber().number;
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) Fail("number out of range");
    return static_cast<float>(number);
}

std::string XValues::String() {
    if (pos_ >= node_.values.size()) Fail("too few values");
    const XValue& value = node_.values[pos_++];
    if (!value.isString) Fail("string expected");
    return value.text;
}

uint32_t XValues::Index(uint64_t limit) {
    const XValue& value = NextNumber();
    if (!value.isInteger || !(value.number >= 0) || value.number >= static_cast<double>(limit))
        Fail("index out of range");
    return static_cast<uint32_t>(value.number);
}

uint32_t XValues::Count(size_t valuesPerItem) {
    const uint32_t count = Index(uint64_t{1} << 32);
    if (count > Left() / valuesPerItem) Fail("count larger than the data that follows");
    return count;
}

void XValues::ExpectEnd() {
    if (Left() != 0) Fail("more values than its counts say");
}

}  // namespace gfx::xfile
