/*
 * Holds the bookkeeping of a match around its minutes: setting it up, storing it in a saved game
 * and turning its score into money, form, points and cup exits. A new match gets its attendance,
 * referee and favours at once. PrepareTeams then runs before play, and Finish reads the goals held
 * by the two clubs and books them. Results go to each club's first unplayed calendar entry, so
 * that entry must exist and belong to this match by then. On a cup day EndOfRegularTime finishes
 * the decided matches and flags the level ones for extra time before their own Finish.
 */
#include "league/game.h"

#include <cmath>
#include <memory>

#include "foundation/utilities.h"
#include "league/calendar.h"
#include "league/coach.h"
#include "league/coach_market.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/record_io.h"
#include "league/referee.h"
#include "league/rounding.h"
#include "league/shoot_out.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/real48.h"

namespace {
constexpr std::int16_t kHomeBonus = 2;
constexpr long double kFormWeight = 0.85L;
// The largest signed 16-bit value; a coach's count stops here instead of overflowing.
constexpr std::int16_t kMaxMatchesManaged = 32767;

std::int16_t IdOf(const TTeam* club) { return club != nullptr ? club->Id : 0; }

// Id 0 stands for no club and is answered without a search.
TTeam* ClubById(std::int16_t id) { return id != 0 ? FindTeam(LookUp::ById, id) : nullptr; }

void AddCoachPoints(const TTeam& club, std::int32_t points) {
  if (club.Coach != nullptr) club.Coach->Points += points;
}

void SmoothForm(TTeam& club, long double target) { SmoothReal48(club.Form, kFormWeight, target); }

// The club's view of the result goes to its first unplayed fixture.
TCalendarEntry* RecordResult(const TTeam& club, std::int16_t goalsFor, std::int16_t goalsAgainst,
                             std::int32_t attendance) {
  // The opponent is not compared, so calendar entries must stand in the order the matches are
  // played. Null, when no fixture is left, must be handled by a caller that uses the entry.
  TCalendarEntry* entry = club.Calendar->FirstUnplayed();
  if (entry == nullptr) return nullptr;
  entry->GoalsFor = goalsFor;
  entry->GoalsAgainst = goalsAgainst;
  entry->Attendance = attendance;
  return entry;
}

void AddGoals(TTeam& club, const TTeam& opponent) {
  club.GoalsFor = static_cast<std::int16_t>(club.GoalsFor + club.MatchGoals);
  club.GoalsAgainst = static_cast<std::int16_t>(club.GoalsAgainst + opponent.MatchGoals);
}

// What every club of a finished row pays and counts down, whatever the match.
void CloseMatchForClub(TTeam& club) {
  club.CountDownAbsences();
  club.PayWages();
  club.PayInterest();
  if (club.Coach != nullptr && club.Coach->MatchesManaged < kMaxMatchesManaged)
    ++club.Coach->MatchesManaged;
}
}  // namespace

TGame::TGame(GameKind kind, TTeam* home, TTeam* away, std::string_view caption,
             long double ticketPrice)
    : Caption(caption), Kind(kind), Home(home), Away(away), TicketPrice(ticketPrice) {
  ComputeAttendance();
  if (!HasClubs()) return;
  // Without a referee both favours stay 0, and the home side loses its bonus too. With a favour of
  // 1 for each club, the home side gets 3 and the away side 1.
  if (Game().Referees != nullptr) Referee = Game().Referees->ChooseReferee(*Home, *Away);
  if (Referee != nullptr) {
    HomeFavour = static_cast<std::int16_t>(RefereeFavour(*Referee, *Home) + kHomeBonus);
    AwayFavour = RefereeFavour(*Referee, *Away);
  }
  // FinishCupMatch later writes into these entries, so they have to be added when the match is
  // created.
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
  // The home side's skill counts three times. With skills 10 at home and 8 away, a random draw of
  // 0.5 and both forms at 1, interest is (8 + 30 + 1.5) x 200 = 7900. The power raises that to
  // about 11,300, and a cup match adds 30 percent, about 14,700, before the stadium is filled.
  const Real48 interest = (Away->AverageSkill() + 3 * Home->AverageSkill() + 3.0L * RandomReal()) *
                          std::sqrt(Home->Form.Value()) * std::sqrt(Away->Form.Value()) * 200.0L;
  const long double cup = Kind == CupGameKind ? 1.0L : 0.0L;
  Attendance = Home->Stadium.Fill(Round(Power(interest, 1.04L) * (1.0L + 0.3L * cup)));
}

