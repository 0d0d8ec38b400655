#include "startup/JsonText.h"

#include <cstdio>

namespace MainModule {

std::string JsonText(const std::string& text) {
    std::string json = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') json += std::string("\\") + char(c);
        else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else json += char(c);
    }
    return json + "\"";
}

}  // namespace MainModule
