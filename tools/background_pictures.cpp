/*
 * Paints four football pictures pixel by pixel at a requested size: a pitch from above, a stand, a
 * ball and a goal. Each scene fills its background first and then lays shapes over it, so later
 * drawing covers earlier drawing. Painter supplies the soft-edged shapes, BallPainter the shaded
 * ball, and both write straight into the image they are given. The irregularities come from a hash
 * of the pixel position instead of a random generator, so the same size gives the same picture on
 * every run.
 */
#include "tools/background_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrassLight{64, 150, 56};
constexpr Rgb kGrassDark{52, 128, 46};

// A repeatable noise value 0 .. 255 for a pixel.
int Noise(int x, int y, std::uint32_t salt) {
  // Unsigned arithmetic is needed here, as the products are meant to wrap around. A different salt
  // gives a different pattern for the same position, so separate uses do not follow one another.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^
                    static_cast<std::uint32_t>(y) * 19349663u ^ salt * 83492791u;
  // The shifts bring high bits down, because only the lowest byte is returned.
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return static_cast<int>(h & 0xFF);
}

// Adds the same amount to all three channels. The sum is an int, so it can be limited before
// narrowing: 250 + 10 becomes 255 instead of wrapping to 4.
Rgb Shade(Rgb colour, int delta) {
  const auto channel = [delta](std::uint8_t value) {
    return static_cast<std::uint8_t>(std::clamp(value + delta, 0, 255));
  };
  return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

// Drawing with soft edges: a pixel is covered in proportion to how far its
// centre lies inside the shape.
class Painter {
 public:
  explicit Painter(BmpImage& image) : image_(image) {}

  // Coverage becomes a weight in 256ths, so 0.5 gives 128; values above 1 count as full. The
  // position is not checked here, since Shape has already limited it to the image.
  void Blend(int x, int y, Rgb colour, double coverage) {
    if (coverage <= 0) return;
    image_.Set(x, y, Mix(image_.At(x, y), colour, static_cast<int>(std::min(coverage, 1.0) * 256)));
  }

  // Every pixel whose centre lies within `reach` of the shape, in a box.
  void Shape(double left, double top, double right, double bottom, Rgb colour,
             const std::function<double(double, double)>& coverage) {
    // The box is widened because soft edges reach half a pixel past the shape and the casts drop
    // fractions: a top of 10.7 starts at row 8. It is then cut to the image, so shapes may stick
    // out of it.
    for (int y = std::max(0, static_cast<int>(top) - 2);
         y < std::min(image_.Height(), static_cast<int>(bottom) + 3); ++y)
      for (int x = std::max(0, static_cast<int>(left) - 2);
           x < std::min(image_.Width(), static_cast<int>(right) + 3); ++x)
        Blend(x, y, colour, coverage(x + 0.5, y + 0.5));
  }

  // Coverage falls with the distance to the nearest point of the segment, which also rounds the
  // ends. For a width of 4, a distance of 1 is fully covered, 2 gives 0.5 and 2.5 gives nothing. A
  // line without length becomes a dot, and the test for zero avoids the division.
  void Line(double x0, double y0, double x1, double y1, double width, Rgb colour) {
    const double half = width / 2, dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    Shape(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half,
          std::max(y0, y1) + half, colour, [=](double x, double y) {
            const double t =
                length2 == 0 ? 0 : std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0);
            const double ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
            return half + 0.5 - std::sqrt(ex * ex + ey * ey);
          });
  }

  // The lines are centred on the given edges, so half the width lies outside them. Their rounded
  // ends meet to fill the corners.
  void Frame(double left, double top, double right, double bottom, double width, Rgb colour) {
    Line(left, top, right, top, width, colour);
    Line(right, top, right, bottom, width, colour);
    Line(right, bottom, left, bottom, width, colour);
    Line(left, bottom, left, top, width, colour);
  }

  // A circle line, only where `keep` allows.
  void Arc(double cx, double cy, double r, double width, Rgb colour,
           const std::function<bool(double, double)>& keep) {
    const double half = width / 2;
    Shape(cx - r - half, cy - r - half, cx + r + half, cy + r + half, colour,
          [=](double x, double y) {
            // The test uses the pixel's centre and gives all or nothing, so a cut end is hard
            // while the sides of the line stay soft.
            if (!keep(x, y)) return 0.0;
            const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            return half + 0.5 - std::abs(d - r);
          });
  }

  void Disc(double cx, double cy, double r, Rgb colour) {
    Shape(cx - r, cy - r, cx + r, cy + r, colour, [=](double x, double y) {
      return r + 0.5 - std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    });
  }

  // An ellipse whose colour is laid on with at most `strength` (0 to 1).
  void Ellipse(double cx, double cy, double rx, double ry, Rgb colour, double strength) {
    // `d2` is the squared distance from the centre, scaled to 1 at the rim. The colour fades all
    // the way out: halfway to the rim `d2` is 0.25 and three quarters of the strength remain.
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, colour, [=](double x, double y) {
      const double u = (x - cx) / rx, v = (y - cy) / ry, d2 = u * u + v * v;
      return d2 >= 1 ? 0.0 : strength * (1 - d2);
    });
  }

 private:
  // Not owned: the image must outlive the painter.
  BmpImage& image_;
};

