#include "startup/GameName.h"

#include <algorithm>
#include <cctype>

namespace MainModule {
namespace {

std::string TrimSpaces(const std::string& text) {
    size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

}  // namespace

std::string CommandText(const std::string& arguments) {
    std::string text = arguments;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return TrimSpaces(text);
}

std::string GameNameFromCommand(const std::string& commandText) {
    std::string piece = commandText;
    // Launchers on this system pass paths with "/", the original form uses "\": both separate folders.
    size_t separator = piece.find_last_of("\\/");
    if (separator != std::string::npos) piece = piece.substr(separator + 1);
    piece = piece.substr(0, piece.find('.'));
    std::string name = TrimSpaces(piece);
    return name.empty() ? "lumdrv" : name;
}

bool IsPlainMachineName(const std::string& name) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    return !name.empty() && name.size() <= kMaxMachineNameBytes && name[0] != '-' &&
           std::all_of(name.begin(), name.end(), plain);
}

}  // namespace MainModule
