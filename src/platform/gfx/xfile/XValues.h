#pragma once
// Reads the member values of one data object in order, checking each against what the object holds,
// so that no count can ask for more items than the file has.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gfx/xfile/XTree.h"

namespace gfx::xfile {

class XValues {
public:
    XValues(const XNode& node, const std::string& fileName) : node_(node), fileName_(fileName) {}

    float Float();
    std::string String();
    // A whole number from 0 to limit - 1.
    uint32_t Index(uint64_t limit);
    // A count of items that take at least valuesPerItem values each; it must fit in what is left.
    uint32_t Count(size_t valuesPerItem);
    size_t Left() const { return node_.kinds.size() - pos_; }
    // Every value of the object has been read.
    void ExpectEnd();
    [[noreturn]] void Fail(const std::string& detail) const;

private:
    struct Number {
        XValueKind kind;
        double value;
    };
    XValueKind NextKind();
    Number NextNumber();

    const XNode& node_;
    const std::string& fileName_;
    size_t pos_ = 0;        // values read
    size_t numberPos_ = 0;  // numbers among them
    size_t stringPos_ = 0;  // strings among them
};

}  // namespace gfx::xfile
