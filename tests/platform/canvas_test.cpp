/*
 * Checks drawing on a form's canvas, font widths and bitmap loading by probing single pixels. A
 * small form with known colours is the background, so each probe tells drawn from untouched areas.
 * Drawing outside OnPaint lasts until the next repaint, which clears the form and runs the handler
 * again. The bitmap tests write their own picture file first, so the expected pixels are known
 * without any asset.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/file_error.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/test_driver.h"
#include "temp_folder.h"

namespace {
// A shown green form of client area 200 x 120 whose OnPaint draws a navy
// block at the top left.
class PaintedForm : public Form {
 public:
  PaintedForm() : Form("paintedDlg"), caption_(*this, "textCaption") {
    SetBorderStyle(TBorderStyle::bsSingle);
    SetClientWidth(200);
    SetClientHeight(120);
    SetColor(clGreen);
    caption_.SetBounds(150, 90, 40, 20);
    // With automatic sizing the label would fit itself to its text. Fixed at 40 x 20 it surely
    // covers the yellow probe at (170, 100).
    caption_.SetAutoSize(false);
    caption_.SetColor(clYellow);
    OnPaint = [this] {
      ++paints;
      // The brush keeps its colour between uses, and the tests leave it red or blue, so the
      // handler must set its own each time.
      Canvas().Brush().Color = clNavy;
      Canvas().FillRect(Rect(0, 0, 10, 10));
    };
  }
  int paints = 0;

 private:
  Label caption_;
};
}  // namespace

TEST(Canvas, DrawingOutsideOnPaintShowsInTheScreenshot) {
  PaintedForm form;
  form.Show();
  TCanvas& canvas = form.Canvas();
  canvas.Brush().Color = clRed;
  // The right and bottom edges are left out: the red covers 20 to 39, so the probe at x = 40 is
  // still green.
  canvas.FillRect(Rect(20, 20, 40, 40));
  canvas.Pen().Color = clWhite;
  canvas.MoveTo(50, 60);
  // The end point is not drawn. The line covers x = 50 to 59, and (60, 60) stays green.
  canvas.LineTo(60, 60);
  SaveTestScreenshot(form, "canvas_outside_paint");

  TBitmap shot = form.Snapshot();
  EXPECT_EQ(shot.Width(), 200);
  EXPECT_EQ(shot.Height(), 120);
  struct Probe {
    int x, y;
    TColor color;
  };
  for (const Probe& p : {Probe{5, 5, clNavy}, Probe{30, 30, clRed}, Probe{19, 30, clGreen},
                         Probe{40, 30, clGreen}, Probe{50, 60, clWhite}, Probe{59, 60, clWhite},
                         Probe{60, 60, clGreen}, Probe{170, 100, clYellow}}) {
    EXPECT_EQ(shot.Pixel(p.x, p.y), p.color) << p.x << "," << p.y;
  }

  // A repaint erases what was drawn outside OnPaint and runs OnPaint again.
  const int paints = form.paints;
  form.Repaint();
  shot = form.Snapshot();
  EXPECT_EQ(form.paints, paints + 1);
  EXPECT_EQ(shot.Pixel(30, 30), clGreen);
  EXPECT_EQ(shot.Pixel(5, 5), clNavy);
  form.Close();
}

TEST(Canvas, ShapesFollowTheOldDrawingRules) {
  PaintedForm form;
  form.Show();
  TCanvas& canvas = form.Canvas();
  canvas.Pen().Color = clBlack;
  canvas.Brush().Color = clWhite;
  canvas.Rectangle(20, 20, 30, 30);  // outline 20..29, fill inside
  canvas.Brush().Color = clBlue;
  // A pie from 3 o'clock counter-clockwise to 12 o'clock: the top-right quarter.
  canvas.Pie(100, 10, 180, 90, 180, 50, 140, 10);
  // The fill below covers 50 to 89, but only 60 to 69 may change, so the probes at 55 and 75 stay
  // green. The clip is then removed, as it would confine later drawing too.
  canvas.SetClipRect(Rect(60, 60, 70, 70));
  canvas.Brush().Color = clRed;
  canvas.FillRect(Rect(50, 50, 90, 90));
  canvas.ClearClipRect();

  struct Probe {
    int x, y;
    TColor color;
  };
  for (const Probe& p : {Probe{20, 20, clBlack}, Probe{29, 29, clBlack}, Probe{30, 30, clGreen},
                         Probe{25, 25, clWhite}, Probe{160, 30, clBlue}, Probe{120, 30, clGreen},
                         Probe{160, 70, clGreen}, Probe{65, 65, clRed}, Probe{55, 55, clGreen},
                         Probe{75, 75, clGreen}}) {
    EXPECT_EQ(canvas.Pixel(p.x, p.y), p.color) << p.x << "," << p.y;
  }
  form.Close();
}

TEST(Canvas, FontFacesMapToMetricCompatibleFaces) {
  PaintedForm form;
  TCanvas& canvas = form.Canvas();
  // The font stays set on the canvas after each call, so every measurement names its face anew.
  const auto width = [&](const char* face, const std::string& text) {
    canvas.Font() = TFont(face, 16);
    return canvas.TextWidth(text);
  };
  const std::string text = "Torvalo 98 Jornada";
  // Equal widths are the only demand: another face may stand in for either name as long as the
  // layout of the text does not change.
  EXPECT_EQ(width("Arial", text), width("MS Sans Serif", text));
  EXPECT_NE(width("Arial", text), width("Times New Roman", text));
  // The bullet and the minus of "Symbol" are real glyphs, not the Latin-1
  // middle dot and hyphen.
  EXPECT_NE(width("Symbol", "\xB7"), width("Arial", "\xB7"));
  EXPECT_NE(width("Symbol", "-"), width("Arial", "-"));
}

namespace {
// A 24-bit Windows bitmap, rows stored bottom-up and padded to 4 bytes.
void WriteBmp(const std::string& path, int width, int height, TColor (*color)(int x, int y)) {
  // Rounds the three bytes per pixel up to a multiple of 4: a width of 3 needs 9 bytes and takes
  // 12.
  const int rowSize = (width * 3 + 3) / 4 * 4;
  // The two headers take 14 + 40 = 54 bytes, so a picture of 3 x 2 makes a file of 54 + 2 x 12 =
  // 78.
  const std::uint32_t fileSize = 54 + static_cast<std::uint32_t>(rowSize * height);
  std::vector<std::uint8_t> bytes;
  const auto u16 = [&](unsigned v) {
    bytes.push_back(v & 0xFF);
    bytes.push_back((v >> 8) & 0xFF);
  };
  const auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  bytes.push_back('B');
  bytes.push_back('M');
  u32(fileSize);
  u32(0);
  // Offset of the first pixel row, right behind the headers; the 40 that follows is the size of
  // the second header.
  u32(54);
  u32(40);
  u32(static_cast<std::uint32_t>(width));
  u32(static_cast<std::uint32_t>(height));
  u16(1);
  u16(24);
  // The remaining header fields may all be zero for an uncompressed picture without a palette.
  // These 24 bytes bring the headers to 54.
  for (int i = 0; i < 6; ++i) u32(0);
  // A positive height in the header means the last row comes first.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const TColor c = color(x, y);
      // The format stores blue, green, red, the reverse of the usual order.
      bytes.push_back(static_cast<std::uint8_t>(BlueOf(c)));
      bytes.push_back(static_cast<std::uint8_t>(GreenOf(c)));
      bytes.push_back(static_cast<std::uint8_t>(RedOf(c)));
    }
    bytes.resize(bytes.size() + static_cast<std::size_t>(rowSize - width * 3), 0);
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // when the caller opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

TEST(Bitmap, LoadsWindowsBitmapsAndNamesTheFileItCannotRead) {
  TempFolder folder;
  const std::string flag = folder / "POR.bmp";
  // The corner pixel, the rest of the top row and the bottom row differ, so a picture loaded
  // upside down, mirrored or with red and blue swapped fails the checks.
  WriteBmp(flag, 3, 2, [](int x, int y) { return y == 0 ? (x == 0 ? clRed : clLime) : clBlue; });
  TBitmap bitmap;
  bitmap.LoadFromFile(flag);
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.Pixel(0, 0), clRed);
  EXPECT_EQ(bitmap.Pixel(2, 0), clLime);
  EXPECT_EQ(bitmap.Pixel(1, 1), clBlue);

  PaintedForm form;
  form.Show();
  form.Canvas().Draw(100, 50, bitmap);
  EXPECT_EQ(form.Canvas().Pixel(100, 50), clRed);
  EXPECT_EQ(form.Canvas().Pixel(101, 51), clBlue);
  form.Close();

  const std::string broken = folder / "broken.bmp";
  std::ofstream(broken) << "not a picture";
  try {
    bitmap.LoadFromFile(broken);
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("broken.bmp"), std::string::npos);
  }
  EXPECT_FALSE(bitmap.TryLoadFromFile(folder / "missing.bmp"));
  // After failed loads the bitmap is empty and does not go on showing the flag loaded earlier.
  EXPECT_TRUE(bitmap.Empty());
}
