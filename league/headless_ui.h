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
  TTorObject* ShowObjectList(const std::string& title, std::int32_t columns, std::int32_t extra,
                             std::int32_t flags, TTorList& list) override;
  bool RunCoachProfile(TCoach& coach) override;
  TPlayer* ShowObservedPlayers(TCoach& coach) override;
  void ShowStadium(TTeam& club, TStadium& stadium, bool mayBuild) override;

  bool RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice) override;
  bool RunSalaryDemand(TTeam& club, TPlayer& player, std::int32_t amount,
                       std::uint8_t kind) override;
  bool RunJobOffer(TCoach& coach, TTeam& club) override;

  void PauseMatchClock() override;
  void ResumeMatchClock() override;
  void RunSubstitution(std::int16_t reason, TTeam& club, TGame& game) override;
  // The computer's replacement of the injured player.
  void RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& game) override;
  // The computer's taker kicks.
  std::uint8_t RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) override;
  // Takes every kick until the shoot-out is decided.
  void ShowShootOut(TShootOut& shootOut) override;

  void ShowAbout() override;
  // Cancelled: StartAborted is set.
  bool RunSelectGame(std::string& name) override;
  bool SelectCountries() override;
  std::size_t ChooseCurrency() override;

  // The computer's line-up, then the match.
  void RunPrepareGame(TGame& game, TTeam& club, std::int32_t round) override;

  // Plays the whole day on its clock.
  bool RunMatchDay(std::uint8_t mode, const std::string& caption) override;
  void ShowLeagueTable(std::int16_t round, bool autoClose, TTeam* viewer) override;
  void ShowCupDraw() override;
  void RepaintMainWindow() override;

  void ShowEndOfSeason(TTeam& champion, TTeam& cupWinner) override;

  void SetProgress(std::int32_t position) override;
  void OpenProgress(const std::string& caption, std::int32_t maximum) override;
  void CloseProgress() override;
  void Pause(std::int32_t tenths) override;
  void ShowError(const std::string& text) override;
  void GetHumanPlayers() override;
};
