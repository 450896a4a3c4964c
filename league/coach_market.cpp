#include "league/coach_market.h"

#include <cstdint>

#include "foundation/settings.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/fixture_tables.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/history.h"
#include "league/sort_orders.h"
#include "league/team.h"

namespace {
// A coach is judged on his results only after this many matches.
constexpr std::int16_t kMatchesBeforeJudging = 10;
constexpr long double kSackingForm = 0.65L;
// A coach of another club is hired away only on this form, from a club that
// many skill points weaker.
constexpr long double kPoachableForm = 1.25L;
constexpr int kSmallestSkillGap = 11;
constexpr int kLargestSkillGap = 19;
constexpr int kPoolDivision = 4;

bool Has(CoachSearchFlags flags, CoachSearchFlags flag) { return (flags & flag) != 0; }

// The rules of a search, in the order they overrule each other: the club
// of a coach decides whether he may be hired at all, and a human is then
// struck out when humans are excluded or his club plays in the pool.
bool IsCandidate(const TCoach& coach, const TTeam* club, const TTeam& hiringClub,
                 CoachSearchFlags flags) {
  if (coach.Human != 0 &&
      (Has(flags, NoHumanCoaches) || (club != nullptr && club->InLowestDivision())))
    return false;
  if (club == nullptr) return Has(flags, HireFreeCoaches);
  return Has(flags, PoachCoaches) && club->IsCoachCandidate(hiringClub);
}

bool ReportsChange(const TCoach& sacked, const TCoach& hired) {
  if (viewPsychologicalLashes == 2) return true;
  return viewPsychologicalLashes == 1 && (sacked.Human != 0 || hired.Human != 0);
}

void AddLash(std::int16_t coachId, std::int16_t teamId, std::uint8_t sacked) {
  Game().Lashes.Add(Game().New<TLash>(coachId, teamId, sacked));
}

void AddCareerLine(TCoach& coach, CoachEventKind kind, std::int16_t teamId) {
  coach.History.Add(Game().New<TCoachEvent>(kind, Game().SeasonYear, teamId));
}
}  // namespace

void SackCoachIfDue(TTeam& club, CoachSearchFlags flags) {
  if (club.Coach != nullptr && club.Coach->MustSackCoach(club)) club.ChangeCoach(flags);
}

bool TCoach::MustSackCoach(const TTeam& club) const {
  if (MatchesManaged >= kMatchesBeforeJudging && club.Form.Value() <= kSackingForm) return true;
  return Human != 0 && club.InLowestDivision();
}

bool TCoach::AcceptsOffer(TTeam& club) {
  if (!IsActiveHuman() || FindTeam(LookUp::ByCoachId, Id) == nullptr) return true;
  return Ui().RunJobOffer(*this, club);
}

bool TTeam::InLowestDivision() const {
  const TListOfDivisions* divisions = Game().Divisions;
  if (divisions == nullptr || divisions->Count() <= kPoolDivision) return false;
  const TDivision* division = FindDivisionOfTeam(LookUp::ById, Id);
  return division != nullptr && division->Name == divisions->Divisions(kPoolDivision)->Name;
}

bool TTeam::IsCoachCandidate(const TTeam& hiringClub) const {
  const int gap = hiringClub.AverageSkill() - AverageSkill();
  return Form.Value() >= kPoachableForm && gap >= kSmallestSkillGap && gap <= kLargestSkillGap;
}

TCoach* TTeam::FindNewCoach(CoachSearchFlags flags) {
  if (InLowestDivision() || Game().CurrentRound == kLeagueRounds) flags |= NoHumanCoaches;
  TListOfCoaches candidates;
  ForEachItem<TCoach>(Game().Coaches, [&](TCoach& coach) {
    if (IsCandidate(coach, FindTeam(LookUp::ByCoachId, coach.Id), *this, flags))
      candidates.Add(&coach);
  });
  SortList(candidates, Has(flags, HireFreeCoaches) ? HumanCoachFirstOrder : CoachRankingOrder);
  // Offered in order of merit until someone takes the job.
  while (candidates.Count() > 0) {
    TCoach* first = candidates.Coaches(0);
    if (first->AcceptsOffer(*this)) return first;
    candidates.Delete(0);
  }
  return nullptr;
}

void TTeam::ChangeCoach(CoachSearchFlags flags) {
  TCoach* sacked = Coach;
  flags |= PoachCoaches;
  if (AverageSkill() < kHireFreeCoachesBelowSkill) flags |= HireFreeCoaches;
  TCoach* hired = FindNewCoach(flags);
  if (hired == nullptr) return;
  // Found before the move, while the hired coach still holds his old club.
  TTeam* former = FindTeam(LookUp::ByCoachId, hired->Id);

  if (ReportsChange(*sacked, *hired)) {
    AddLash(sacked->Id, Id, 1);
    AddLash(hired->Id, former != nullptr ? former->Id : 0, 0);
    AddLash(0, 0, 0);
  }

  Coach = hired;
  hired->MatchesManaged = 0;
  Form = 1.0L;
  if (former != nullptr) {
    // The clubs exchange their coaches.
    former->Coach = sacked;
    former->Form = 1.0L;
    sacked->MatchesManaged = 0;
    AddCareerLine(*sacked, ExchangedDown, former->Id);
    AddCareerLine(*hired, ExchangedUp, Id);
  } else {
    AddCareerLine(*sacked, SackedWithoutClub, 0);
    AddCareerLine(*hired, HiredAfterSacking, Id);
  }
  if (sacked->Human != 0 && hired->Human == 0) ResetFinances();
}
