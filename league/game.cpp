#include "league/game.h"

#include <cmath>

#include "foundation/utilities.h"
#include "league/calendar.h"
#include "league/game_state.h"
#include "league/referee.h"
#include "league/rounding.h"
#include "league/team.h"
#include "platform/random.h"
#include "platform/real48.h"

namespace {
constexpr std::int16_t kHomeBonus = 2;
}  // namespace

TGame::TGame(std::uint8_t kind, TTeam* home, TTeam* away, std::string_view caption,
             long double ticketPrice)
    : Caption(caption), Kind(kind), Home(home), Away(away), TicketPrice(ticketPrice) {
  ComputeAttendance();
  if (!HasClubs()) return;
  if (Game().Referees != nullptr) Referee = Game().Referees->ChooseReferee(*Home, *Away);
  if (Referee != nullptr) {
    HomeFavour = static_cast<std::int16_t>(RefereeFavour(*Referee, *Home) + kHomeBonus);
    AwayFavour = RefereeFavour(*Referee, *Away);
  }
  if (Kind == CupGameKind) {
    Home->Calendar->AddCupGame(*Away, kVenueHome);
    Away->Calendar->AddCupGame(*Home, kVenueAway);
  }
}

std::string TGame::Describe(std::int32_t columns) const {
  if (Kind == CaptionRow) return Caption;
  if (!HasClubs()) return "";
  if (columns == 0) return Home->Attr.ShortName.str() + " - " + Away->Attr.ShortName.str();
  if (columns == 1) return Home->Attr.ShortName;
  return "";
}

std::int32_t TGame::TextColor() const { return Home != nullptr ? Home->Attr.ForeColor : 0; }

std::int32_t TGame::FillColor() const { return Home != nullptr ? Home->Attr.BackColor : 0; }

bool TGame::IsDraw() const { return HasClubs() && Home->MatchGoals == Away->MatchGoals; }

void TGame::ComputeAttendance() {
  if (!HasClubs() || Kind == CaptionRow) {
    Attendance = 0;
    return;
  }
  const Real48 interest = (Away->AverageSkill() + 3 * Home->AverageSkill() + 3.0L * RandomReal()) *
                          std::sqrt(Home->Form.Value()) * std::sqrt(Away->Form.Value()) * 200.0L;
  const long double cup = Kind == CupGameKind ? 1.0L : 0.0L;
  Attendance = Home->Stadium.Fill(Round(Power(interest, 1.04L) * (1.0L + 0.3L * cup)));
}

TGame* TListOfGames::Games(int index) const { return static_cast<TGame*>(Items(index)); }
