/*
 * Shows, in a modal window, how a match's two favour values compare. The constructor lays out the
 * controls once; Run fills them from one match and blocks until the window closes. The seesaw is
 * not a control: it is drawn on the form's canvas at each paint, from the match that Run keeps in
 * Game while the window is open.
 */
#include "screens/referee_aid_dlg.h"

#include <string>
#include <utility>

#include "league/game.h"
#include "league/referee.h"
#include "league/team.h"
#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 412;
constexpr int kClientHeight = 397;
constexpr int kMargin = 8;
constexpr int kFrameTop = 210;
constexpr int kFrameHeight = 120;
constexpr int kLabelWidth = 150;
constexpr int kRowHeight = 24;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
constexpr int kMaxFavour = 15;
// The beam's ends tilt this many pixels per point of favour difference.
constexpr int kTiltPerPoint = 3;
constexpr int kPivotX = 165;
constexpr int kPivotY = 55;
constexpr int kFootY = 160;
constexpr int kHalfBeam = 100;
constexpr int kPanNameLength = 20;
// "Arial" 8 point at the screen's 96 pixels per inch.
constexpr int kPanNamePixels = 11;

void ShowClub(Label& label, const TTeam& club) {
  label.SetCaption(club.Attr.ShortName.str());
  label.SetColor(static_cast<TColor>(club.Attr.BackColor));
  label.Font().SetColor(static_cast<TColor>(club.Attr.ForeColor));
}
}  // namespace

std::unique_ptr<TRefereeAidDlg> RefereeAidDlg;

TRefereeAidDlg::TRefereeAidDlg() : Form("RefereeAidDlg") {
  SetCaption("Ajuda do Árbitro"_cp);
  SetColor(clWhite);
  SetDialogFrame(kClientWidth, kClientHeight);
  Font() = TFont("Arial", 13, true);

  Bevel1.SetShape(TBevelShape::bsFrame);
  Bevel1.SetBounds(kMargin, kFrameTop, kClientWidth - 2 * kMargin, kFrameHeight);
  // The gauges start at 16 + 150 + 8 = 174 and are 412 - 174 - 16 = 222 wide, so they end at 396,
  // 8 pixels inside the frame's right edge.
  const int gaugeLeft = 2 * kMargin + kLabelWidth + kMargin;
  const int gaugeWidth = kClientWidth - gaugeLeft - 2 * kMargin;
  int top = kFrameTop + 30;
  for (auto [label, gauge] :
       {std::pair{&textHomeTeam, &gaugeHomeAid}, std::pair{&textAwayTeam, &gaugeAwayAid}}) {
    label->SetAutoSize(false);
    label->SetAlignment(TAlignment::taCenter);
    label->SetBounds(2 * kMargin, top, kLabelWidth, kRowHeight);
    gauge->SetMinValue(0);
    gauge->SetMaxValue(kMaxFavour);
    gauge->SetShowText(false);
    gauge->SetForeColor(clNavy);
    gauge->SetBounds(gaugeLeft, top, gaugeWidth, kRowHeight);
    top += kRowHeight + 16;
  }

  OKBtn.SetKind(TBitBtnKind::bkOK);
  OKBtn.SetCaption("Fechar");
  OKBtn.SetBounds((kClientWidth - kButtonWidth) / 2, kClientHeight - kMargin - kButtonHeight - 8,
                  kButtonWidth, kButtonHeight);
  OnPaint = [this] { FormPaint(); };
}

// Game is set before ShowModal because painting reads it while the window is up. The match must
// have both clubs; its referee may be null, and a general caption then stands in for his name.
void TRefereeAidDlg::Run(TGame& game) {
  Game = &game;
  ShowClub(textHomeTeam, *game.Home);
  ShowClub(textAwayTeam, *game.Away);
  SetCaption(game.Referee != nullptr ? game.Referee->Attr.Name.str() : "Tendência do Árbitro"_cp);
  gaugeHomeAid.SetProgress(game.HomeFavour);
  gaugeAwayAid.SetProgress(game.AwayFavour);
  Invalidate();
  ShowModal();
  // The match is not held past the window: the game frees finished matches.
  Game = nullptr;
}

// A paint outside Run finds no match and draws no seesaw.
void TRefereeAidDlg::FormPaint() {
  if (Game != nullptr) PaintSeesaw();
}

void TRefereeAidDlg::PaintSeesaw() {
  TCanvas& canvas = Canvas();
  canvas.Pen() = TPen{clBlack, 3};
  canvas.MoveTo(kPivotX - 25, kFootY);
  canvas.LineTo(kPivotX + 25, kFootY);
  canvas.MoveTo(kPivotX, kFootY);
  canvas.LineTo(kPivotX, kPivotY);
  // Y grows downwards, so a positive tilt lowers the home end. Favours of 10 and 4 give 3 * 6 =
  // 18: home end at 55 + 18 = 73, away end at 37.
  const int tilt = kTiltPerPoint * (Game->HomeFavour - Game->AwayFavour);
  const int homeX = kPivotX - kHalfBeam;
  const int awayX = kPivotX + kHalfBeam;
  canvas.MoveTo(homeX, kPivotY + tilt);
  canvas.LineTo(awayX, kPivotY - tilt);
  DrawPan(homeX, kPivotY + tilt);
  DrawPan(awayX, kPivotY - tilt);
  DrawPanName(homeX, kPivotY + tilt, *Game->Home);
  DrawPanName(awayX, kPivotY - tilt, *Game->Away);
}

// Hangs the pan from the beam's end at (x, y), with the pen PaintSeesaw has set.
void TRefereeAidDlg::DrawPan(int x, int y) {
  TCanvas& canvas = Canvas();
  canvas.MoveTo(x, y);
  canvas.LineTo(x, y + 30);
  canvas.LineTo(x - 25, y + 60);
  canvas.LineTo(x + 25, y + 60);
  canvas.LineTo(x, y + 30);
}

void TRefereeAidDlg::DrawPanName(int x, int y, const TTeam& club) {
  TCanvas& canvas = Canvas();
  // The font comes before TextWidth, which measures with it to centre the name.
  canvas.Font() = TFont("Arial", kPanNamePixels);
  canvas.Brush().Style = BrushStyle::bsClear;
  const std::string name = club.Attr.ShortName.str().substr(0, kPanNameLength);
  canvas.TextOut(x - canvas.TextWidth(name) / 2, y + 75, name);
}
