#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "league/match_day_clock.h"
#include "platform/button.h"
#include "platform/event.h"
#include "platform/form.h"
#include "platform/gauge.h"
#include "platform/timer.h"

class TGame;

// The live match day: every match of the day on one green screen, a page of
// twenty rows at a time, played one minute per tick of GameTimer.
class TjourneyDlg : public Form {
 public:
  TjourneyDlg();

  // Starters count an appearance; the
  // window closes itself a few ticks after the last minute.
  void Run(TMatchDayClock::Mode mode, const std::string& caption);

  void MinutePassed();
  void UpdateTimerIntervall();
  void UpdatePagesButtons();
  void Paint();
  void KeyDown(Word& key, TShiftState shift);
  void FormMouseDown(MouseButton button, TShiftState shift, int x, int y);
  void FormCreate();
  void FormClose();
  void FormCloseQuery(bool& canClose);
  void nextGamePageBtnClick();
  void previousGamePageBtnClick();

  // True from Run until the day is over.
  bool Playing() const { return day_.has_value() && !MayClose; }
  // Draws the rows of these matches that the current page shows.
  void PaintRows(const std::vector<TGame*>& rows);
  const TMatchDayClock* Day() const { return day_ ? &*day_ : nullptr; }

  Gauge clock{*this, "clock"};
  Button nextGamePageBtn{*this, "nextGamePageBtn"};
  Button previousGamePageBtn{*this, "previousGamePageBtn"};
  Timer GameTimer;

  std::int16_t MatchDayPage = 0;
  std::int16_t MatchDayLastPage = 0;
  // Sides of the day's matches whose coach is an active human.
  std::int16_t HumanSidesToday = 0;
  bool MayClose = false;

  // The coach manager window, opened by a right click.
  NotifyEvent RunCoachManager;

 private:
  void ShowClockRange(TColor color, std::int32_t minValue, std::int32_t maxValue);
  void PaintFrame();
  void ClickRow(int x, int y);

  std::optional<TMatchDayClock> day_;
};

extern std::unique_ptr<TjourneyDlg> journeyDlg;

// Plays the day's matches on journeyDlg; true when a human coach's club
// played.
bool RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption);
// Stop and restart the match clock while a person decides. The clock only
// restarts while a match day is being played.
void PauseMatchClock();
void ResumeMatchClock();
// Redraws the match's row while the day is being played.
void ShowMatchRow(TGame& game);
