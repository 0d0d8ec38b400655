#pragma once
// Text that comes from outside the program (a file's contents, a file's name, a command-line value) as
// messages and reports show it: short, one line, and safe for any reader of the output.

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The most bytes of outside text a message quotes.
constexpr size_t kMaxQuotedBytes = 80;

// At most kMaxQuotedBytes of the text, never a part of a character, with "..." after it when it was cut.
// Control characters and bytes that are not UTF-8 are written as escapes ("\n", "\t", "\x1b").
std::string Quoted(std::string_view text);

// The text as a JSON string, quotation marks included. Bytes that are not UTF-8 become U+FFFD; `replaced`
// (when given) is set when that happened and left alone otherwise.
std::string JsonString(std::string_view text, bool* replaced = nullptr);

// The length of the UTF-8 character that starts at `at`, or 0 when the bytes there are not one.
size_t Utf8CharLength(std::string_view text, size_t at);

}  // namespace text
