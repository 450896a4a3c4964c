#pragma once

// The program whose windows are made: the about box tells them apart.
enum class SharedWindowsOf { Game, Editor };

// Creates the small windows both programs share, once at start-up, each into
// the global named after its form (the text input is made anew for each
// use), and registers the unknown-code window for unknown country codes.
void CreateSharedWindows(SharedWindowsOf program);
// Frees them before the application ends.
void FreeSharedWindows();
