#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"

// The sub-versions of the two programs.
inline constexpr char kGameSubVersion[] = "98.003";
inline constexpr char kEditorSubVersion[] = "98.002";

// The about box: the game's title and the program's sub-version.
class TaboutDlg : public Form {
 public:
  // `subVersion`: kGameSubVersion or kEditorSubVersion.
  explicit TaboutDlg(std::string subVersion);

  // Shows the box until OK, then pauses for 0.3 s.
  void Run();
  void FormActivate();

  Label textSubVersion{*this, "textSubVersion"};
  Label textGameName{*this, "textGameName"};
  Button OKBtn{*this, "OKBtn"};

 private:
  std::string subVersion_;
};

extern std::unique_ptr<TaboutDlg> aboutDlg;

// Runs aboutDlg; `flags` is not used. Nothing happens when the window does
// not exist.
void ShowAbout(std::int32_t flags = 0);
