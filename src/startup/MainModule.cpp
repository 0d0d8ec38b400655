#include "startup/MainModule.h"

namespace MainModule {

std::string gameName;

int Main(int, char**) { return 0; }

void StartUp() {}

}  // namespace MainModule
