#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/tor_object.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/timer.h"

// The flags of the object list window.
inline constexpr std::int32_t kListAutoClose = 1;    // closes by itself after rows + 4 seconds
inline constexpr std::int32_t kListNumbered = 2;     // rows numbered from 1
inline constexpr std::int32_t kListDoubleClick = 4;  // a double click chooses the row
inline constexpr std::int32_t kListWide = 8;         // 200 pixels wider for this use
inline constexpr std::int32_t kListLastSelected = 16;

// Shows the objects of a list, one formatted row each, sized to show every
// row when the screen allows it.
class TPrintListDlg : public Form {
 public:
  TPrintListDlg();

  // Answers the row chosen by a double click (with kListDoubleClick), or nil.
  Handle Run(const std::string& title, TTorList& list, std::int32_t columns, std::int32_t extra,
             std::int32_t flags);

  void DrawTheItem(int index, const TRect& rect, TOwnerDrawState state);
  void Timer1Timer();
  void listOfItemsDblClick();
  void OKBtnClick();

  Bevel Bevel1{*this, "Bevel1"};
  ListBox listOfItems{*this, "listOfItems"};
  Button OKBtn{*this, "OKBtn"};
  Timer Timer1;

 private:
  void Widen(int pixels);
  void FitRows();

  std::int32_t columns_ = 0;
  std::int32_t extra_ = 0;
  std::int32_t flags_ = 0;
  TTorList* list_ = nullptr;
  bool numbered_ = false;
  bool autoClose_ = false;
  std::int16_t tickCount_ = 0;
  Handle chosen_ = nullptr;
};

extern std::unique_ptr<TPrintListDlg> PrintListDlg;

// Runs PrintListDlg on the list; nil when the window does not exist.
Handle ShowObjectList(const std::string& title, std::int32_t columns, std::int32_t extra,
                      std::int32_t flags, TTorList& list);
