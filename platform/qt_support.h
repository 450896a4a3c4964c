#pragma once

// Private to the platform layer: the one place where the model's values become
// Qt's and back.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <Qt>
#include <string>
#include <string_view>

#include "platform/colors.h"
#include "platform/font.h"
#include "platform/keys.h"

QColor ToQColor(TColor color);

class QPainter;
class QRect;
// The one-pixel frame of the old three-dimensional look: `topLeft` along the
// top and left edges, `bottomRight` along the others (white over grey is
// raised, grey over white sunken).
void DrawBevel(QPainter& painter, const QRect& rect, TColor topLeft, TColor bottomRight);

// The Qt font for a model font, with the face names mapped to the bundled
// fonts.
QFont ToQFont(const TFont& font);
// The family a model face name is drawn with.
QString MappedFontFamily(const std::string& name);
// Model text (Windows-1252) as it is drawn in `font`: the "Symbol" bullet and
// minus become U+2022 and U+2212.
QString ToDrawnText(std::string_view text, const TFont& font);

// Windows-1252 model text to and from Qt.
QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

// Key codes: a Qt key to its Windows virtual-key code (0 when it has none),
// and back.
Word VirtualKeyFromQt(int qtKey);
int QtKeyFromVirtualKey(Word key);
// Whether a key event seen by an application-wide filter at `widget` is where
// the key first arrives: the focus widget of its window, or the window itself
// when nothing has the focus. Filters act there only, so they see each key once.
bool IsWhereKeyArrives(const QWidget* widget);

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});