// Grass mown in stripes `stripe` pixels wide, across (vertical) or along.
void PaintGrass(BmpImage& image, double stripe, bool vertical, double offset) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const double along = (vertical ? x : y) + 0.5 - offset;
      // Rounding down, not towards zero, keeps the stripes even to the left of the offset. With
      // stripes of 10, a position of -5 falls in stripe -1, which is dark; truncation would put it
      // in stripe 0 and make that one twice as wide.
      const bool light = static_cast<long>(std::floor(along / stripe)) % 2 == 0;
      // The noise divided by 32 is 0 to 7, so each pixel moves by -4 to 3 levels.
      image.Set(x, y, Shade(light ? kGrassLight : kGrassDark, Noise(x, y, 1) / 32 - 4));
    }
}

BmpImage PaintPitch(int width, int height) {
  BmpImage image(width, height);
  // A pitch of 105 by 68 metres with room around it.
  const double scale = std::min(width / 115.0, height / 78.0);
  // The smaller scale leaves at least 5 metres on every side. An image of 1150 by 780 gives 10
  // pixels a metre, with the pitch starting at 50, 50.
  const double left = (width - 105 * scale) / 2, top = (height - 68 * scale) / 2;
  const double right = left + 105 * scale, bottom = top + 68 * scale, midY = (top + bottom) / 2;
  const auto m = [scale](double metres) { return metres * scale; };
  // Fourteen stripes of 7.5 metres, counted from the left goal line so that a stripe begins or
  // ends exactly on both goal lines.
  PaintGrass(image, 105 * scale / 14, true, left);

  Painter paint(image);
  // Below 8 pixels a metre, a quarter of a metre would be thinner than 2 pixels, so the minimum
  // applies.
  const double line = std::max(2.0, m(0.25));
  paint.Frame(left, top, right, bottom, line, kWhite);
  paint.Line((left + right) / 2, top, (left + right) / 2, bottom, line, kWhite);
  paint.Arc((left + right) / 2, midY, m(9.15), line, kWhite, [](double, double) { return true; });
  paint.Disc((left + right) / 2, midY, line, kWhite);
  for (const int side : {-1, 1}) {
    const double goalLine = side < 0 ? left : right;
    // Distances run from the goal line into the pitch for either end. At 10 pixels a metre with
    // goal lines at 50 and 1100, 11 metres gives 160 on the left and 990 on the right.
    const auto inward = [&](double metres) { return goalLine - side * m(metres); };
    paint.Frame(std::min(goalLine, inward(16.5)), midY - m(20.16), std::max(goalLine, inward(16.5)),
                midY + m(20.16), line, kWhite);
    paint.Frame(std::min(goalLine, inward(5.5)), midY - m(9.16), std::max(goalLine, inward(5.5)),
                midY + m(9.16), line, kWhite);
    paint.Disc(inward(11), midY, line, kWhite);
    const double boxEdge = inward(16.5);
    // The circle around the penalty spot reaches 11 + 9.15 = 20.15 metres from the goal line, and
    // only the part beyond the penalty area's 16.5 is kept.
    paint.Arc(inward(11), midY, m(9.15), line, kWhite,
              [=](double x, double) { return side < 0 ? x > boxEdge : x < boxEdge; });
    // The goal stands behind its line.
    const double back = goalLine + side * m(2);
    // `side` is added here, not subtracted as in `inward`, so the goal goes 2 metres outwards,
    // within the room left around the pitch.
    paint.Frame(std::min(goalLine, back), midY - m(3.66), std::max(goalLine, back), midY + m(3.66),
                line, Rgb{235, 235, 235});
    // Of each full circle around a corner, only the quarter inside the pitch is kept.
    for (const double cornerY : {top, bottom})
      paint.Arc(goalLine, cornerY, m(1), line, kWhite, [=](double x, double y) {
        return x >= left && x <= right && y >= top && y <= bottom;
      });
  }
  return image;
}

