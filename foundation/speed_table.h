#pragma once

#include <array>
#include <cstdint>
#include <string>

// One match speed: the interval of the match clock, one tick per match minute.
struct TSpeedRecord {
  std::string Name;  // at most 20 characters
  std::int32_t NoHumanInterval = 0;
  std::int32_t OneHumanInterval = 0;
  std::int32_t PerExtraHumanInterval = 0;
};

inline constexpr int kSpeedCount = 6;
inline constexpr std::size_t kSpeedNameCapacity = 20;

// The six speeds, numbered 1 to 6 like the option gameTimeProfile.
class TSpeedTable {
 public:
  // Throws std::out_of_range outside 1..6.
  TSpeedRecord& operator[](int speed);
  const TSpeedRecord& operator[](int speed) const;

 private:
  static std::size_t Slot(int speed);
  std::array<TSpeedRecord, kSpeedCount> records_;
};

extern TSpeedTable SpeedTable;

void SetSpeed(int speed, const std::string& name, std::int32_t noHumanInterval,
              std::int32_t oneHumanInterval, std::int32_t perExtraHumanInterval);
// Start-up of this unit: records the program folder, then defines the speeds.
void InitSpeedTable();
