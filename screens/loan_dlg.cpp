/*
 * Shows a club's debt, the interest per match and its cash, and moves money between bank and club
 * one loan step at a time. The constructor lays out the controls once; Run then binds a club,
 * fixes the borrowing ceiling and blocks until the window closes. Each click changes the team
 * directly and then calls UpdateLabels, which rewrites the figures and decides which of the two
 * money buttons stays enabled. The click handlers test nothing themselves, so that refresh has to
 * follow every change.
 */
#include "screens/loan_dlg.h"

#include <algorithm>
#include <string>
#include <utility>

#include "league/currency.h"
#include "league/game_state.h"
#include "league/price_formulas.h"
#include "league/team.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/caption_rows.h"
#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 413;
constexpr int kClientHeight = 394;
constexpr int kMargin = 12;
constexpr int kCaptionWidth = 150;
constexpr int kRowHeight = 22;
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 28;
constexpr TColor kLightYellow = 0x80FFFF;

std::int32_t LoanStep() { return Game().CurrentCurrency.LoanStep; }

// The two buttons read alike, so their glyphs say which way the money goes:
// a green arrow down into the club's coins borrows, a red arrow up out of
// them repays.
TBitmap MoneyGlyph(bool intoCash) {
  constexpr int kSize = 16;
  constexpr TColor kClear = clFuchsia;  // the bottom-left pixel: transparent
  TBitmap glyph(kSize, kSize, kClear);
  TCanvas canvas(glyph);
  canvas.Pen() = TPen{clOlive, 1, PenStyle::psSolid};
  canvas.Brush() = TBrush{clYellow, BrushStyle::bsSolid};
  canvas.Ellipse(1, 10, 11, 15);
  canvas.Ellipse(1, 6, 11, 11);
  canvas.Pen() = TPen{intoCash ? clGreen : clRed, 2, PenStyle::psSolid};
  canvas.MoveTo(13, 1);
  canvas.LineTo(13, 13);
  // The shaft is the same both ways, from y = 1 to y = 13. Borrowing puts the tip at 13 and the
  // barbs above it at 9, so the head points down; repaying puts the tip at 1 and the barbs below
  // it at 5.
  const int tip = intoCash ? 13 : 1;
  const int barbs = intoCash ? 9 : 5;
  canvas.MoveTo(10, barbs);
  canvas.LineTo(13, tip);
  canvas.LineTo(16, barbs);
  return glyph;
}
}  // namespace

std::unique_ptr<TloanDlg> loanDlg;

TloanDlg::TloanDlg() : Form("loanDlg") {
  SetCaption("Empréstimos"_cp);
  SetColor(kLightYellow);
  SetDialogFrame(kClientWidth, kClientHeight);
  Font() = TFont("Arial", 13, true);

  constexpr CaptionRowLayout kRows{.left = kMargin,
                                   .valueLeft = kMargin + kCaptionWidth,
                                   .right = kClientWidth - kMargin,
                                   .height = kRowHeight};
  // Rows advance by 22 + 6 pixels, so they start at 12, 40 and 68, and `top` leaves the loop at 96
  // for the buttons below.
  int top = kMargin;
  for (auto [caption, text, value] : {std::tuple{&labelLoan, "Capital em dívida"_cp, &textLoan},
                                      std::tuple{&labelInterest, "Juro a pagar", &textInterest},
                                      std::tuple{&labelMoney, "Dinheiro em caixa", &textMoney}}) {
    caption->SetAutoSize(false);
    kRows.Place(top, *caption, text, *value);
    top += kRowHeight + 6;
  }

  top += 8;
  borrowBtn.SetBounds(kMargin, top, kButtonWidth, kButtonHeight);
  borrowBtn.SetGlyph(MoneyGlyph(true));
  borrowBtn.OnClick = [this] { borrowBtnClick(); };
  payBtn.SetBounds(kClientWidth - kMargin - kButtonWidth, top, kButtonWidth, kButtonHeight);
  payBtn.SetGlyph(MoneyGlyph(false));
  payBtn.OnClick = [this] { payBtnClick(); };

  noteInterest.SetCaption(
      "Os juros a pagar pelo empréstimo são de 5% do capital em dívida por cada jogo "
      "efectuado"_cp);
  noteRepay.SetCaption(
      "O montante em dívida poderá ser reduzido sempre que o desejar, ou aumentado, se tal "
      "lhe for permitido."_cp);
  noteLimit.SetCaption(
      "O montante máximo a emprestar está condicionado pela confiança que o banco tem "
      "em si, neste momento."_cp);
  top += kButtonHeight + 20;
  for (Label* note : {&noteInterest, &noteRepay, &noteLimit}) {
    note->Font() = TFont("Arial", 13);
    note->SetAutoSize(false);
    note->SetWordWrap(true);
    note->SetBounds(kMargin, top, kClientWidth - 2 * kMargin, 48);
    top += 56;
  }
  for (Label* label : {&labelLoan, &textLoan, &labelInterest, &textInterest, &labelMoney,
                       &textMoney, &noteInterest, &noteRepay, &noteLimit})
    label->SetTransparent(true);

  closeBtn.SetCaption("Fechar");
  closeBtn.SetBounds((kClientWidth - 100) / 2, kClientHeight - kMargin - kButtonHeight, 100,
                     kButtonHeight);
  closeBtn.OnClick = [this] { closeBtnClick(); };
}

// Limit is the larger of the present debt and the bank's credit limit. A club owing 500 with a
// credit limit of 300 gets 500: it starts with borrowing disabled and can borrow again only after
// repaying.
void TloanDlg::Run(TTeam& team) {
  // Must be set before UpdateLabels, which dereferences it, as do the click handlers.
  Team = &team;
  // Fixed while the window is open, so borrowing cannot raise it.
  Limit = std::max(team.Debt, CreditLimit(team));
  // The step depends on the current currency, which the constructor does not read, so the captions
  // are set at each opening.
  const std::string step = MoneyToWords(LoanStep());
  borrowBtn.SetCaption(step);
  payBtn.SetCaption(step);
  UpdateLabels();
  ShowModal();
}

void TloanDlg::UpdateLabels() {
  textLoan.SetCaption(MoneyToWords(Team->Debt));
  textInterest.SetCaption(MoneyToWords(InterestPerMatch(Team->Debt)));
  textMoney.SetCaption(MoneyToWords(Team->Cash));
  borrowBtn.SetEnabled(Team->Debt < Limit);
  // The cash must exceed the step, not just equal it: with a step of 100, a club holding 100
  // cannot repay and one holding 101 can.
  payBtn.SetEnabled(Team->Debt > 0 && Team->Cash > LoanStep());
}

void TloanDlg::closeBtnClick() { Close(); }

void TloanDlg::borrowBtnClick() {
  Team->Borrow();
  UpdateLabels();
}

void TloanDlg::payBtnClick() {
  Team->Repay();
  UpdateLabels();
}
