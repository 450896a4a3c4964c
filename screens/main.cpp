#include "platform/application.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  Application::SetTitle("TORVALO");
  return 0;
}
