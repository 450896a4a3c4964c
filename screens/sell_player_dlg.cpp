/*
 * Shows a player up for auction and drives the sale from a timer while the window is modal. Run
 * creates the TPlayerAuction, fills the labels and starts Timer1, and each tick moves the auction
 * one step. When the auction asks a club for an offer, the panel opens for its coach, and
 * OKBtnClick passes the typed number back. Once the auction has ended the result is shown, and the
 * timer closes the window when the auction allows it. MayClose keeps it open until then, and
 * auction_ stays set after Run so the result can still be read.
 */
#include "screens/sell_player_dlg.h"

#include <charconv>
#include <initializer_list>
#include <string>

#include "foundation/country.h"
#include "foundation/editor_team.h"
#include "foundation/utilities.h"
#include "foundation/wait_dlg.h"
#include "league/coach.h"
#include "league/currency.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/caption_rows.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "screens/player_details.h"

namespace {
constexpr int kClientWidth = 420;
constexpr int kClientHeight = 404;
constexpr int kMargin = 8;
constexpr int kRow = 18;
constexpr int kValueLeft = 150;
constexpr int kPanelTop = 300;

// A whole number typed by a person; any other text counts as 0.
std::int64_t TypedNumber(const std::string& text) {
  // The whole text must be used up: "250" gives 250, while "12K", " 5" and an empty text give 0. A
  // number too large for 64 bits gives 0 as well. A leading minus is accepted, so "-5" gives -5.
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}
}  // namespace

std::unique_ptr<TsellPlayerDlg> sellPlayerDlg;

TsellPlayerDlg::TsellPlayerDlg() : Form("sellPlayerDlg") {
  SetCaption("Venda de jogador por leilão"_cp);
  SetDialogFrame(kClientWidth, kClientHeight);
  Font() = TFont("Arial", 13, false);

  textTeamName.SetAutoSize(false);
  textTeamName.SetAlignment(TAlignment::taCenter);
  textTeamName.Font() = TFont("Arial", 18, true);
  textTeamName.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, 26);

  textPlayerName.Font() = TFont("Arial", 16, true);
  textPlayerName.SetBounds(kMargin, 40, 260, 22);
  bitmapTeamCountry.SetBounds(kClientWidth - kMargin - 40, 40, 40, 26);
  bitmapTeamCountry.SetStretch(true);

  int top = 68;
  const std::pair<const char*, Label*> rows[] = {
      {"Posição:"_cp, &textPlayerPosition},      {"Qualidade:", &textPlayerSkill},
      {"Nacionalidade:", &textPlayerCountry},    {"Comportamento:", &textPlayerBehaviour},
      {"Golos na época:"_cp, &textSeasonGoals},  {"Jogos na carreira:", &textHistoryGamesPlayed},
      {"Golos na carreira:", &textHistoryGoals}, {"Cartões vermelhos:"_cp, &textHistoryRedCards},
      {"Lesões:"_cp, &textHistoryInjuries},      {"Salário pretendido:"_cp, &textDesiredSalary},
      {"Preço base:"_cp, &textBasePrice},
  };
  constexpr CaptionRowLayout kRows{.left = kMargin,
                                   .valueLeft = kValueLeft,
                                   .right = kClientWidth - kMargin,
                                   .height = kRow,
                                   .boldValues = true};
  for (const auto& [text, value] : rows) {
    // These captions have no members of their own, so captions_ owns them. Holding them by pointer
    // keeps each Label at its address when the vector grows.
    kRows.Place(top, *captions_.emplace_back(std::make_unique<Label>(*this, "")), text, *value);
    top += kRow;
  }
  // The price in words may need two lines, which works only because it is the last row. It starts
  // at 68 + 10 * 18 = 248 and ends at 284, where the extra step of top puts the absence labels.
  textBasePrice.SetWordWrap(true);
  textBasePrice.SetHeight(2 * kRow);
  top += kRow;
  for (Label* absence : {&LabelSuspended, &labelInjured}) {
    absence->Font().SetColor(clRed);
    absence->Font().SetBold(true);
    absence->SetBounds(kMargin, top, 200, kRow);
  }
  labelInjured.SetLeft(kClientWidth / 2);

  textTransferred.SetAutoSize(false);
  textTransferred.SetAlignment(TAlignment::taCenter);
  textTransferred.Font() = TFont("Arial", 16, true);
  // The outcome text lies in the same area as the offer panel, so it can be seen only while the
  // panel is hidden.
  textTransferred.SetBounds(kMargin, kPanelTop + 10, kClientWidth - 2 * kMargin, 24);

  PanelHumanOffer.SetBounds(kMargin, kPanelTop, kClientWidth - 2 * kMargin,
                            kClientHeight - kPanelTop - kMargin);
  PanelHumanOffer.SetCaption("");
  textCoachName.SetBounds(kMargin, 6, 250, kRow);
  textCash.SetBounds(kMargin, 26, 380, kRow);
  Label7.SetBounds(kMargin, 52, 200, kRow);
  textHumanOffer.SetBounds(210, 48, 70, 24);
  textHumanOffer.SetCharCase(TEditCharCase::ecUpperCase);
  // Five characters limit an offer to 99999 in the unit named by Label7.
  textHumanOffer.SetMaxLength(5);
  OKBtn.SetCaption("OK");
  OKBtn.SetDefault(true);
  OKBtn.SetBounds(300, 47, 80, 26);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  // The entry keeps its own colours on the club's.
  textHumanOffer.Font() = TFont("Arial", 13, false);

  // The timer must stay off until Run has created an auction, because Timer1Timer uses auction_
  // without testing it.
  Timer1.SetEnabled(false);
  Timer1.SetInterval(20);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

