#include "platform/application.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
Application* instance = nullptr;
std::string& TitleStore() {
  static std::string title;
  return title;
}
}  // namespace

Application::Application(int& argc, char** argv)
    : qt_(std::make_unique<QApplication>(argc, argv)) {
  instance = this;
}

Application::~Application() { instance = nullptr; }

Application& Application::Instance() { return *instance; }

void Application::SetTitle(const std::string& title) {
  TitleStore() = title;
  QApplication::setApplicationName(QString::fromStdString(title));
}

const std::string& Application::Title() { return TitleStore(); }

int Application::Run() { return QApplication::exec(); }

void PrepareTestEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  auto dir = std::filesystem::temp_directory_path() /
             ("torvalo-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
}
