#include "platform/text/OutsideText.h"

#include <cstdio>

namespace text {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::string HexEscape(unsigned char c, const char* format) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, c);
    return escaped;
}

}  // namespace

size_t Utf8CharLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0; };
    const unsigned char lead = byte(0);
    if (at >= text.size()) return 0;
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;       // no overlong forms
        if (lead == 0xED) high = 0x9F;      // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;      // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i))) return 0;
    return length;
}

std::string Quoted(std::string_view text) {
    size_t cut = text.size();
    if (cut > kMaxQuotedBytes) {
        cut = kMaxQuotedBytes;
        // Back to the start of the character the limit falls in (a character has at most 4 bytes).
        while (cut > kMaxQuotedBytes - 3 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
    }
    std::string quoted;
    for (size_t at = 0; at < cut;) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const size_t length = Utf8CharLength(text.substr(0, cut), at);
        if (c == '\n') quoted += "\\n";
        else if (c == '\t') quoted += "\\t";
        else if (c == '\r') quoted += "\\r";
        else if (length == 0 || c < 0x20 || c == 0x7F) quoted += HexEscape(c, "\\x%02x");
        else quoted.append(text.substr(at, length));
        at += length == 0 ? 1 : length;
    }
    if (cut < text.size()) quoted += "...";
    return quoted;
}

std::string JsonString(std::string_view text, bool* replaced) {
    std::string json = "\"";
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const size_t length = Utf8CharLength(text, at);
        if (length == 0) {
            json += "\\ufffd";
            if (replaced) *replaced = true;
            ++at;
            continue;
        }
        if (c == '"' || c == '\\') json += std::string("\\") + char(c);
        else if (c < 0x20 || c == 0x7F) json += HexEscape(c, "\\u%04x");
        else json.append(text.substr(at, length));
        at += length;
    }
    return json + "\"";
}

}  // namespace text
