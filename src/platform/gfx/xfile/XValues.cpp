#include "platform/gfx/xfile/XValues.h"

#include <cmath>
#include <limits>

#include "platform/gfx/xfile/XFileError.h"

namespace gfx::xfile {

void XValues::Fail(const std::string& detail) const { ThrowBadXFile(fileName_, text::Quoted(node_.type) + ": " + detail); }

XValueKind XValues::NextKind() {
    if (pos_ >= node_.kinds.size()) Fail("too few values");
    return node_.kinds[pos_++];
}

XValues::Number XValues::NextNumber() {
    const XValueKind kind = NextKind();
    if (kind == XValueKind::String) Fail("number expected");
    return {kind, node_.numbers[numberPos_++]};
}

float XValues::Float() {
    const double number = NextNumber().value;
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) Fail("number out of range");
    return static_cast<float>(number);
}

std::string XValues::String() {
    if (NextKind() != XValueKind::String) Fail("string expected");
    return node_.strings[stringPos_++];
}

uint32_t XValues::Index(uint64_t limit) {
    const Number number = NextNumber();
    if (number.kind != XValueKind::Integer || !(number.value >= 0) || number.value >= static_cast<double>(limit))
        Fail("index out of range");
    return static_cast<uint32_t>(number.value);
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
