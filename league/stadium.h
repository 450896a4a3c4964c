#pragma once

#include <cstdint>

#include "foundation/tor_object.h"
#include "platform/real48.h"

class BinaryFile;
class TTeam;

// A club's stadium: stands of 5000 seats, 1 to 24, and how full its recent
// home games were.
class TStadium : public TTorObject {
 public:
  static constexpr std::int32_t kSeatsPerStand = 5000;
  static constexpr std::uint8_t kMaxStands = 24;

  TStadium() = default;
  // Reads the stadium of a saved club record; throws FileError, also for a
  // size outside 1 to 24.
  explicit TStadium(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  std::int32_t Capacity() const { return Size * kSeatsPerStand; }
  // The attendance the stadium holds (at most its capacity); moves the
  // occupancy toward the share of seats filled.
  std::int32_t Fill(std::int32_t attendance);
  // The computer builds a stand only in a nearly full stadium.
  bool CanEnlarge() const;
  // One stand more, occupancy back to 0.6; false at 24 stands.
  bool Enlarge();
  // The price of the next stand, by the tier of the present size.
  std::int32_t EnlargePrice() const;
  // Opens the stadium window for the club; mayBuild allows building a stand.
  void ShowStadiumDialog(TTeam& club, bool mayBuild);

  std::uint8_t Size = 1;
  Real48 Occupancy = 0.6L;
};
