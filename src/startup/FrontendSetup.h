#pragma once
// "--frontend NAME [FOLDER]": writes what the front-end NAME reads to list every installed machine that plays
// and to start it in fullscreen, with its pictures, into the front-end's folder (its usual one by default).

#include <ostream>
#include <string>

namespace MainModule {

// `arguments`: the front-end's name, then the folder (the rest, blanks and all). Names each file written
// with its size on `out`, and on `err` each machine left out and each file that could not be written.
// Status 0 when every file was written, 1 when one was not, 2 for an unknown front-end.
int SetUpFrontend(const std::string& arguments, std::ostream& out, std::ostream& err);

}  // namespace MainModule
