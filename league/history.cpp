/*
 * Turns small history records into rows of text and saves and restores most of them. Records hold
 * ids in place of pointers, so they can be written as plain numbers, and Describe looks the names
 * up again whenever a row is wanted. The load and save methods of a record must go through the
 * same fields in the same order and widths, since nothing in the data marks a field. SetResult and
 * RecordTransfer create entries during play, and loaded ones are likewise handed to Game().
 */
#include "league/history.h"

#include "foundation/list_row.h"
#include "foundation/utilities.h"
#include "league/coach.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/record_io.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"

namespace {
std::string ClubName(std::int16_t id, std::string_view none = "") {
  return ShortNameOr(FindTeam(LookUp::ById, id), none);
}

std::string CoachName(const TCoach* coach, std::string_view none = "") {
  return coach != nullptr ? coach->Attr.Name.str() : std::string(none);
}

bool IsHuman(const TCoach* coach) { return coach != nullptr && coach->Human != 0; }
}  // namespace

std::string TLash::Describe(std::int32_t /*columns*/) const {
  const TCoach* coach = FindCoach(LookUp::ById, CoachId);
  const TTeam* club = FindTeam(LookUp::ById, TeamId);
  std::string text;
  // The sacking is tested first, so its row appears even if the coach can't be found, with an
  // empty name. Otherwise a missing coach gives a blank row, a coach without a club is the
  // replacement hired, and a coach with a club is an exchange.
  if (Sacked == 1)
    text = CoachName(coach) + " foi despedido do " + ShortNameOr(club, "");
  else if (coach == nullptr)
    text.clear();
  else if (club == nullptr)
    text = "Para o seu lugar foi contratado " + CoachName(coach);
  else
    text = "Troca com " + CoachName(coach) + " (" + ShortNameOr(club, "") + ")";
  std::string row;
  AppendCell(row, IsHuman(coach) ? MarkBoldOn : MarkNone, 0, text);
  return row;
}

TCoachEvent* TCoachEvent::LoadFromFile(BinaryFile& file) {
  // The fields are read into locals one by one because C++ doesn't fix the order in which call
  // arguments are evaluated; reading inside the call could mix them up. The kind is cast without a
  // range check.
  const auto kind = static_cast<CoachEventKind>(file.ReadU8());
  const std::int32_t year = file.ReadI32();
  const std::int16_t teamId = file.ReadI16();
  return Game().New<TCoachEvent>(kind, year, teamId);
}

void TCoachEvent::SaveToFile(BinaryFile& file) const {
  file.WriteU8(Kind);
  file.WriteI32(Year);
  file.WriteI16(TeamId);
}

std::string TCoachEvent::Describe(std::int32_t /*columns*/) const {
  std::string row;
  AppendCell(row, 30, std::to_string(Year));
  switch (Kind) {
    case HiredAfterSacking:
      AppendCell(row, 0, "Contratado pelo " + ClubName(TeamId));
      break;
    case SackedWithoutClub:
      AppendCell(row, 0, "Despedido");
      break;
    case LeagueChampion:
      AppendCell(row, MarkBoldOn, 0, "VENCEDOR DO CAMPEONATO");
      break;
    case CupWinner:
      AppendCell(row, MarkBoldOn, 0, "VENCEDOR DA TAÇA"_cp);
      break;
    case JoinedAsHuman:
      AppendCell(row, 0, "Ingresso no " + ClubName(TeamId));
      break;
    case ExchangedDown:
      AppendCell(row, 0, "Despromovido para o " + ClubName(TeamId));
      break;
    case ExchangedUp:
      AppendCell(row, 0, "Promovido para o " + ClubName(TeamId));
      break;
    case LeagueAndCup:
      AppendCell(row, MarkBoldOn, 0, "DOBRADINHA");
      break;
    case SecondPlace:
      AppendCell(row, 80, "2º lugar"_cp);
      break;
    case ThirdPlace:
      AppendCell(row, 80, "3º lugar"_cp);
      break;
    // A kind outside the list, possible after loading, leaves a row with the year alone.
    default:
      break;
  }
  return row;
}

