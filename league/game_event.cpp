/*
 * Turns a match event into drawing steps for its cell. The constructor copies the player's id and
 * position and keeps no handle, so Draw looks the player up in the running game each time it is
 * called. Draw then appends to the picture's Steps in layers: the background, a mark for cards and
 * injuries, and the text.
 */
#include "league/game_event.h"

#include <string>

#include "league/game_state.h"
#include "league/player.h"
#include "platform/text.h"

namespace {
constexpr std::size_t kShownName = 20;

// A card or injury mark: a square inside the cell's left end.
TRect MarkSquare(const TRect& cell) {
  // The width comes from the cell's height, so the mark stays square in a wide cell. A cell at
  // left 100, top 40 and 20 high gives 103, 43 to 117, 57.
  const int side = cell.Height();
  return Rect(cell.Left + 3, cell.Top + 3, cell.Left + side - 3, cell.Bottom - 3);
}

// The red cross of an injury, three pixels thick each way.
void DrawCross(RowPicture& picture, const TRect& square) {
  const int middleY = square.Top + square.Height() / 2 - 1;
  const int middleX = square.Left + square.Width() / 2 - 1;
  for (int k = -1; k <= 1; ++k) {
    picture.Steps.push_back(
        RowLine{{square.Left + 1, middleY + k}, {square.Right - 1, middleY + k}, clRed});
    picture.Steps.push_back(
        RowLine{{middleX + k, square.Top + 1}, {middleX + k, square.Bottom - 1}, clRed});
  }
}
}  // namespace

TGameEvent::TGameEvent(GameSide side, std::int16_t minute, GameEventKind kind,
                       const TPlayer& player)
    : Side(side), Minute(minute), Kind(kind), PlayerId(player.Id), Position(player.Attr.Position) {}

void TGameEvent::Draw(RowPicture& picture, const TRect& cell) const {
  // The player may no longer be found; the name is then empty and the line shows just the minute.
  const TPlayer* player = FindPlayer(LookUp::ById, PlayerId);
  const std::string name =
      player != nullptr ? CutToCapacity(player->Attr.PlainName(), kShownName) : std::string();
  const std::string when = name + " " + std::to_string(Minute) + "'";
  picture.Steps.push_back(RowFill{cell, clGreen});
  const TPoint plain{cell.Left + 4, cell.Top + 1};
  // One cell height further right, which clears the mark: in a cell 20 high the text starts at 24
  // and the square ends at 17.
  const TPoint besideMark{cell.Left + 4 + cell.Height(), cell.Top + 1};
  switch (Kind) {
    case GoalEvent:
      picture.Steps.push_back(RowText(plain, when));
      break;
    case PenaltyGoalEvent:
      picture.Steps.push_back(RowText(plain, when + " (pen.)"));
      break;
    case RedCardEvent:
      picture.Steps.push_back(RowFill{MarkSquare(cell), clRed});
      picture.Steps.push_back(RowText(besideMark, when));
      break;
    case InjuryEvent:
      picture.Steps.push_back(RowFill{MarkSquare(cell), clWhite});
      DrawCross(picture, MarkSquare(cell));
      picture.Steps.push_back(RowText(besideMark, when));
      break;
    case AnnulledGoalEvent:
      picture.Steps.push_back(RowText(plain, when + " - Anulado"));
      break;
    // An unknown kind leaves the cell plain green.
    default:
      break;
  }
}
