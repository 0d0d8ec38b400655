#include "platform/gfx/xfile/XTextTokens.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/gfx/xfile/XFileError.h"
#include "platform/text/DoubleText.h"

namespace gfx::xfile {

namespace {

bool IsDelimiter(uint8_t c) {
    return c <= ' ' || std::strchr("{};,\"<>()[]#", c) != nullptr;
}

// A word that reads as a whole number or a decimal number becomes a number token, its value appended to
// `numbers`; anything else stays a word.
XToken Classify(std::string_view word, std::vector<double>& numbers) {
    XToken token;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (first != last && *first == '+') ++first;
    const bool isFloat = word.find_first_of(".eE") != std::string_view::npos;
    if (!isFloat) {
        int64_t value = 0;
        auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc() && end == last) {
            token.kind = XToken::Kind::Integers;
            numbers.push_back(static_cast<double>(value));
            return token;
        }
    } else {
        double value = 0;
        auto [end, error] = platform::ReadDouble(first, last, value);
        if (error == std::errc() && end == last) {
            token.kind = XToken::Kind::Floats;
            numbers.push_back(value);
            return token;
        }
    }
    token.kind = word == "template" ? XToken::Kind::Template : XToken::Kind::Word;
    token.text = word;
    return token;
}

}  // namespace

XTextTokens::XTextTokens(const uint8_t* data, size_t size, std::string fileName)
    : data_(data), size_(size), fileName_(std::move(fileName)) {}

void XTextTokens::SkipSpaceAndComments() {
    while (pos_ < size_) {
        const uint8_t c = data_[pos_];
        const bool comment = c == '#' || (c == '/' && pos_ + 1 < size_ && data_[pos_ + 1] == '/');
        if (comment) {
            while (pos_ < size_ && data_[pos_] != '\n' && data_[pos_] != '\r') ++pos_;
        } else if (c <= ' ') {
            ++pos_;
        } else {
            return;
        }
    }
}

XToken XTextTokens::ReadDelimited(char close, XToken::Kind kind) {
    const size_t start = ++pos_;
    while (pos_ < size_ && data_[pos_] != close) ++pos_;
    if (pos_ >= size_) ThrowBadXFile(fileName_, std::string("missing '") + close + "'", Position());
    XToken token;
    token.kind = kind;
    token.text.assign(reinterpret_cast<const char*>(data_ + start), pos_ - start);
    ++pos_;
    return token;
}

XToken XTextTokens::ReadWord(std::vector<double>& numbers) {
    const size_t start = pos_;
    while (pos_ < size_ && !IsDelimiter(data_[pos_]) && !(data_[pos_] == '/' && pos_ + 1 < size_ && data_[pos_ + 1] == '/'))
        ++pos_;
    return Classify(std::string_view(reinterpret_cast<const char*>(data_ + start), pos_ - start), numbers);
}

XPosition XTextTokens::Position() const {
    XPosition where{1, 1};
    for (size_t i = 0; i < tokenStart_; ++i) {
        const bool lineEnd = data_[i] == '\n' || (data_[i] == '\r' && (i + 1 >= size_ || data_[i + 1] != '\n'));
        if (lineEnd) where = {where.line + 1, 1};
        else ++where.column;
    }
    return where;
}

XToken XTextTokens::Next(std::vector<double>& numbers) {
    SkipSpaceAndComments();
    tokenStart_ = pos_;
    XToken token;
    if (pos_ >= size_) return token;
    switch (data_[pos_]) {
        case '{': token.kind = XToken::Kind::OpenBrace; break;
        case '}': token.kind = XToken::Kind::CloseBrace; break;
        case ';':
        case ',': token.kind = XToken::Kind::Separator; break;
        case '(':
        case ')':
        case '[':
        case ']':
        case '>': token.kind = XToken::Kind::Other; break;
        case '"': return ReadDelimited('"', XToken::Kind::String);
        case '<': return ReadDelimited('>', XToken::Kind::Guid);
        default: return ReadWord(numbers);
    }
    ++pos_;
    return token;
}

}  // namespace gfx::xfile
