/*
 * Turns a club's accounts into the text rows of a balance sheet, driven by a fixed table that
 * pairs each label with a range of account indexes. DescribeEx writes the label cell, then appends
 * one CellText cell for each season whose block is set. CellText sums the range from the block on
 * each call, so the sheet follows the accounts without being refreshed.
 */
#include "league/three_balances.h"

#include <array>
#include <numeric>

#include "foundation/list_row.h"
#include "foundation/utilities.h"
#include "platform/cp1252.h"

namespace {
struct SheetRow {
  char control;
  const char* label;
  // Both ends count: 3 to 6 adds purchases, wages, stands and interest, in the numbering of
  // AccountIndex. Wages are booked negated, so the balance is a plain sum of 0 to 6.
  int first, last;  // the block indexes summed; first < 0 for no amount
};

// Must stay the position of the year's row in kSheet.
constexpr int kYearRow = 0;
constexpr int kBlank = -1;

// Wages come before players bought, the reverse of their categories' order.
constexpr std::array<SheetRow, TThreeBalances::kRows> kSheet = {{
    {MarkBoldOn, "Época"_cp, kBlank, kBlank},
    {MarkBoldOn, "Receitas", kBlank, kBlank},
    {MarkNone, "Bilhetes", 0, 0},
    {MarkNone, "Jogadores vendidos", 1, 1},
    {MarkNone, "Prémios"_cp, 2, 2},
    {MarkBoldOn, "Despesas", kBlank, kBlank},
    {MarkNone, "Salários"_cp, 4, 4},
    {MarkNone, "Jogadores comprados", 3, 3},
    {MarkNone, "Bancadas", 5, 5},
    {MarkNone, "Juros", 6, 6},
    {MarkNone, " ", kBlank, kBlank},
    {MarkNone, "Total de receitas", 0, 2},
    {MarkNone, "Total de despesas", 3, 6},
    {MarkNone, "Saldo", 0, 6},
}};
}  // namespace

std::string TThreeBalances::DescribeEx(std::int32_t columns, std::int32_t extra) const {
  if (columns < 0 || columns >= kRows) return {};
  const SheetRow& line = kSheet[static_cast<std::size_t>(columns)];
  std::string row;
  AppendCell(row, line.control, 120, line.label);
  const auto blocks = Blocks();
  for (int column = 0; column < 3; ++column)
    if (blocks[static_cast<std::size_t>(column)] != nullptr)
      row += CellText(columns, column, extra);
  return row;
}

std::string TThreeBalances::CellText(int row, int column, std::int32_t year) const {
  const AccountBlock* block = Blocks().at(static_cast<std::size_t>(column));
  const SheetRow& line = kSheet.at(static_cast<std::size_t>(row));
  std::string cell;
  if (row == kYearRow) {
    // The year needs no block: 1995 in column 2 gives 1993. Widening first keeps the subtraction
    // from overflowing.
    AppendCell(cell, MarkRightGap, 90, std::to_string(static_cast<std::int64_t>(year) - column));
  } else if (line.first == kBlank || block == nullptr) {
    AppendCell(cell, 90, " ");
  } else {
    // Totals are shown, not stored: they add in 64 bits and never wrap.
    const std::int64_t amount = std::accumulate(block->begin() + line.first,
                                                block->begin() + line.last + 1, std::int64_t{0});
    AppendCell(cell, MarkRightGap, 90, FormatThousands(amount, ' '));
  }
  return cell;
}