TTeamEvent* TTeamEvent::LoadFromFile(BinaryFile& file) {
  const auto kind = static_cast<TeamEventKind>(file.ReadU8());
  const std::int32_t year = file.ReadI32();
  const std::int16_t coachId = file.ReadI16();
  return Game().New<TTeamEvent>(kind, year, coachId);
}

void TTeamEvent::SaveToFile(BinaryFile& file) const {
  file.WriteU8(Kind);
  file.WriteI32(Year);
  file.WriteI16(CoachId);
}

std::string TTeamEvent::Describe(std::int32_t /*columns*/) const {
  // Indexed by Kind - LeagueTitle, so the texts must stay in the order of TeamEventKind: Double is
  // 3, giving index 2, "DOBRADINHA".
  static constexpr const char* kTexts[] = {"Campeonato", "Taça"_cp, "DOBRADINHA", "2º lugar"_cp,
                                           "3º lugar"_cp};
  const TCoach* coach = FindCoach(LookUp::ById, CoachId);
  std::string row;
  AppendCell(row, 30, std::to_string(Year));
  // The bold mark stands in front of whichever cell follows it.
  if (IsHuman(coach)) row += MarkBoldOn;
  // The range test keeps a loaded kind outside 1 to 5 from reading past the table; such a row
  // still shows year and coach.
  if (Kind >= LeagueTitle && Kind <= LeagueThird) AppendCell(row, 80, kTexts[Kind - LeagueTitle]);
  if (coach != nullptr) AppendCell(row, 0, coach->Attr.Name.str());
  return row;
}

TLastResult* TLastResult::LoadFromFile(BinaryFile& file) {
  const std::int32_t year = file.ReadI32();
  const std::int16_t opponentId = file.ReadI16();
  const std::uint8_t goalsFor = file.ReadU8();
  const std::uint8_t goalsAgainst = file.ReadU8();
  return Game().New<TLastResult>(year, opponentId, goalsFor, goalsAgainst);
}

void TLastResult::SaveToFile(BinaryFile& file) const {
  file.WriteI32(Year);
  file.WriteI16(OpponentId);
  file.WriteU8(GoalsFor);
  file.WriteU8(GoalsAgainst);
}

TLastResult* TListOfLastResults::FindByOpponent(const TTeam& opponent) const {
  for (const Handle item : Handles()) {
    auto* result = static_cast<TLastResult*>(item);
    // The first match is enough, because SetResult never appends a second entry for an opponent.
    if (result != nullptr && result->OpponentId == opponent.Id) return result;
  }
  return nullptr;
}

void TListOfLastResults::SetResult(std::int32_t year, const TTeam& opponent, std::uint8_t goalsFor,
                                   std::uint8_t goalsAgainst) {
  // An existing entry is changed in place and keeps its position in the list; only an opponent not
  // met before reaches the Add below.
  if (TLastResult* result = FindByOpponent(opponent)) {
    result->Year = year;
    result->GoalsFor = goalsFor;
    result->GoalsAgainst = goalsAgainst;
    return;
  }
  Add(Game().New<TLastResult>(year, opponent.Id, goalsFor, goalsAgainst));
}

TLastWinners* TLastWinners::LoadFromFile(BinaryFile& file) {
  // The record belongs to the unique_ptr until every field is read, so an exception from a short
  // file frees it and Game() never adopts a half-filled one.
  auto winners = std::make_unique<TLastWinners>();
  winners->Year = file.ReadI16();
  winners->ChampionId = file.ReadI16();
  winners->ChampionCoachId = file.ReadI16();
  winners->CupWinnerId = file.ReadI16();
  winners->CupWinnerCoachId = file.ReadI16();
  return Game().Adopt(std::move(winners));
}

void TLastWinners::SaveToFile(BinaryFile& file) const {
  file.WriteI16(Year);
  file.WriteI16(ChampionId);
  file.WriteI16(ChampionCoachId);
  file.WriteI16(CupWinnerId);
  file.WriteI16(CupWinnerCoachId);
}

