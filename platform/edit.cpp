/*
 * Puts a text entry and a number entry on top of QLineEdit and QSpinBox. The Qt widget holds the
 * text or the value, and the getters read it back from there; limits, case and style are kept in
 * members and pushed to the widget by the setters. Changes return through Qt's signals, which Fire
 * passes on to OnChange.
 */
#include "platform/edit.h"

#include <QLineEdit>
#include <QSpinBox>
#include <limits>

#include "platform/qt_support.h"
#include "platform/text.h"

namespace {
QLineEdit* LineEdit(QWidget* widget) { return static_cast<QLineEdit*>(widget); }
QSpinBox* SpinBox(QWidget* widget) { return static_cast<QSpinBox*>(widget); }

// The longest text Qt's edit takes; MaxLength 0 means no limit.
constexpr int kNoLimit = 32767;

// Starts from the widget's own palette, so the other colour roles stay as they are.
void ApplyBaseColor(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, ToQColor(color));
  widget->setPalette(palette);
}
}  // namespace

Edit::Edit(Control& parent, std::string name) : Control(&parent, std::move(name), new QLineEdit) {
  QLineEdit* edit = LineEdit(Widget());
  // textEdited reports typing but not setText, so the setText below does not run this handler
  // again.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& typed) {
    if (charCase_ != TEditCharCase::ecUpperCase) return;
    const QString upper = ToQString(UpperCase1252(FromQString(typed)));
    if (upper == typed) return;
    QLineEdit* line = LineEdit(Widget());
    // setText moves the cursor to the end. With "d" typed after the A of "ABC" it stands at 2 and
    // would jump to 4, so it is put back.
    const int cursor = line->cursorPosition();
    line->setText(upper);
    line->setCursorPosition(cursor);
  });
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { Fire(OnChange); });
  SetBounds(0, 0, 121, 24);
  Control::SetColor(clWindow);
  Initialize();
}

std::string Edit::Text() const { return FromQString(LineEdit(Widget())->text()); }

void Edit::SetText(const std::string& text) {
  // Upper case is applied here too, because textEdited stays silent for text set by the program.
  const std::string shown = charCase_ == TEditCharCase::ecUpperCase ? UpperCase1252(text) : text;
  LineEdit(Widget())->setText(ToQString(shown));
}

void Edit::SetMaxLength(int maxLength) {
  maxLength_ = maxLength;
  // Zero or less lifts the limit, while MaxLength() still answers the number given. Qt cuts a
  // longer text already in the edit.
  LineEdit(Widget())->setMaxLength(maxLength > 0 ? maxLength : kNoLimit);
}

void Edit::SetCharCase(TEditCharCase charCase) {
  charCase_ = charCase;
  if (charCase_ == TEditCharCase::ecUpperCase) SetText(Text());
}

void Edit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  LineEdit(Widget())->setReadOnly(readOnly);
}

void Edit::SetPasswordChar(char passwordChar) {
  passwordChar_ = passwordChar;
  QLineEdit* line = LineEdit(Widget());
  // The echo mode changes the display alone; Text() still answers the real characters.
  line->setEchoMode(passwordChar == '\0' ? QLineEdit::Normal : QLineEdit::Password);
  line->setStyleSheet(passwordChar == '\0'
                          ? QString()
                          : QString("lineedit-password-character: %1")
                                .arg(ToQString(std::string(1, passwordChar)).at(0).unicode()));
}

void Edit::SelectAll() { LineEdit(Widget())->selectAll(); }

void Edit::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style == TBorderStyle::bsNone ? TBorderStyle::bsNone : TBorderStyle::bsSingle;
  LineEdit(Widget())->setFrame(borderStyle_ != TBorderStyle::bsNone);
}

void Edit::ApplyColor() { ApplyBaseColor(Widget(), Color()); }

SpinEdit::SpinEdit(Control& parent, std::string name)
    : Control(&parent, std::move(name), new QSpinBox) {
  QSpinBox* spin = SpinBox(Widget());
  // Replaces QSpinBox's default range of 0 to 99, which would clamp other values.
  ApplyRange();
  QObject::connect(spin, &QSpinBox::valueChanged, spin, [this] { Fire(OnChange); });
  SetBounds(0, 0, 121, 24);
  Control::SetColor(clWindow);
  Initialize();
}

int SpinEdit::Value() const { return SpinBox(Widget())->value(); }

// Qt clamps the value to the current range, so set the range first. An unchanged value does not
// run OnChange.
void SpinEdit::SetValue(int value) { SpinBox(Widget())->setValue(value); }

void SpinEdit::SetMinValue(int minValue) {
  minValue_ = minValue;
  ApplyRange();
}

void SpinEdit::SetMaxValue(int maxValue) {
  maxValue_ = maxValue;
  ApplyRange();
}

void SpinEdit::SetIncrement(int increment) {
  increment_ = increment;
  SpinBox(Widget())->setSingleStep(increment);
}

std::string SpinEdit::Text() const { return FromQString(SpinBox(Widget())->text()); }

void SpinEdit::ApplyRange() {
  if (minValue_ == 0 && maxValue_ == 0) {
    SpinBox(Widget())->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  } else {
    // A maximum below the minimum is raised to it. After SetMinValue(5) with the maximum still 0
    // the range is 5 to 5, and SetMaxValue(10) then makes it 5 to 10.
    SpinBox(Widget())->setRange(minValue_, std::max(minValue_, maxValue_));
  }
}

void SpinEdit::ApplyColor() { ApplyBaseColor(Widget(), Color()); }
