#pragma once

#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control.h"

class Surface;

// A picture on the window: drawn at the top left, centred (Center) or
// stretched to the control (Stretch).
class Image : public Control {
 public:
  Image(Control& parent, std::string name);

  const TBitmap& Picture() const { return picture_; }
  void SetPicture(const TBitmap& picture);
  // Loads a picture file; throws FileError naming it when it cannot.
  void LoadFromFile(const std::string& path);
  void Clear();
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool Center() const { return center_; }
  void SetCenter(bool center);

 protected:
  void ApplyColor() override;

 private:
  friend class ImageWidget;
  TBitmap picture_;
  bool stretch_ = false;
  bool center_ = false;
};

// An area its owner draws on. Canvas() can be drawn on at any time; OnPaint
// runs, after the area is erased with the control's colour, when it is first
// shown and after Invalidate or a resize.
class PaintBox : public Control {
 public:
  PaintBox(Control& parent, std::string name);
  ~PaintBox() override;

  TCanvas& Canvas();
  void SetBounds(int left, int top, int width, int height) override;
  void Invalidate() override;
  void Update() override;

  NotifyEvent OnPaint;

 protected:
  void ApplyColor() override;

 private:
  friend class PaintBoxWidget;
  std::unique_ptr<Surface> surface_;
};
