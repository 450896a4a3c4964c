#include "foundation/country_flag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "country_test_support.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/test_driver.h"

namespace {

// A 24-bit Windows bitmap of 2 x 2 red pixels.
std::vector<std::uint8_t> RedFlag() {
  std::vector<std::uint8_t> bmp =
      Hex("42 4D 46 00 00 00 00 00 00 00 36 00 00 00"  // file header, 70 bytes, pixels at 54
          " 28 00 00 00 02 00 00 00 02 00 00 00 01 00 18 00 00 00 00 00 10 00 00 00"
          " 13 0B 00 00 13 0B 00 00 00 00 00 00 00 00 00 00"
          " 00 00 FF 00 00 FF 00 00  00 00 FF 00 00 FF 00 00");  // two rows, padded to 8
  return bmp;
}

// The rightmost column of a row that is not its background.
int RightmostInk(TCanvas& canvas, int top, int bottom, TColor background) {
  for (int x = 319; x >= 0; --x)
    for (int y = top; y < bottom; ++y)
      if (canvas.Pixel(x, y) != background) return x;
  return -1;
}

TEST(CountryRow, DrawsFlagNameAndTeamCount) {
  CountryWorld world;
  MakeFolder(world.folder / "flags");
  AtomicWriteFile(world.folder / "flags/por.bmp", RedFlag());
  TCountry* portugal = FindCountry(FindBy::Code, "POR");
  portugal->Selected = true;
  portugal->TeamCount = 1;
  FindCountry(FindBy::Code, "ESP")->TeamCount = 1;
  FindCountry(FindBy::Code, "BRA")->TeamCount = 12;

  Form form("CountryRows");
  form.SetClientWidth(320);
  form.SetClientHeight(124);
  TCanvas& canvas = form.Canvas();
  form.OnPaint = [&canvas] {
    DrawCountryItem(canvas, "Portugal", true, Rect(0, 0, 320, 31));
    DrawCountryItem(canvas, "Espanha", true, Rect(0, 31, 320, 62));
    DrawCountryItem(canvas, "Brasil", true, Rect(0, 62, 320, 93));
    DrawCountryItem(canvas, "Portugal", false, Rect(0, 93, 320, 124));
  };
  form.Snapshot();  // paints
  SaveTestScreenshot(form, "country_rows");

  // The chosen country's row is yellow, with its flag one pixel down.
  EXPECT_EQ(canvas.Pixel(0, 0), clYellow);
  EXPECT_EQ(canvas.Pixel(0, 1), clRed);
  EXPECT_EQ(canvas.Pixel(1, 2), clRed);
  EXPECT_EQ(canvas.Pixel(2, 1), clYellow);
  // Without counts nothing is highlighted; Spain has no flag picture.
  EXPECT_EQ(canvas.Pixel(20, 100), clWhite);
  EXPECT_EQ(canvas.Pixel(0, 94), clRed);
  EXPECT_EQ(canvas.Pixel(0, 32), clWhite);
  // The name starts 44 pixels in; " equipas" reaches further than " equipa",
  // and a row without counts ends with the name.
  EXPECT_NE(RightmostInk(canvas, 31, 62, clWhite), -1);
  EXPECT_GT(RightmostInk(canvas, 62, 93, clWhite), RightmostInk(canvas, 31, 62, clWhite) + 3);
  EXPECT_LT(RightmostInk(canvas, 95, 124, clWhite), 200);
  EXPECT_GE(RightmostInk(canvas, 95, 124, clWhite), 44);
}

}  // namespace
