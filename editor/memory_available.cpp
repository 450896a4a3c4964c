/*
 * Scans /proc/meminfo for one key and turns its kilobytes into bytes: 2048 gives 2097152.
 */
#include "editor/memory_available.h"

#include <fstream>
#include <sstream>
#include <string>

std::uint64_t MemoryAvailableBytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  // A file that did not open ends the loop at once, which leads to the 0 below.
  while (std::getline(meminfo, line)) {
    std::istringstream fields(line);
    std::string key;
    std::uint64_t kilobytes = 0;
    std::string unit;
    if (fields >> key >> kilobytes && key == "MemAvailable:") return kilobytes * 1024;
  }
  return 0;
}
