// The page runs on the browser's main thread alone.

#include "platform/system/Workers.h"

namespace platform {

unsigned WorkerThreads() { return 0; }

}  // namespace platform
