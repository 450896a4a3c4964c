#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"

// Paths are UTF-8 file-system paths joined with '/'.
std::string JoinPath(std::string_view folder, std::string_view name);

// The errors of a failed or short transfer, naming the file in Windows-1252
// like every text shown.
FileError ReadError(std::string_view path);
FileError WriteError(std::string_view path);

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

// Reads a whole file; throws FileError naming it.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);
// Writes through a temporary file in the same folder, flushed and synced, then
// renamed over the old one, and syncs the folder. Throws FileError and leaves
// the old file untouched when any step fails.
void AtomicWriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The folder of the running program file.
std::string ProgramFolder();
// The full path of the running program file.
std::string ProgramFilePath();
void SetCurrentFolder(const std::string& path);  // throws FileError
std::string CurrentFolder();
