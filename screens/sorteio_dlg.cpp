/*
 * Plays back the cup draw, whose ties already stand in the day's games, as a timed show. Run lists
 * the cup teams, collects the ties and starts the timer. Ticks then alternate between revealing
 * the home and the away club, and each finished tie joins the games list. AwayNext and GameIndex
 * hold the position between ticks, and HumanTeamsLeft sets the pace.
 */
#include "screens/sorteio_dlg.h"

#include "foundation/utilities.h"
#include "league/coach.h"
#include "league/game.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "platform/cp1252.h"

namespace {
constexpr TColor kLightYellow = 0x0080FFFF;
constexpr int kMargin = 8;
constexpr int kCupListWidth = 360;
constexpr int kGamesListWidth = 240;
constexpr int kListHeight = 16 * 16 + 4;
constexpr int kLabelHeight = 28;
// Three margins and the two lists: 24 + 360 + 240 = 624.
constexpr int kClientWidth = 3 * kMargin + kCupListWidth + kGamesListWidth;
constexpr int kClientHeight = 3 * kMargin + kListHeight + kLabelHeight;
constexpr int kHumanInterval = 1500;
constexpr int kQuickInterval = 400;
// Ticks the window stays after the last tie.
constexpr int kTicksAfterLastTie = 5;
}  // namespace

std::unique_ptr<TsorteioDlg> sorteioDlg;

void AddTeamNameToList(const TTeam& club, ListControl& list) {
  list.Items().Add(club.Attr.ShortName.str());
}

TsorteioDlg::TsorteioDlg() : Form("sorteioDlg") {
  SetCaption("Sorteio dos jogos da taça"_cp);
  SetColor(kLightYellow);
  SetDialogFrame(kClientWidth, kClientHeight);
  Font() = TFont("Arial", 13, true);

  listBoxOfCupTeams.SetSorted(true);
  listBoxOfCupTeams.SetColumns(3);
  listBoxOfCupTeams.SetBounds(kMargin, kMargin, kCupListWidth, kListHeight);
  listBoxOfGames.SetBounds(2 * kMargin + kCupListWidth, kMargin, kGamesListWidth, kListHeight);

  const int labelTop = 2 * kMargin + kListHeight;
  textHomeTeam.SetBounds(kMargin, labelTop, kCupListWidth, kLabelHeight);
  textAwayTeam.SetBounds(2 * kMargin + kCupListWidth, labelTop, kGamesListWidth, kLabelHeight);
  for (Label* label : {&textHomeTeam, &textAwayTeam}) {
    label->SetAutoSize(false);
    label->SetAlignment(TAlignment::taCenter);
    label->Font() = TFont("Arial", 19, true);
  }

  timerNextTeam.SetEnabled(false);
  timerNextTeam.SetInterval(kHumanInterval);
  timerNextTeam.OnTimer = [this] { timerNextTeamTimer(); };
}

void TsorteioDlg::Run() {
  listBoxOfCupTeams.Items().Clear();
  listBoxOfGames.Items().Clear();
  ClearLabel(textHomeTeam);
  ClearLabel(textAwayTeam);

  // The names are sorted from a copy: the cup's own order is the next
  // draws', and showing the draw never changes the game.
  TListOfTeams cup = Game().CupTeams;
  SortList(cup, TeamNameOrder);
  ForEachItem<const TTeam>(
      cup, [this](const TTeam& club) { AddTeamNameToList(club, listBoxOfCupTeams); });

  ties_.clear();
  if (Game().DayGames != nullptr)
    for (int i = 0; i < Game().DayGames->Count(); ++i)
      if (TGame* game = Game().DayGames->Games(i); game != nullptr && game->HasClubs())
        ties_.push_back(game);

  AwayNext = 0;
  GameIndex = 0;
  HumanTeamsLeft = cup.CountActiveHumans();
  // With no active human in the cup, the whole draw runs at the quick pace from the first tick.
  timerNextTeam.SetInterval(HumanTeamsLeft > 0 ? kHumanInterval : kQuickInterval);
  timerNextTeam.SetEnabled(true);
  ShowModal();
  timerNextTeam.SetEnabled(false);
  // The matches are not held past the window: the game frees finished ones.
  ties_.clear();
}

void TsorteioDlg::timerNextTeamTimer() {
  const int ties = static_cast<int>(ties_.size());
  if (GameIndex >= ties) {
    // GameIndex goes on counting past the last tie. With 16 ties, five ticks pass at 16 to 20 and
    // the next one, at 21, closes the window.
    if (GameIndex >= ties + kTicksAfterLastTie) Close();
    ++GameIndex;
    return;
  }
  TGame& game = *ties_[static_cast<std::size_t>(GameIndex)];
  if (AwayNext == 0) {
    ClearLabel(textHomeTeam);
    ClearLabel(textAwayTeam);
    // The pace is checked only when a tie begins, so the tie holding the last human club is still
    // shown slowly to its end.
    if (HumanTeamsLeft == 0) timerNextTeam.SetInterval(kQuickInterval);
    Reveal(*game.Home, textHomeTeam);
    AwayNext = 1;
  } else {
    Reveal(*game.Away, textAwayTeam);
    // Add gives the row of the new entry, so the latest tie is the one selected.
    listBoxOfGames.SetItemIndex(listBoxOfGames.Items().Add(game.Describe(0)));
    AwayNext = 0;
    ++GameIndex;
  }
}

void TsorteioDlg::ClearLabel(Label& label) {
  label.SetCaption("");
  // Takes the form's own colour, which wipes out the club colours left by Reveal.
  label.SetColor(Color());
}

void TsorteioDlg::Reveal(TTeam& club, Label& label) {
  if (club.Coach != nullptr && club.Coach->IsActiveHuman()) {
    Beep();
    // Run counted these clubs beforehand; reaching zero lets the next tie switch to the quick
    // interval.
    --HumanTeamsLeft;
  }
  label.SetCaption(club.Attr.ShortName.str());
  label.Font().SetColor(static_cast<TColor>(club.Attr.ForeColor));
  label.SetColor(static_cast<TColor>(club.Attr.BackColor));
  TStrings& names = listBoxOfCupTeams.Items();
  // The team list shows the clubs still to be drawn, so a revealed name is removed. A name not
  // found gives a negative index and nothing is deleted.
  if (const int index = names.IndexOf(club.Attr.ShortName.str()); index >= 0) names.Delete(index);
}
