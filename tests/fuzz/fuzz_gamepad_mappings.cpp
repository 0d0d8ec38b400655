// Reads arbitrary bytes as the gamepad mapping database, through the program's text file reader into
// SDL's gamepad layer.
#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/input/GamepadMappings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        return (std::filesystem::temp_directory_path() / ("lumdrv-fuzz-pads-" + std::to_string(getpid()))).string();
    }();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream warnings;
    input::AddGamepadMappings(path, "gamecontrollerdb.txt", warnings);
    return 0;
}
