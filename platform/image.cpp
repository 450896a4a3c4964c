/*
 * Shows a stored bitmap in one control, and in the other an area drawn by its owner. Image paints
 * straight from picture_, so its setters store and invalidate. PaintBox leaves its canvas, size
 * and repainting to a Surface, which gets the box's colour and OnPaint as callbacks; its paint
 * event only shows that surface.
 */
#include "platform/image.h"

#include <QPainter>
#include <QWidget>

#include "platform/surface.h"

class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(Image* image) : image_(image) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    const TBitmap& picture = image_->picture_;
    if (picture.Empty()) return;
    QPainter painter(this);
    // Stretching wins when both flags are set.
    if (image_->stretch_) {
      painter.drawImage(rect(), picture.Image());
    } else if (image_->center_) {
      // A picture larger than the control gets a negative offset and is cut on both sides: 205
      // pixels in 105 start at -50.
      painter.drawImage((width() - picture.Width()) / 2, (height() - picture.Height()) / 2,
                        picture.Image());
    } else {
      painter.drawImage(0, 0, picture.Image());
    }
  }

 private:
  Image* image_;
};

Image::Image(Control& parent, std::string name)
    : Control(&parent, std::move(name), new ImageWidget(this)) {
  SetBounds(0, 0, 105, 105);
  Initialize();
}

void Image::ApplyColor() {}

void Image::SetPicture(const TBitmap& picture) {
  picture_ = picture;
  Invalidate();
}

// Loads into a local bitmap, so a failed load leaves the picture shown as it was.
void Image::LoadFromFile(const std::string& path) {
  TBitmap loaded;
  loaded.LoadFromFile(path);
  SetPicture(loaded);
}

void Image::Clear() { SetPicture(TBitmap()); }

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  Invalidate();
}

void Image::SetCenter(bool center) {
  center_ = center;
  Invalidate();
}

class PaintBoxWidget : public QWidget {
 public:
  explicit PaintBoxWidget(PaintBox* box) : box_(box) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    box_->surface_->Show(painter);
  }

 private:
  PaintBox* box_;
};

PaintBox::PaintBox(Control& parent, std::string name)
    : Control(&parent, std::move(name), new PaintBoxWidget(this)) {
  // Made before SetBounds, which skips the resize while it is null, and before Invalidate or
  // ApplyColor can run, as they use it unchecked.
  surface_ = std::make_unique<Surface>(
      Widget(), [this] { return Color(); }, [this] { Fire(OnPaint); });
  SetBounds(0, 0, 105, 105);
  Initialize();
}

// Defined here because the header only declares Surface, and unique_ptr needs the full type to
// delete it.
PaintBox::~PaintBox() = default;

TCanvas& PaintBox::Canvas() { return surface_->Canvas(); }

void PaintBox::SetBounds(int left, int top, int width, int height) {
  Control::SetBounds(left, top, width, height);
  if (surface_ != nullptr) surface_->Resize(Width(), Height());
}

void PaintBox::Invalidate() { surface_->Invalidate(); }

void PaintBox::Update() {
  surface_->PaintIfDirty();
  Control::Update();
}

void PaintBox::ApplyColor() { surface_->Invalidate(); }
