#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/settings.h"

// The layout of the data folder, the folder of the programs (DataDirectory):
// its folders and files, and the rules a name must meet before it becomes
// part of a path there. Folders and files are found case-insensitively
// (platform/files.h), so "EQUIPAS" also finds "equipas".

// The folders.
inline constexpr char kTeamFolder[] = "EQUIPAS";  // team files, old and new
inline constexpr char kSavedGameFolder[] = "JOGOS";
inline constexpr char kPictureFolder[] = "IMAGENS";  // the game's background pictures
inline constexpr char kCountryGroupFolder[] = "CTRGROUP";
inline constexpr char kFlagFolder[] = "flags";

// The files: in the data folder, in CTRGROUP, and the older team files in
// EQUIPAS.
inline constexpr char kCountryListFile[] = "country.txe";
inline constexpr char kRefereeListFile[] = "referee.txe";
inline constexpr char kBosmanGroupFile[] = "bosman.txe";
inline constexpr char kPlopGroupFile[] = "plop.txe";
inline constexpr char kDosTeamsFile[] = "equipas.tv2";
inline constexpr char kDosCoachesFile[] = "treinad.tv2";

// The extensions of the files a folder holds many of.
inline constexpr char kTeamFileExtension[] = ".tvt";
inline constexpr char kOldTeamFileExtension[] = ".eq";
inline constexpr char kSavedGameExtension[] = ".t98";
inline constexpr char kPictureExtension[] = ".bmp";  // flags and backgrounds

// A name typed by a person, or found in a folder, becomes a file name only
// when it has 1 to kFileNameLength characters A-Z, a-z, 0-9: it never reaches
// outside its folder.
inline constexpr std::size_t kFileNameLength = 8;
bool IsPlainFileName(std::string_view name);
// Three characters A-Z, 0-9: the only country codes that may become part of
// a path or a settings key.
bool IsPlainCountryCode(std::string_view code);

// `name` (a file or folder, or several components joined with '/') in the
// data folder; the plain joined path when nothing matches yet.
std::string DataFilePath(std::string_view name);
std::string TeamFolderPath();
// EQUIPAS/<name>.tvt for a plain file name, or the file already there under
// another case.
std::string TeamFilePath(std::string_view name);

// The names of the files of `folder` that end in `extension`, sorted by name
// case-insensitively so every run sees the same order; none when the folder
// is missing.
std::vector<std::string> FilesWithExtension(std::string_view folder, std::string_view extension);
// The paths of the team files EQUIPAS/*.tvt (or of another extension) of a
// data folder, in that order: the one walk of the new game, the country
// choice, the editor, the tools, the tests and the benchmarks.
std::vector<std::string> TeamFilePaths(const std::string& dataFolder = DataDirectory,
                                       std::string_view extension = kTeamFileExtension);
