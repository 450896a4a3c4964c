/*
 * Connects Qt push buttons to the form's click and modal-result handling. Qt's clicked signal
 * calls Click, and the DoClick overrides decide what follows: a plain button passes its modal
 * result to the form before running OnClick, while a closing button runs OnClick and then closes
 * the form. SetKind sets up caption, result, key role and a drawn icon in one step; SetGlyph puts
 * a caller's picture in the icon's place, so the later of the two calls decides what shows.
 */
#include "platform/button.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "platform/cp1252.h"
#include "platform/qt_support.h"

Button::Button(Control& parent, std::string name)
    : Control(&parent, std::move(name), new QPushButton) {
  // The widget is also the connection's context, so the connection ends with it.
  QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, Widget(),
                   [this] { Click(); });
  SetBounds(0, 0, 75, 25);
  Initialize();
}

void Button::SetDefault(bool isDefault) {
  default_ = isDefault;
  static_cast<QPushButton*>(Widget())->setDefault(isDefault);
}

void Button::ApplyText() { static_cast<QPushButton*>(Widget())->setText(ToQString(Text())); }

void Button::DoClick() {
  // Set before OnClick runs, so a handler can still replace the form's result.
  if (modalResult_ != mrNone) OwnerForm().SetModalResult(modalResult_);
  Fire(OnClick);
}

namespace {
constexpr int kGlyphSize = 16;

// The kinds' glyphs, drawn rather than shipped: a green tick, a red cross, an
// open door.
QImage KindGlyph(TBitBtnKind kind) {
  QImage glyph(kGlyphSize, kGlyphSize, QImage::Format_ARGB32);
  // The pixels of a new QImage are undefined, so they must be cleared before the strokes are drawn
  // over them.
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setRenderHint(QPainter::Antialiasing);
  switch (kind) {
    case TBitBtnKind::bkOK:
    case TBitBtnKind::bkYes:
      painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap));
      painter.drawPolyline(QPolygon({QPoint(3, 8), QPoint(7, 12), QPoint(13, 3)}));
      break;
    case TBitBtnKind::bkCancel:
    case TBitBtnKind::bkNo:
      painter.setPen(QPen(QColor(192, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(4, 4, 12, 12);
      painter.drawLine(12, 4, 4, 12);
      break;
    case TBitBtnKind::bkClose:
      painter.setPen(QPen(QColor(0, 0, 0), 1));
      painter.setBrush(QColor(128, 128, 0));
      painter.drawRect(4, 2, 8, 12);
      painter.setBrush(QColor(255, 255, 0));
      painter.drawEllipse(9, 7, 2, 2);
      break;
    case TBitBtnKind::bkCustom:
      break;
  }
  return glyph;
}
}  // namespace

BitBtn::BitBtn(Control& parent, std::string name) : Button(parent, std::move(name)) {}

void BitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  switch (kind) {
    case TBitBtnKind::bkOK:
      SetCaption("OK");
      SetModalResult(mrOk);
      SetDefault(true);
      break;
    case TBitBtnKind::bkCancel:
      SetCaption("Cancelar");
      SetModalResult(mrCancel);
      SetCancel(true);
      break;
    case TBitBtnKind::bkYes:
      SetCaption("Sim");
      SetModalResult(mrYes);
      SetDefault(true);
      break;
    case TBitBtnKind::bkNo:
      SetCaption("Não"_cp);
      SetModalResult(mrNo);
      SetCancel(true);
      break;
    case TBitBtnKind::bkClose:
      SetCaption("Fechar");
      SetModalResult(mrNone);
      break;
    case TBitBtnKind::bkCustom:
      // A custom button keeps its present caption, result and icon; only kind_ changes.
      return;
  }
  // Goes to the widget alone: Glyph() still returns what SetGlyph last stored.
  static_cast<QPushButton*>(Widget())->setIcon(QIcon(QPixmap::fromImage(KindGlyph(kind))));
}

void BitBtn::SetGlyph(const TBitmap& glyph) {
  glyph_ = glyph;
  // QImage shares its pixels until one side writes, so the first setPixel below detaches this copy
  // and glyph_ keeps its original colours.
  QImage image = glyph.Image();
  if (!image.isNull()) {
    // The bottom-left pixel's colour is transparent, as in the old glyphs.
    const QRgb clear = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == clear) image.setPixel(x, y, qRgba(0, 0, 0, 0));
      }
    }
  }
  static_cast<QPushButton*>(Widget())->setIcon(image.isNull() ? QIcon()
                                                              : QIcon(QPixmap::fromImage(image)));
}

void BitBtn::DoClick() {
  if (kind_ != TBitBtnKind::bkClose) {
    Button::DoClick();
    return;
  }
  // Leaves out Button::DoClick, so the button's modal result is not passed on, even if it was set
  // after SetKind.
  Fire(OnClick);
  OwnerForm().Close();
}
