/*
 * Runs all tests under one Application, with failures reported by the test driver recorded as
 * GoogleTest failures.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/application.h"
#include "platform/test_driver.h"

int main(int argc, char** argv) {
  PrepareTestEnvironment();
  Application app(argc, argv);
  Application::SetTitle("TORVALO");
  TestDriver::SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
