/*
 * Lets the league code reach the windows while it knows only the GameUi interface. RunGameWindows
 * makes one such object, registers it for the length of the message loop and withdraws it
 * afterwards. It keeps no game state: its data are six helper objects, one for each group of
 * windows.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "league/game_ui.h"
#include "screens/club_ui.h"
#include "screens/decision_ui.h"
#include "screens/match_ui.h"
#include "screens/new_game_ui.h"
#include "screens/season_ui.h"
#include "screens/squad_ui.h"

// The game's GameUi: each operation on the window that serves it, every
// window made at start-up (CreateGameWindows).
class GameWindowsUi : public GameUi {
 public:
  TTorObject* ShowObjectList(const std::string& title, std::int32_t columns, std::int32_t extra,
                             std::int32_t flags, TTorList& list) override;
  bool RunCoachProfile(TCoach& coach) override;
  TPlayer* ShowObservedPlayers(TCoach& coach) override;
  void ShowStadium(TTeam& club, TStadium& stadium, bool mayBuild) override;

  bool RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice) override;
  bool RunSalaryDemand(TTeam& club, TPlayer& player, std::int32_t amount,
                       SalaryDemandKind kind) override;
  bool RunJobOffer(TCoach& coach, TTeam& club) override;

  // Belong in pairs around anything that keeps the user busy during a match day. Resuming has no
  // effect when no day is being played.
  void PauseMatchClock() override;
  void ResumeMatchClock() override;
  void ShowMatchRow(TGame& game) override;
  void RunSubstitution(SubstitutionReason reason, TTeam& club, TGame& game) override;
  void RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& game) override;
  // The taker goes in and out: the caller's own pointer can be replaced during the kick.
  PenaltyOutcome RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) override;
  void ShowShootOut(TShootOut& shootOut) override;

  void ShowAbout() override;
  bool RunSelectGame(std::string& name) override;
  bool SelectCountries() override;
  std::size_t ChooseCurrency() override;

  void RunPrepareGame(TGame& game, TTeam& club, std::int32_t round) override;

  bool RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption) override;
  void ShowLeagueTable(std::int16_t round, bool autoClose, TTeam* viewer) override;
  void ShowCupDraw() override;
  // May be called at any time, even before the main window exists.
  void RepaintMainWindow() override;

  void ShowEndOfSeason(TTeam& champion, TTeam& cupWinner) override;

  void SetProgress(std::int32_t position) override;
  void OpenProgress(const std::string& caption, std::int32_t maximum) override;
  void CloseProgress() override;
  void Pause(std::int32_t tenths) override;
  void ShowError(const ErrorMessage& error) override;
  void GetHumanPlayers() override;

 private:
  // Held by value, so the helpers live exactly as long as this object, and their full definitions
  // must be included above.
  ClubUi club_;
  DecisionUi decisions_;
  MatchUi match_;
  NewGameUi newGame_;
  SeasonUi season_;
  SquadUi squad_;
};
