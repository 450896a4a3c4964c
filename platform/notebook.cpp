/*
 * Keeps a stack of pages in one place and shows one of them at a time. PagedControl owns the pages
 * and the current index, which is -1 until the first page is added; after that one page is visible
 * and the others are hidden. Derived classes decide where the pages lie by overriding PageArea.
 * The tabbed kind puts rows of tabs above them, and its widget paints and hit-tests the tabs
 * through the same TabRect, sending clicks to SetPageIndex.
 */
#include "platform/notebook.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "platform/cp1252.h"
#include "platform/qt_support.h"

namespace {
// Room between a tabbed notebook's frame and its pages.
constexpr int kPageMargin = 4;
constexpr int kTabPadding = 6;

void DrawRaisedFrame(QPainter& painter, const QRect& rect) {
  DrawBevel(painter, rect, clWhite, clGray);
}
}  // namespace

NotebookPage::NotebookPage(Control& parent, std::string name)
    : Control(&parent, std::move(name), new QWidget) {
  Initialize();
}

PagedControl::PagedControl(Control& parent, std::string name, QWidget* widget)
    : Control(&parent, std::move(name), widget) {}

NotebookPage& PagedControl::AddPage(std::string name, const std::string& caption) {
  auto page = std::make_unique<NotebookPage>(*this, std::move(name));
  page->SetCaption(caption);
  const TRect area = PageArea();
  page->SetBounds(area.Left, area.Top, area.Width(), area.Height());
  // Must come before the push_back: pages_ is empty just for the first page, so that one starts
  // visible and later ones start hidden.
  page->SetVisible(pages_.empty());
  pages_.push_back(std::move(page));
  if (pageIndex_ < 0) pageIndex_ = 0;
  Invalidate();
  // The reference stays valid as more pages are added, because the vector holds pointers and
  // growing it does not move the pages.
  return *pages_.back();
}

NotebookPage& PagedControl::Page(int index) const {
  if (index < 0 || index >= PageCount()) throw std::out_of_range("Página inexistente"_cp);
  return *pages_[static_cast<std::size_t>(index)];
}

void PagedControl::SetPageIndex(int index) {
  // Ignoring the current index matters: the steps below would show that page and then hide it
  // again. The range test also absorbs the -1 that TabAt gives for a click beside the tabs.
  if (index < 0 || index >= PageCount() || index == pageIndex_) return;
  // The new page shows before the old one hides, so nothing flickers between.
  Page(index).SetVisible(true);
  Page(pageIndex_).SetVisible(false);
  pageIndex_ = index;
  Invalidate();
}

std::string PagedControl::ActivePage() const {
  return pageIndex_ >= 0 ? Page(pageIndex_).Caption() : std::string();
}

void PagedControl::SetActivePage(const std::string& caption) {
  // The search goes on after a match, so of several pages with the same caption the last one ends
  // up shown.
  for (int i = 0; i < PageCount(); ++i) {
    if (Page(i).Caption() == caption) SetPageIndex(i);
  }
}

void PagedControl::SetBounds(int left, int top, int width, int height) {
  // The base call comes first because PageArea works from the new Width and Height. Hidden pages
  // are resized too, so switching pages needs no layout.
  Control::SetBounds(left, top, width, height);
  const TRect area = PageArea();
  for (auto& page : pages_) page->SetBounds(area.Left, area.Top, area.Width(), area.Height());
}

TRect PagedControl::PageArea() const { return {0, 0, Width(), Height()}; }

Notebook::Notebook(Control& parent, std::string name)
    : PagedControl(parent, std::move(name), new QWidget) {
  SetBounds(0, 0, 150, 150);
  Initialize();
}

class TabbedNotebookWidget : public QWidget {
 public:
  explicit TabbedNotebookWidget(TabbedNotebook& notebook) : notebook_(notebook) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const TRect area = notebook_.PageArea();
    // The frame starts kPageMargin above the page area, which is exactly where the last row of
    // tabs ends.
    DrawRaisedFrame(painter,
                    QRect(0, area.Top - kPageMargin, width(), height() - area.Top + kPageMargin));
    painter.setFont(ToQFont(notebook_.Font()));
    for (int i = 0; i < notebook_.PageCount(); ++i) {
      const TRect tab = notebook_.TabRect(i);
      QRect box(tab.Left, tab.Top, tab.Width(), tab.Height());
      const bool shown = i == notebook_.PageIndex();
      // Tabs not shown start two pixels lower, which makes the current one stand out.
      if (!shown) box.adjust(0, 2, 0, 0);
      painter.fillRect(box, ToQColor(notebook_.Color()));
      DrawRaisedFrame(painter, box.adjusted(0, 0, 0, shown ? 1 : 0));
      painter.setPen(ToQColor(notebook_.Font().Color()));
      painter.drawText(box, Qt::AlignCenter, ToQString(notebook_.Page(i).Caption()));
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    notebook_.SetPageIndex(notebook_.TabAt(at.x(), at.y()));
  }

 private:
  TabbedNotebook& notebook_;
};

// The widget gets a reference to a notebook whose base is not constructed yet. It may just store
// it there; it reads the notebook later, when events arrive.
TabbedNotebook::TabbedNotebook(Control& parent, std::string name)
    : PagedControl(parent, std::move(name), new TabbedNotebookWidget(*this)) {
  SetBounds(0, 0, 300, 250);
  Initialize();
}

void TabbedNotebook::SetTabsPerRow(int count) {
  // At least 1, since Rows and TabRect divide by it. The same bounds are then set again to move
  // the pages, as the number of rows may have changed.
  tabsPerRow_ = std::max(1, count);
  SetBounds(Left(), Top(), Width(), Height());
  Invalidate();
}

int TabbedNotebook::TabHeight() const {
  return QFontMetrics(ToQFont(Font())).height() + kTabPadding;
}

int TabbedNotebook::Rows() const {
  // Rounds up: 7 pages at 3 to a row give (7 + 2) / 3 = 3 rows. Without pages there is still room
  // for one row.
  return std::max(1, (PageCount() + tabsPerRow_ - 1) / tabsPerRow_);
}

TRect TabbedNotebook::TabRect(int index) const {
  // Integer division: at width 300 and 3 to a row, tab 4 lies in row 1, column 1 and spans x from
  // 100 to 200. Pixels left over at the right edge belong to no tab.
  const int width = Width() / tabsPerRow_;
  const int row = index / tabsPerRow_;
  const int column = index % tabsPerRow_;
  return {column * width, row * TabHeight(), (column + 1) * width, (row + 1) * TabHeight()};
}

int TabbedNotebook::TabAt(int x, int y) const {
  for (int i = 0; i < PageCount(); ++i) {
    if (TabRect(i).Contains(x, y)) return i;
  }
  return -1;
}

TRect TabbedNotebook::PageArea() const {
  const int top = Rows() * TabHeight() + kPageMargin;
  // The max calls keep the right and bottom edges from falling before the left and top ones when
  // the control is smaller than its tabs and margins.
  return {kPageMargin, top, std::max(kPageMargin, Width() - kPageMargin),
          std::max(top, Height() - kPageMargin)};
}
