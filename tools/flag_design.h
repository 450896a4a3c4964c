#pragma once

#include <string_view>
#include <vector>

#include "tools/bmp_image.h"

class Palette;

// A flag described as a few simple shapes painted one over the other
// (bands, crosses, triangles, discs, stars); the syntax is that of
// flags.txt.
class FlagDesign {
 public:
  // Throws std::invalid_argument naming what is wrong.
  static FlagDesign Parse(std::string_view description, const Palette& palette);

  // Paints the flag with four by four samples a pixel, so that discs and
  // diagonals stay recognisable at small sizes.
  BmpImage Paint(int width, int height) const;

 private:
  enum class Kind {
    Fill,
    HBands,
    VBands,
    Cross,
    Saltire,
    Nordic,
    Triangle,
    Diamond,
    Rect,
    Disc,
    Ring,
    Star,
    Checker
  };
  struct Element {
    Kind kind;
    std::vector<Rgb> colours;  // one per band; otherwise the colour (and the inner cross)
    std::vector<int> weights;  // of the bands
    std::vector<int> numbers;  // the shape's measures, in percent
  };
  struct Point {
    double x;
    double y;
  };

  // The colour at a point of a flag of that size, or nothing when no
  // element covers it.
  const Rgb* ColourAt(Point p, double width, double height) const;
  static const Rgb* ElementColourAt(const Element& element, Point p, double width, double height);

  std::vector<Element> elements_;
};
