/*
 * Keeps a picture as one row-by-row array of pixels and encodes it as the bytes of a bitmap file,
 * which the caller stores. Drawing goes through Set, which drops whatever falls outside, and
 * FileBytes reads the pixels back through At. Header fields are put out byte by byte, lowest byte
 * first, so neither the machine's byte order nor struct padding can change the file.
 */
#include "tools/bmp_image.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

}  // namespace

BmpImage::BmpImage(int width, int height, Rgb background) : width_(width), height_(height) {
  // Checked before the sizes are cast: a negative width would turn into a huge std::size_t.
  if (width <= 0 || height <= 0) throw std::invalid_argument("empty picture");
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background);
}

void BmpImage::Set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = colour;
}

Rgb BmpImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void BmpImage::FillRect(int left, int top, int right, int bottom, Rgb colour) {
  // Clipped before the loops, so a rectangle far larger than the picture costs no extra steps, and
  // one with right <= left paints nothing.
  for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
    for (int x = std::max(left, 0); x < std::min(right, width_); ++x) Set(x, y, colour);
}

std::vector<std::uint8_t> BmpImage::FileBytes() const {
  // Rounds up to a multiple of four: width 5 needs 15 bytes and gets (15 + 3) / 4 * 4 = 16, while
  // width 40 needs 120 and stays at 120.
  const auto rowBytes = static_cast<std::uint32_t>((width_ * 3 + 3) / 4 * 4);
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height_);
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

  std::vector<std::uint8_t> out;
  out.reserve(offset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, offset + pixelBytes);
  PutU32(out, 0);  // reserved
  PutU32(out, offset);

  PutU32(out, kInfoHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(width_));
  PutU32(out, static_cast<std::uint32_t>(height_));  // positive: rows run bottom-up
  PutU16(out, 1);                                    // planes
  PutU16(out, 24);                                   // bits per pixel
  PutU32(out, 0);                                    // no compression
  PutU32(out, pixelBytes);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, 0);  // colours in the palette
  PutU32(out, 0);  // important colours

  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Rgb pixel = At(x, y);
      out.push_back(pixel.b);
      out.push_back(pixel.g);
      out.push_back(pixel.r);
    }
    for (auto pad = static_cast<std::uint32_t>(width_ * 3); pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

Rgb Mix(Rgb a, Rgb b, int weight) {
  // Beyond 0 to 256 the weighted sum could leave the range of a byte and wrap in the cast.
  weight = std::clamp(weight, 0, 256);
  const auto channel = [weight](std::uint8_t from, std::uint8_t to) {
    // The division drops the remainder: from 100 to 200 at weight 65 is (100 * 191 + 200 * 65) /
    // 256 = 125.
    return static_cast<std::uint8_t>((from * (256 - weight) + to * weight) / 256);
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}
