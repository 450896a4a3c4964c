// The test program of the engine with no application object: nothing here
// creates one, so whatever the engine asks of the machine must work without
// it, as it must in the benchmark, the fuzz targets and any headless tool.
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
  PrepareHeadlessTestEnvironment();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
