/*
 * Runs StartSettingsRun first, because InitSpeedTable already writes a setting, and that failure
 * must count as this run's first.
 */
#include "foundation/unit_start_up.h"

#include "foundation/settings.h"
#include "foundation/speed_table.h"
#include "foundation/utilities.h"

void InitSharedUnits() {
  StartSettingsRun();
  InitSpeedTable();
  InitRootUnit();
  InitSettingsUnit();
}
