#pragma once

#include <string>
#include <vector>

#include "tools/bmp_image.h"

struct BackgroundPicture {
  std::string fileName;  // of IMAGENS
  BmpImage image;
};

// The pictures the game's main window shows, at the size of a maximised
// window: a pitch seen from above, a stand, a ball and a goal. Only
// arithmetic and square roots go into them, so every build paints the same
// pixels.
std::vector<BackgroundPicture> PaintBackgroundPictures(int width, int height);
