// The benchmarks run under the virtual clock, so timed windows run as fast as
// the processor allows, on a fixed screen of 1024 x 768; offscreen unless
// QT_QPA_PLATFORM names another platform (xcb to measure under an X server).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_FONT_DPI", "96", 1);
  setenv("QT_SCALE_FACTOR", "1", 1);
  Clock::UseVirtual();
  UseFixedScreen(1024, 768);
  Application app(argc, argv);
  Application::SetTitle("TORVALO");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
