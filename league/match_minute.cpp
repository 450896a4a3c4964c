// One minute of a match: penalties, goals, red cards, injuries, annulled
// goals and the drift of the players' trends.
#include "foundation/utilities.h"
#include "league/game.h"
#include "league/game_event.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/penalty_kick.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/random.h"

namespace {
constexpr std::int16_t kHalf = 45;
constexpr std::int16_t kSecondHalfStart = 46;
constexpr std::int16_t kExtraTimeStart = 91;
// The favour is the number of winning draws: a home favour of 6 means a penalty in 6 of 6000
// minutes, apart from the forced ones.
constexpr std::int32_t kHomePenaltyDraw = 6000;
constexpr std::int32_t kAwayPenaltyDraw = 7000;
constexpr std::int32_t kRedCardDraw = 1000;
constexpr std::int32_t kInjuryDraw = 500;
constexpr std::int32_t kAnnulDraw = 200;
// Red cards and annulments happen for draws below this, above the favour.
constexpr std::int32_t kRefereeDecisions = 10;

void CreditGoal(TPlayer& scorer) {
  ++scorer.MatchGoals;
  ++scorer.SeasonGoals;
  ++scorer.CareerGoals;
}

void UncreditGoal(TPlayer& scorer) {
  --scorer.MatchGoals;
  --scorer.SeasonGoals;
  --scorer.CareerGoals;
}
}  // namespace

TGameEvent* TGame::LastEvent() const {
  return Events.Count() > 0 ? static_cast<TGameEvent*>(Events.Items(Events.Count() - 1)) : nullptr;
}

bool TGame::EitherCoachActiveHuman() const {
  return TTeam::IsActiveHumanTeam(Home) || TTeam::IsActiveHumanTeam(Away);
}

void TGame::AddEvent(GameSide side, std::int16_t minute, GameEventKind kind,
                     const TPlayer& player) {
  Events.Add(Game().New<TGameEvent>(side, minute, kind, player));
  Ui().ShowMatchRow(*this);
}

// At most one incident changes the match in a minute. Each step runs only if those before it
// changed nothing, so a goal rules out a red card in the same minute. Trends move either way.
bool TGame::RunMinute(std::int16_t minute) {
  bool changed = PlayMinute(minute);
  if (!changed) changed = TryRedCard(minute);
  if (!changed) changed = TryInjury(minute);
  // An annulment takes back a goal of the minute before, which for minutes 46 and 91 belongs to
  // the period already ended.
  if (!changed && minute != kSecondHalfStart && minute != kExtraTimeStart)
    changed = TryAnnulGoal(minute);
  NudgeTrends();
  return changed;
}

bool TGame::PlayMinute(std::int16_t minute) {
  if (!HasClubs()) return false;
  GameEventKind kind = GoalEvent;
  const TGameEvent* last = LastEvent();
  // A defender or goalkeeper sent off in the minute before gives away a
  // penalty, though never in the first and last minutes of a half.
  const auto forcedPenalty = [&](GameSide sentOffSide) {
    // The remainder is 0 in minutes 45 and 90 and 1 in minutes 1, 46 and 91, which are the
    // excluded ones. Only the latest event counts, so any later event hides the red card.
    if (last == nullptr || last->Minute != minute - 1 || last->Kind != RedCardEvent ||
        last->Side != sentOffSide || minute % kHalf <= 1)
      return false;
    // A goalkeeper's red card always leads to the penalty, a defender's in one case of three.
    return last->Position == Goalkeeper || (last->Position == Defender && Random(3) == 0);
  };
  TTeam* scoringClub = nullptr;
  GameSide scoringSide = HomeSide;
  TPlayer* scorer = nullptr;

  const bool homeForced = forcedPenalty(AwaySide);
  // A forced penalty rules out open play this minute even when it is missed. One that came from
  // the draw does so only when it scores.
  bool homePenalty = homeForced;
  if (Random(kHomePenaltyDraw) < HomeFavour || homeForced) {
    TPlayer* taker = nullptr;
    if (TakePenalty(*Home, *Away, taker) == PenaltyScored && taker != nullptr) {
      scoringClub = Home;
      scorer = taker;
      kind = PenaltyGoalEvent;
      homePenalty = true;
    }
  }
  const bool awayForced = forcedPenalty(HomeSide);
  bool awayPenalty = awayForced;
  // The away draw is made even after a home goal, but the penalty is then not taken, which keeps
  // the minute to one goal.
  if ((Random(kAwayPenaltyDraw) < AwayFavour || awayForced) && scoringClub == nullptr) {
    TPlayer* taker = nullptr;
    if (TakePenalty(*Away, *Home, taker) == PenaltyScored && taker != nullptr) {
      scoringClub = Away;
      scoringSide = AwaySide;
      scorer = taker;
      kind = PenaltyGoalEvent;
      awayPenalty = true;
    }
  }
  if (!homePenalty && !awayPenalty) {
    // The home club tries first, and the away club gets its chance only if that fails.
    if (Home->GoalChance(minute, *Away, scorer, HomeSide)) {
      scoringClub = Home;
    } else if (Away->GoalChance(minute, *Home, scorer, AwaySide)) {
      scoringClub = Away;
      scoringSide = AwaySide;
    }
  }
  if (scoringClub == nullptr) return false;
  // The score changes before AddEvent, because AddEvent redraws the row and the row shows
  // MatchGoals. The scorer is set on every path here: penalties check the taker, and GoalChance
  // succeeds only with a scorer.
  ++scoringClub->MatchGoals;
  CreditGoal(*scorer);
  AddEvent(scoringSide, minute, kind, *scorer);
  return true;
}

