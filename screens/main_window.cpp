#include "screens/main_window.h"

#include "foundation/about_dlg.h"
#include "foundation/data_folder.h"
#include "foundation/settings.h"
#include "foundation/utilities.h"
#include "league/game_driver.h"
#include "league/new_game.h"
#include "platform/colors.h"
#include "platform/event.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/system.h"
#include "screens/journey_dlg.h"

namespace {
// A window narrower than the screen by more than this is not maximised.
constexpr int kMaximisedSlack = 20;
// One paint in this many changes the picture.
constexpr int kPictureChangeChance = 20;
}  // namespace

std::unique_ptr<TmainWindow> mainWindow;

TmainWindow::TmainWindow() : Form("mainWindow") {
  SetBorderIcons(0);
  SetBorderStyle(TBorderStyle::bsSingle);
  SetPosition(TPosition::poDefaultSizeOnly);
  SetWindowState(TWindowState::wsMaximized);
  OnCreate = [this] { Start(); };
  OnShow = [this] { FormActivate(); };
  OnActivate = [this] { FormActivate(); };
  OnMouseMove = [this](TShiftState, int, int) { GoOn(); };
  OnKeyDown = [this](Word& key, TShiftState shift) { KeyDown(key, shift); };
  OnPaint = [this] { FormPaint(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { Exit(); };
}

void TmainWindow::Start() {
  Started = false;
  SetColor(clGreen);
  SetCaption("Torvalo 98");
}

void TmainWindow::GoOn() {
  if (Started) return;
  Started = true;
  running_ = true;
  // A failure ends the game after its error box; either way the window then
  // closes, which ends the program, and nothing more is written.
  RunHandler(RunGame);
  running_ = false;
  Close();
}

void TmainWindow::KeyDown(Word& key, TShiftState /*shift*/) {
  if (key == VK_F1) ShowAbout();
  // Every other key does nothing; Escape does not close the window either.
  key = 0;
}

void TmainWindow::FormActivate() {
  Update();
  // A click on this window during a match day leaves the matches in front.
  if (journeyDlg && journeyDlg->Visible()) journeyDlg->Show();
}

void TmainWindow::FormPaint() {
  if (Width() < ScreenWidth() - kMaximisedSlack) return;
  if (CosmeticRandom().Random(kPictureChangeChance) == 0 || BackgroundPictureName.empty())
    PickBackgroundPicture();
  if (background_.Empty()) return;
  Canvas().Draw(ClientWidth() / 2 - background_.Width() / 2,
                ClientHeight() / 2 - background_.Height() / 2, background_);
}

void TmainWindow::FormCloseQuery(bool& canClose) {
  // The game's objects must outlive the running game.
  canClose = !running_;
}

void TmainWindow::Exit() { EndGame(); }

void TmainWindow::PickBackgroundPicture() {
  BackgroundPictureName =
      PickRandomFile(DataFilePath(kPictureFolder), kPictureExtension, CosmeticRandom());
  background_ = TBitmap();
  // A picture that does not load is forgotten; the window stays plain green.
  if (!BackgroundPictureName.empty() && !background_.TryLoadFromFile(BackgroundPictureName))
    BackgroundPictureName.clear();
}
