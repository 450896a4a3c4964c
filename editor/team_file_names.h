#pragma once

#include <string>
#include <string_view>

// The names of the editor's team files (the folder and the name check are the
// data folder's, foundation/data_folder.h).

// What the save question proposes for a team read from `path`: the file's
// name up to its first ".", in upper case; empty for a team without a file.
std::string ProposedTeamFileName(std::string_view path);
// Whether two paths name the same file (the same text, or one file reached
// two ways).
bool SameFile(const std::string& a, const std::string& b);
