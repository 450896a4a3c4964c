#pragma once

#include <array>
#include <cstdint>

class TPlayer;
class TTeam;

// The outcomes of a penalty kick.
enum PenaltyOutcome : std::uint8_t {
  NoPenaltyKick = 0,  // the shooting club had nobody on the pitch to kick
  PenaltyScored = 1,
  PenaltySaved = 2,
  PenaltyHitPost = 3,
  PenaltyHitBar = 4,
  PenaltyWide = 5,
  PenaltyOver = 6,
};
// The text of each outcome; entry 0 is never shown.
extern const std::array<const char*, 7> PenaltyOutcomeNames;

// One kick of `taker` against `goalkeeper` (nil: nobody in goal).
PenaltyOutcome KickPenalty(const TPlayer& taker, const TPlayer* goalkeeper);

// A penalty of `shooter` against `defender`: the penalty window when a
// person's club is involved; otherwise ComputerPenalty.
PenaltyOutcome TakePenalty(TTeam& shooter, TTeam& defender, TPlayer*& taker);
// The computer's penalty: the best-rated player on the pitch kicks. The taker
// is answered in `taker`; NoPenaltyKick when the shooter has no player.
PenaltyOutcome ComputerPenalty(TTeam& shooter, TTeam& defender, TPlayer*& taker);