bool TsellPlayerDlg::Run(TTeam& seller, TPlayer& player, std::int32_t basePrice) {
  MayClose = false;
  outcomeShown_ = false;
  textTransferred.SetCaption("");
  // A fresh auction replaces the one from the last run. It has to exist before ShowPlayer, which
  // reads the salary and the base price from it.
  auction_.emplace(seller, player, basePrice);
  ShowPlayer(seller, player);
  PanelHumanOffer.SetVisible(false);
  // ShowModal returns only when the window closes, so the timer has to be running before it.
  Timer1.SetEnabled(true);
  ShowModal();
  Pause(1);
  Timer1.SetEnabled(false);
  return auction_->Sold();
}

void TsellPlayerDlg::ShowPlayer(const TTeam& seller, const TPlayer& player) {
  const std::string& suffix = Game().CurrentCurrency.Suffix;
  Label7.SetCaption("Oferta (milhares de" + suffix + ")");
  textTeamName.SetCaption(seller.Attr.ShortName.str());
  textTeamName.SetColor(static_cast<TColor>(seller.Attr.BackColor));
  textTeamName.Font().SetColor(static_cast<TColor>(seller.Attr.ForeColor));
  const std::uint8_t position = player.Attr.Position;
  // A position outside the table shows as blank instead of reading past the end of PositionNames.
  textPlayerPosition.SetCaption(position < kPositions ? PositionNames[position] : "");
  textPlayerSkill.SetCaption(std::to_string(player.Skill));
  ShowCountry(player);
  textDesiredSalary.SetCaption(std::to_string(auction_->Salary()) + suffix);
  textPlayerName.SetCaption(player.Attr.DisplayName());
  ShowPlayerDetails(player,
                    {textPlayerBehaviour, textSeasonGoals, textHistoryGamesPlayed, textHistoryGoals,
                     textHistoryRedCards, textHistoryInjuries, LabelSuspended, labelInjured});
  textBasePrice.SetCaption(MoneyToWords(auction_->BasePrice()));
}

void TsellPlayerDlg::ShowCountry(const TPlayer& player) {
  const TCountry* country = FindCountry(FindBy::Code, player.Attr.Country.str());
  textPlayerCountry.SetCaption(country != nullptr ? country->Name.str() : "");
  // The window is reused, so the flag is hidden for an unknown country; otherwise the previous
  // player's flag would remain.
  if (country != nullptr)
    ShowFlag(bitmapTeamCountry, country->Code.str());
  else
    bitmapTeamCountry.SetVisible(false);
}

void TsellPlayerDlg::Timer1Timer() {
  // Read before Tick, this tells whether a coach was already typing. Without it AskHuman would run
  // on every tick of 20 ms and wipe his entry each time.
  const bool waiting = PanelHumanOffer.Visible();
  auction_->Tick();
  if (!waiting && auction_->AskedClub() != nullptr) AskHuman(*auction_->AskedClub());
  // Ticks go on after the auction has ended, so outcomeShown_ makes sure the result is announced
  // once.
  if (auction_->Ended() && !outcomeShown_) ShowOutcome();
  if (!auction_->MayClose()) return;
  Timer1.SetEnabled(false);
  // MayClose has to be set before Close, because FormCloseQuery would otherwise refuse it.
  MayClose = true;
  Close();
}

void TsellPlayerDlg::AskHuman(const TTeam& club) {
  const auto fore = static_cast<TColor>(club.Attr.ForeColor);
  // The club asked must have a coach: Coach is used here without a null test.
  textCoachName.SetCaption(club.Coach->Attr.Name.str());
  textCoachName.Font().SetBold(true);
  textCoachName.Font().SetColor(fore);
  textCash.SetCaption("Dinheiro em caixa: " + MoneyToWords(club.Cash));
  PanelHumanOffer.SetColor(static_cast<TColor>(club.Attr.BackColor));
  PanelHumanOffer.Font().SetColor(fore);
  // These two labels get the club's text colour one by one, to stay readable on its background
  // colour.
  for (Label* label : {&textCash, &Label7}) label->Font().SetColor(fore);
  textHumanOffer.SetText("");
  // A coach who hides his offers sees an X for each character typed; the null character turns
  // masking off.
  textHumanOffer.SetPasswordChar(club.Coach->Options[HiddenOffers] != 0 ? 'X' : '\0');
  PanelHumanOffer.SetVisible(true);
  SetActiveControl(&textHumanOffer);
}

void TsellPlayerDlg::OKBtnClick() {
  if (auction_->AskedClub() == nullptr) return;
  // The number is passed on as typed, with no conversion here. If the auction does not take the
  // answer, the panel stays open with the text in place for another try.
  if (!auction_->AnswerOffer(TypedNumber(textHumanOffer.Text()))) return;
  PanelHumanOffer.SetVisible(false);
}

void TsellPlayerDlg::ShowOutcome() {
  // Set before the early return below, so that an auction without offers is also announced only
  // once.
  outcomeShown_ = true;
  TTeam* buyer = auction_->BestBidder();
  if (buyer == nullptr) {
    textTransferred.SetCaption("Não houve ofertas"_cp);
    return;
  }
  if (TTeam::IsActiveHumanTeam(buyer)) Beep();
  textTransferred.SetCaption("Vendido ao " + buyer->Attr.ShortName.str() + " por " +
                             MoneyToWords(auction_->BestOffer()));
}

void TsellPlayerDlg::FormCloseQuery(bool& canClose) { canClose = MayClose; }
