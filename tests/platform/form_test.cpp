/*
 * Checks the arithmetic between a form's outer frame and its client area on the fixed 1024 by 768
 * screen, and the beep that depends on a sound flag. Sizes are asked for as client sizes, and the
 * outer bounds are read once the form is shown, when position and window state have taken effect.
 */
#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/system.h"

TEST(Form, GeometryOfFramesPositionsAndStates) {
  struct Case {
    TBorderStyle style;
    TPosition position;
    TWindowState state;
    int left, top, width, height;  // outer, once shown
    int clientWidth, clientHeight;
  };
  // Client area 632 x 434 asked for; frames of 20 (caption) + 3 or 4 (border).
  for (const Case& c : {
           // The single frame adds 3 on each side and 20 for the caption: 632 + 6 = 638 and 434 +
           // 20 + 6 = 460. Centred, that gives (1024 - 638) / 2 = 193 and (768 - 460) / 2 = 154.
           Case{TBorderStyle::bsSingle, TPosition::poScreenCenter, TWindowState::wsNormal, 193, 154,
                638, 460, 632, 434},
           Case{TBorderStyle::bsSizeable, TPosition::poDesigned, TWindowState::wsNormal, 10, 20,
                640, 462, 632, 434},
           Case{TBorderStyle::bsNone, TPosition::poScreenCenter, TWindowState::wsNormal, 196, 167,
                632, 434, 632, 434},
           // Maximised: the client spans the screen under the caption bar.
           Case{TBorderStyle::bsSingle, TPosition::poDesigned, TWindowState::wsMaximized, -3, -3,
                1030, 774, 1024, 748},
       }) {
    SCOPED_TRACE(static_cast<int>(c.style) * 10 + static_cast<int>(c.state));
    Form form("prepareGameDlg");
    form.SetBorderStyle(c.style);
    // The 100 by 100 is replaced by the client sizes that follow; the corner (10, 20) survives
    // only with poDesigned and a normal window.
    form.SetBounds(10, 20, 100, 100);
    form.SetClientWidth(632);
    form.SetClientHeight(434);
    form.SetPosition(c.position);
    form.SetWindowState(c.state);
    form.Show();
    EXPECT_EQ(form.Left(), c.left);
    EXPECT_EQ(form.Top(), c.top);
    EXPECT_EQ(form.Width(), c.width);
    EXPECT_EQ(form.Height(), c.height);
    EXPECT_EQ(form.ClientWidth(), c.clientWidth);
    EXPECT_EQ(form.ClientHeight(), c.clientHeight);
    EXPECT_EQ(form.Snapshot().Width(), c.clientWidth);
    form.Close();
  }
}

// A dialog frame is fixed and centred, keeps the client area asked for and
// shows the close box only when asked.
TEST(Form, DialogFrame) {
  for (const TBorderIcons icons : {TBorderIcons{0}, biSystemMenu}) {
    Form form("askMoreSalaryDlg");
    form.SetDialogFrame(320, 170, icons);
    form.Show();
    EXPECT_EQ(form.BorderStyle(), TBorderStyle::bsDialog);
    EXPECT_EQ(form.BorderIcons(), icons);
    EXPECT_EQ(form.HasCloseBox(), icons == biSystemMenu);
    EXPECT_EQ(form.ClientWidth(), 320);
    EXPECT_EQ(form.ClientHeight(), 170);
    // Centring goes by the outer size, frame and caption included, not by the 320 by 170 client
    // area.
    EXPECT_EQ(form.Left(), (ScreenWidth() - form.Width()) / 2);
    EXPECT_EQ(form.Top(), (ScreenHeight() - form.Height()) / 2);
    form.Close();
  }
}

TEST(System, FixedScreenAndBeepThatObeysTheSoundFlag) {
  EXPECT_EQ(ScreenWidth(), 1024);
  EXPECT_EQ(ScreenHeight(), 768);
  // The count runs on through the whole process, so only the difference from here is meaningful.
  const int before = BeepCount();
  MessageBeepAsterisk(false);
  EXPECT_EQ(BeepCount(), before);
  MessageBeepAsterisk(true);
  EXPECT_EQ(BeepCount(), before + 1);
}
