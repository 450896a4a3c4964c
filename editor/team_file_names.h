#pragma once

#include <string>
#include <string_view>

// Where the editor's team files live and how a typed name becomes one.

// The team files' folder, EQUIPAS in the data folder (found case-insensitively).
std::string TeamFolder();
// A name a person typed may become a file name only when it has 1 to 8
// characters A-Z, 0-9.
bool IsValidTeamFileName(std::string_view name);
// The file of a valid name: EQUIPAS/<NAME>.tvt, or the file already there
// under another case.
std::string TeamFilePathFor(std::string_view name);
// What the save question proposes for a team read from `path`: the file's
// name up to its first ".", in upper case; empty for a team without a file.
std::string ProposedTeamFileName(std::string_view path);
// Whether two paths name the same file (the same text, or one file reached
// two ways).
bool SameFile(const std::string& a, const std::string& b);
