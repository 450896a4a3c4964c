/*
 * Converts a currency record to and from its fixed stored form and spells amounts of money in
 * Portuguese words. SaveToFile and LoadFromFile go through ToBytes and FromBytes, which must agree
 * on the offset of each field. A text is a length byte with 20 bytes of room, a whole number is
 * four bytes with the lowest first, and the ticket step takes ten. MoneyToWords uses the currency
 * that is current at the time of the call.
 */
#include "league/currency.h"

#include <algorithm>
#include <cstring>

#include "league/game_state.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/real48.h"

namespace {

constexpr std::size_t kTextField = 1 + TCurrencyRecord::kTextCapacity;

// Writes only the length and the text itself; the rest of the field keeps the zeros ToBytes
// started with. Text beyond 20 bytes is dropped.
void PutText(std::uint8_t* at, const std::string& text) {
  const std::size_t length = std::min(text.size(), TCurrencyRecord::kTextCapacity);
  at[0] = static_cast<std::uint8_t>(length);
  std::memcpy(at + 1, text.data(), length);
}

std::string GetText(const std::uint8_t* at) {
  // A stored length of 200 still reads 20 bytes, so the copy stays out of the next field.
  const std::size_t length = std::min<std::size_t>(at[0], TCurrencyRecord::kTextCapacity);
  return std::string(reinterpret_cast<const char*>(at + 1), length);
}

void PutI32(std::uint8_t* at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetI32(const std::uint8_t* at) {
  std::uint32_t bits = 0;
  // Widened to unsigned before the shift, since a byte of 128 or more moved up 24 places would
  // reach the sign bit of an int.
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

// Offsets of the fields in the stored record.
constexpr std::size_t kName = 0, kSuffix = 21, kShortSuffix = 42, kLoanStep = 63,
                      kSearchPriceUnit = 67, kMoneyUnit = 71, kDisplayFactor = 75,
                      kLeaguePrize = 79, kCupPrize = 83, kTopScorerPrize = 87, kTicketStep = 91;
// A text field takes 21 bytes, hence the offsets 0, 21, 42 and 63; the ten bytes from 91 end the
// record at 101.
static_assert(kSuffix == kName + kTextField && kShortSuffix == kSuffix + kTextField);
static_assert(kTicketStep + 10 == TCurrencyRecord::kRecordSize);

// Worked in 64 bits so that negating the most negative amount stays defined.
std::string Words(std::int64_t amount, const std::string& suffix) {
  if (amount == 0) return "zero";
  if (amount < 0) return "neg. " + Words(-amount, suffix);
  // Amounts from 1000 to 1999 read "mil" with no number in front; the part below a thousand is
  // dropped, so 2500 gives "2 mil".
  if (amount / 1000 == 1) return "mil" + suffix;
  if (amount < 1000000) return std::to_string(amount / 1000) + " mil" + suffix;
  if (amount == 1000000) return "um milhão de"_cp + suffix;
  if (amount < 2000000) return "1 milhão e "_cp + Words(amount % 1000000, suffix);
  const std::int64_t rest = amount % 1000000;
  // 3000000 becomes "3 milhões de contos". 3250000 leaves a rest of 250000, which the inner call
  // turns into "250 mil contos", so the suffix appears once, at the end.
  return std::to_string(amount / 1000000) + " milhões"_cp +
         (rest == 0 ? " de" + suffix : " e " + Words(rest, suffix));
}

}  // namespace

std::array<std::uint8_t, TCurrencyRecord::kRecordSize> TCurrencyRecord::ToBytes() const {
  std::array<std::uint8_t, kRecordSize> bytes{};
  PutText(&bytes[kName], Name);
  PutText(&bytes[kSuffix], Suffix);
  PutText(&bytes[kShortSuffix], ShortSuffix);
  PutI32(&bytes[kLoanStep], LoanStep);
  PutI32(&bytes[kSearchPriceUnit], SearchPriceUnit);
  PutI32(&bytes[kMoneyUnit], MoneyUnit);
  PutI32(&bytes[kDisplayFactor], DisplayFactor);
  PutI32(&bytes[kLeaguePrize], LeaguePrize);
  PutI32(&bytes[kCupPrize], CupPrize);
  PutI32(&bytes[kTopScorerPrize], TopScorerPrize);
  const auto step = EncodeReal80(TicketStep);
  std::copy(step.begin(), step.end(), bytes.begin() + kTicketStep);
  return bytes;
}

TCurrencyRecord TCurrencyRecord::FromBytes(const std::uint8_t* bytes) {
  TCurrencyRecord record;
  record.Name = GetText(bytes + kName);
  record.Suffix = GetText(bytes + kSuffix);
  record.ShortSuffix = GetText(bytes + kShortSuffix);
  record.LoanStep = GetI32(bytes + kLoanStep);
  record.SearchPriceUnit = GetI32(bytes + kSearchPriceUnit);
  record.MoneyUnit = GetI32(bytes + kMoneyUnit);
  record.DisplayFactor = GetI32(bytes + kDisplayFactor);
  record.LeaguePrize = GetI32(bytes + kLeaguePrize);
  record.CupPrize = GetI32(bytes + kCupPrize);
  record.TopScorerPrize = GetI32(bytes + kTopScorerPrize);
  record.TicketStep = DecodeReal80(bytes + kTicketStep);
  return record;
}

void TCurrencyRecord::SaveToFile(BinaryFile& file) const {
  const auto bytes = ToBytes();
  file.WriteBytes(bytes.data(), bytes.size());
}

TCurrencyRecord TCurrencyRecord::LoadFromFile(BinaryFile& file) {
  std::array<std::uint8_t, kRecordSize> bytes{};
  file.ReadBytes(bytes.data(), bytes.size());
  return FromBytes(bytes.data());
}

// The values follow the field order of TCurrencyRecord. Seven 32-bit integers stand in a row, so
// reordering those fields would still compile but shift the amounts.
const std::array<TCurrencyRecord, 5> CurrencyTable = {{
    {"Escudos (contos)", " contos", " esc.", 100000, 1, 1, 1000, 3000000, 1000000, 500000, 0.5L},
    {"Euros", " euros", "", 500000, 4, 4, 1, 15000000, 5000000, 3000000, 2.0L},
    {"Dólares"_cp, " dólares"_cp, "", 500000, 4, 5, 1, 20000000, 6000000, 3000000, 2.0L},
    {"Reais", " reais", "", 500000, 4, 5, 1, 20000000, 6000000, 3000000, 2.0L},
    {"Libras", " libras", "", 250000, 4, 4, 1, 10000000, 4000000, 2000000, 2.0L},
}};

std::string MoneyToWords(std::int32_t amount) {
  return Words(amount, Game().CurrentCurrency.Suffix);
}
