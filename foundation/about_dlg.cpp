/*
 * Shows a green box with the game's title and the sub-version given at construction. ShowAbout
 * passes on to aboutDlg, whose Run shows the form modally. Both texts are set and the box is
 * centred in FormActivate, when the form is activated, not in the constructor.
 */
#include "foundation/about_dlg.h"

#include "foundation/utilities.h"
#include "foundation/wait_dlg.h"

namespace {
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 170;
constexpr int kTitleTop = 48;
constexpr int kTitlePixels = 40;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonTop = 130;
}  // namespace

std::unique_ptr<TaboutDlg> aboutDlg;

TaboutDlg::TaboutDlg(std::string subVersion)
    : Form("aboutDlg"), subVersion_(std::move(subVersion)) {
  SetCaption("Acerca");
  SetDialogFrame(kClientWidth, kClientHeight);
  SetColor(clGreen);
  Font().SetColor(clYellow);
  Font().SetBold(true);

  textSubVersion.SetBounds(6, 4, 0, 0);
  textGameName.SetAutoSize(false);
  textGameName.SetAlignment(TAlignment::taCenter);
  // This replaces the whole font, so italic and colour have to be set after it.
  textGameName.Font() = TFont("Times New Roman", kTitlePixels, true);
  textGameName.Font().SetItalic(true);
  textGameName.Font().SetColor(clYellow);
  textGameName.SetBounds(0, kTitleTop, kClientWidth, kTitlePixels + 12);

  OKBtn.SetCaption("OK");
  OKBtn.SetDefault(true);
  OKBtn.SetModalResult(mrOk);
  OKBtn.Font() = TFont("MS Sans Serif", 11);
  // Whole-number division: (320 - 75) / 2 gives a left edge of 122.
  OKBtn.SetBounds((kClientWidth - kButtonWidth) / 2, kButtonTop, kButtonWidth, kButtonHeight);

  OnActivate = [this] { FormActivate(); };
}

void TaboutDlg::Run() {
  ShowModal();
  // The pause begins once ShowModal has returned; its unit is a tenth of a second.
  Pause(3);
}

void TaboutDlg::FormActivate() {
  textGameName.SetCaption("Torvalo 98");
  textSubVersion.SetCaption(subVersion_);
  CenterOnScreen(*this, kCenterOnScreen);
}

void ShowAbout(std::int32_t /*flags*/) {
  if (aboutDlg) aboutDlg->Run();
}
