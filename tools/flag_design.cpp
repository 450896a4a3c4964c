/*
 * Turns a short text into an ordered list of flag shapes and paints that list into a bitmap. Parse
 * checks the colours and measures of each element against a table of shapes, so the painting code
 * can index its vectors without checks of its own. Paint takes several sample points in each pixel
 * and asks ColourAt for their colours; ColourAt asks ElementColourAt about the elements in the
 * order they were written, and the last one that covers the point wins. Measures stay percentages
 * until painting, so one design serves different bitmap sizes.
 */
#include "tools/flag_design.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "tools/input_file.h"
#include "tools/palette.h"

namespace {

// What an element must carry to be accepted. The count of numbers is exact and is compared after a
// default arm width has been filled in.
struct Syntax {
  int minColours;
  int maxColours;  // -1: any number (bands)
  int numbers;
};

int Number(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses words with a tail, such as "12a", and an empty word fails in from_chars,
  // so "red*" is an error too. 0 and 100 are both accepted.
  if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > 100)
    throw std::invalid_argument("\"" + word + "\" is not a percentage");
  return value;
}

// The corners of a five-pointed star of radius 1, point up, outer and inner
// corners alternating. Built from square roots only, so that every compiler
// gives the same pixels.
std::array<std::array<double, 2>, 10> StarCorners() {
  const double root5 = std::sqrt(5.0);
  const double cos36 = (1.0 + root5) / 4.0;
  const double sin36 = std::sqrt(10.0 - 2.0 * root5) / 4.0;
  const double cos72 = (root5 - 1.0) / 4.0;
  const double sin72 = std::sqrt(10.0 + 2.0 * root5) / 4.0;
  const double inner = (3.0 - root5) / 2.0;  // inner to outer radius of a regular star
  // Ten points on the unit circle, 36 degrees apart. Since y grows downwards in the image, (0, -1)
  // is the top.
  std::array<std::array<double, 2>, 10> corners = {{{0, -1},
                                                    {sin36, -cos36},
                                                    {sin72, -cos72},
                                                    {sin72, cos72},
                                                    {sin36, cos36},
                                                    {0, 1},
                                                    {-sin36, cos36},
                                                    {-sin72, cos72},
                                                    {-sin72, -cos72},
                                                    {-sin36, -cos36}}};
  // The odd entries are the inner corners, pulled in to about 0.382 of the radius.
  for (std::size_t k = 1; k < corners.size(); k += 2) {
    corners[k][0] *= inner;
    corners[k][1] *= inner;
  }
  return corners;
}

