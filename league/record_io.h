#pragma once

#include <cstdint>

#include "foundation/tor_object.h"
#include "platform/binary_file.h"

// A run of records in a file: a signed 16-bit count (no records when below
// 1), then each record as its class reads and writes it.

// Adds every record read through the list's own Add, so a limited list keeps
// only its newest. Throws FileError on a short file.
template <class Record, class List>
void ReadRecords(BinaryFile& file, List& list) {
  const std::int16_t count = file.ReadI16();
  for (int i = 0; i < count; ++i) list.Add(Record::LoadFromFile(file));
}

// False as soon as one record could not be written.
template <class Record>
bool WriteRecords(BinaryFile& file, const TTorList& list) {
  file.WriteI16(static_cast<std::int16_t>(list.Count()));
  for (const Handle item : list.Handles())
    if (!static_cast<const Record*>(item)->SaveToFile(file)) return false;
  return true;
}
