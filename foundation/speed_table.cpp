#include "foundation/speed_table.h"

#include <stdexcept>

#include "foundation/settings.h"
#include "platform/text.h"

TSpeedTable SpeedTable;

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
  SetSpeed(2, "M\xE9\x64io", 100, 800, 150);
  SetSpeed(3, "R\xE1pido", 100, 600, 100);
  SetSpeed(4, "Super-r\xE1pido", 100, 400, 125);
  SetSpeed(5, "Rapid\xEDssimo ", 100, 250, 50);
  SetSpeed(6, "Ultrass\xF3nico", 50, 50, 0);
}
