#pragma once
// "--new": a copy of the built-in machine to start a new one from.

#include <ostream>
#include <string>

namespace MainModule {

// Copies the built-in machine to the user's machines folder as `name`, each file renamed after it; prints
// where on `out`. Every file is new: when any of them is there already (a file, a folder or a link of
// that name), nothing is written; when one cannot be written, what was written is taken away again.
// Status 0, or 1 with the reason on `err` (a name that is no plain name, a file already there, a file
// that cannot be read or written).
int NewMachine(const std::string& name, std::ostream& out, std::ostream& err);

}  // namespace MainModule
