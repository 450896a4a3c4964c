#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class BinaryFile;

// One of the game's currencies: its words, the units that scale every amount
// of money, and the season prizes. Stored byte for byte (101 bytes, uncoded)
// in the header of the saved game.
struct TCurrencyRecord {
  static constexpr std::size_t kTextCapacity = 20;
  static constexpr std::size_t kRecordSize = 101;

  std::string Name;         // as listed in the currency dialog and kept in the settings
  std::string Suffix;       // written after amounts, leading blank included
  std::string ShortSuffix;  // after a ticket price shown in whole coins
  std::int32_t LoanStep = 0;
  std::int32_t SearchPriceUnit = 0;
  std::int32_t MoneyUnit = 0;
  std::int32_t DisplayFactor = 0;  // above 1 when the money unit is a thousand coins
  std::int32_t LeaguePrize = 0;
  std::int32_t CupPrize = 0;
  std::int32_t TopScorerPrize = 0;
  long double TicketStep = 0;  // ticket prices are multiples of it when above 1.0

  std::array<std::uint8_t, kRecordSize> ToBytes() const;
  // Text lengths above the capacity are cut, so a damaged record never
  // yields an overlong field.
  static TCurrencyRecord FromBytes(const std::uint8_t* bytes);

  void SaveToFile(BinaryFile& file) const;
  static TCurrencyRecord LoadFromFile(BinaryFile& file);  // throws FileError

  bool operator==(const TCurrencyRecord&) const = default;
};

// The five built-in currencies, in the order of the currency dialog's list.
extern const std::array<TCurrencyRecord, 5> CurrencyTable;

// The amount in Portuguese words followed by the current currency's suffix
// ("3 milhões e 250 mil contos"). Every 32-bit amount has a finite answer,
// the most negative one included.
std::string MoneyToWords(std::int32_t amount);
