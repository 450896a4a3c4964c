#pragma once

#include "league/game.h"

class TPlayer;
class TTeam;

// The rules of a substitution during a match, for the person's windows and
// the computer alike (TTeam::AutoSubstitute).

// Whether `in` may come on for `out` of `club`, for `reason`: the club has a
// substitution left, `in` sits on the bench and `out` plays (an injured
// player has just left the pitch), and a goalkeeper replaces a goalkeeper,
// an outfield player an outfield player. After the goalkeeper was sent off a
// bench goalkeeper may come on for anyone; an injured player may be replaced
// by anyone while no goalkeeper sits on the bench.
bool MayComeOn(const TTeam& club, const TPlayer& out, const TPlayer& in, SubstitutionReason reason);

// `in` comes on for `out`, who cannot come back: an appearance for `in`, one
// substitution fewer, the club's line strengths worked out again.
void MakeSubstitution(TTeam& club, TPlayer& out, TPlayer& in);
