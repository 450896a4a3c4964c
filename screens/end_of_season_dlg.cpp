/*
 * Presents the season's results: the league and cup winners with their coaches, the best scorers
 * and the prize money. The constructor lays out fixed rows from constants that build on one
 * another down the window, and Run fills in the texts from the two clubs and the game before
 * showing it modally. The form is kept between seasons, so Run overwrites each changing text,
 * empties the scorer list and resets TickCount. A timer that runs all the time closes the report
 * if nobody does so first.
 */
#include "screens/end_of_season_dlg.h"

#include <string>

#include "league/coach.h"
#include "league/currency.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/team.h"
#include "league/top_scorers.h"
#include "platform/caption_rows.h"
#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 480;
constexpr int kMargin = 8;
constexpr int kLineHeight = 20;
constexpr int kNameHeight = 36;
constexpr int kValueLeft = 190;
constexpr int kCoachLeft = 90;
// One line, the name, two more lines and two margins: 20 + 36 + 40 + 16 = 112.
constexpr int kWinnerBlockHeight = kLineHeight + kNameHeight + 2 * kLineHeight + 2 * kMargin;
// Each section starts from the one above, so a changed height moves all that follows: scorers at 8
// + 224 = 232, prizes at 232 + 20 + 84 + 16 = 352, the button at 352 + 80 + 8 = 440, and a client
// height of 473.
constexpr int kScorersTop = kMargin + 2 * kWinnerBlockHeight;
constexpr int kScorersHeight = 16 * 5 + 4;
constexpr int kPrizesTop = kScorersTop + kLineHeight + kScorersHeight + 2 * kMargin;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 25;
constexpr int kButtonTop = kPrizesTop + 4 * kLineHeight + kMargin;
constexpr int kClientHeight = kButtonTop + kButtonHeight + kMargin;
// The report closes at the tick after this many.
constexpr std::int16_t kTicksOpen = 10;
constexpr int kTickInterval = 1000;
constexpr CaptionRowLayout kCoachRow{.left = kMargin,
                                     .valueLeft = kCoachLeft,
                                     .right = kClientWidth - kMargin,
                                     .height = kLineHeight};
constexpr CaptionRowLayout kPrizeRows{.left = 2 * kMargin,
                                      .valueLeft = kValueLeft,
                                      .right = kClientWidth - kMargin,
                                      .height = kLineHeight};

// A club may have no coach; the name is then empty.
std::string CoachName(const TTeam& club) {
  return club.Coach != nullptr ? club.Coach->Attr.Name.str() : std::string();
}

// The name is painted in the club's own colours, so the label has to stay opaque for the
// background to appear.
void ShowClubName(Label& label, const TTeam& club) {
  label.SetCaption(club.Attr.LongName.str());
  label.Font().SetColor(static_cast<TColor>(club.Attr.ForeColor));
  label.SetColor(static_cast<TColor>(club.Attr.BackColor));
}

// The rows of one winner: caption, name, title count and coach, from `top`.
void PlaceWinner(Label& caption, Label& name, Label& times, Label& coachCaption, Label& coach,
                 const std::string& text, int top) {
  caption.SetCaption(text);
  caption.SetBounds(kMargin, top, kClientWidth - 2 * kMargin, kLineHeight);
  // A label that sized itself to its text would lose the full width, and with it the centring and
  // the full band of club colour.
  name.SetAutoSize(false);
  name.SetAlignment(TAlignment::taCenter);
  name.Font() = TFont("Times New Roman", 27, true);
  name.Font().SetItalic(true);
  name.SetBounds(kMargin, top + kLineHeight, kClientWidth - 2 * kMargin, kNameHeight);
  times.SetAutoSize(false);
  times.SetAlignment(TAlignment::taCenter);
  times.SetBounds(kMargin, top + kLineHeight + kNameHeight + 2, kClientWidth - 2 * kMargin,
                  kLineHeight);
  // With top = 8 the caption is at 8, the name at 28, the title count at 66 and this row at 88. It
  // ends at 108, clear of the next block at 120.
  kCoachRow.Place(top + 2 * kLineHeight + kNameHeight + 4, coachCaption, "Treinador", coach);
}
}  // namespace

std::unique_ptr<TEndOfSeasonDlg> EndOfSeasonDlg;

