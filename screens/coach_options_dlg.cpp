/*
 * Lets a coach's options be edited in a modal window and stores them only on confirmation. Run
 * copies the options into the controls, waits for the window to close, and copies them back if
 * OKBtnClick has set the OK flag. The flag is the only link between the button and Run, so it is
 * reset at each opening. The radio buttons act as one value, their index being what is stored.
 */
#include "screens/coach_options_dlg.h"

#include <cstddef>

#include "league/coach.h"
#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 430;
constexpr int kClientHeight = 272;
constexpr int kMargin = 10;
constexpr int kRow = 22;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 27;
// The position of a text is the value kept in AuctionPurchases, 0 to 2, so reordering these lines
// would change the meaning of options already stored. There must be one text for each radio
// button.
constexpr const char* kAuctionItems[] = {
    "Quero fazer ofertas a todos os jogadores",
    "Não quero fazer ofertas aos jogadores mais fracos"_cp,
    "Não quero comprar jogadores em leilão"_cp,
};
}  // namespace

std::unique_ptr<TcoachOptionsDlg> coachOptionsDlg;

TcoachOptionsDlg::TcoachOptionsDlg() : Form("coachOptionsDlg") {
  SetDialogFrame(kClientWidth, kClientHeight, biSystemMenu);
  Font() = TFont("Arial", 13, false);

  const int width = kClientWidth - 2 * kMargin;
  GroupBoxSalaries.SetCaption("O computador trata dos salários"_cp);
  GroupBoxSalaries.SetBounds(kMargin, kMargin, width, 3 * kRow + 24);
  CheckBoxNationalPlayersSalary.SetCaption("aos jogadores nacionais");
  CheckBoxBosmanPlayersSalary.SetCaption("aos jogadores estrangeiros abrangidos pela Lei Bosman");
  CheckBoxForeignerPlayersSalary.SetCaption("aos outros jogadores estrangeiros");
  // Positions count from the top of the group box, the parent of the check boxes: 18, 40 and 62.
  // The last row ends at 84, inside the group's height of 3 * 22 + 24 = 90.
  int top = 18;
  for (CheckBox* box : {&CheckBoxNationalPlayersSalary, &CheckBoxBosmanPlayersSalary,
                        &CheckBoxForeignerPlayersSalary}) {
    box->SetBounds(kMargin, top, width - 2 * kMargin, kRow);
    top += kRow;
  }

  // The groups are stacked from measured heights: 10 + 90 + 6 = 106 here, which puts the check box
  // for hidden offers at 106 + 90 + 6 = 202, above the buttons at 235.
  const int auctionTop = GroupBoxSalaries.Top() + GroupBoxSalaries.Height() + 6;
  RadioGroupBuyInAuction.SetCaption("Ofertas");
  RadioGroupBuyInAuction.SetBounds(kMargin, auctionTop, width, 3 * kRow + 24);
  top = 18;
  for (std::size_t i = 0; i < RadioGroupBuyInAuctionItems.size(); ++i) {
    RadioGroupBuyInAuctionItems[i].SetCaption(kAuctionItems[i]);
    RadioGroupBuyInAuctionItems[i].SetBounds(kMargin, top, width - 2 * kMargin, kRow);
    top += kRow;
  }

  CheckBoxEncryptOffers.SetCaption("Não quero que os outros vejam as minhas ofertas"_cp);
  CheckBoxEncryptOffers.SetBounds(
      kMargin + 8, RadioGroupBuyInAuction.Top() + RadioGroupBuyInAuction.Height() + 6, width - 8,
      kRow);

  const int buttonTop = kClientHeight - kMargin - kButtonHeight;
  OKBtn.SetKind(TBitBtnKind::bkOK);
  OKBtn.SetBounds(kClientWidth / 2 - kButtonWidth - 8, buttonTop, kButtonWidth, kButtonHeight);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.SetKind(TBitBtnKind::bkCancel);
  CancelBtn.SetBounds(kClientWidth / 2 + 8, buttonTop, kButtonWidth, kButtonHeight);
}

// Answers true when the options were written back, even if the values are the same as before, and
// false when the window closed in another way.
bool TcoachOptionsDlg::Run(TCoach& coach) {
  // The form is reused, so a confirmation from an earlier coach must not count for this one.
  OK = false;
  SetCaption("Perfil de " + coach.Attr.Name.str());
  // A reference, so the assignments after the window closes reach the coach himself.
  CoachOptions& options = coach.Options;
  CheckBoxNationalPlayersSalary.SetChecked(options[ComputerSalariesNational] != 0);
  CheckBoxBosmanPlayersSalary.SetChecked(options[ComputerSalariesGroup] != 0);
  CheckBoxForeignerPlayersSalary.SetChecked(options[ComputerSalariesForeign] != 0);
  for (std::size_t i = 0; i < RadioGroupBuyInAuctionItems.size(); ++i)
    RadioGroupBuyInAuctionItems[i].SetChecked(options[AuctionPurchases] == i);
  CheckBoxEncryptOffers.SetChecked(options[HiddenOffers] != 0);
  ShowModal();
  if (!OK) return false;
  options[ComputerSalariesNational] = CheckBoxNationalPlayersSalary.Checked() ? 1 : 0;
  options[ComputerSalariesGroup] = CheckBoxBosmanPlayersSalary.Checked() ? 1 : 0;
  options[ComputerSalariesForeign] = CheckBoxForeignerPlayersSalary.Checked() ? 1 : 0;
  // A stored item outside the group leaves none checked; keep it then.
  const int item = RadioGroupBuyInAuctionIndex();
  // Without the test, -1 would be stored as 255 in the unsigned byte.
  if (item >= 0) options[AuctionPurchases] = static_cast<std::uint8_t>(item);
  options[HiddenOffers] = CheckBoxEncryptOffers.Checked() ? 1 : 0;
  return true;
}

int TcoachOptionsDlg::RadioGroupBuyInAuctionIndex() const {
  for (std::size_t i = 0; i < RadioGroupBuyInAuctionItems.size(); ++i)
    if (RadioGroupBuyInAuctionItems[i].Checked()) return static_cast<int>(i);
  return -1;
}

void TcoachOptionsDlg::OKBtnClick() {
  // Set before closing, because Run reads it as soon as ShowModal returns.
  OK = true;
  Close();
}
