#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/bounded_text.h"
#include "foundation/tor_object.h"
#include "platform/binary_file.h"

// A fixed text field: a length byte, then `Capacity` bytes, the unused ones
// written as 0. A length beyond the field is cut to it.
template <std::size_t Capacity>
void ReadFixedText(BinaryFile& file, BoundedText<Capacity>& text) {
  const std::uint8_t length = file.ReadU8();
  std::array<char, Capacity> bytes{};
  file.ReadBytes(bytes.data(), bytes.size());
  text = std::string_view(bytes.data(), std::min<std::size_t>(length, Capacity));
}

template <std::size_t Capacity>
void WriteFixedText(BinaryFile& file, const BoundedText<Capacity>& text) {
  std::array<char, Capacity> bytes{};
  std::copy(text.str().begin(), text.str().end(), bytes.begin());
  file.WriteU8(static_cast<std::uint8_t>(text.size()));
  file.WriteBytes(bytes.data(), bytes.size());
}

// A run of records in a file: a signed 16-bit count (no records when below
// 1), then each record as its class reads and writes it.

// Adds every record read through the list's own Add, so a limited list keeps
// only its newest. Throws FileError on a short file.
template <class Record, class List>
void ReadRecords(BinaryFile& file, List& list) {
  const std::int16_t count = file.ReadI16();
  for (int i = 0; i < count; ++i) list.Add(Record::LoadFromFile(file));
}

template <class Record>
void WriteRecords(BinaryFile& file, const TTorList& list) {
  file.WriteI16(static_cast<std::int16_t>(list.Count()));
  for (const Handle item : list.Handles()) static_cast<const Record*>(item)->SaveToFile(file);
}
