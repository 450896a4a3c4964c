/*
 * Plays a match day on a full-screen page of rows. Run starts a fresh TMatchDayClock and the
 * timer, and each timer tick goes to MinutePassed, which moves the clock gauge, advances the day
 * and closes the window when the day is over. The rows come from Game().DayGames, which has to be
 * filled before Run; paging, painting, clicks and the timer interval all read it afresh. Other
 * code stops, restarts and repaints the running day through the free functions at the end, which
 * work on journeyDlg.
 */
#include "screens/journey_dlg.h"

#include <algorithm>

#include "foundation/about_dlg.h"
#include "foundation/settings.h"
#include "foundation/speed_table.h"
#include "league/game.h"
#include "league/game_event.h"
#include "league/game_state.h"
#include "league/rounding.h"
#include "league/team.h"
#include "platform/system.h"
#include "screens/row_painting.h"
#include "screens/squad_ui.h"

namespace {
constexpr int kFirstRowTop = 50;
constexpr int kFrameMargin = 12;
constexpr int kButtonSize = 32;
constexpr int kButtonGap = 5;
constexpr int kClockSize = 45;
constexpr int kClockRightGap = 50;
constexpr int kClockTop = 5;
constexpr int kInitialInterval = 200;
constexpr std::int64_t kLongestInterval = 65535;
// The name cells, measured from 40 pixels right of the row's left edge.
constexpr int kNameCellOrigin = 40;
constexpr int kHomeNameFrom = 20, kHomeNameTo = 200;
constexpr int kAwayNameFrom = 230, kAwayNameTo = 410;
constexpr std::int16_t kRegularTime = 90;

// Follows the screen height: 1080 pixels give rows of 36, 768 give 25.6 and so 26. Painting the
// frame and finding a clicked row both use it with a gap of 2.
int RowHeight() { return Round(ScreenHeight() / 30.0L); }

int DayRowCount() { return Game().DayGames == nullptr ? 0 : Game().DayGames->Count(); }
}  // namespace

std::unique_ptr<TjourneyDlg> journeyDlg;

TjourneyDlg::TjourneyDlg() : Form("journeyDlg") {
  SetCaption("Jornada");
  SetColor(clGreen);
  SetBorderIcons(0);
  SetBorderStyle(TBorderStyle::bsSingle);
  SetWindowState(TWindowState::wsMaximized);
  Font() = TFont("Arial", 13);

  clock.SetKind(TGaugeKind::gkPie);
  clock.SetShowText(false);
  clock.SetBorderStyle(TBorderStyle::bsNone);
  clock.SetForeColor(clBlue);
  clock.SetMaxValue(60);
  clock.SetProgress(0);

  for (Button* button : {&nextGamePageBtn, &previousGamePageBtn}) {
    button->Font() = TFont("Arial", 27, true);
    button->SetBounds(0, 0, kButtonSize, kButtonSize);
  }
  nextGamePageBtn.SetCaption(">");
  previousGamePageBtn.SetCaption("<");
  nextGamePageBtn.OnClick = [this] { nextGamePageBtnClick(); };
  previousGamePageBtn.OnClick = [this] { previousGamePageBtnClick(); };

  GameTimer.SetEnabled(false);
  GameTimer.SetInterval(kInitialInterval);
  GameTimer.OnTimer = [this] { MinutePassed(); };

  // Held as a replaceable function, which may be empty: the right-click handler tests it before
  // the call.
  RunCoachManager = [] { SquadUi().RunCoachManager(); };
  OnCreate = [this] { FormCreate(); };
  OnPaint = [this] { Paint(); };
  OnMouseDown = [this](MouseButton button, TShiftState shift, int x, int y) {
    FormMouseDown(button, shift, x, y);
  };
  OnKeyDown = [this](Word& key, TShiftState shift) { KeyDown(key, shift); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this] { FormClose(); };
}

void TjourneyDlg::Run(TMatchDayClock::Mode mode, const std::string& caption) {
  SetBounds(0, 0, Width(), Height());
  SetWindowState(TWindowState::wsMaximized);
  MatchDayPage = 0;
  HumanSidesToday = 0;
  MayClose = false;
  // Replaces the clock of the last day. It has to be in place before the timer starts, as each
  // tick works on it.
  day_.emplace(mode);

  const int buttonTop = ScreenHeight() - CaptionBarHeight() - kButtonSize - kButtonGap;
  nextGamePageBtn.SetBounds(ScreenWidth() - kButtonSize - kButtonGap, buttonTop, kButtonSize,
                            kButtonSize);
  previousGamePageBtn.SetBounds(ScreenWidth() - 2 * kButtonSize - kButtonGap, buttonTop,
                                kButtonSize, kButtonSize);
  UpdatePagesButtons();
  UpdateTimerIntervall();

  clock.SetBounds(Width() - kClockRightGap, kClockTop, kClockSize, kClockSize);
  ShowClockRange(clBlue, 0, 60);
  clock.SetProgress(0);

  GameTimer.SetEnabled(true);
  SetCaption(caption);
  Invalidate();  // the window still holds the last day's rows
  ShowModal();
}

