#pragma once

#include <string>

#include "platform/control.h"
#include "platform/geometry.h"
#include "platform/strings.h"

// A row of tabs hanging under a notebook. A person's click on another tab
// selects it and runs OnClick (whose handler shows the notebook's page of
// the same index); setting TabIndex in code runs no event.
class TabSet : public Control {
 public:
  TabSet(Control& parent, std::string name);

  TStrings& Tabs() { return tabs_; }
  const TStrings& Tabs() const { return tabs_; }
  // The selected tab, -1 for none; an index outside the tabs selects none.
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int index);

  // Tab `index` in the control, and the tab at a point of it (-1 for none).
  TRect TabRect(int index) const;
  int TabAt(int x, int y) const;
  // What a person's click on tab `index` does; nothing while disabled or not
  // showing.
  void Pick(int index);

 protected:
  bool ClicksOnMouseUp() const override { return false; }

 private:
  TStrings tabs_;
  int tabIndex_ = -1;
};
