/*
 * Reports the TOBRINO_WORKER_THREADS setting as a yes or no; any nonzero value is yes.
 */
#include "platform/Threads.h"

namespace platform {

bool hasWorkerThreads() { return TOBRINO_WORKER_THREADS != 0; }

}  // namespace platform