void TjourneyDlg::MinutePassed() {
  if (!Playing()) return;
  TMatchDayClock& day = *day_;
  const int next = day.Minute + 1;
  // The gauge moves before Advance does the minute's work, and minutes outside the day's range
  // leave it where it is.
  if (next > 0 && next <= day.EndMinute) clock.SetProgress(next);

  const TMatchDayClock::Tick tick = day.Advance();
  // Each range spans 60 minutes, one full turn of the pie: 0 to 60, then 45 to 105 from half time
  // and 90 to 150 in extra time. The second half therefore starts again from an empty gauge.
  if (tick.HalfTime) ShowClockRange(clRed, 45, 105);
  if (tick.ExtraTimeStarted) {
    // The rows may differ once extra time starts, so the page, its buttons and the timer interval
    // are worked out again.
    MatchDayPage = 0;
    Invalidate();
    ShowClockRange(clPurple, kRegularTime, 150);
    UpdatePagesButtons();
    UpdateTimerIntervall();
  }
  if (day.Over()) {
    // Must come before Close, which FormCloseQuery would otherwise refuse.
    MayClose = true;
    Close();
  }
}

// Sets the pace of the day by the number of sides with an active human coach; a match between two
// of them counts twice. With a OneHumanInterval of 300 and a PerExtraHumanInterval of 50, three
// such sides would give 300 + 2 * 50 = 400. The count stays in HumanSidesToday, from which
// RunMatchDay takes its answer.
void TjourneyDlg::UpdateTimerIntervall() {
  HumanSidesToday = 0;
  if (Game().DayGames != nullptr) {
    for (int i = 0; i < Game().DayGames->Count(); ++i) {
      const TGame* game = Game().DayGames->Games(i);
      if (game == nullptr || game->Kind == CaptionRow) continue;
      HumanSidesToday =
          static_cast<std::int16_t>(HumanSidesToday + TTeam::IsActiveHumanTeam(game->Home) +
                                    TTeam::IsActiveHumanTeam(game->Away));
    }
  }
  const TSpeedRecord& speed = SpeedTable[gameTimeProfile];
  const std::int64_t interval = HumanSidesToday == 0
                                    ? speed.NoHumanInterval
                                    : speed.OneHumanInterval + std::int64_t{HumanSidesToday - 1} *
                                                                   speed.PerExtraHumanInterval;
  // A 16-bit interval: a longer one is cut rather than wrapped to a short one.
  GameTimer.SetInterval(static_cast<int>(std::clamp<std::int64_t>(interval, 1, kLongestInterval)));
}

void TjourneyDlg::UpdatePagesButtons() {
  const int rows = DayRowCount();
  // Pages count from 0. If a page held 10 rows, 20 rows would give (20 - 1) / 10 = 1 as the last
  // page and 21 would give 2; no rows also give page 0.
  MatchDayLastPage = static_cast<std::int16_t>(rows > 0 ? (rows - 1) / kRowsPerPage : 0);
  // The list may have become shorter since the page was chosen.
  MatchDayPage = std::min(MatchDayPage, MatchDayLastPage);
  nextGamePageBtn.SetEnabled(MatchDayPage < MatchDayLastPage);
  previousGamePageBtn.SetEnabled(MatchDayPage > 0);
  nextGamePageBtn.SetVisible(MatchDayLastPage > 0);
  previousGamePageBtn.SetVisible(MatchDayLastPage > 0);
}

void TjourneyDlg::nextGamePageBtnClick() {
  if (MatchDayPage >= MatchDayLastPage) return;
  ++MatchDayPage;
  UpdatePagesButtons();
  Invalidate();
}

void TjourneyDlg::previousGamePageBtnClick() {
  if (MatchDayPage <= 0) return;
  --MatchDayPage;
  UpdatePagesButtons();
  Invalidate();
}

void TjourneyDlg::Paint() {
  if (Game().DayGames != nullptr) {
    std::vector<TGame*> rows;
    for (int i = 0; i < Game().DayGames->Count(); ++i) rows.push_back(Game().DayGames->Games(i));
    PaintRows(rows);
  }
  // Drawn after the rows, so its lines lie on top of them.
  PaintFrame();
}

void TjourneyDlg::PaintRows(const std::vector<TGame*>& rows) {
  for (const TGame* game : rows)
    if (game != nullptr)
      PaintRow(Canvas(), game->DrawRow(MatchDayPage, ScreenWidth(), ScreenHeight()));
}