BmpImage PaintStand(int width, int height) {
  BmpImage image(width, height);
  // The picture is divided into bands from top to bottom. A height of 600 puts the roof at 90, the
  // stand at 114, the concourse at 270, the boards at 438 and the grass at 468.
  const int roofTop = height * 15 / 100, standTop = height * 19 / 100;
  const int concourse = height * 45 / 100, boards = height * 73 / 100, grass = height * 78 / 100;
  for (int y = 0; y < roofTop; ++y)
    image.FillRect(0, y, width, y + 1, Mix({70, 130, 200}, {175, 210, 238}, y * 256 / roofTop));
  image.FillRect(0, roofTop, width, standTop, {58, 58, 64});
  image.FillRect(0, standTop - 4, width, standTop, {96, 96, 104});

  // Rows of seats in sections of two colours, most of them taken.
  constexpr std::array<Rgb, 2> kSeats = {Rgb{200, 30, 40}, Rgb{235, 235, 235}};
  constexpr std::array<Rgb, 8> kShirts = {Rgb{200, 30, 40},   Rgb{240, 240, 240}, Rgb{30, 60, 160},
                                          Rgb{240, 200, 30},  Rgb{30, 120, 50},   Rgb{20, 20, 20},
                                          Rgb{120, 120, 130}, Rgb{150, 40, 120}};
  constexpr std::array<Rgb, 4> kFaces = {Rgb{240, 200, 170}, Rgb{220, 170, 130}, Rgb{170, 120, 80},
                                         Rgb{110, 70, 45}};
  constexpr int kRow = 16, kSeat = 14;
  Painter paint(image);
  for (int rowTop = standTop, row = 0; rowTop + kRow <= boards; rowTop += kRow, ++row) {
    // The window is exactly one row high, so a single row becomes the walkway although rows need
    // not start at `concourse`. At a height of 600 that is the row at 274.
    if (rowTop >= concourse && rowTop < concourse + kRow) {
      image.FillRect(0, rowTop, width, rowTop + kRow, {150, 150, 150});
      continue;
    }
    // Odd rows start half a seat further left, so people sit between those in front of them.
    const int shift = row % 2 == 0 ? 0 : kSeat / 2;
    image.FillRect(0, rowTop, width, rowTop + kRow, {45, 45, 50});
    for (int seatLeft = -shift, seat = 0; seatLeft < width; seatLeft += kSeat, ++seat) {
      // Adding the shift back keeps the index from being negative and the sections in line from
      // row to row. Seat 9 starts at 126 and has the first colour, seat 10 at 140 the second.
      const Rgb seatColour = kSeats[static_cast<std::size_t>((seatLeft + shift) / 128 % 2)];
      image.FillRect(seatLeft + 1, rowTop + 8, seatLeft + kSeat - 1, rowTop + kRow - 1, seatColour);
      // 40 of the 256 noise values leave a seat empty, about one in six. Emptiness, shirt and face
      // use different salts so that they vary independently.
      if (Noise(seat, row, 2) < 40) continue;  // an empty seat
      const Rgb shirt = kShirts[static_cast<std::size_t>(Noise(seat, row, 3) % kShirts.size())];
      const Rgb face = kFaces[static_cast<std::size_t>(Noise(seat, row, 4) % kFaces.size())];
      image.FillRect(seatLeft + 3, rowTop + 6, seatLeft + kSeat - 3, rowTop + kRow - 2, shirt);
      // Drawn after the shirt, which it overlaps slightly: the head reaches down to about 7 pixels
      // below the row's top and the shirt starts at 6.
      paint.Disc(seatLeft + kSeat / 2.0, rowTop + 4.0, 3.2, face);
    }
  }
  // The pillars come after the crowd, so that they stand in front of it.
  for (int x = width / 12; x < width; x += width / 6)
    image.FillRect(x - 3, standTop, x + 3, boards, {70, 70, 78});

  // Advertising boards, then the grass in front of them.
  constexpr std::array<Rgb, 4> kBoards = {Rgb{20, 60, 150}, Rgb{200, 30, 40}, Rgb{250, 200, 20},
                                          Rgb{20, 120, 60}};
  for (int x = 0, panel = 0; x < width; x += 128, ++panel) {
    const Rgb colour = kBoards[static_cast<std::size_t>(panel % 4)];
    image.FillRect(x, boards, x + 128, grass, colour);
    image.FillRect(x, boards, x + 2, grass, {30, 30, 30});
    paint.Ellipse(x + 64, (boards + grass) / 2.0, 40, (grass - boards) / 3.0, kWhite, 1.0);
  }
  for (int y = grass; y < height; ++y) {
    // Stripes grow towards the viewer.
    const double depth = static_cast<double>(y - grass + 1) / (height - grass);
    // Stripe n begins where the depth is n * n / 36, that is at 1/36, 4/36, 9/36 and so on, so
    // each is taller than the one above it.
    const bool light = static_cast<int>(std::sqrt(depth) * 6) % 2 == 0;
    for (int x = 0; x < width; ++x)
      image.Set(x, y, Shade(light ? kGrassLight : kGrassDark, Noise(x, y, 5) / 32 - 4));
  }
  paint.Line(0, grass + 14, width, grass + 14, 3, kWhite);
  return image;
}

