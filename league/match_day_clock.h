#pragma once

#include <cstdint>

// The clock of the live match day over the day's matches: each tick is one
// minute of every match. Five idle ticks before the kick-off and after the
// last minute; half time, and on a cup day the start of extra time, give the
// persons their substitutions. The match-day window ticks it from its timer;
// tests tick it directly.
class TMatchDayClock {
 public:
  enum Mode : std::uint8_t { LeagueDay = 0, CupDay = 1 };

  // Each match shows its own events as they happen (GameUi::ShowMatchRow).
  struct Tick {
    bool HalfTime = false;
    bool ExtraTimeStarted = false;  // the list now holds only the level ties
  };

  // The day starts: every player on the pitch counts an appearance.
  explicit TMatchDayClock(Mode mode);

  Tick Advance();
  // The day is over and its window may close.
  bool Over() const { return Minute > EndMinute + kRunOut; }

  Mode DayMode;
  std::int16_t Minute = -kRunOut;
  std::int16_t EndMinute = kRegularTime;

 private:
  static constexpr std::int16_t kRunOut = 5;
  static constexpr std::int16_t kRegularTime = 90;
  static constexpr std::int16_t kExtraTimeEnd = 120;

  void HalfTime();
};
