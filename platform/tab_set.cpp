/*
 * Draws a row of tabs and turns a left press into a selection. Painting and hit testing both take
 * their geometry from TabRect, so they agree. A press goes through TabAt to Pick, which selects
 * the tab and then fires OnClick.
 */
#include "platform/tab_set.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include "platform/colors.h"
#include "platform/qt_support.h"

namespace {
constexpr int kFirstTab = 4;  // where the first tab begins
constexpr int kPadding = 5;   // room each side of a tab's text
constexpr int kSlant = 4;     // how far a tab's sides lean in
}  // namespace

class TabSetWidget : public QWidget {
 public:
  explicit TabSetWidget(TabSet& tabs) : tabs_(tabs) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(ToQFont(tabs_.Font()));
    const QColor ink = ToQColor(tabs_.Font().Color());
    const QColor faded = ToQColor(DisabledTextColor(tabs_.Font().Color(), tabs_.Color()));
    // The notebook's lower edge, broken by the selected tab.
    painter.setPen(ink);
    painter.drawLine(0, 0, width() - 1, 0);
    for (int i = 0; i < tabs_.Tabs().Count(); ++i) {
      const TRect tab = tabs_.TabRect(i);
      const bool selected = i == tabs_.TabIndex();
      // The selected tab hangs 2 pixels lower: at height 21 its bottom is 20, the others' 18.
      const int bottom = tab.Bottom - (selected ? 1 : 3);
      QPolygon outline;
      // Right is exclusive, hence the - 1. A selected tab from 4 to 44 at height 21 has the
      // corners (4,0), (8,20), (39,20) and (43,0).
      outline << QPoint(tab.Left, 0) << QPoint(tab.Left + kSlant, bottom)
              << QPoint(tab.Right - 1 - kSlant, bottom) << QPoint(tab.Right - 1, 0);
      painter.setBrush(ToQColor(tabs_.Color()));
      painter.setPen(ink);
      painter.drawPolygon(outline);
      if (selected) {
        // Covers the edge above the selected tab with the tab's own colour, so it opens into the
        // page; the two end pixels stay inked.
        painter.setPen(ToQColor(tabs_.Color()));
        painter.drawLine(tab.Left + 1, 0, tab.Right - 2, 0);
      }
      // A disabled tab set fades its captions like every disabled control.
      painter.setPen(isEnabled() ? ink : faded);
      painter.drawText(QRect(tab.Left, 0, tab.Width(), bottom), Qt::AlignCenter,
                       ToQString(tabs_.Tabs()[i]));
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // A press beside the tabs gives -1, which Pick ignores.
    tabs_.Pick(tabs_.TabAt(at.x(), at.y()));
  }

 private:
  TabSet& tabs_;
};

// The widget gets *this before tabs_ is constructed, so its constructor may only store the
// reference.
TabSet::TabSet(Control& parent, std::string name)
    : Control(&parent, std::move(name), new TabSetWidget(*this)) {
  tabs_.SetChangeHook([this] {
    // The selection follows the position, not the text. With 3 tabs and index 2, deleting one
    // leaves no selection, while index 0 would pass to the next tab. No OnClick runs.
    if (tabIndex_ >= tabs_.Count()) tabIndex_ = -1;
    Invalidate();
  });
  SetBounds(0, 0, 185, 21);
  Initialize();
}

void TabSet::SetTabIndex(int index) {
  tabIndex_ = index >= 0 && index < tabs_.Count() ? index : -1;
  Invalidate();
}

// Adds up the widths of the tabs before it. With texts 30 and 40 pixels wide, tab 1 runs from 4 +
// 40 = 44 to 44 + 50 = 94. An index outside the tabs throws std::out_of_range from tabs_[index].
TRect TabSet::TabRect(int index) const {
  const QFontMetrics metrics(ToQFont(Font()));
  int left = kFirstTab;
  for (int i = 0; i < index; ++i) {
    left += metrics.horizontalAdvance(ToQString(tabs_[i])) + 2 * kPadding;
  }
  const int width = metrics.horizontalAdvance(ToQString(tabs_[index])) + 2 * kPadding;
  return {left, 0, left + width, Height()};
}

int TabSet::TabAt(int x, int y) const {
  for (int i = 0; i < tabs_.Count(); ++i) {
    // Tests the full rectangle, so the corners cut off by the slant still belong to the tab.
    if (TabRect(i).Contains(x, y)) return i;
  }
  return -1;
}

void TabSet::Pick(int index) {
  // A click on the tab already selected runs no event. Otherwise the index is set before OnClick,
  // so the handler can read it.
  if (!Showing() || !Enabled() || index < 0 || index >= tabs_.Count() || index == tabIndex_) return;
  SetTabIndex(index);
  Fire(OnClick);
}