bool InsideStar(double dx, double dy, double radius) {
  static const std::array<std::array<double, 2>, 10> corners = StarCorners();
  bool inside = false;
  // Even-odd rule: each edge that a ray going right from the point crosses flips the answer. The
  // two y comparisons differ only when yi and yj differ, so the division never has a zero divisor;
  // with radius 0 no edge is crossed and nothing is inside.
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const double xi = corners[i][0] * radius, yi = corners[i][1] * radius;
    const double xj = corners[j][0] * radius, yj = corners[j][1] * radius;
    if ((yi > dy) != (yj > dy) && dx < (xj - xi) * (dy - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// Which of the bands, by weight, covers `fraction` (0 to 1) of the flag.
std::size_t BandAt(const std::vector<int>& weights, double fraction) {
  int total = 0;
  for (int weight : weights) total += weight;
  // The edge is the running sum of the weights. With weights 1, 2, 1 and fraction 0.5 the point
  // lies at 2 of 4: not below edge 1, but below edge 3, so band 1 covers it.
  double edge = 0;
  for (std::size_t band = 0; band + 1 < weights.size(); ++band) {
    edge += weights[band];
    if (fraction * total < edge) return band;
  }
  // The last band takes whatever is left without a comparison, so the index stays valid even for a
  // fraction of 1.
  return weights.size() - 1;
}

}  // namespace

FlagDesign FlagDesign::Parse(std::string_view description, const Palette& palette) {
  // The three figures of each entry are the fewest colours, the most colours and the number of
  // measures.
  static const std::map<std::string, std::pair<Kind, Syntax>> kinds = {
      {"fill", {Kind::Fill, {1, 1, 0}}},         {"hbands", {Kind::HBands, {2, -1, 0}}},
      {"vbands", {Kind::VBands, {2, -1, 0}}},    {"cross", {Kind::Cross, {1, 1, 1}}},
      {"saltire", {Kind::Saltire, {1, 1, 1}}},   {"nordic", {Kind::Nordic, {1, 2, 0}}},
      {"triangle", {Kind::Triangle, {1, 1, 1}}}, {"diamond", {Kind::Diamond, {1, 1, 1}}},
      {"rect", {Kind::Rect, {1, 1, 4}}},         {"disc", {Kind::Disc, {1, 1, 3}}},
      {"ring", {Kind::Ring, {1, 1, 4}}},         {"star", {Kind::Star, {1, 1, 3}}},
      {"checker", {Kind::Checker, {1, 1, 6}}}};
  static const std::map<Kind, int> defaultArm = {{Kind::Cross, 20}, {Kind::Saltire, 20}};

  FlagDesign design;
  for (const std::string& part : SplitFields(description, ';')) {
    const std::vector<std::string> words = SplitWords(part);
    // An empty description or a semicolon at the end also gives an empty field, and so ends here.
    if (words.empty()) throw std::invalid_argument("an empty element");
    const auto kind = kinds.find(words[0]);
    if (kind == kinds.end()) throw std::invalid_argument("unknown element \"" + words[0] + "\"");
    const auto& [elementKind, syntax] = kind->second;

    Element element{elementKind, {}, {}, {}};
    std::size_t at = 1;
    // Colours come first and end at the first word that begins with a digit, so a colour whose
    // name starts with a digit could not be used in a description.
    for (; at < words.size() && !std::isdigit(static_cast<unsigned char>(words[at][0])); ++at) {
      const std::string& word = words[at];
      const std::size_t star = word.find('*');
      const std::string name = word.substr(0, star);
      const std::optional<Rgb> colour = palette.Find(name);
      if (!colour) throw std::invalid_argument("unknown colour \"" + name + "\"");
      element.colours.push_back(*colour);
      // A colour without a star gets weight 1. Weights are accepted on every kind of element, but
      // only the bands use them.
      element.weights.push_back(star == std::string::npos ? 1 : Number(word.substr(star + 1)));
      if (element.weights.back() == 0) throw std::invalid_argument("a band of weight 0");
    }
    // From the first measure on, each word must be a number; a colour name here makes Number
    // throw.
    for (; at < words.size(); ++at) element.numbers.push_back(Number(words[at]));

    const auto colours = static_cast<int>(element.colours.size());
    if (colours < syntax.minColours || (syntax.maxColours >= 0 && colours > syntax.maxColours))
      throw std::invalid_argument("wrong number of colours for \"" + words[0] + "\"");
    // This must come before the count check: "cross white" gets the arm width 20 and passes, while
    // "cross white 10" keeps its 10.
    if (const auto arm = defaultArm.find(elementKind);
        arm != defaultArm.end() && element.numbers.empty())
      element.numbers.push_back(arm->second);
    if (static_cast<int>(element.numbers.size()) != syntax.numbers)
      throw std::invalid_argument("wrong number of measures for \"" + words[0] + "\"");
    if (elementKind == Kind::Checker && (element.numbers[4] == 0 || element.numbers[5] == 0))
      throw std::invalid_argument("a board without cells");
    design.elements_.push_back(std::move(element));
  }
  if (design.elements_.empty()) throw std::invalid_argument("no elements");
  return design;
}

BmpImage FlagDesign::Paint(int width, int height) const {
  constexpr int kSamples = 4;
  BmpImage image(width, height);
  const double w = width, h = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // The samples sit at the centres of a 4 by 4 grid, at 0.125, 0.375, 0.625 and 0.875 of
          // the pixel in each direction.
          const Point p{x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples};
          const Rgb* colour = ColourAt(p, w, h);
          // Points that no element covers come out white.
          const Rgb sample = colour != nullptr ? *colour : Rgb{255, 255, 255};
          r += sample.r;
          g += sample.g;
          b += sample.b;
        }
      }
      constexpr int n = kSamples * kSamples;
      // Adding n / 2 rounds to the nearest value: eight samples of 255 and eight of 0 sum to 2040,
      // and 2048 / 16 gives 128. The largest sum, 4080, gives 255, so the result fits a byte.
      image.Set(
          x, y,
          {static_cast<std::uint8_t>((r + n / 2) / n), static_cast<std::uint8_t>((g + n / 2) / n),
           static_cast<std::uint8_t>((b + n / 2) / n)});
    }
  }
  return image;
}

// The pointer returned leads into elements_, so it is valid only while the design exists
// unchanged.
const Rgb* FlagDesign::ColourAt(Point p, double width, double height) const {
  const Rgb* colour = nullptr;
  // The loop must not stop at the first hit, because later elements are painted over earlier ones.
  for (const Element& element : elements_)
    if (const Rgb* covering = ElementColourAt(element, p, width, height)) colour = covering;
  return colour;
}

