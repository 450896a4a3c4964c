/*
 * Rates penalty taking: a forward of skill 40, ability 5 gets 120.
 */
#include "league/player.h"
#include "league/rounding.h"

std::int16_t TPlayer::PenaltyRating() const {
  return static_cast<std::int16_t>(
      Round((Attr.Position + 1) * Skill * (PenaltyAbility / 10.0L + 1.0L) / 2.0L));
}
