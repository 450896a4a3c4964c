/*
 * Checks the small helpers for number formatting, arithmetic, form placement, random file choice
 * and the sound switch. The numeric tests are tables of inputs and results that concentrate on
 * signs, limits and rounding. The file tests work in a temporary folder that their fixture makes
 * and removes around each test. The last test changes the global sound flag and leaves it on.
 */
#include "foundation/utilities.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/system.h"

namespace {

TEST(UtilitiesTest, FormatThousandsGroupsDigitsOnly) {
  struct Case {
    std::int32_t value;
    const char* expected;
  };
  // The sign must not count as a digit, or -123456 would get a separator right after the minus.
  // INT32_MIN is there because its positive value does not fit in 32 bits.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1 000"},
      {1234567, "1 234 567"},
      {-999, "-999"},
      {-12345, "-12 345"},
      {-123456, "-123 456"},
      {INT32_MAX, "2 147 483 647"},
      {INT32_MIN, "-2 147 483 648"},
  };
  for (const Case& k : cases) EXPECT_EQ(FormatThousands(k.value, ' '), k.expected) << k.value;
  EXPECT_EQ(FormatThousands(-1234, '.'), "-1.234");
}

TEST(UtilitiesTest, SmallNumbers) {
  EXPECT_EQ(LongMax(5, 5), 5);
  EXPECT_EQ(LongMax(-3, 2), 2);
  EXPECT_EQ(LongMin(-1, 0), -1);
  EXPECT_EQ(SignOf(0.0L), 0);
  // Negative zero has its sign bit set but still counts as zero.
  EXPECT_EQ(SignOf(-0.0L), 0);
  EXPECT_EQ(SignOf(-0.001L), -1);
  EXPECT_EQ(SignOf(1e-30L), 1);
  EXPECT_NEAR(static_cast<double>(Power(2.0L, 10.0L)), 1024.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(Power(30.0L, 1.04L)), std::pow(30.0, 1.04), 1e-12);
}

TEST(UtilitiesTest, SmoothingMovesTowardsTheTarget) {
  struct Case {
    long double w;
    long double expected;
  };
  // The weight belongs to the old value: w * x + (1 - w) * target. For 0.9 that is 0.9 * 0.5 + 0.1
  // * 2 = 0.65; a weight of 1 keeps x and 0 jumps to the target.
  for (const Case& k : {Case{1.0L, 0.5L}, Case{0.0L, 2.0L}, Case{0.9L, 0.65L}}) {
    long double x = 0.5L;
    Smooth(x, k.w, 2.0L);
    EXPECT_NEAR(static_cast<double>(x), static_cast<double>(k.expected), 1e-15) << k.w;
  }

  // The 6-byte variant computes at extended precision and stores back with
  // the 6-byte precision.
  Real48 form = 1.0L / 3;
  // Has to be computed before the call, which overwrites form, and from the stored value, which is
  // already rounded and no longer exactly one third.
  const long double extended = 0.9L * form + 0.1L * 0.7L;
  SmoothReal48(form, 0.9L, 0.7L);
  EXPECT_NEAR(static_cast<double>(form.Value()), static_cast<double>(extended), 1e-11);
  EXPECT_EQ(Real48(form.Value()).Value(), form.Value());
}

TEST(UtilitiesTest, CenterOnScreenOnlyWithBitZero) {
  struct Case {
    std::int32_t flags;
    int width, height;
    int left, top;  // on the 1024 x 768 test screen
  };
  // An offset is half of the screen size less the form size, rounded towards zero: (1024 - 301) /
  // 2 = 361, and (1024 - 1101) / 2 = -38 for a form wider than the screen. Flags 0 and 2 lack bit
  // zero and leave the form at 10, 20.
  const Case cases[] = {
      {0, 300, 200, 10, 20},   {2, 300, 200, 10, 20},    {1, 300, 200, 362, 284},
      {3, 301, 201, 361, 283}, {1, 1101, 800, -38, -16},
  };
  for (const Case& k : cases) {
    Form form("CenterTest");
    form.SetBounds(10, 20, k.width, k.height);
    CenterOnScreen(form, k.flags);
    EXPECT_EQ(form.Left(), k.left) << k.flags << " " << k.width;
    EXPECT_EQ(form.Top(), k.top) << k.flags << " " << k.width;
    EXPECT_EQ(form.Width(), k.width);
  }
}

class PickRandomFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs at the same time apart; the removal that follows clears what
    // an earlier run with the same id left behind.
    folder_ = std::filesystem::temp_directory_path() / ("fcore-pick-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void Touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }
  std::string Folder() const { return folder_.string(); }

  std::filesystem::path folder_;
};

TEST_F(PickRandomFileTest, NoMatchGivesAnEmptyText) {
  Touch("fundo.txt");
  // A folder whose name matches the extension must not be picked.
  std::filesystem::create_directory(folder_ / "pasta.bmp");
  RandomGenerator random(1);
  EXPECT_EQ(PickRandomFile(Folder(), ".bmp", random), "");
  EXPECT_EQ(PickRandomFile(Folder() + "/missing", ".bmp", random), "");
}

TEST_F(PickRandomFileTest, PicksOnlyMatchingFilesWhateverTheirCase) {
  Touch("ESTADIO.BMP");
  Touch("fundo.txt");
  RandomGenerator random(5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(PickRandomFile(Folder(), ".bmp", random), JoinPath(Folder(), "ESTADIO.BMP"));

  Touch("campo.bmp");
  Touch("bancada.Bmp");
  std::set<std::string> picked;
  // With three files, 100 draws miss a given one with a chance of (2/3)^100, which is negligible.
  // The names come back in the spelling they have on disk.
  for (int i = 0; i < 100; ++i) picked.insert(PickRandomFile(Folder(), ".bmp", random));
  EXPECT_EQ(picked, (std::set<std::string>{JoinPath(Folder(), "ESTADIO.BMP"),
                                           JoinPath(Folder(), "campo.bmp"),
                                           JoinPath(Folder(), "bancada.Bmp")}));
}

TEST(RootUnitTest, InitRootUnitTurnsSoundOnAndBeepObeysIt) {
  sound = false;
  // The counter keeps running across tests, so only the difference from this value says anything.
  const int before = BeepCount();
  Beep();
  EXPECT_EQ(BeepCount(), before);
  InitRootUnit();
  EXPECT_TRUE(sound);
  Beep();
  EXPECT_EQ(BeepCount(), before + 1);
}

}  // namespace
