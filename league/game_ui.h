#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "league/game.h"
#include "league/match_day_clock.h"
#include "league/penalty_kick.h"
#include "league/transfers.h"

class BinaryFile;
struct ErrorMessage;
class TCoach;
class TGame;
class TShootOut;
class TPlayer;
class TStadium;
class TTeam;
class TTorList;
class TTorObject;

// Every decision a person takes and every window the engine must show goes
// through this one interface. The game registers its windows at start-up;
// tests register scripted answers. Each operation names its window.
class GameUi {
 public:
  virtual ~GameUi() = default;

  // The object list window: one row per item of `list`. Answers the item
  // chosen by a double click (flag 4), else nil.
  virtual TTorObject* ShowObjectList(const std::string& title, std::int32_t columns,
                                     std::int32_t extra, std::int32_t flags, TTorList& list) = 0;
  // The coach profile window, which edits the coach's options; true on OK.
  virtual bool RunCoachProfile(TCoach& coach) = 0;
  // The observed-players window; answers a player whose club is to be shown,
  // or nil. It lets the coach go on only with 15 observed players or fewer.
  virtual TPlayer* ShowObservedPlayers(TCoach& coach) = 0;
  // The stadium window of a club; mayBuild allows building a stand.
  virtual void ShowStadium(TTeam& club, TStadium& stadium, bool mayBuild) = 0;

  // The auction of `seller`'s player from `basePrice` on; true when he was
  // sold (and has moved to the buyer).
  virtual bool RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice) = 0;
  // The salary demand window: the player of `club` wants `amount`; for a
  // forced kind it only informs and answers true. Answers the coach's
  // consent; the engine then sets the salary.
  virtual bool RunSalaryDemand(TTeam& club, TPlayer& player, std::int32_t amount,
                               SalaryDemandKind kind) = 0;
  // The job offer of `club` to the human `coach`, who has a club; his answer.
  virtual bool RunJobOffer(TCoach& coach, TTeam& club) = 0;

  // The live match day. Its clock stops while a person decides.
  virtual void PauseMatchClock() = 0;
  virtual void ResumeMatchClock() = 0;
  // Something has just happened in `game` (a goal, a card, an injury, an
  // annulled goal): the live match-day screen redraws its row at once, so
  // the windows the event opens find it shown.
  virtual void ShowMatchRow(TGame& game) = 0;
  // The substitution window of the club in `game`, opened for `reason` (any
  // but PlayerInjured).
  virtual void RunSubstitution(SubstitutionReason reason, TTeam& club, TGame& game) = 0;
  // The forced substitution window: `injured` of `club` must be replaced.
  virtual void RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& game) = 0;
  // The penalty window, when a person's club shoots or defends: answers the
  // outcome of the kick and its taker.
  virtual PenaltyOutcome RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) = 0;
  // The shoot-out window, which takes the kicks of `shootOut` until it is
  // decided.
  virtual void ShowShootOut(TShootOut& shootOut) = 0;

  // The start of a game. The about box, until its OK button closes it.
  virtual void ShowAbout() = 0;
  // The saved-game dialog: true to continue the saved game `name`; false for
  // a new game to be saved as `name`, or when the dialog was cancelled (it
  // then sets StartAborted).
  virtual bool RunSelectGame(std::string& name) = 0;
  // The country selection of a new game: true when it ended with OK and 34
  // to 128 teams selected; the countries' Selected flags and TeamCount then
  // say which team files the game loads.
  virtual bool SelectCountries() = 0;
  // The currency dialog: answers the index of the chosen CurrencyTable entry.
  virtual std::size_t ChooseCurrency() = 0;

  // The match preparation screen of the human coach of `club` before `game`
  // in `round`. The coach quits there by setting QuitGame.
  virtual void RunPrepareGame(TGame& game, TTeam& club, std::int32_t round) = 0;

  // The live match day of `mode` under `caption`: ticks a TMatchDayClock
  // over the day's matches until it is over. True when a side of the day's
  // matches has an active human coach (HumanSidesToday, league/match_days.h).
  virtual bool RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption) = 0;
  // The league tables after `round`, for `viewer` (nil for none); with
  // `autoClose` the window closes by itself.
  virtual void ShowLeagueTable(std::int16_t round, bool autoClose, TTeam* viewer) = 0;
  // The cup draw just made: the ties at the head of CupTeams, the byes after.
  virtual void ShowCupDraw() = 0;
  // The main window repaints, after a match day changed what it shows.
  virtual void RepaintMainWindow() = 0;

  // The end-of-season report naming the champion and the cup winner; the
  // season's prizes are already booked when it opens.
  virtual void ShowEndOfSeason(TTeam& champion, TTeam& cupWinner) = 0;

  // The progress window of loading, saving and building a league.
  virtual void SetProgress(std::int32_t position) = 0;
  // Opens the progress window with its caption and maximum; CloseProgress
  // closes it when the work is done.
  virtual void OpenProgress(const std::string& caption, std::int32_t maximum) = 0;
  virtual void CloseProgress() = 0;
  // The invisible timed pause of `tenths` tenths of a second, in which the
  // windows repaint.
  virtual void Pause(std::int32_t tenths) = 0;
  // The error box of ShowError (platform/error_message.h).
  virtual void ShowError(const ErrorMessage& error) = 0;
  // The human players' dialog of a new game: the people type their names and
  // draw their clubs with DrawHumanTeams (league/new_game.h); it returns once
  // the draw gave at least one of them a club.
  virtual void GetHumanPlayers() = 0;
};

// The registered interface; throws std::logic_error when none is.
GameUi& Ui();
// Registers `ui` (not owned); nullptr unregisters.
void SetGameUi(GameUi* ui);
// Moves the progress window to the position reached in `file`.
void ShowFilePosition(const BinaryFile& file);