TGame* TGame::LoadFromFile(BinaryFile& file) {
  // The tagged constructor sets nothing up; the public one would draw a new attendance and referee
  // and enter a cup match in the calendars again. Until Adopt takes the game, the local pointer
  // frees it if a read throws.
  std::unique_ptr<TGame> game(new TGame(LoadTag{}));
  const std::uint8_t kind = file.ReadU8();
  if (kind > CaptionRow) throw ErrorNaming("Jogo inválido no ficheiro "_cp, file.Path());
  game->Kind = static_cast<GameKind>(kind);
  ReadFixedText(file, game->Caption);
  game->Home = ClubById(file.ReadI16());
  game->Away = ClubById(file.ReadI16());
  game->TicketPrice = file.ReadReal80();
  game->Attendance = file.ReadI32();
  const std::int16_t refereeId = file.ReadI16();
  game->Referee = refereeId != 0 ? FindReferee(LookUp::ById, refereeId) : nullptr;
  game->HomeFavour = file.ReadI16();
  game->AwayFavour = file.ReadI16();
  game->ExtraTime = file.ReadU8();
  return Game().Adopt(std::move(game));
}

// The order and widths of the fields must match LoadFromFile. Events are not written.
void TGame::SaveToFile(BinaryFile& file) const {
  file.WriteU8(Kind);
  WriteFixedText(file, Caption);
  file.WriteI16(IdOf(Home));
  file.WriteI16(IdOf(Away));
  file.WriteReal80(TicketPrice);
  file.WriteI32(Attendance);
  file.WriteI16(Referee != nullptr ? Referee->Id : 0);
  file.WriteI16(HomeFavour);
  file.WriteI16(AwayFavour);
  file.WriteU8(ExtraTime);
}

void TGame::PrepareTeams(std::int16_t round) {
  if (!HasClubs()) return;
  Home->BeforeGame(*this, round);
  // The home club's step can end the game, so the flag is tested again before the away club's
  // turn.
  if (Game().QuitGame == 0) Away->BeforeGame(*this, round);
}

void TGame::Finish() {
  // A row that lost a club (an unknown id of a damaged saved game) has no
  // result; its remaining club still pays for the day.
  if (HasClubs() && Kind == LeagueGame) FinishLeagueMatch();
  if (HasClubs() && Kind == CupGameKind) FinishCupMatch();
  if (Home != nullptr) {
    CloseMatchForClub(*Home);
    // The result is stored with the home club only, its own goals first.
    if (Away != nullptr)
      Home->LastResults.SetResult(Game().SeasonYear, *Away,
                                  static_cast<std::uint8_t>(Home->MatchGoals),
                                  static_cast<std::uint8_t>(Away->MatchGoals));
  }
  if (Away != nullptr) CloseMatchForClub(*Away);
  if (Referee != nullptr) Referee->Free = 1;
  Home = nullptr;
  Away = nullptr;
}

void TGame::FinishLeagueMatch() {
  // The home club keeps the whole league gate: 10,000 spectators at a price of 5 bring it 50,000.
  Home->Book(GateReceipts, Round(Attendance * TicketPrice));
  const std::int32_t difference = Home->MatchGoals - Away->MatchGoals;
  RecordResult(*Home, Home->MatchGoals, Away->MatchGoals, Attendance);
  RecordResult(*Away, Away->MatchGoals, Home->MatchGoals, Attendance);
  // The coach points go to the coaches who played the match; the sacking
  // tests see the form before this result.
  if (difference > 0) {
    ++Home->Wins;
    ++Away->Losses;
    Home->Points = static_cast<std::int16_t>(Home->Points + 3);
    // An away result is worth more to the coach: a win gives 2 points at home and 3 away, a draw 1
    // and 2. The form targets below lean the same way.
    AddCoachPoints(*Home, 2);
    SackCoachIfDue(*Away, 0);
    SmoothForm(*Home, 2.0L);
    SmoothForm(*Away, 0.0L);
  } else if (difference == 0) {
    for (TTeam* club : {Home, Away}) {
      ++club->Draws;
      ++club->Points;
    }
    AddCoachPoints(*Home, 1);
    AddCoachPoints(*Away, 2);
    SackCoachIfDue(*Home, 0);
    SackCoachIfDue(*Away, 0);
    SmoothForm(*Home, 0.8L);
    SmoothForm(*Away, 1.3L);
  } else {
    ++Away->Wins;
    ++Home->Losses;
    Away->Points = static_cast<std::int16_t>(Away->Points + 3);
    AddCoachPoints(*Away, 3);
    SackCoachIfDue(*Home, 0);
    SmoothForm(*Home, 0.0L);
    SmoothForm(*Away, 2.5L);
  }
  AddGoals(*Home, *Away);
  AddGoals(*Away, *Home);
}

