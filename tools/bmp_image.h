#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// A picture of 24-bit pixels that encodes itself as a Windows bitmap file:
// the 14-byte file header, the 40-byte information header, then the rows
// bottom-up, blue-green-red, each padded to four bytes.
class BmpImage {
 public:
  BmpImage(int width, int height, Rgb background = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels outside the picture are ignored or read as black.
  void Set(int x, int y, Rgb colour);
  Rgb At(int x, int y) const;
  void FillRect(int left, int top, int right, int bottom, Rgb colour);  // right, bottom exclusive

  std::vector<std::uint8_t> FileBytes() const;

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// Mixes two colours: weight 0 gives `a`, 256 gives `b`.
Rgb Mix(Rgb a, Rgb b, int weight);
