/*
 * Shows a coach a player's salary demand and pays it when he consents. Run fills in the text and
 * colours and picks the buttons, the click handler pays while the window is still modal, and Run
 * then turns the modal result into the answer. The player and amount are held in fields only to
 * reach that handler.
 */
#include "screens/ask_more_salary_dlg.h"

#include "league/coach.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/team.h"
#include "league/transfers.h"
#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 380;
constexpr int kClientHeight = 190;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 27;
constexpr const char* kCannotBeSold =
    "Uma vez que este jogador não pode ser vendido, tem de aceitar o aumento."_cp;
constexpr const char* kAccept = "\n\nAceita o aumento?";
}  // namespace

std::unique_ptr<TaskMoreSalaryDlg> askMoreSalaryDlg;

std::string SalaryDemandMessage(const TPlayer& player, std::int32_t amount, SalaryDemandKind kind) {
  const std::string money = std::to_string(amount) + Game().CurrentCurrency.Suffix;
  const std::string raise = player.Attr.DisplayName() + " pede que lhe seja aumentado" +
                            " o salário para "_cp + money + ".\n";
  const std::string demand = "Nem pensar! Exijo " + money + "!\n";
  // The first two kinds use the polite request, the others the angry demand. The question about
  // accepting appears only where the coach has a choice.
  switch (kind) {
    case RaiseRequest:
      return raise + "Se não aceitar o aumento, o jogador será posto à venda em leilão."_cp +
             kAccept;
    case ForcedRaise:
      return raise + kCannotBeSold;
    case ContractRefused:
      return demand + kAccept;
    default:
      return demand + "\n" + kCannotBeSold;
  }
}

TaskMoreSalaryDlg::TaskMoreSalaryDlg() : Form("askMoreSalaryDlg") {
  SetCaption("Salário"_cp);
  SetDialogFrame(kClientWidth, kClientHeight, biSystemMenu);
  Font() = TFont("Arial", 13, false);

  textCoachName.Font() = TFont("Arial", 15, true);
  textCoachName.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, 20);
  textMessage.SetAutoSize(false);
  textMessage.SetWordWrap(true);
  textMessage.SetBounds(kMargin, 36, kClientWidth - 2 * kMargin, 100);
  for (Label* label : {&textCoachName, &textMessage}) label->SetTransparent(true);

  const int buttonTop = kClientHeight - kMargin - kButtonHeight;
  YesBtn.SetKind(TBitBtnKind::bkYes);
  YesBtn.SetBounds(kClientWidth / 2 - kButtonWidth - 8, buttonTop, kButtonWidth, kButtonHeight);
  NoBtn.SetKind(TBitBtnKind::bkNo);
  NoBtn.SetBounds(kClientWidth / 2 + 8, buttonTop, kButtonWidth, kButtonHeight);
  okBtn.SetKind(TBitBtnKind::bkOK);
  // "OK" reports mrYes so that Run counts it as consent just like "Sim". It sits in the middle of
  // the same row, at x = 145, between the places of the other two (92 and 198), as they are not
  // shown together.
  okBtn.SetModalResult(mrYes);
  okBtn.SetBounds((kClientWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
  // NoBtn gets no handler: a refusal changes nothing here, and Run reports it.
  for (BitBtn* button : {&YesBtn, &okBtn}) button->OnClick = [this] { YesBtnClick(); };
}

bool TaskMoreSalaryDlg::Run(TTeam& club, TPlayer& player, std::int32_t amount,
                            SalaryDemandKind kind) {
  Player = &player;
  Amount = amount;
  const auto fore = static_cast<TColor>(club.Attr.ForeColor);
  SetColor(static_cast<TColor>(club.Attr.BackColor));
  Font().SetColor(fore);
  for (Label* label : {&textCoachName, &textMessage}) label->Font().SetColor(fore);
  // The kind can change here, so this must come before the message and the buttons, which both
  // have to follow the kind actually shown.
  kind = ShownSalaryDemandKind(club, player, kind);
  textCoachName.SetCaption(club.Coach != nullptr ? club.Coach->Attr.Name.str() : "");
  textMessage.SetCaption(SalaryDemandMessage(player, amount, kind));
  // The lowest bit of the kind marks a demand that leaves no choice.
  const bool forced = (kind & 1) != 0;
  YesBtn.SetVisible(!forced);
  NoBtn.SetVisible(!forced);
  okBtn.SetVisible(forced);
  const bool accepted = ShowModal() == mrYes;
  // The window object lives on between runs; with the pointer cleared, YesBtnClick pays nobody
  // outside a run.
  Player = nullptr;
  return accepted;
}

void TaskMoreSalaryDlg::YesBtnClick() {
  if (Player != nullptr) PaySalaryDemand(*Player, Amount);
}