TEndOfSeasonDlg::TEndOfSeasonDlg() : Form("EndOfSeasonDlg") {
  SetCaption("Fim de Época"_cp);
  SetColor(clLime);
  SetDialogFrame(kClientWidth, kClientHeight, biSystemMenu);
  Font() = TFont("Arial", 13, true);

  PlaceWinner(Label1, textLeagueWinnerName, textLeagueWinnerTimes, Label7, textLeagueWinnerCoach,
              "Vencedor do campeonato", kMargin);
  PlaceWinner(Label2, textCupWinnerName, textCupWinnerTimes, Label8, textCupWinnerCoach,
              "Vencedor da taça"_cp, kMargin + kWinnerBlockHeight);

  labelBestScorer.SetBounds(kMargin, kScorersTop, kClientWidth - 2 * kMargin, kLineHeight);
  ListBoxBestScorers.SetBounds(kMargin, kScorersTop + kLineHeight, kClientWidth - 2 * kMargin,
                               kScorersHeight);

  Label3.SetCaption("Prémios"_cp);
  Label3.SetBounds(kMargin, kPrizesTop, kClientWidth - 2 * kMargin, kLineHeight);
  kPrizeRows.Place(kPrizesTop + kLineHeight, Label4, "Vencedor do campeonato",
                   textPrizeLeagueWinner);
  kPrizeRows.Place(kPrizesTop + 2 * kLineHeight, Label5, "Vencedor da taça"_cp, textPrizeCupWinner);
  kPrizeRows.Place(kPrizesTop + 3 * kLineHeight, Label6, "Melhor marcador", textPrizeBestScorer);
  // The two winner names are missing from this list: made transparent, they would show the form's
  // lime instead of the club's background.
  for (Label* label :
       {&Label1, &textLeagueWinnerTimes, &Label7, &textLeagueWinnerCoach, &Label2,
        &textCupWinnerTimes, &Label8, &textCupWinnerCoach, &labelBestScorer, &Label3, &Label4,
        &Label5, &Label6, &textPrizeLeagueWinner, &textPrizeCupWinner, &textPrizeBestScorer})
    label->SetTransparent(true);

  OKBtn.SetKind(TBitBtnKind::bkClose);
  // Follows SetKind, which gives the button a caption of its own.
  OKBtn.SetCaption("Fechar");
  OKBtn.SetBounds((kClientWidth - kButtonWidth) / 2, kButtonTop, kButtonWidth, kButtonHeight);

  // Never stopped: Run only resets the count, and a tick on the hidden report
  // does nothing.
  TimerCount.SetEnabled(true);
  TimerCount.SetInterval(kTickInterval);
  TimerCount.OnTimer = [this] { TimerCountTimer(); };
}

// Both clubs are taken by reference and must exist, while their coaches may be null. The same club
// may be passed twice, as the two blocks are filled independently.
void TEndOfSeasonDlg::Run(TTeam& champion, TTeam& cupWinner) {
  const TCurrencyRecord& currency = Game().CurrentCurrency;
  textPrizeLeagueWinner.SetCaption(MoneyToWords(currency.LeaguePrize));
  textPrizeCupWinner.SetCaption(MoneyToWords(currency.CupPrize));
  textPrizeBestScorer.SetCaption(MoneyToWords(currency.TopScorerPrize));

  ShowClubName(textLeagueWinnerName, champion);
  // The count is shown as an ordinal, 3 giving "3ª vitória no campeonato", so it must already
  // include this season's title when Run is called.
  textLeagueWinnerTimes.SetCaption(std::to_string(champion.LeagueTitles) +
                                   "ª vitória no campeonato"_cp);
  // The coach's own titles are counted apart from the club's, as he may have won some elsewhere;
  // without a coach the number is 0.
  const int coachLeagueTitles = champion.Coach != nullptr ? champion.Coach->LeagueTitles : 0;
  textLeagueWinnerCoach.SetCaption(CoachName(champion) + " (" + std::to_string(coachLeagueTitles) +
                                   "ª vitória no campeonato)"_cp);
  const int coachCupTitles = cupWinner.Coach != nullptr ? cupWinner.Coach->CupTitles : 0;
  textCupWinnerCoach.SetCaption(CoachName(cupWinner) + " (" + std::to_string(coachCupTitles) +
                                "ª taça)"_cp);
  ShowClubName(textCupWinnerName, cupWinner);
  textCupWinnerTimes.SetCaption(std::to_string(cupWinner.CupTitles) + "ª taça"_cp);

  // The rows of the previous season are still in the list box and have to go first.
  ListBoxBestScorers.Items().Clear();
  labelBestScorer.SetCaption("Melhor marcador (" + std::to_string(BestSeasonGoals()) + " golos)");
  // Several players can share the best total, so the scorers are gathered in a list and each gets
  // a row with his club's short name. The goals stand once, in the heading above.
  TListOfPlayers bestScorers;
  CollectBestSeasonScorers(bestScorers);
  ForEachItem<const TPlayer>(bestScorers, [this](const TPlayer& player) {
    ListBoxBestScorers.Items().Add(player.Attr.DisplayName() + "  (" +
                                   ShortNameOr(player.Team(), "") + ")");
  });

  // Ticks counted while the report was hidden would otherwise close it early, perhaps at its first
  // tick.
  TickCount = 0;
  // The timer went on while the report was hidden: its first tick comes a
  // whole second after the opening.
  TimerCount.SetInterval(kTickInterval);
  ShowModal();
}

void TEndOfSeasonDlg::TimerCountTimer() {
  ++TickCount;
  // The count must pass 10, so the eleventh tick closes the report, about eleven seconds after the
  // opening.
  if (TickCount > kTicksOpen) Close();
}