// A classic ball of 12 black pentagons and 20 white hexagons. A point of the
// sphere belongs to the face whose plane its ray meets first; points near two
// faces at once lie on a seam.
class BallPainter {
 public:
  // The four sign pairs give 4 * 3 = 12 pentagons, 4 * 3 hexagons and, with the third sign, 8 more
  // hexagons: 32 faces. The vectors are only directions, and AddFace brings them to length 1.
  BallPainter() {
    const double phi = (1 + std::sqrt(5.0)) / 2, inverse = 1 / phi;
    // Hexagons lie a little nearer the centre than pentagons.
    const double hexagonDistance = 0.9741542059340605;
    for (const double a : {-1.0, 1.0})
      for (const double b : {-1.0, 1.0}) {
        AddFace({0, a, b * phi}, true, 1);
        AddFace({a, b * phi, 0}, true, 1);
        AddFace({b * phi, 0, a}, true, 1);
        AddFace({0, a * phi, b * inverse}, false, hexagonDistance);
        AddFace({a * inverse, 0, b * phi}, false, hexagonDistance);
        AddFace({b * phi, a * inverse, 0}, false, hexagonDistance);
        for (const double c : {-1.0, 1.0}) AddFace({a, b, c}, false, hexagonDistance);
      }
  }

  // The colour of the point (x, y) of the unit disc, seen from +z.
  Rgb At(double x, double y) const {
    // Rounding can make the difference slightly negative at the rim, where the square root would
    // give NaN.
    const double z = std::sqrt(std::max(0.0, 1 - x * x - y * y));
    // Image rows grow downwards while the ball's y axis points up, hence the minus sign.
    const Vector p = Rotate({x, -y, z});
    double best = -2, second = -2;
    bool pentagon = false;
    for (const Face& face : faces_) {
      // From the centre, a ray along `p` meets a face's plane at distance / Dot(p, normal), so the
      // largest inverse marks the first plane met. The smaller distance of the hexagons raises
      // their value and makes them larger.
      const double value = Dot(p, face.normal) / face.distance;
      if (value > best) {
        // The old best has to move down before it is overwritten, or the seam test would compare
        // against the wrong face.
        second = best;
        best = value;
        pentagon = face.pentagon;
      } else if (value > second) {
        second = value;
      }
    }
    Rgb colour = pentagon ? Rgb{28, 28, 32} : Rgb{245, 245, 245};
    // A seam is where the two best values differ by less than 1.2 percent, for example 1.0 and
    // 0.99.
    if ((best - second) / best < 0.012) colour = {90, 90, 96};
    // Light from the upper left, with a soft highlight.
    const Vector light = Normalised({-0.45, 0.55, 0.7});
    // Uses the point before rotation, so the light stays in place however the ball is turned.
    const double diffuse = std::max(0.0, x * light.x - y * light.y + z * light.z);
    double highlight = diffuse * diffuse;
    // Three more squarings raise the value to the 16th power, which keeps the shine small: 0.9
    // still gives about 0.19, but 0.5 almost nothing.
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    // Even the unlit side keeps 30 percent of its colour.
    const Rgb lit = Mix({0, 0, 0}, colour, static_cast<int>((0.3 + 0.7 * diffuse) * 256));
    return Mix(lit, kWhite, static_cast<int>(highlight * (pentagon ? 90 : 150)));
  }

