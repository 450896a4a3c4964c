#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
  PrepareTestEnvironment();
  Application app(argc, argv);
  Application::SetTitle("TORVALO");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
