#pragma once
// The machine's name from the command line.

#include <string>

namespace MainModule {

// The arguments as one text, lower case, without spaces at either end.
std::string CommandText(const std::string& arguments);

// The last piece of the path (split at "\" and at "/"), up to its first ".", trimmed; "lumdrv" when empty.
std::string GameNameFromCommand(const std::string& commandText);

}  // namespace MainModule
