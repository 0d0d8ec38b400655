#pragma once
// Tokens of the text form of a .x file: words, numbers, quoted strings, class ids and punctuation;
// comments from "#" or "//" to the end of the line are skipped.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/xfile/XToken.h"

namespace gfx::xfile {

class XTextTokens : public XTokenStream {
public:
    XTextTokens(const uint8_t* data, size_t size, std::string fileName);
    XToken Next(std::vector<double>& numbers) override;
    XPosition Position() const override;

private:
    void SkipSpaceAndComments();
    XToken ReadDelimited(char close, XToken::Kind kind);
    XToken ReadWord(std::vector<double>& numbers);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    size_t tokenStart_ = 0;
    std::string fileName_;
};

}  // namespace gfx::xfile
