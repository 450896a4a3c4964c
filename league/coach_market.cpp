#include "league/coach_market.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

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
bool IsCandidate(const TCoach& coach, const TTeam* club, std::int16_t hiringAverageSkill,
                 CoachSearchFlags flags) {
  if (coach.Human != 0 &&
      (Has(flags, NoHumanCoaches) || (club != nullptr && club->InLowestDivision())))
    return false;
  if (club == nullptr) return Has(flags, HireFreeCoaches);
  return Has(flags, PoachCoaches) && club->IsCoachCandidate(hiringAverageSkill);
}

// Every coach's club as FindTeam(ByCoachId, his id) finds it, the first club of
// AllTeams whose coach has that id, looked up once for a whole search rather
// than by a walk of the clubs for each coach: a table by coach id, from the
// lowest id of the clubs' coaches to the highest.
class CoachedClubs {
 public:
  CoachedClubs() {
    TListOfTeams& clubs = Game().AllTeams;
    clubs.Pack();  // as FindTeam packs it
    int highest = std::numeric_limits<std::int16_t>::min();
    ForEachItem<const TTeam>(clubs, [this, &highest](const TTeam& club) {
      if (club.Coach == nullptr) return;
      lowest_ = std::min<int>(lowest_, club.Coach->Id);
      highest = std::max<int>(highest, club.Coach->Id);
    });
    if (highest < lowest_) return;
    clubs_.assign(static_cast<std::size_t>(highest - lowest_ + 1), nullptr);
    ForEachItem<TTeam>(clubs, [this](TTeam& club) {
      if (club.Coach == nullptr) return;
      TTeam*& entry = clubs_[Slot(club.Coach->Id)];
      if (entry == nullptr) entry = &club;
    });
  }

  TTeam* Of(const TCoach& coach) const {
    if (coach.Id < lowest_ || Slot(coach.Id) >= clubs_.size()) return nullptr;
    return clubs_[Slot(coach.Id)];
  }

 private:
  std::size_t Slot(std::int16_t id) const { return static_cast<std::size_t>(id - lowest_); }

  int lowest_ = std::numeric_limits<std::int16_t>::max();
  std::vector<TTeam*> clubs_;  // by coach id less lowest_
};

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
  return IsCoachCandidate(hiringClub.AverageSkill());
}

bool TTeam::IsCoachCandidate(std::int16_t hiringAverageSkill) const {
  if (Form.Value() < kPoachableForm) return false;
  const int gap = hiringAverageSkill - AverageSkill();
  return gap >= kSmallestSkillGap && gap <= kLargestSkillGap;
}

TCoach* TTeam::FindNewCoach(CoachSearchFlags flags) {
  if (InLowestDivision() || Game().CurrentRound == kLeagueRounds) flags |= NoHumanCoaches;
  const CoachedClubs coached;
  const std::int16_t average = AverageSkill();
  TListOfCoaches candidates;
  ForEachItem<TCoach>(Game().Coaches, [&](TCoach& coach) {
    if (IsCandidate(coach, coached.Of(coach), average, flags)) candidates.Add(&coach);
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
