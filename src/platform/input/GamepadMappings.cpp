#include "platform/input/GamepadMappings.h"

#include <SDL.h>

#include "platform/files/Files.h"

namespace input {

void AddGamepadMappings(const std::string& path, const std::string& shownName, std::ostream& warnings) {
    const files::TextFile file = files::ReadTextFile(path);
    if (!file.problem.empty()) {
        warnings << "lumdrv: " << shownName << ": " << file.problem << "; its gamepad mappings are not used\n";
        return;
    }
    if (!file.text || file.text->empty()) return;
    SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(file.text->data(), static_cast<int>(file.text->size())), 1);
}

}  // namespace input
