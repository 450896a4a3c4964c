#pragma once

#include <cstdint>

// The memory available to programs on this machine, in bytes (MemAvailable of
// /proc/meminfo); 0 when the system does not tell.
std::uint64_t MemoryAvailableBytes();
