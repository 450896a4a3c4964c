#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/player_filters.h"
#include "foundation/team_file_records.h"
#include "foundation/tor_object.h"
#include "platform/cp1252.h"

class BinaryFile;

// Columns of an editor player's row.
inline constexpr std::int32_t EditorColPositionLetter = 1;
inline constexpr std::int32_t EditorColName = 2;
inline constexpr std::int32_t EditorColCountryCode = 4;
inline constexpr std::int32_t EditorColNationality = 8;
inline constexpr std::int32_t EditorColPositionName = 16;

inline constexpr std::array<const char*, kPositions> PositionNames = {"Guarda-redes", "Defesa",
                                                                      "Médio"_cp, "Avançado"_cp};
// The letter and name of a position; "?" for a value no team file should
// hold (a damaged file may).
std::string EditorPositionLetter(std::uint8_t position);
std::string PositionName(std::uint8_t position);

// A country code (at most 3 characters) as the Extra of a row, and back.
// The empty code is 0.
std::int32_t CountryExtra(std::string_view code);
std::string CountryOfExtra(std::int32_t extra);

// A player of the team the editor has open.
class TEditorPlayer : public TTorvaloObject {
 public:
  void LoadFromFile(BinaryFile& file) { Attr.LoadFromFile(file); }
  void SaveToFile(BinaryFile& file) const { Attr.SaveToFile(file); }

  // The row of the editor's lists; `extra` is the team's CountryExtra.
  std::string DescribeEx(std::int32_t columns, std::int32_t extra) const override;

  TPlayerAttr Attr;
};

class TEditorCoach : public TTorvaloObject {
 public:
  void LoadFromFile(BinaryFile& file) { Attr.LoadFromFile(file); }
  void SaveToFile(BinaryFile& file) const { Attr.SaveToFile(file); }

  TCoachAttr Attr;
};

// The squad of the open team. It owns the players it holds; a player taken
// out no longer belongs to it.
class TListOfEditorPlayers : public TTorList {
 public:
  TListOfEditorPlayers() = default;
  TListOfEditorPlayers(const TListOfEditorPlayers&) = delete;
  TListOfEditorPlayers& operator=(const TListOfEditorPlayers&) = delete;

  // Throws std::out_of_range outside 0..Count-1 or at a nil entry.
  TEditorPlayer& Player(int index) const;
  TEditorPlayer& Append(std::unique_ptr<TEditorPlayer> player);
  // Removes the player from the list and destroys him.
  void Delete(TEditorPlayer& player);
  // Removes the player from the list and hands him over.
  std::unique_ptr<TEditorPlayer> TakeOut(TEditorPlayer& player);
  void Swap(TListOfEditorPlayers& other) noexcept;

  // The signed 16-bit count, then that many player records (none for a
  // count of 0 or less), appended in file order. Throws FileError.
  void LoadFromFile(BinaryFile& file);
  // Drops nil entries first, so the count states the records written.
  // Throws std::length_error for more players than the count can state.
  void SaveToFile(BinaryFile& file);

 private:
  std::vector<std::unique_ptr<TEditorPlayer>> owned_;
};

// Why a team cannot be saved: bits 0 to 8, each with its text.
inline constexpr std::int32_t CantSaveNoName = 1 << 0;
inline constexpr std::int32_t CantSaveNoCountry = 1 << 1;
inline constexpr std::int32_t CantSaveNoLevel = 1 << 2;
inline constexpr std::int32_t CantSaveTooFewPlayers = 1 << 3;
inline constexpr std::int32_t CantSaveTooManyPlayers = 1 << 4;
inline constexpr std::int32_t CantSaveNoGoalkeeper = 1 << 5;
inline constexpr std::int32_t CantSaveTooFewOutfield = 1 << 6;
inline constexpr std::int32_t CantSaveTooManyForeign = 1 << 7;
inline constexpr std::int32_t CantSaveNoCoach = 1 << 8;

inline constexpr std::array<const char*, 9> CantSaveReasonTexts = {
    "Não está definido o nome da equipa"_cp,
    "Não está definido o país da equipa"_cp,
    "Não está definido o nível da equipa"_cp,
    "Não tem jogadores suficientes"_cp,
    "Tem demasiados jogadores",
    "Não tem guarda-redes"_cp,
    "Não tem jogadores de campo suficientes"_cp,
    "Tem demasiados jogadores estrangeiros",
    "Não está definido o treinador"_cp};
// The texts of the reasons set, from bit 0 up.
std::vector<std::string> CantSaveReasonList(std::int32_t reasons);

// One team file in memory, as the editor works on it.
class TEditorTeam : public TTorvaloObject {
 public:
  // A whole team file. Read into a fresh team first: when the file fails
  // (FileError), this team is left as it was.
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file);

  // The reasons why the team cannot be saved; 0 when it can.
  std::int32_t CantSaveReasons();
  // Their texts, in ascending order of their bits; empty when the team may
  // be saved.
  std::vector<std::string> CheckTeam();

  // Fill this team from the older formats (old_team_formats.h); when they
  // throw FileError this team is left as it was.
  // An .eq file; one cut short is refused whole ("Erro a abrir o ficheiro"),
  // before any unknown country code is asked for.
  void ImportOldTeamFile(BinaryFile& file);
  // The team of equipas.tv2 whose block starts with these 14 characters,
  // with its coach from treinad.tv2; nothing changes when no block has them.
  void ImportDosTeam(std::string_view name);

  TTeamAttr Attr;
  TListOfEditorPlayers Players;
  TEditorCoach Coach;

 private:
  // Takes over everything `read` holds.
  void TakeFrom(TEditorTeam& read);
};

// The tests of player_filters.h for CountThat over a list of editor players.
bool IsPlayerInPosition(Handle player, std::int32_t position);
bool IsForeignPlayer(Handle player, std::string_view clubCountry);
