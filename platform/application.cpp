/*
 * Wraps the Qt application, runs the main message loop and sets up the surroundings of test
 * programs. Run shows the main form and loops until the form is hidden or the shared terminated
 * flag is set. The test preparation works through environment variables, so it has to come before
 * the Application is constructed.
 */
#include "platform/application.h"

#include <unistd.h>
#include <QApplication>
#include <QStyleFactory>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/qt_support.h"
#include "platform/system.h"
#include "platform/test_driver.h"
#include "platform/timer_queue.h"

namespace {
Application* instance = nullptr;
// Nothing sets this back to false, so termination is final for the process.
bool terminated = false;

// Built on first use, so a title can be set before an Application exists.
std::string& TitleStore() {
  static std::string title;
  return title;
}
}  // namespace

// Qt keeps the reference to argc and the argv pointer, so both must outlive this object.
Application::Application(int& argc, char** argv) : qt_(std::make_unique<QApplication>(argc, argv)) {
  instance = this;
  // One style everywhere, so windows look and measure alike on every desktop.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Run watches the main form itself; Qt must not quit on its own when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() { instance = nullptr; }

Application& Application::Instance() { return *instance; }

void Application::SetTitle(const std::string& title) {
  TitleStore() = title;
  QApplication::setApplicationName(ToQString(title));
}

const std::string& Application::Title() { return TitleStore(); }

int Application::Run(Form& mainForm) {
  mainForm.Show();
  RunMessageLoop([&] { return terminated || !mainForm.Visible(); },
                 [] {
                   if (TestDriver::Strict()) {
                     TestDriver::ReportFailure("The main window waits for input that never comes.");
                   }
                   // Ends the loop instead of leaving it waiting, in strict mode after the failure
                   // is reported.
                   terminated = true;
                 });
  return 0;
}

void Application::Terminate() { terminated = true; }

bool Application::Terminated() { return terminated; }

void Application::ProcessMessages() { ProcessMessagesNow(); }

void Application::ProcessPaintMessages() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {
// The test program's own settings folder, removed when the program ends.
std::filesystem::path& TestFolder() {
  static std::filesystem::path folder;
  return folder;
}

void RemoveTestFolder() {
  // The overload with an error code does not throw on a failed removal, and an exception leaving
  // an exit handler would end the program abruptly.
  std::error_code ignored;
  std::filesystem::remove_all(TestFolder(), ignored);
}
}  // namespace

void PrepareHeadlessTestEnvironment() {
  // The process id keeps test programs running side by side in separate folders.
  auto dir =
      std::filesystem::temp_directory_path() / ("torvalo-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  TestFolder() = dir;
  // Registered after TestFolder was first used, so the handler runs before that static path is
  // destroyed.
  std::atexit(RemoveTestFolder);
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  // The XDG rules want a runtime directory that only its owner can access.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

void PrepareTestEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_FONT_DPI", "96", 1);
  setenv("QT_SCALE_FACTOR", "1", 1);
  unsetenv("QT_QPA_PLATFORMTHEME");
  PrepareHeadlessTestEnvironment();
  Clock::UseVirtual();
  UseFixedScreen(1024, 768);
  TestDriver::SetStrict(true);
}
