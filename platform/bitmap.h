#pragma once

#include <memory>
#include <string>

#include "platform/colors.h"

class QImage;

// A picture in memory: a Windows .bmp loaded from a file, or a rendering of a
// window. Copies are independent.
class TBitmap {
 public:
  TBitmap();
  // A picture of that size in one colour, to be drawn on (TCanvas).
  TBitmap(int width, int height, TColor color);
  ~TBitmap();
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  TBitmap(TBitmap&&) noexcept;
  TBitmap& operator=(TBitmap&&) noexcept;

  // Loads a picture file; throws FileError naming it when it cannot.
  void LoadFromFile(const std::string& path);
  // The same without throwing; a failure leaves the bitmap empty.
  bool TryLoadFromFile(const std::string& path);
  // Writes a PNG file; answers the outcome.
  bool SaveToPng(const std::string& path) const;

  bool Empty() const;
  int Width() const;
  int Height() const;
  // The colour of one pixel; clBlack outside the picture.
  TColor Pixel(int x, int y) const;

  // The picture itself, for the drawing code of the platform.
  const QImage& Image() const { return *image_; }
  QImage& Image() { return *image_; }
  explicit TBitmap(const QImage& image);

 private:
  std::unique_ptr<QImage> image_;
};
