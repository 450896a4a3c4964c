#include "platform/application.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  Application::SetTitle("VESTRA");
  return 0;
}
