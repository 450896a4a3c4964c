/*
 * Fills the global table of match speeds and gives checked access to it by speed number. Both
 * index operators and SetSpeed pass through Slot, so a number outside the table throws before a
 * record is touched. InitSpeedTable must run before the speeds are used, as the records start with
 * empty names and zero intervals.
 */
#include "foundation/speed_table.h"

#include <stdexcept>

#include "foundation/settings.h"
#include "platform/cp1252.h"
#include "platform/text.h"

TSpeedTable SpeedTable;

// Turns the 1-based speed into an array index: speed 1 is slot 0 and speed 6 is slot 5.
std::size_t TSpeedTable::Slot(int speed) {
  if (speed < 1 || speed > kSpeedCount) throw std::out_of_range("Velocidade inexistente");
  return static_cast<std::size_t>(speed - 1);
}

TSpeedRecord& TSpeedTable::operator[](int speed) { return records_[Slot(speed)]; }

const TSpeedRecord& TSpeedTable::operator[](int speed) const { return records_[Slot(speed)]; }

void SetSpeed(int speed, const std::string& name, std::int32_t noHumanInterval,
              std::int32_t oneHumanInterval, std::int32_t perExtraHumanInterval) {
  TSpeedRecord& record = SpeedTable[speed];
  record.Name = CutToCapacity(name, kSpeedNameCapacity);
  record.NoHumanInterval = noHumanInterval;
  record.OneHumanInterval = oneHumanInterval;
  record.PerExtraHumanInterval = perExtraHumanInterval;
}

void InitSpeedTable() {
  RecordProgramFolder();
  // Names are Windows-1252; the fifth ends in a blank.
  SetSpeed(1, "Lento", 100, 1000, 200);
  SetSpeed(2, "Médio"_cp, 100, 800, 150);
  SetSpeed(3, "Rápido"_cp, 100, 600, 100);
  SetSpeed(4, "Super-rápido"_cp, 100, 400, 125);
  SetSpeed(5, "Rapidíssimo "_cp, 100, 250, 50);
  SetSpeed(6, "Ultrassónico"_cp, 50, 50, 0);
}
