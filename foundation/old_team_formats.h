#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BinaryFile;

// An .eq file holds four old strings and three for each of at most 32767
// players, every one at most 256 bytes; what a listing reads of it is its
// first string, the team's name.
inline constexpr std::size_t kMaxOldTeamFileSize = 256 * (4 + 3 * 32767);
inline constexpr std::size_t kOldTeamNameSize = 256;
// A block of equipas.tv2 as the DOS program wrote it takes under 512 bytes;
// its text files hold far fewer than the 2048 blocks this allows.
inline constexpr std::size_t kMaxDosTextFileSize = 2048 * 512;

// The two older formats the editor imports (TEditorTeam::ImportOldTeamFile
// and ImportDosTeam), read only:
// - EQUIPAS/<name>.eq, one team: old strings for the team name, the coach,
//   the country code and the level, then name, country code and position of
//   every player to the end of the file;
// - EQUIPAS/equipas.tv2, a text file of 20-line blocks, strongest team
//   first, with EQUIPAS/treinad.tv2, one coach per line in the same order.

// An old string: its length complemented, then the bytes, left undecoded.
// Throws FileError when the file ends inside it.
void ReadOldString(BinaryFile& file, std::string& text);
// Up to 4 bytes each byte complemented; from 5 on a running difference and a
// check byte, and "  " (two blanks) when the check fails.
void DecodeOldString(std::string& text);

// The level of an .eq file for the number of its level text: n / 50 * 20,
// rounded (halves to even), its low byte.
std::uint8_t OldTeamLevel(std::int32_t n);
// The level of the team of block `block` of equipas.tv2 (0 the first).
std::uint8_t DosTeamLevel(std::int32_t block);

// The colours of the text format's colour numbers 0 to 15 ($00BBGGRR).
inline constexpr std::array<std::int32_t, 16> DosColours = {
    0x000000, 0x800000, 0x00FF00, 0xFF0000, 0x0000FF, 0x800080, 0x000080, 0xFFFFFF,
    0xC0C0C0, 0x808000, 0x808080, 0x008080, 0xFF00FF, 0x008000, 0x00FFFF, 0xFFFFFF};

// The 14-character names of every block of equipas.tv2, in file order.
// Throws FileError when the file cannot be read.
std::vector<std::string> ListDosTeams();

// The name with initial capitals: letters only, words split by one blank
// at a blank or full stop, everything else dropped.
std::string CapitalizeName(std::string_view text);
