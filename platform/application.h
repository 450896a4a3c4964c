#pragma once

#include <memory>
#include <string>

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
  // The title shown in message boxes and the task bar.
  static void SetTitle(const std::string& title);
  static const std::string& Title();

  // Runs the message loop until the last window closes; answers the exit code.
  int Run();

 private:
  std::unique_ptr<QApplication> qt_;
};

// Prepares a test program: offscreen platform, a fixed screen, the bundled
// fonts, a temporary XDG_CONFIG_HOME. Call before creating the Application.
void PrepareTestEnvironment();
