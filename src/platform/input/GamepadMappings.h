#pragma once
// Gamepad mappings from a file of SDL's database format ("GUID,name,a:b0,b:b1,...", one to a line), read
// as the program reads every text file and handed to SDL from memory. A file that cannot be read (a
// named pipe, a folder, one larger than the program reads) adds nothing and gives one line on `warnings`.

#include <ostream>
#include <string>

namespace input {

// The mappings the file holds, added to SDL's gamepad layer (which must have started); `shownName` names
// the file in the warning. A file that is not there is no warning.
void AddGamepadMappings(const std::string& path, const std::string& shownName, std::ostream& warnings);

}  // namespace input
