#pragma once

#include <vector>

#include "foundation/editor_team.h"
#include "platform/binary_file.h"

// What the editor does with a team it has just read or imported: it lists
// every player's row, checks whether the team may be saved, and saves it.
inline std::vector<std::uint8_t> ShowCheckAndSave(TEditorTeam& team) {
  const std::int32_t extra = CountryExtra(team.Attr.Country.str());
  for (int i = 0; i < team.Players.Count(); ++i)
    (void)team.Players.Player(i).DescribeEx(EditorColPositionLetter | EditorColName |
                                                EditorColCountryCode | EditorColNationality |
                                                EditorColPositionName,
                                            extra);
  (void)team.CheckTeam();
  BinaryFile out = BinaryFile::CreateWrite("fuzz.tvt");
  team.SaveToFile(out);
  return out.Bytes();
}

// A team file the editor saved reads back whole, and saves as the same bytes.
inline bool ReadsBackAs(const std::vector<std::uint8_t>& saved) {
  BinaryFile file = BinaryFile::FromBytes("fuzz.tvt", saved);
  TEditorTeam reread;
  reread.LoadFromFile(file);
  BinaryFile again = BinaryFile::CreateWrite("fuzz.tvt");
  reread.SaveToFile(again);
  return file.AtEnd() && again.Bytes() == saved;
}
