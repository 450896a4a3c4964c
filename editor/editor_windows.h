#pragma once

// Creates every window of the editor once, the main window first, each into
// the global named after its form, with the small windows shared with the
// game.
void CreateEditorWindows();
// Frees them, the main window last.
void FreeEditorWindows();
