#pragma once

#include <cstddef>
#include <optional>
#include <string>

class BinaryFile;

// Texts of the data files are stored as a length byte and the characters
// transformed by a running sum seeded by the length.
void EncodeString(std::string& text);
void DecodeString(std::string& text);

// Codes a copy of `text` (at most 255 bytes) and writes its length byte and
// the coded bytes.
void WriteCodedString(BinaryFile& file, const std::string& text);
// Reads the length byte and all the bytes it states, decodes them and keeps
// the first `capacity` of them, so the following fields stay in place.
// Throws FileError when the file ends early.
std::string ReadCodedString(BinaryFile& file, std::size_t capacity = 255);

// Texts coded twice (the country list, the groups, the referee list).
void WriteDoublyCodedString(BinaryFile& file, const std::string& text);
std::string ReadDoublyCodedString(BinaryFile& file, std::size_t capacity = 255);
// The first string of a list file (coded twice), or nothing when the file
// ends inside it.
std::optional<std::string> ReadListFileHeader(BinaryFile& file);
