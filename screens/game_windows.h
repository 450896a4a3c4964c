#pragma once

class Application;

// Creates every window of the game once, in the order of the game's table,
// the main window first, each into the global named after its form; the
// text input is made anew for each use. The country selection and the
// currency dialog destroy themselves after their single use.
void CreateGameWindows();
// Frees every window that exists, the main window last.
void FreeGameWindows();

// The game from its windows on: creates them, registers the game's GameUi,
// runs the message loop until the main window closes, then frees every
// window. Answers the exit code.
int RunGameWindows(Application& app);
