#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/geometry.h"

// One page of a notebook: a container for controls, shown while it is its
// notebook's page. Its caption is the page's name.
class NotebookPage : public Control {
 public:
  NotebookPage(Control& parent, std::string name);
};

// Pages lying in one place, one shown at a time, chosen by index or by name.
// The first page added is shown first.
class PagedControl : public Control {
 public:
  // A new last page: `name` is its object name, `caption` its page name.
  NotebookPage& AddPage(std::string name, const std::string& caption);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Throws std::out_of_range for an index outside the pages.
  NotebookPage& Page(int index) const;

  int PageIndex() const { return pageIndex_; }
  // An index outside the pages is ignored.
  void SetPageIndex(int index);
  // The page name of the page shown, empty when there is none.
  std::string ActivePage() const;
  // Shows the page of that name; an unknown name is ignored.
  void SetActivePage(const std::string& caption);

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  PagedControl(Control& parent, std::string name, QWidget* widget);
  // Where the pages lie in the control.
  virtual TRect PageArea() const;

 private:
  std::vector<std::unique_ptr<NotebookPage>> pages_;
  int pageIndex_ = -1;
};

// Pages without tabs of their own; a tab set beside it switches them.
class Notebook : public PagedControl {
 public:
  Notebook(Control& parent, std::string name);
};

// Pages under rows of tabs, TabsPerRow to a row; a click on a tab shows its
// page.
class TabbedNotebook : public PagedControl {
 public:
  TabbedNotebook(Control& parent, std::string name);

  int TabsPerRow() const { return tabsPerRow_; }
  void SetTabsPerRow(int count);
  // Tab `index` in the control, and the tab at a point of it (-1 for none).
  TRect TabRect(int index) const;
  int TabAt(int x, int y) const;

 protected:
  TRect PageArea() const override;

 private:
  friend class TabbedNotebookWidget;
  int TabHeight() const;
  int Rows() const;

  int tabsPerRow_ = 3;
};