void TGame::FinishCupMatch() {
  // Each club books its own rounded half of the gate.
  const std::int32_t share = Round(Attendance * TicketPrice / 2.0L);
  Home->Book(GateReceipts, share);
  Away->Book(GateReceipts, share);
  const std::int32_t difference = Home->MatchGoals - Away->MatchGoals;
  TCalendarEntry* homeEntry = RecordResult(*Home, Home->MatchGoals, Away->MatchGoals, Attendance);
  TCalendarEntry* awayEntry = RecordResult(*Away, Away->MatchGoals, Home->MatchGoals, Attendance);
  // Set before the shoot-out, which receives the same entries, so that anything it writes there is
  // not overwritten.
  for (TCalendarEntry* entry : {homeEntry, awayEntry})
    if (entry != nullptr) entry->Decision = ExtraTime;
  // The shoot-out runs only when the score is level, and true from it sends the away club through.
  // At 1-2 the away club advances without one.
  const bool awayGoesThrough =
      difference < 0 || (difference == 0 && ShootOut(*this, homeEntry, awayEntry));
  TTeam& winner = awayGoesThrough ? *Away : *Home;
  TTeam& loser = awayGoesThrough ? *Home : *Away;
  loser.OutOfCup = 1;
  Game().CupTeams.Remove(&loser);
  AddCoachPoints(winner, 3);
  SackCoachIfDue(loser, NoHumanCoaches);
  SmoothForm(*Home, awayGoesThrough ? 0.0L : 1.5L);
  SmoothForm(*Away, awayGoesThrough ? 2.0L : 0.0L);
  Game().CupTeams.Pack();
}

void TGame::NotifyHuman(GameSide side, SubstitutionReason reason, TPlayer* player) {
  if (!HasClubs()) return;
  TTeam& club = *Club(side);
  switch (reason) {
    case ClubClicked:
    case GoalkeeperSentOff:
    case SubstitutionBreak:
      Ui().RunSubstitution(reason, club, *this);
      break;
    case PlayerInjured:
      if (player != nullptr) Ui().RunForcedSubstitution(*player, club, *this);
      break;
    default:
      break;
  }
}

void TListOfGames::LoadFromFile(BinaryFile& file) {
  // A count of zero or less leaves the list empty. If a record fails to load, the games read
  // before it stay in the list.
  Clear();
  const std::int16_t count = file.ReadI16();
  for (std::int16_t i = 0; i < count; ++i) {
    Add(TGame::LoadFromFile(file));
    ShowFilePosition(file);
  }
}

void TListOfGames::SaveToFile(BinaryFile& file) const { WriteRecords<TGame>(file, *this); }

TGame* TListOfGames::Games(int index) const { return static_cast<TGame*>(Items(index)); }

void TListOfGames::PrepareAll(std::int16_t round) {
  for (int i = 0; i < Count() && Game().QuitGame == 0; ++i)
    if (TGame* game = Games(i)) game->PrepareTeams(round);
}

void TListOfGames::EndOfRegularTime() {
  // The index moves on only past a level match; after a deletion the next row has slid into the
  // same place. With rows level, decided, level, row 1 is deleted and the last row is then
  // examined as row 1. Empty entries and caption rows are removed as well.
  for (int i = 0; i < Count();) {
    TGame* game = Games(i);
    if (game != nullptr && game->IsDraw()) {
      game->ExtraTime = 1;
      ++i;
      continue;
    }
    if (game != nullptr) game->Finish();
    Delete(i);
  }
}