  // Takes four samples per pixel to smooth both the rim and the seams. Unlike Painter, it does not
  // limit itself to the image, so callers place the whole ball inside.
  void Paint(BmpImage& image, double cx, double cy, double r) const {
    constexpr int kSamples = 2;
    for (int py = static_cast<int>(cy - r) - 1; py <= static_cast<int>(cy + r) + 1; ++py)
      for (int px = static_cast<int>(cx - r) - 1; px <= static_cast<int>(cx + r) + 1; ++px) {
        int red = 0, green = 0, blue = 0, inside = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            const double x = (px + (sx + 0.5) / kSamples - cx) / r;
            const double y = (py + (sy + 0.5) / kSamples - cy) / r;
            if (x * x + y * y > 1) continue;
            const Rgb sample = At(x, y);
            red += sample.r;
            green += sample.g;
            blue += sample.b;
            ++inside;
          }
        // Also prevents a division by zero in the average below.
        if (inside == 0) continue;
        // Divides by the samples that hit the ball, not by four, so the rim is not darkened. The
        // share of hits then sets the weight: 3 of 4 gives 192 of 256.
        const Rgb average{static_cast<std::uint8_t>(red / inside),
                          static_cast<std::uint8_t>(green / inside),
                          static_cast<std::uint8_t>(blue / inside)};
        image.Set(px, py, Mix(image.At(px, py), average, inside * 256 / (kSamples * kSamples)));
      }
  }

 private:
  struct Vector {
    double x, y, z;
  };
  // A plane touching the face: a normal of length 1 and the plane's distance from the ball's
  // centre.
  struct Face {
    Vector normal;
    bool pentagon;
    double distance;
  };

  static double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector Normalised(Vector v) {
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
  }

  void AddFace(Vector normal, bool pentagon, double distance) {
    // The given vectors differ in length, and without normalising them the longer ones would win
    // in At regardless of direction.
    faces_.push_back({Normalised(normal), pentagon, distance});
  }

  // A fixed turn of the ball (the unit quaternion (5, 2, 1, 3) / sqrt(39)),
  // so that no face looks straight at the viewer.
  static Vector Rotate(Vector v) {
    // 25 + 4 + 1 + 9 = 39, so the four parts form a unit quaternion and the turn leaves lengths
    // unchanged.
    const double n = std::sqrt(39.0);
    const double w = 5 / n, a = 2 / n, b = 1 / n, c = 3 / n;
    return {
        (1 - 2 * (b * b + c * c)) * v.x + 2 * (a * b - w * c) * v.y + 2 * (a * c + w * b) * v.z,
        2 * (a * b + w * c) * v.x + (1 - 2 * (a * a + c * c)) * v.y + 2 * (b * c - w * a) * v.z,
        2 * (a * c - w * b) * v.x + 2 * (b * c + w * a) * v.y + (1 - 2 * (a * a + b * b)) * v.z};
  }

  std::vector<Face> faces_;
};