std::string TLastWinners::Describe(std::int32_t /*columns*/) const {
  std::string row;
  AppendCell(row, 40, std::to_string(Year));
  // Champion and cup winner share these two cells. Bold is switched off before the club so that a
  // human champion coach's bold does not carry into the cup winner's club, and the " " fallback
  // still fills a cell when a name is missing.
  const auto winnerCells = [&row](std::int16_t clubId, std::int16_t coachId) {
    const TCoach* coach = FindCoach(LookUp::ById, coachId);
    AppendCell(row, MarkBoldOff, 120, ClubName(clubId, " "));
    AppendCell(row, IsHuman(coach) ? MarkBoldOn : MarkNone, 130, CoachName(coach, " "));
  };
  winnerCells(ChampionId, ChampionCoachId);
  winnerCells(CupWinnerId, CupWinnerCoachId);
  return row;
}

TLastTransfer* TLastTransfer::LoadFromFile(BinaryFile& file) {
  auto transfer = std::make_unique<TLastTransfer>();
  transfer->PlayerId = file.ReadI16();
  transfer->BuyerId = file.ReadI16();
  transfer->Price = file.ReadI32();
  transfer->Skill = file.ReadI16();
  transfer->HumanBuyer = file.ReadU8();
  transfer->DirectPurchase = file.ReadU8();
  return Game().Adopt(std::move(transfer));
}

void TLastTransfer::SaveToFile(BinaryFile& file) const {
  file.WriteI16(PlayerId);
  file.WriteI16(BuyerId);
  file.WriteI32(Price);
  file.WriteI16(Skill);
  file.WriteU8(HumanBuyer);
  file.WriteU8(DirectPurchase);
}

std::string TLastTransfer::Describe(std::int32_t /*columns*/) const {
  std::string row;
  if (DirectPurchase == 1) row += MarkBlue;
  if (const TPlayer* player = FindPlayer(LookUp::ById, PlayerId)) {
    AppendCell(row, 15, std::string(1, PositionLetter(player->Attr.Position)));
    AppendCell(row, 120, player->Attr.DisplayName());
    AppendCell(row, 25, player->Attr.Country.str());
    // This is the skill stored with the transfer, while position, name and country are the
    // player's present ones.
    AppendCell(row, MarkRightGap, 20, std::to_string(Skill));
  } else {
    // Blank cells of the same widths keep price and buyer in their columns when the player is no
    // longer found.
    AppendCell(row, 15, " ");
    AppendCell(row, 120, " ");
    AppendCell(row, 25, " ");
    AppendCell(row, MarkRightGap, 20, " ");
  }
  AppendCell(row, MarkRightGap, 80, FormatThousands(Price, ' '));
  AppendCell(row, 180, ClubName(BuyerId, " "));
  return row;
}

void RecordTransfer(const TPlayer& player, const TTeam& buyer, std::int32_t price,
                    bool directPurchase) {
  auto* transfer = Game().New<TLastTransfer>();
  transfer->PlayerId = player.Id;
  transfer->BuyerId = buyer.Id;
  transfer->Price = price;
  // Skill and the buyer's human status are copied now because both can change later, and the row
  // should tell how things stood at the sale.
  transfer->Skill = player.Skill;
  transfer->HumanBuyer = TTeam::IsActiveHumanTeam(&buyer) ? 1 : 0;
  transfer->DirectPurchase = directPurchase ? 1 : 0;
  Game().LastTransfers.Add(transfer);
}

void ReadLastWinners(BinaryFile& file, TTorLimitedList& winners) {
  ReadRecords<TLastWinners>(file, winners);
}

void WriteLastWinners(BinaryFile& file, const TTorLimitedList& winners) {
  WriteRecords<TLastWinners>(file, winners);
}

void ReadLastTransfers(BinaryFile& file, TTorLimitedList& transfers) {
  ReadRecords<TLastTransfer>(file, transfers);
}

void WriteLastTransfers(BinaryFile& file, const TTorLimitedList& transfers) {
  WriteRecords<TLastTransfer>(file, transfers);
}
