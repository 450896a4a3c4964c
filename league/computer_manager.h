#pragma once

class TPlayer;
class TTeam;

// The salaries a club's pre-match review changes: the computer raises one
// and cuts one, and a player of an active human coach may ask for a raise.
// Each is nil when nobody qualifies.
struct SalaryReview {
  TPlayer* Raise = nullptr;
  TPlayer* Cut = nullptr;
  TPlayer* Demand = nullptr;
};

// Chooses the players of the club's salary review, in squad order, the
// earlier player on equal ratios of demand to salary; changes nothing.
// Players who moved this season are left alone.
SalaryReview ReviewSalaries(const TTeam& club);

// The squad player the club can sell who is worth least to it (the first in
// squad order on equal worth); with `foreignOnly` only foreign players; nil
// when there is none.
TPlayer* LeastWorthySaleable(const TTeam& club, bool foreignOnly);
