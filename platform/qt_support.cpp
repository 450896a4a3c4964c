/*
 * Translates colours, fonts, text, keys and shift states between the model's Windows-style values
 * and Qt's. The functions keep no state between calls beyond constant tables, so they can be
 * called in any order. Text goes byte by byte through the Windows-1252 conversions, and keys go
 * through two direct ranges and then one table shared by both directions. DrawBevel and
 * IsWhereKeyArrives are helpers for painting and for key filters.
 */
#include "platform/qt_support.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text.h"

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

namespace {
// Both sides are lower-cased, so "ARIAL" finds the "Arial" entry.
bool SameName(const std::string& a, const char* b) { return LowerCase1252(a) == LowerCase1252(b); }

bool IsSymbolFont(const std::string& name) { return SameName(name, "Symbol"); }
}  // namespace

QString MappedFontFamily(const std::string& name) {
  // Symbol is mapped to an ordinary sans face, so its special characters have to be replaced in
  // the text itself, which ToDrawnText does.
  static const std::array<std::pair<const char*, const char*>, 8> kFaces = {{
      {"Arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
      {"Helv", "Liberation Sans"},
      {"Symbol", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"MS Serif", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"},
  }};
  for (const auto& [face, family] : kFaces) {
    if (SameName(name, face)) return QString::fromLatin1(family);
  }
  // Unknown faces fall back to the sans face, so drawings repeat everywhere.
  return QStringLiteral("Liberation Sans");
}

QFont ToQFont(const TFont& font) {
  QFont qfont(MappedFontFamily(font.Name()));
  // The size is in pixels, not points, so it does not vary with the screen's resolution. Qt
  // rejects a pixel size of 0 or less, hence the lower bound of 1.
  qfont.setPixelSize(std::max(1, font.Size()));
  qfont.setBold(font.Bold());
  qfont.setItalic(font.Italic());
  qfont.setUnderline(font.Underline());
  // Keeps Qt from borrowing missing glyphs from other installed fonts.
  qfont.setStyleStrategy(QFont::NoFontMerging);
  return qfont;
}

QString ToQString(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  // Each byte becomes one UTF-16 unit, so positions in the model text and in the QString agree.
  for (char c : text) result.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(c))));
  return result;
}

QString ToDrawnText(std::string_view text, const TFont& font) {
  if (!IsSymbolFont(font.Name())) return ToQString(text);
  QString result;
  for (char c : text) {
    // The literal is a char like c, so the comparison holds whether char is signed or not.
    // Replacement is one for one, which keeps the length equal to the text's.
    if (c == '\xB7') {
      result.append(QChar(0x2022));
    } else if (c == '\x2D') {
      result.append(QChar(0x2212));
    } else {
      result.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(c))));
    }
  }
  return result;
}

std::string FromQString(const QString& text) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) result.push_back(UnicodeToCp1252(c.unicode()).value_or('?'));
  return result;
}

namespace {
struct KeyPair {
  int qt;
  Word vk;
};
// Order matters where two Qt keys share a code, because the reverse lookup takes the first match:
// VK_TAB gives Key_Tab, not Key_Backtab, and VK_RETURN gives Key_Return, not Key_Enter.
constexpr std::array<KeyPair, 27> kKeys = {{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},        {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},       {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},   {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},      {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},  {Qt::Key_Asterisk, VK_MULTIPLY},
    {Qt::Key_Plus, VK_ADD},        {Qt::Key_Minus, VK_SUBTRACT}, {Qt::Key_Slash, VK_DIVIDE},
    {Qt::Key_Comma, 0xBC},         {Qt::Key_Period, 0xBE},       {Qt::Key_Meta, 0},
}};
}  // namespace

Word VirtualKeyFromQt(int qtKey) {
  // Function keys are consecutive in both systems, so the offset carries over: F5 is VK_F1 + 4.
  // F13 and above are in no range or table entry and give 0.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
    return static_cast<Word>(VK_F1 + (qtKey - Qt::Key_F1));
  }
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
    return static_cast<Word>(qtKey);  // Qt and Windows share the ASCII codes here
  }
  for (const KeyPair& pair : kKeys) {
    if (pair.qt == qtKey) return pair.vk;
  }
  return 0;
}

int QtKeyFromVirtualKey(Word key) {
  if (key >= VK_F1 && key <= VK_F12) return Qt::Key_F1 + (key - VK_F1);
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
  for (const KeyPair& pair : kKeys) {
    // Code 0 means no key. Without the second test it would match the Key_Meta entry instead of
    // giving Key_unknown.
    if (pair.vk == key && pair.vk != 0) return pair.qt;
  }
  return Qt::Key_unknown;
}

void DrawBevel(QPainter& painter, const QRect& rect, TColor topLeft, TColor bottomRight) {
  painter.setPen(ToQColor(topLeft));
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  // The second colour is drawn last and so covers the bottom left and top right corners, where the
  // edges meet.
  painter.setPen(ToQColor(bottomRight));
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.drawLine(rect.topRight(), rect.bottomRight());
}

bool IsWhereKeyArrives(const QWidget* widget) {
  // A key that the focus widget ignores travels on to its parents. Those are not the focus widget,
  // so they answer false and the key is not handled twice. The widget must not be null.
  const QWidget* focus = widget->window()->focusWidget();
  return focus != nullptr ? widget == focus : widget->isWindow();
}

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  // Modifiers and buttons share one set of bits: Shift with the left button gives ssShift |
  // ssLeft. Key events can leave out the buttons, and other modifiers, such as Meta, are dropped.
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}
