#pragma once
// How many threads may work beside the main one.

namespace platform {

// One for each processor (at least one); none where the program cannot start threads.
unsigned WorkerThreads();

}  // namespace platform