// SendOff or Injure has already taken the player off the pitch. A human coach is not asked about
// an outfield player sent off.
void TGame::LosePlayer(GameSide side, std::int16_t minute, GameEventKind kind, TPlayer& player) {
  AddEvent(side, minute, kind, player);
  if (EitherCoachActiveHuman()) Beep();
  TTeam& club = *Club(side);
  const bool injured = kind == InjuryEvent;
  if (!TTeam::IsActiveHumanTeam(&club)) {
    club.AutoSubstitute(player, injured ? ReplaceInjured : ReplaceSentOff);
  } else if (injured || player.IsGoalkeeper()) {
    // A person replaces an injured player, and a goalkeeper sent off.
    Ui().PauseMatchClock();
    NotifyHuman(side, injured ? PlayerInjured : GoalkeeperSentOff, &player);
    Ui().ResumeMatchClock();
  }
  // Strengths add up the players on the pitch, so they are computed after any substitution.
  Home->ComputeLineStrength();
  Away->ComputeLineStrength();
}

bool TGame::TryRedCard(std::int16_t minute) {
  if (!HasClubs()) return false;
  const std::int32_t draw = Random(kRedCardDraw);
  GameSide side = HomeSide;
  TPlayer* player = nullptr;
  bool sentOff = false;
  // A higher favour means fewer red cards. With favours of 6 at home and 3 away, draws 7 to 9 hit
  // the home club and 4 to 6 the away club, out of 1000.
  if (draw < kRefereeDecisions && draw > HomeFavour) {
    sentOff = Home->SendOff(player);
  } else if (draw < kRefereeDecisions && draw > AwayFavour) {
    side = AwaySide;
    sentOff = Away->SendOff(player);
  }
  if (!sentOff) return false;
  LosePlayer(side, minute, RedCardEvent, *player);
  return true;
}

bool TGame::TryInjury(std::int16_t minute) {
  if (!HasClubs()) return false;
  const std::int32_t draw = Random(kInjuryDraw);
  if (draw > 1) return false;
  // The draw serves twice: 0 and 1 are the only hits in 500, and the value itself names the side.
  const auto side = static_cast<GameSide>(draw);
  TPlayer* player = nullptr;
  if (!Club(side)->Injure(player)) return false;
  LosePlayer(side, minute, InjuryEvent, *player);
  return true;
}

bool TGame::TryAnnulGoal(std::int16_t minute) {
  if (Events.Count() == 0) return false;
  // The home club's favour decides, whichever club scored.
  const std::int32_t draw = Random(kAnnulDraw);
  // With a home favour of 6, the draws 7, 8 and 9 out of 200 annul.
  if (draw >= kRefereeDecisions || draw <= HomeFavour) return false;
  TGameEvent* last = LastEvent();
  // Penalty goals have their own kind and therefore stand.
  if (last->Minute != minute - 1 || last->Kind != GoalEvent || !HasClubs()) return false;
  TTeam& club = *Club(last->Side);
  // The goal moves from one count to the other, so the sum by which GoalChance makes the next goal
  // harder stays the same.
  ++club.AnnulledGoals;
  --club.MatchGoals;
  if (TPlayer* scorer = FindPlayer(LookUp::ById, last->PlayerId)) UncreditGoal(*scorer);
  // The event is changed in place rather than added, and its new kind keeps it from being annulled
  // a second time.
  last->Kind = AnnulledGoalEvent;
  Ui().ShowMatchRow(*this);
  if (EitherCoachActiveHuman()) Beep();
  return true;
}

void TGame::NudgeTrends() {
  if (!HasClubs()) return;
  Home->NudgeTrend();
  Away->NudgeTrend();
}
