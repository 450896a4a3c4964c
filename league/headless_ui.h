#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "league/game_ui.h"

// The GameUi of a run without windows: every decision is answered as the
// computer would take it and nothing is shown. Clubs get the computer's
// line-up and penalty takers, offers are refused, nobody continues a game,
// the first currency is taken and no person coaches a club. Tests, the
// benchmark and the fuzz targets derive from it and override only what they
// script.
class HeadlessUi : public GameUi {
 public:
  TTorObject* ShowObjectList(const std::string&, std::int32_t, std::int32_t, std::int32_t,
                             TTorList&) override {
    return nullptr;
  }
  bool RunCoachProfile(TCoach&) override { return false; }
  TPlayer* ShowObservedPlayers(TCoach&) override { return nullptr; }
  void ShowStadium(TTeam&, TStadium&, bool) override {}

  bool RunPlayerAuction(TTeam&, TPlayer&, std::int32_t) override { return false; }
  bool RunSalaryDemand(TTeam&, TPlayer&, std::int32_t, SalaryDemandKind) override { return false; }
  bool RunJobOffer(TCoach&, TTeam&) override { return false; }

  void PauseMatchClock() override {}
  void ResumeMatchClock() override {}
  void ShowMatchRow(TGame&) override {}
  void RunSubstitution(SubstitutionReason, TTeam&, TGame&) override {}
  // The computer's replacement of the injured player.
  void RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& game) override;
  // The computer's taker kicks.
  PenaltyOutcome RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) override;
  // Takes every kick until the shoot-out is decided.
  void ShowShootOut(TShootOut& shootOut) override;

  void ShowAbout() override {}
  // Cancelled: StartAborted is set.
  bool RunSelectGame(std::string& name) override;
  bool SelectCountries() override { return false; }
  std::size_t ChooseCurrency() override { return 0; }

  // The computer's line-up, then the match.
  void RunPrepareGame(TGame& game, TTeam& club, std::int32_t round) override;

  // Plays the whole day on its clock.
  bool RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption) override;
  void ShowLeagueTable(std::int16_t, bool, TTeam*) override {}
  void ShowCupDraw() override {}
  void RepaintMainWindow() override {}

  void ShowEndOfSeason(TTeam&, TTeam&) override {}

  void SetProgress(std::int32_t) override {}
  void OpenProgress(const std::string&, std::int32_t) override {}
  void CloseProgress() override {}
  void Pause(std::int32_t) override {}
  void ShowError(const ErrorMessage&) override {}
  void GetHumanPlayers() override {}
};
