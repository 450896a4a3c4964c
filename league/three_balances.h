#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/tor_object.h"
#include "league/team.h"

// The rows of a club's balance sheet: this season, last season and the one
// before, side by side. It refers into the club and owns nothing.
class TThreeBalances : public TTorObject {
 public:
  static constexpr int kRows = 14;

  // Row `columns` (0 to 13) of the sheet; `extra` is the current season year.
  // A nil block contributes no cell; a row outside 0..13 is empty.
  std::string DescribeEx(std::int32_t columns, std::int32_t extra) const override;
  // The value cell of a row for one block: column 0 this season, 1 last
  // season, 2 the season before; `year` is this season's.
  std::string CellText(int row, int column, std::int32_t year) const;

  const AccountBlock* Current = nullptr;
  const AccountBlock* LastSeason = nullptr;
  const AccountBlock* EarlierSeason = nullptr;

 private:
  // The three blocks in the order of their columns.
  std::array<const AccountBlock*, 3> Blocks() const { return {Current, LastSeason, EarlierSeason}; }
};
