/*
 * Shows text through a QLabel and, while autoSize_ is on, fits the control's bounds to it. Changes
 * of text, font, wrapping or auto-size end in FitText, which measures with the current font and
 * keeps the top left corner. The casts of Widget() rely on the QLabel made in the constructor.
 */
#include "platform/label.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/qt_support.h"

namespace {
// Line breaks of model text may be CR LF.
QString LabelText(const std::string& text) {
  QString shown = ToQString(text);
  // Pairs go first: replacing lone CRs first would turn each CR LF into two line breaks.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QChar('\r'), QChar('\n'));
  return shown;
}
}  // namespace

Label::Label(Control& parent, std::string name) : Control(&parent, std::move(name), new QLabel) {
  auto* label = static_cast<QLabel*>(Widget());
  // Otherwise QLabel guesses the format and could take text with tags in it for rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setContentsMargins(0, 0, 0, 0);
  Initialize();
}

void Label::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (alignment == TAlignment::taCenter) horizontal = Qt::AlignHCenter;
  if (alignment == TAlignment::taRightJustify) horizontal = Qt::AlignRight;
  static_cast<QLabel*>(Widget())->setAlignment(horizontal | Qt::AlignTop);
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitText();
}

void Label::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  static_cast<QLabel*>(Widget())->setWordWrap(wordWrap);
  FitText();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  ApplyColor();
}

void Label::ApplyColor() {
  Control::ApplyColor();
  Widget()->setAutoFillBackground(!transparent_);
}

void Label::ApplyText() {
  static_cast<QLabel*>(Widget())->setText(LabelText(Text()));
  FitText();
}

void Label::ApplyFont() {
  Control::ApplyFont();
  FitText();
}

void Label::FitText() {
  if (!autoSize_) return;
  const QFontMetrics metrics(ToQFont(Font()));
  if (wordWrap_) {
    // Wrapping keeps the width and fits only the height; 100000 is just room enough for the text
    // to grow downwards.
    const QRect box = metrics.boundingRect(QRect(0, 0, std::max(Width(), 1), 100000),
                                           Qt::TextWordWrap, LabelText(Text()));
    SetBounds(Left(), Top(), Width(), std::max(box.height(), metrics.height()));
    return;
  }
  const QSize size = metrics.size(0, LabelText(Text()));
  // An empty text still gets the height of one line.
  SetBounds(Left(), Top(), size.width(), std::max(size.height(), metrics.height()));
}
