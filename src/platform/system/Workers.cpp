#include "platform/system/Workers.h"

#include <algorithm>
#include <thread>

namespace platform {

unsigned WorkerThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

}  // namespace platform