BmpImage PaintBall(int width, int height) {
  BmpImage image(width, height);
  PaintGrass(image, width / 10.0, true, 0);
  const double r = height * 0.36, cx = width / 2.0, cy = height * 0.45;
  // The shadow goes down before the ball, which covers its upper part. It is moved a little to the
  // right because the light comes from the left.
  Painter(image).Ellipse(cx + r * 0.15, cy + r * 1.02, r * 0.95, r * 0.16, {10, 40, 10}, 0.7);
  BallPainter().Paint(image, cx, cy, r);
  return image;
}

BmpImage PaintGoal(int width, int height) {
  BmpImage image(width, height);
  const int horizon = height * 48 / 100;
  for (int y = 0; y < horizon; ++y) {
    const Rgb sky = Mix({18, 26, 60}, {70, 96, 150}, y * 256 / horizon);
    // Below 55 percent of the way to the horizon, the noise shifts the sky by -40 to 2 levels,
    // giving a mostly darker, speckled band.
    for (int x = 0; x < width; ++x)
      image.Set(x, y, y > horizon * 55 / 100 ? Shade(sky, Noise(x, y, 6) / 6 - 40) : sky);
  }
  for (int y = horizon; y < height; ++y) {
    const double depth = static_cast<double>(y - horizon + 1) / (height - horizon);
    const bool light = static_cast<int>(std::sqrt(depth) * 8) % 2 == 0;
    for (int x = 0; x < width; ++x)
      image.Set(x, y, Shade(light ? kGrassLight : kGrassDark, Noise(x, y, 7) / 32 - 4));
  }

  // A goal of 7.32 by 2.44 metres, its net a mesh of diamonds behind the frame.
  const double postLeft = width * 0.2, postRight = width * 0.8;
  // The goal's true proportions make the bar a third as high as the goal is wide, and 0.55
  // flattens that. With a width of 1000, the posts are 600 apart and the bar lies 110 above the
  // horizon.
  const double crossbar = horizon - (postRight - postLeft) * 2.44 / 7.32 * 0.55;
  const double goalLine = horizon + height * 0.12, post = width * 0.012;
  // The net is drawn on a copy, of which only the inside of the goal is kept.
  BmpImage netted = image;
  Painter net(netted);
  const double mesh = width / 70.0;
  // Each step draws two slanting lines, one falling and one rising, which cross into diamonds.
  // Starting well left of the image lets lines that move right on their way down still cover the
  // left side.
  for (double k = -height; k < width + height; k += mesh) {
    net.Line(k, crossbar, k + (goalLine - crossbar), goalLine, 1.2, {215, 215, 225});
    net.Line(k, goalLine, k + (goalLine - crossbar), crossbar, 1.2, {215, 215, 225});
  }
  // Copied back before the posts and bar are drawn, so that they cover the cut edges of the net.
  for (int y = static_cast<int>(crossbar); y < static_cast<int>(goalLine); ++y)
    for (int x = static_cast<int>(postLeft); x < static_cast<int>(postRight); ++x)
      image.Set(x, y, netted.At(x, y));
  Painter frame(image);
  frame.Line(0, goalLine, width, goalLine, 4, kWhite);
  frame.Line(postLeft, crossbar, postLeft, goalLine, post, kWhite);
  frame.Line(postRight, crossbar, postRight, goalLine, post, kWhite);
  frame.Line(postLeft, crossbar, postRight, crossbar, post, kWhite);
  const double ballR = height * 0.05;
  frame.Ellipse(postRight - width * 0.1, goalLine - ballR * 0.15, ballR * 1.1, ballR * 0.3,
                {10, 40, 10}, 0.6);
  // The centre lies one radius above the goal line, so the ball rests on it. Its shadow is already
  // painted underneath.
  BallPainter().Paint(image, postRight - width * 0.1, goalLine - ballR, ballR);
  return image;
}

}  // namespace

std::vector<BackgroundPicture> PaintBackgroundPictures(int width, int height) {
  std::vector<BackgroundPicture> pictures;
  pictures.push_back({"relvado.bmp", PaintPitch(width, height)});
  pictures.push_back({"bancada.bmp", PaintStand(width, height)});
  pictures.push_back({"bola.bmp", PaintBall(width, height)});
  pictures.push_back({"baliza.bmp", PaintGoal(width, height)});
  return pictures;
}
