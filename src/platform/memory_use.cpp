/*
 * Reads the resident page count, the second field of /proc/self/statm, and multiplies it by the
 * page size; gives 0 when unreadable.
 */
#include "platform/memory_use.h"

#include <unistd.h>

#include <fstream>

size_t MemoryInUse() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}