// On a league day the first caption row's rule closes the frame at the top.
void TjourneyDlg::PaintFrame() {
  const int h = RowHeight();
  const int rows = DayRowCount();
  const int x1 = kFrameMargin;
  const int x2 = ScreenWidth() - kFrameMargin;
  const int top = h / 2 + kFirstRowTop;
  TCanvas& canvas = Canvas();
  canvas.Pen() = TPen{clNavy, 1, PenStyle::psSolid};
  int bottom = top + (h + 2) * rows;
  if (day_ && day_->DayMode == TMatchDayClock::CupDay) {
    // A cup day has one line more than its rows on this page. With rows of 36 the top is 18 + 50 =
    // 68, and five matches on the page put the bottom at 68 + 38 * 6 = 296.
    bottom = top + (h + 2) * (std::min(kRowsPerPage, rows - kRowsPerPage * MatchDayPage) + 1);
    canvas.MoveTo(x1, top);
    canvas.LineTo(x2, top);
  }
  canvas.MoveTo(x1, top);
  canvas.LineTo(x1, bottom);
  canvas.MoveTo(x2, top);
  canvas.LineTo(x2, bottom);
  canvas.MoveTo(x1, bottom);
  canvas.LineTo(x2, bottom);
}

void TjourneyDlg::FormMouseDown(MouseButton button, TShiftState /*shift*/, int x, int y) {
  switch (button) {
    case MouseButton::mbLeft:
      // The timer stands still while the click is handled, so no minute passes behind a window it
      // opens.
      PauseMatchClock();
      ClickRow(x, y);
      ResumeMatchClock();
      break;
    case MouseButton::mbRight:
      PauseMatchClock();
      if (RunCoachManager) RunCoachManager();
      // The coaches may have changed in that window, and with them the number of human sides that
      // sets the pace.
      UpdateTimerIntervall();
      ResumeMatchClock();
      break;
    default:
      ResumeMatchClock();
      break;
  }
}

// Only a row shown on the current page answers a click; a click below a
// full page names no match.
void TjourneyDlg::ClickRow(int x, int y) {
  const int h = RowHeight();
  // On a cup day the matches start one line lower, so the click is moved up by one line to match.
  if (day_ && day_->DayMode == TMatchDayClock::CupDay) y -= h + 2;
  // Needed before the division, which rounds towards zero: with rows of 36, y = 40 would give -10
  // / 38 = 0 and hit the first row. A click at y = 130 gives 80 / 38 = 2, the third row of the
  // page.
  if (y < kFirstRowTop) return;
  const int onPage = (y - kFirstRowTop) / (h + 2);
  const int index = kRowsPerPage * MatchDayPage + onPage;
  if (onPage >= kRowsPerPage || index >= DayRowCount()) return;
  TGame* game = Game().DayGames->Games(index);
  if (game == nullptr) return;
  const int cellX = x - kNameCellOrigin;
  // Both bounds are exclusive, so the home name answers at x from 61 to 239 and the away name from
  // 271 to 449; elsewhere in the row nothing happens.
  if (cellX > kHomeNameFrom && cellX < kHomeNameTo)
    game->NotifyHuman(HomeSide, ClubClicked, nullptr);
  else if (cellX > kAwayNameFrom && cellX < kAwayNameTo)
    game->NotifyHuman(AwaySide, ClubClicked, nullptr);
}

void TjourneyDlg::KeyDown(Word& key, TShiftState /*shift*/) {
  if (key != VK_F1) return;
  PauseMatchClock();
  ShowAbout(0);
  ResumeMatchClock();
}

void TjourneyDlg::FormCreate() {
  SetBounds(0, 0, ScreenWidth(), ScreenHeight());
  SetColor(clGreen);
}

// Without this the timer would go on ticking behind a closed window.
void TjourneyDlg::FormClose() { GameTimer.SetEnabled(false); }

void TjourneyDlg::FormCloseQuery(bool& canClose) { canClose = MayClose; }

void TjourneyDlg::ShowClockRange(TColor color, std::int32_t minValue, std::int32_t maxValue) {
  clock.SetForeColor(color);
  // Widen before narrowing, so the range never ends below its start.
  clock.SetMinValue(std::min(minValue, clock.MinValue()));
  // Going back from 90 to 150 to the 0 to 60 of a new day, the minimum drops to 0 first; otherwise
  // the new maximum of 60 would lie below the old minimum of 90.
  clock.SetMaxValue(maxValue);
  clock.SetMinValue(minValue);
}

bool RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption) {
  journeyDlg->Run(mode, caption);
  return journeyDlg->HumanSidesToday > 0;
}

void PauseMatchClock() {
  if (journeyDlg) journeyDlg->GameTimer.SetEnabled(false);
}

// Restarts the timer only during a running day, so a window closed after the end cannot set it
// going again.
void ResumeMatchClock() {
  if (journeyDlg && journeyDlg->Playing()) journeyDlg->GameTimer.SetEnabled(true);
}

// Repaints a single row at once, without the frame or the other rows.
void ShowMatchRow(TGame& game) {
  if (journeyDlg && journeyDlg->Playing()) journeyDlg->PaintRows({&game});
}
