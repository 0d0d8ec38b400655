#pragma once
// The machine's name from the command line.

#include <cstddef>
#include <string>

namespace MainModule {

// The arguments as one text, lower case, without spaces at either end.
std::string CommandText(const std::string& arguments);

// The last piece of the path (split at "\" and at "/"), up to its first ".", trimmed; "lumdrv" when empty.
std::string GameNameFromCommand(const std::string& commandText);

// The most bytes of a machine name given to --new.
constexpr size_t kMaxMachineNameBytes = 64;

// True for a name a new machine may take: letters, digits, "-" and "_", not beginning with "-", at most
// kMaxMachineNameBytes. (A "." would end the name the machine is played by.)
bool IsPlainMachineName(const std::string& name);

}  // namespace MainModule
