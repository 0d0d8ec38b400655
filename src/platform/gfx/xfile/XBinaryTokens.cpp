#include "platform/gfx/xfile/XBinaryTokens.h"

#include <cstring>

#include "platform/gfx/xfile/XFileError.h"

namespace gfx::xfile {

namespace {

enum BinaryToken : uint32_t {
    TOKEN_NAME = 1,
    TOKEN_STRING = 2,
    TOKEN_INTEGER = 3,
    TOKEN_GUID = 5,
    TOKEN_INTEGER_LIST = 6,
    TOKEN_FLOAT_LIST = 7,
    TOKEN_OBRACE = 0x0A,
    TOKEN_CBRACE = 0x0B,
    TOKEN_OPAREN = 0x0C,
    TOKEN_DOT = 0x12,
    TOKEN_COMMA = 0x13,
    TOKEN_SEMICOLON = 0x14,
    TOKEN_TEMPLATE = 0x1F,
    TOKEN_WORD = 0x28,
    TOKEN_ARRAY = 0x34,
};

}  // namespace

XBinaryTokens::XBinaryTokens(const uint8_t* data, size_t size, int floatBytes, std::string fileName)
    : data_(data), size_(size), floatBytes_(floatBytes), fileName_(std::move(fileName)) {}

void XBinaryTokens::Require(uint64_t count, size_t itemBytes) {
    if (count > (size_ - pos_) / itemBytes) ThrowBadXFile(fileName_, "data runs past the end of the file");
}

uint32_t XBinaryTokens::ReadUint(size_t bytes) {
    Require(1, bytes);
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += bytes;
    return value;
}

XToken XBinaryTokens::Next(std::vector<double>& numbers) {
    XToken token;
    if (pos_ >= size_) return token;
    const uint32_t code = ReadUint(2);
    switch (code) {
        case TOKEN_NAME:
        case TOKEN_STRING: {
            const uint32_t length = ReadUint(4);
            Require(length, 1);
            token.kind = code == TOKEN_NAME ? XToken::Kind::Word : XToken::Kind::String;
            token.text.assign(reinterpret_cast<const char*>(data_ + pos_), length);
            pos_ += length;
            break;
        }
        case TOKEN_INTEGER:
            token.kind = XToken::Kind::Integers;
            numbers.push_back(ReadUint(4));
            break;
        case TOKEN_GUID:
            Require(16, 1);
            pos_ += 16;
            token.kind = XToken::Kind::Guid;
            break;
        case TOKEN_INTEGER_LIST: {
            const uint32_t count = ReadUint(4);
            Require(count, 4);
            token.kind = XToken::Kind::Integers;
            const size_t first = numbers.size();
            numbers.resize(first + count);
            for (uint32_t i = 0; i < count; ++i) numbers[first + i] = ReadUint(4);
            break;
        }
        case TOKEN_FLOAT_LIST: {
            const uint32_t count = ReadUint(4);
            Require(count, floatBytes_);
            token.kind = XToken::Kind::Floats;
            const size_t first = numbers.size();
            numbers.resize(first + count);
            for (uint32_t i = 0; i < count; ++i, pos_ += floatBytes_) {
                if (floatBytes_ == 4) {
                    float value;
                    std::memcpy(&value, data_ + pos_, 4);
                    numbers[first + i] = value;
                } else {
                    double value;
                    std::memcpy(&value, data_ + pos_, 8);
                    numbers[first + i] = value;
                }
            }
            break;
        }
        case TOKEN_OBRACE: token.kind = XToken::Kind::OpenBrace; break;
        case TOKEN_CBRACE: token.kind = XToken::Kind::CloseBrace; break;
        case TOKEN_COMMA:
        case TOKEN_SEMICOLON: token.kind = XToken::Kind::Separator; break;
        case TOKEN_TEMPLATE: token.kind = XToken::Kind::Template; break;
        default:
            const bool punctuation = code >= TOKEN_OPAREN && code <= TOKEN_DOT;
            const bool typeKeyword = code >= TOKEN_WORD && code <= TOKEN_ARRAY;
            if (!punctuation && !typeKeyword) ThrowBadXFile(fileName_, "unknown token " + std::to_string(code));
            token.kind = XToken::Kind::Other;
            break;
    }
    return token;
}

}  // namespace gfx::xfile
