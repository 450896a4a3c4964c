#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"

// Paths are UTF-8 file-system paths joined with '/'.
std::string JoinPath(std::string_view folder, std::string_view name);

// `text` followed by the file's path, which the text names in Windows-1252
// like every text shown: the error of every file whose transfer fails or
// whose contents are refused.
FileError ErrorNaming(std::string_view text, std::string_view path);
// The errors of a failed or short transfer.
FileError ReadError(std::string_view path);
FileError WriteError(std::string_view path);
// A file larger than its format allows, refused before it is read.
FileError TooLargeError(std::string_view path);

// No limit on the size of a file read (tests and tools).
inline constexpr std::size_t kAnyFileSize = static_cast<std::size_t>(-1);

// Finds `name` (one component, or several joined with '/') inside `folder`,
// matching every component case-insensitively ("EQUIPAS", "equipas");
// an exact match wins. Answers the full path, or nothing.
std::optional<std::string> FindPath(std::string_view folder, std::string_view name);
// FindPath, or the plain joined path when nothing matches (for a file that
// is yet to be made, or to name in a message).
std::string DataPath(std::string_view folder, std::string_view name);

// The names (not paths) of the entries of `folder` that match `pattern`
// ("*.tvt", "*.*", "*") case-insensitively, directories included when
// `withFolders`, sorted by name case-insensitively so every run sees the same
// order.
std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern,
                                    bool withFolders = false);

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
// Creates the folder and its parents; throws FileError when it cannot.
void MakeFolder(std::string_view path);

// Reads a whole file; throws FileError naming it. A file of more than
// `maxSize` bytes is refused before anything is read.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path,
                                        std::size_t maxSize = kAnyFileSize);
// Reads at most the first `count` bytes of a file (all of a shorter one): what
// a listing shows of a file it does not open. A file of more than `maxSize`
// bytes is refused as ReadWholeFile refuses it.
std::vector<std::uint8_t> ReadFileHead(const std::string& path, std::size_t count,
                                       std::size_t maxSize);
// The size of a file; nothing when it is missing or no plain file.
std::optional<std::uintmax_t> FileSize(std::string_view path);
// Writes through a temporary file in the same folder, flushed and synced, then
// renamed over the old one, and syncs the folder. Throws FileError and leaves
// the old file untouched when any step fails. A file that its owner may not
// write (made read-only) is never replaced, whoever runs the program.
void AtomicWriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The folder of the running program file.
std::string ProgramFolder();
// The full path of the running program file.
std::string ProgramFilePath();
void SetCurrentFolder(const std::string& path);  // throws FileError
std::string CurrentFolder();
