#pragma once

// The start-up of the shared units, in the order both programs need before
// any window exists: the speed table (which records the program folder), the
// root unit, the settings. Throws FileError when the data folder cannot be
// made the current folder or the build stamp cannot be written; a settings
// file that cannot be written is told once and the start goes on.
void InitSharedUnits();
