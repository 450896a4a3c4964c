#pragma once

#include <memory>
#include <string>

class Form;
class QApplication;

// The program's application object: owns the Qt application and runs the
// message loop.
class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Instance();
  // The title shown in message boxes and the task bar (Windows-1252).
  static void SetTitle(const std::string& title);
  static const std::string& Title();

  // Shows the main form and runs the message loop until it closes or
  // Terminate is called; answers the exit code.
  int Run(Form& mainForm);
  // Ends every modal loop (with mrCancel) and the main loop.
  static void Terminate();
  static bool Terminated();
  // Runs the events that are pending now (painting included) and returns.
  static void ProcessMessages();
  // Runs the window system's pending events except the person's input, and no
  // timer: a window shown during a long computation appears and repaints.
  static void ProcessPaintMessages();

 private:
  std::unique_ptr<QApplication> qt_;
};

// Prepares a test program: offscreen platform, the virtual clock, a fixed
// screen of 1024 x 768, a fixed font resolution (the Liberation fonts the
// set-up installs), a temporary XDG_CONFIG_HOME and strict modal windows (see
// TestDriver). Call before creating the Application.
void PrepareTestEnvironment();
// Prepares a test program that runs with no application object: only the
// temporary XDG_CONFIG_HOME, removed when the program ends.
void PrepareHeadlessTestEnvironment();
