/*
 * Shows one club's ground as concentric rings filled stand by stand, with its capacity, the price
 * of the next stand and buttons to build or borrow. Run keeps pointers to the club and stadium,
 * refreshes the labels and blocks until the window closes. Building and borrowing both end in
 * UpdateLabels, which rereads cash, size and price and decides whether building is still possible.
 * The drawing takes only Size from the stadium.
 */
#include "screens/stadium_dlg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "league/currency.h"
#include "league/stadium.h"
#include "league/team.h"
#include "platform/cp1252.h"
#include "screens/club_ui.h"

namespace {
constexpr int kClientWidth = 474;
constexpr int kClientHeight = 372;
constexpr int kMargin = 8;
constexpr int kBoxWidth = 332;
constexpr int kBoxHeight = 241;
constexpr int kButtonLeft = kMargin + kBoxWidth + 16;
constexpr int kButtonWidth = kClientWidth - kButtonLeft - kMargin;
constexpr int kButtonHeight = 28;
constexpr TColor kLightGreen = 0x80FF80;
constexpr TColor kGrey = 0x808080;
constexpr TColor kLightYellow = 0x80FFFF;
constexpr double kPi = 3.14;  // the drawing has always used this value
// Stands 1-6 lie in ring 1, 7-14 in ring 2, 15-24 in ring 3.
constexpr int kRing1Stands = 6;
constexpr int kRing2Stands = 8;
constexpr int kRing3Stands = 10;

// Under the default rounding mode halves go to the even neighbour: 16.5 gives 16, 99.5 gives 100.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

std::unique_ptr<TstadiumDlg> stadiumDlg;

TstadiumDlg::TstadiumDlg() : Form("stadiumDlg") {
  SetCaption("Estádio"_cp);
  SetColor(kLightGreen);
  SetDialogFrame(kClientWidth, kClientHeight);
  Font() = TFont("Arial", 13, true);

  PaintBoxStadium.SetBounds(kMargin, kMargin, kBoxWidth, kBoxHeight);
  PaintBoxStadium.SetColor(kGrey);
  PaintBoxStadium.OnPaint = [this] { PaintBoxStadiumPaint(); };

  const int textTop = kMargin + kBoxHeight + 8;
  textCapacity.SetAutoSize(false);
  textCapacity.SetBounds(kMargin, textTop, kBoxWidth, 20);
  labelBenchPrice.SetAutoSize(false);
  labelBenchPrice.SetWordWrap(true);
  labelBenchPrice.SetBounds(kMargin, textTop + 24, kClientWidth - 2 * kMargin, 36);
  labelWarning.SetCaption("As novas bancadas só estarão disponíveis para o próximo jogo"_cp);
  labelWarning.SetAutoSize(false);
  labelWarning.SetWordWrap(true);
  labelWarning.SetBounds(kMargin, textTop + 64, kClientWidth - 2 * kMargin, 36);
  labelWarning.Font().SetColor(clRed);
  for (Label* label : {&textCapacity, &labelBenchPrice, &labelWarning}) label->SetTransparent(true);

  BitBtn1.SetKind(TBitBtnKind::bkClose);
  BitBtn1.SetCaption("Fechar");
  loanBtn.SetCaption("Empréstimo"_cp);
  loanBtn.SetHint("Pedir empréstimo"_cp);
  loanBtn.OnClick = [this] { loanBtnClick(); };
  constructBtn.SetCaption("Construir");
  constructBtn.SetHint("Construir mais 5000 lugares");
  constructBtn.OnClick = [this] { ConstructBtnClick(); };
  int top = kMargin;
  for (BitBtn* button : {&constructBtn, &loanBtn, &BitBtn1}) {
    button->SetBounds(kButtonLeft, top, kButtonWidth, kButtonHeight);
    top += kButtonHeight + 12;
  }
}

void TstadiumDlg::Run(TTeam& team, TStadium& stadium, bool mayBuild) {
  Team = &team;
  Stadium = &stadium;
  MayBuild = mayBuild ? 1 : 0;
  loanBtn.SetVisible(mayBuild);
  labelWarning.SetVisible(false);
  UpdateLabels();
  PaintBoxStadium.Invalidate();
  ShowModal();
}

void TstadiumDlg::UpdateLabels() {
  textCapacity.SetCaption(std::to_string(Stadium->Capacity()) + " lugares");
  const std::int32_t price = Stadium->EnlargePrice();
  // Cash equal to the price is enough; a stadium with kMaxStands stands can't grow whatever the
  // cash.
  constructBtn.SetEnabled(MayBuild != 0 && Team->Cash >= price &&
                          Stadium->Size < TStadium::kMaxStands);
  labelBenchPrice.SetCaption("Preço de uma bancada com\n"_cp +
                             std::to_string(TStadium::kSeatsPerStand) +
                             " lugares: " + MoneyToWords(price));
}

void TstadiumDlg::ConstructBtnClick() {
  // Read before Enlarge, so the sum booked is the price the label showed, even if the next stand
  // costs another amount.
  const std::int32_t price = Stadium->EnlargePrice();
  if (!Stadium->Enlarge()) return;
  Team->Book(StandBuilding, -price);
  labelWarning.SetVisible(true);
  PaintBoxStadium.Invalidate();
  UpdateLabels();
}

void TstadiumDlg::loanBtnClick() {
  ClubUi().RunLoan(*Team);
  // The loan may have changed the cash, on which constructBtn depends.
  UpdateLabels();
}

void TstadiumDlg::PaintBoxStadiumPaint() {
  if (Stadium == nullptr) return;
  TCanvas& canvas = PaintBoxStadium.Canvas();
  const int w = PaintBoxStadium.Width();
  const int h = PaintBoxStadium.Height();
  const int size = Stadium->Size;
  canvas.Brush() = TBrush{kGrey};
  // Outer rings first: each inner ring covers the middle of the one around it.
  if (size > kRing1Stands + kRing2Stands)
    DrawStandRing(3, kRing3Stands, size - kRing1Stands - kRing2Stands);
  // With 10 stands this ring gets 10 - 6 = 4 of its 8, while ring 1 is handed all 10 and caps them
  // at 6.
  if (size > kRing1Stands) DrawStandRing(2, kRing2Stands, size - kRing1Stands);
  DrawStandRing(1, kRing1Stands, size);

  canvas.Brush() = TBrush{clGreen};
  // One stand of one makes a full ellipse: the green ground inside ring 1.
  DrawStandRing(0, 1, 1);
  // DrawStandRing leaves its yellow pen on the canvas, so the pen for the pitch lines is set after
  // the last ring.
  canvas.Pen() = TPen{clWhite, 3};
  canvas.Rectangle(Round(0.37 * w), Round(0.37 * h), Round(0.63 * w), Round(0.63 * h));
  canvas.Pen().Width = 2;
  const int r = Round(0.02 * w);
  canvas.Ellipse(w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r);
  canvas.MoveTo(Round(0.5 * w), Round(0.37 * h));
  canvas.LineTo(Round(0.5 * w), Round(0.63 * h) - 2);
  canvas.Rectangle(Round(0.37 * w), Round(0.45 * h), Round(0.41 * w), Round(0.55 * h));
  canvas.Rectangle(Round(0.59 * w), Round(0.45 * h), Round(0.63 * w), Round(0.55 * h));
}

void TstadiumDlg::DrawStandRing(int ring, int segments, int built) {
  TCanvas& canvas = PaintBoxStadium.Canvas();
  const int boxW = PaintBoxStadium.Width();
  const int boxH = PaintBoxStadium.Height();
  canvas.Pen() = TPen{kLightYellow, 2};
  const int b = std::min(segments, built);
  // Ring 1 takes 1/6 + 0.4 = 0.567 of the box: 188 of 332 wide and 137 of 241 high, so x runs from
  // 72 to 260.
  const int w = Round(boxW * (ring / 6.0 + 0.4));
  const int h = Round(boxH * (ring / 6.0 + 0.4));
  const int x1 = Round((boxW - w) / 2.0);
  const int y1 = Round((boxH - h) / 2.0);
  const int x2 = boxW - x1;
  const int y2 = boxH - y1;
  // Half the built angle, measured from the top: 3 of 6 stands give 1.57, so both end points below
  // lie at about mid-height and the pie fills the upper half.
  const double t = b * kPi / segments;
  if (t < kPi) {
    const int y = Round(boxH / 2.0 - std::cos(t) * h);
    canvas.Pie(x1, y1, x2, y2, Round(std::sin(t) * w + boxW / 2.0), y,
               Round(boxW / 2.0 - std::sin(t) * w), y);
  } else {
    // In a full ring both end points would meet at the bottom and bound no sector, so the whole
    // ellipse is drawn.
    canvas.Ellipse(x1, y1, x2, y2);
  }
}
