// The rows of the match-day window.
#include <algorithm>
#include <string>

#include "league/game.h"
#include "league/game_event.h"
#include "league/game_state.h"
#include "league/rounding.h"
#include "league/team.h"

namespace {
constexpr int kFirstRowTop = 50;
constexpr int kRuleMargin = 12;

struct ClubCell {
  int Left;
  int Right;
  int TextX;
};
constexpr ClubCell kHomeCell{60, 240, 64};
constexpr ClubCell kAwayCell{273, 453, 277};
// Only the left and right edges are used here; Cell sets top and bottom for each row.
constexpr TRect kHomeGoals{241, 0, 256, 0};
constexpr TRect kAwayGoals{257, 0, 272, 0};
constexpr int kAttendanceLeft = 20;
constexpr int kAttendanceEnd = 57;
constexpr int kEventLeft = 453;
constexpr int kEventRight = 623;

TRect Cell(int left, int right, int top, int height) {
  return Rect(left, top, right, top + height);
}

// A club in the window's own green is framed in its text colour.
void Outline(RowPicture& picture, const TRect& cell, TColor color) {
  // Right and Bottom lie just outside the filled area, hence the minus one. A RowLine leaves out
  // its last pixel, which the next line draws as its first, and the repeated first corner closes
  // the frame.
  const TPoint corners[] = {{cell.Left, cell.Top},
                            {cell.Right - 1, cell.Top},
                            {cell.Right - 1, cell.Bottom - 1},
                            {cell.Left, cell.Bottom - 1},
                            {cell.Left, cell.Top}};
  for (int i = 0; i < 4; ++i) picture.Steps.push_back(RowLine{corners[i], corners[i + 1], color});
}

void DrawClub(RowPicture& picture, const TTeam& club, const ClubCell& where, int top, int height) {
  const TRect cell = Cell(where.Left, where.Right, top, height);
  const auto back = static_cast<TColor>(club.Attr.BackColor);
  const auto fore = static_cast<TColor>(club.Attr.ForeColor);
  picture.Steps.push_back(RowFill{cell, back});
  RowText name({where.TextX, top + 1}, club.Attr.ShortName.str(), fore, back);
  name.Clip = cell;
  picture.Steps.push_back(name);
  // The frame comes after the fill and the name, which would otherwise paint over it.
  if (back == clGreen) Outline(picture, cell, fore);
}

void DrawGoals(RowPicture& picture, const TRect& columns, std::int16_t goals, int top, int height) {
  const TRect cell = Cell(columns.Left, columns.Right, top, height);
  picture.Steps.push_back(RowFill{cell, clGreen});
  picture.Steps.push_back(
      RowText({cell.Left + 4, top + 1}, std::to_string(goals), clYellow, clGreen, true));
}
// The match is found by its address. Without a list, or when it is not in the list, the answer is
// -1 and DrawRow adds no steps.
int IndexInDayGames(const TGame& game) {
  if (Game().DayGames == nullptr) return -1;
  const auto& rows = Game().DayGames->Handles();
  const auto found = std::find(rows.begin(), rows.end(), &game);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}
}  // namespace

RowPicture TGame::DrawRow(std::int16_t page, int screenWidth, int screenHeight) const {
  // A screen 600 pixels high gives rows of 20 pixels and a font size of 10.
  const int height = Round(screenHeight / 30.0L);
  RowPicture picture;
  picture.FontSize = height / 2;
  int index = IndexInDayGames(*this);
  // The page is decided before a cup match moves down by one, so the last cup match of a page goes
  // below the normal rows instead of to the next page.
  if (index < 0 || index / kRowsPerPage != page) return picture;
  // A cup day's window keeps its first row empty.
  if (Kind == CupGameKind) ++index;
  // Rows are two pixels apart. With a height of 20, index 3 on page 0 starts at 22 x 3 + 50 = 116,
  // or at 138 for a cup match.
  const int top = (height + 2) * (index - kRowsPerPage * page) + kFirstRowTop;

  if (Kind == CaptionRow) {
    const int ruleY = top + height / 2 - 1;
    // The line is drawn first, so the caption's green background interrupts it where the text
    // stands.
    picture.Steps.push_back(
        RowLine{{kRuleMargin, ruleY}, {screenWidth - kRuleMargin, ruleY}, clNavy});
    picture.Steps.push_back(
        RowText({kHomeCell.TextX, top + 1}, Caption.str(), clYellow, clGreen, true));
    return picture;
  }
  if (!HasClubs()) return picture;

  picture.Steps.push_back(RowFill{Cell(kAttendanceLeft, kHomeCell.Left, top, height), clGreen});
  // The number ends at 57, three pixels short of the home club's cell.
  RowText attendance({kAttendanceEnd, top}, std::to_string(Attendance));
  attendance.RightAligned = true;
  picture.Steps.push_back(attendance);
  DrawClub(picture, *Home, kHomeCell, top, height);
  DrawGoals(picture, kHomeGoals, Home->MatchGoals, top, height);
  DrawGoals(picture, kAwayGoals, Away->MatchGoals, top, height);
  DrawClub(picture, *Away, kAwayCell, top, height);
  // Only the latest event is shown. Without one the cell is still filled, which wipes whatever was
  // drawn there before.
  const TRect eventCell = Cell(kEventLeft, kEventRight, top, height);
  if (const TGameEvent* last = LastEvent())
    last->Draw(picture, eventCell);
  else
    picture.Steps.push_back(RowFill{eventCell, clGreen});
  return picture;
}
