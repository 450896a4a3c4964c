/*
 * Wraps a QImage held by pointer, so that users of the header need no Qt. The pointer is never
 * null, even in a moved-from bitmap: an empty picture is a null QImage, and the methods
 * dereference without a check. Loaded and converted pictures are brought to ARGB32.
 */
#include "platform/bitmap.h"

#include <QImage>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/qt_support.h"

TBitmap::TBitmap() : image_(std::make_unique<QImage>()) {}
TBitmap::TBitmap(int width, int height, TColor color)
    : image_(std::make_unique<QImage>(width, height, QImage::Format_ARGB32)) {
  // A new QImage of a given size has undefined pixels until it is filled.
  image_->fill(ToQColor(color));
}
TBitmap::~TBitmap() = default;
TBitmap::TBitmap(const TBitmap& other) : image_(std::make_unique<QImage>(*other.image_)) {}
TBitmap::TBitmap(const QImage& image)
    : image_(std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32))) {}
TBitmap::TBitmap(TBitmap&& other) noexcept : image_(std::make_unique<QImage>()) {
  // The source is left with the fresh empty image.
  image_.swap(other.image_);
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this != &other) *image_ = *other.image_;
  return *this;
}

TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
  // The source receives this bitmap's old picture instead of an empty one.
  image_.swap(other.image_);
  return *this;
}

bool TBitmap::TryLoadFromFile(const std::string& path) {
  QImage loaded;
  if (!loaded.load(QString::fromStdString(path))) {
    *image_ = QImage();
    return false;
  }
  *image_ = loaded.convertToFormat(QImage::Format_ARGB32);
  return true;
}

void TBitmap::LoadFromFile(const std::string& path) {
  if (!TryLoadFromFile(path)) {
    throw ErrorNaming("Não foi possível ler a imagem "_cp, path);
  }
}

bool TBitmap::SaveToPng(const std::string& path) const {
  return !image_->isNull() && image_->save(QString::fromStdString(path), "PNG");
}

bool TBitmap::Empty() const { return image_->isNull(); }
int TBitmap::Width() const { return image_->width(); }
int TBitmap::Height() const { return image_->height(); }

TColor TBitmap::Pixel(int x, int y) const {
  if (!image_->valid(x, y)) return clBlack;
  const QRgb rgb = image_->pixel(x, y);
  // Alpha is dropped; only the colour channels are returned.
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
