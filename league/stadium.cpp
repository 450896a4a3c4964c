/*
 * Keeps a club's ground: how many stands it has and a running occupancy that follows its
 * attendances. Fill feeds the occupancy, CanEnlarge reads it, and Enlarge sets it back, so a
 * computer club must fill the larger ground again before it builds the next stand.
 */
#include "league/stadium.h"

#include <algorithm>

#include "foundation/utilities.h"
#include "league/game_ui.h"
#include "league/price_formulas.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/files.h"

namespace {
constexpr long double kOccupancyAfterBuilding = 0.6L;
constexpr long double kEnlargeThreshold = 0.8L;
constexpr long double kSmoothingWeight = 0.9L;
constexpr std::uint8_t kTier2From = 6, kTier3From = 14;
}  // namespace

// Reads in the order SaveToFile writes. The size is checked at once because capacity and price are
// worked out from it.
TStadium::TStadium(BinaryFile& file) {
  Size = file.ReadU8();
  if (Size < 1 || Size > kMaxStands)
    throw ErrorNaming("Estádio inválido no ficheiro "_cp, file.Path());
  Occupancy = file.ReadReal48();
}

void TStadium::SaveToFile(BinaryFile& file) const {
  file.WriteU8(Size);
  file.WriteReal48(Occupancy);
}

std::int32_t TStadium::Fill(std::int32_t attendance) {
  const std::int32_t held = std::min(attendance, Capacity());
  // One seat more than the capacity: a sold-out stadium tends to just under 1.
  SmoothReal48(Occupancy, kSmoothingWeight, static_cast<long double>(held) / (Capacity() + 1));
  return held;
}

bool TStadium::CanEnlarge() const { return Occupancy >= kEnlargeThreshold && Size < kMaxStands; }

// Checks only the size and takes no money; the occupancy rule is left to CanEnlarge.
bool TStadium::Enlarge() {
  if (Size >= kMaxStands) return false;
  ++Size;
  Occupancy = kOccupancyAfterBuilding;
  return true;
}

// Ask before Enlarge, which may move the tier: 5 stands give tier 1, 6 to 13 tier 2, 14 and more
// tier 3.
std::int32_t TStadium::EnlargePrice() const {
  const std::int16_t tier = Size >= kTier3From ? 3 : Size >= kTier2From ? 2 : 1;
  return StandPrice(tier);
}

void TStadium::ShowStadiumDialog(TTeam& club, bool mayBuild) {
  Ui().ShowStadium(club, *this, mayBuild);
}