const Rgb* FlagDesign::ElementColourAt(const Element& e, Point p, double w, double h) {
  const std::vector<int>& n = e.numbers;
  // Measures: x in percent of the width; y and radii in percent of the height.
  const auto px = [w](int percent) { return percent * w / 100.0; };
  const auto py = [h](int percent) { return percent * h / 100.0; };
  // Parse demands at least one colour for every kind, so the first one exists.
  const Rgb* colour = &e.colours[0];
  switch (e.kind) {
    case Kind::Fill:
      return colour;
    case Kind::HBands:
      // Parse stores one weight for each colour, so the band index fits the colours as well.
      return &e.colours[BandAt(e.weights, p.y / h)];
    case Kind::VBands:
      return &e.colours[BandAt(e.weights, p.x / w)];
    case Kind::Cross: {
      // Both arms take their width from the height, which makes them equally thick on a flag that
      // is not square.
      const double half = py(n[0]) / 2;
      return std::abs(p.y - h / 2) < half || std::abs(p.x - w / 2) < half ? colour : nullptr;
    }
    case Kind::Saltire: {
      // The distance from a point to each diagonal line, compared with half the arm width. On a 4
      // by 3 flag the diagonal is 5 long; the top right corner lies 12 / 5 = 2.4 from the falling
      // diagonal and 0 from the rising one.
      const double half = py(n[0]) / 2, diagonal = std::sqrt(w * w + h * h);
      const double down = std::abs(p.x * h - p.y * w) / diagonal;
      const double up = std::abs(p.x * h + p.y * w - w * h) / diagonal;
      return down < half || up < half ? colour : nullptr;
    }
    case Kind::Nordic: {
      const double centreX = 0.36 * w, centreY = h / 2;
      const auto within = [&](double half) {
        return std::abs(p.x - centreX) < half || std::abs(p.y - centreY) < half;
      };
      // The inner cross lies within the outer one, so it has to be tested first. The full arm
      // widths are an eighth and a quarter of the height.
      if (e.colours.size() > 1 && within(h / 16)) return &e.colours[1];
      return within(h / 8) ? colour : nullptr;
    }
    case Kind::Triangle: {
      // The base is the left edge and the tip lies at mid-height. With measure 50 on a flag 200
      // wide the reach is 100 at mid-height, 50 halfway to the top and 0 at the top edge.
      const double reach = px(n[0]) * (1.0 - std::abs(p.y - h / 2) / (h / 2));
      return p.x < reach ? colour : nullptr;
    }
    case Kind::Diamond: {
      // The measure is the margin to the flag's edges: 10 on a 200 by 100 flag gives half-axes of
      // 80 and 40.
      const double a = w / 2 - px(n[0]), b = h / 2 - py(n[0]);
      return std::abs(p.x - w / 2) / a + std::abs(p.y - h / 2) / b <= 1.0 ? colour : nullptr;
    }
    case Kind::Rect:
      // Left, top, right, bottom. The right and bottom edges are excluded, so rectangles that
      // share an edge do not overlap.
      return p.x >= px(n[0]) && p.x < px(n[2]) && p.y >= py(n[1]) && p.y < py(n[3]) ? colour
                                                                                    : nullptr;
    case Kind::Disc:
    case Kind::Ring:
    case Kind::Star: {
      const double dx = p.x - px(n[0]), dy = p.y - py(n[1]), r = py(n[2]);
      const double d2 = dx * dx + dy * dy;
      if (e.kind == Kind::Star) return InsideStar(dx, dy, r) ? colour : nullptr;
      if (d2 > r * r) return nullptr;
      if (e.kind == Kind::Disc) return colour;
      // The fourth measure is the ring's thickness. Without the limit at 0, radius 10 and
      // thickness 30 would give -20, whose square of 400 no point of the disc reaches, and the
      // ring would vanish.
      const double inner = std::max(r - py(n[3]), 0.0);
      return d2 >= inner * inner ? colour : nullptr;
    }
    case Kind::Checker: {
      const double left = px(n[0]), top = py(n[1]), right = px(n[2]), bottom = py(n[3]);
      if (p.x < left || p.x >= right || p.y < top || p.y >= bottom) return nullptr;
      // The test above keeps the fraction below 1 and the divisor above 0, so columns run from 0
      // to n[4] - 1.
      const auto column = static_cast<int>((p.x - left) / (right - left) * n[4]);
      const auto row = static_cast<int>((p.y - top) / (bottom - top) * n[5]);
      // The top left cell has sum 0 and stays uncovered, showing what was painted before.
      return (column + row) % 2 == 1 ? colour : nullptr;
    }
  }
  return nullptr;
}
