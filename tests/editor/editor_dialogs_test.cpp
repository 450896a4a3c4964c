/*
 * Runs the colour, skill and player dialogs on their own and checks what they write into the team
 * or player handed to Run. Run blocks until its dialog closes, so a ModalScript is set up first
 * and its handler plays the person. Checks on the open dialog therefore sit inside the handler,
 * and checks on the record follow Run.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/edit_player_dlg.h"
#include "editor/team_color_dlg.h"
#include "editor/team_skill_dlg.h"
#include "editor_test_support.h"
#include "foundation/team_file_records.h"

namespace {

class EditorDialogs : public EditorTest {};

TEST_F(EditorDialogs, TheColourDialogNeedsTwoColoursAndStoresThemOnlyOnOk) {
  TTeamAttr team;
  team.ForeColor = 0x123456;  // not a grid colour: opens as white
  team.BackColor = static_cast<std::int32_t>(clNavy);
  TTeamColorDlg& dlg = *TeamColorDlg;
  {
    ModalScript script({{"TeamColorDlg", [&](Form&) {
                           EXPECT_EQ(dlg.ColorMatrix.ForegroundColor(), clWhite);
                           EXPECT_EQ(dlg.ColorMatrix.BackgroundColor(), clNavy);
                           EXPECT_EQ(dlg.Example.Color(), clNavy);
                           EXPECT_TRUE(dlg.OKBtn.Enabled());
                           // Swaps the two colours: white on navy becomes navy on white.
                           dlg.BitBtn1.Click();
                           EXPECT_EQ(dlg.ColorMatrix.ForegroundColor(), clNavy);
                           const TRect navy = dlg.ColorMatrix.CellRect(4);
                           // The right button sets the background. With navy already in front both
                           // colours are now equal, which disables OK, and swapping equal colours
                           // cannot help.
                           dlg.ColorMatrix.HandleMouseDown(MouseButton::mbRight, navy.Left + 1,
                                                           navy.Top + 1);
                           EXPECT_FALSE(dlg.OKBtn.Enabled());
                           dlg.BitBtn1.Click();
                           EXPECT_FALSE(dlg.OKBtn.Enabled());
                           TestDriver::RequestClose(dlg);  // the close box is Cancel
                         }}});
    EXPECT_FALSE(dlg.Run(team));
  }
  EXPECT_EQ(team.ForeColor, 0x123456);
  // The cancelled run stored nothing, so this one opens as white on navy again and a single swap
  // gives navy on white.
  ModalScript script({{"TeamColorDlg", [&](Form&) {
                         dlg.BitBtn1.Click();
                         dlg.OKBtn.Click();
                       }}});
  EXPECT_TRUE(dlg.Run(team));
  EXPECT_EQ(team.ForeColor, static_cast<std::int32_t>(clNavy));
  EXPECT_EQ(team.BackColor, static_cast<std::int32_t>(clWhite));
}

TEST_F(EditorDialogs, TheWizardsDialogsCannotBeLeftButByOk) {
  TTeamAttr team;
  WizardRunning = true;
  ModalScript script({{"TeamSkillDlg", [](Form& form) {
                         EXPECT_FALSE(TeamSkillDlg->CancelBtn.Visible());
                         // In the wizard neither Escape nor the close box ends the dialog.
                         TestDriver::PressKey(form, VK_ESCAPE);
                         TestDriver::RequestClose(form);
                         EXPECT_TRUE(form.Visible());
                         // Levels stop at 20, so 25 shows as 20 and is stored as 20.
                         TeamSkillDlg->textSkill.SetValue(25);
                         EXPECT_EQ(TeamSkillDlg->gaugeSkill.Progress(), 20);
                         TeamSkillDlg->OKBtn.Click();
                       }}});
  EXPECT_TRUE(TeamSkillDlg->Run(team));
  // The flag is global and was set by hand, so it must not stay on after this test.
  WizardRunning = false;
  EXPECT_EQ(team.Level, 20);
}

TEST_F(EditorDialogs, ThePlayerDialogWritesInitialCapitalsAndKeepsTheStar) {
  TEditPlayerDlg& dlg = *EditPlayerDlg;
  TPlayerAttr star;
  star.SetName("JOSE DA SILVA");
  star.Star = 1;
  star.Position = 3;
  {
    ModalScript script({{"EditPlayerDlg", [&](Form& form) {
                           EXPECT_EQ(dlg.textName.Text(), "JOSE DA SILVA*");
                           EXPECT_TRUE(dlg.RadioForwarder.Checked());
                           dlg.textName.SetText("1234");
                           dlg.OKBtn.Click();
                           EXPECT_TRUE(form.Visible());  // digits only: no name
                           EXPECT_FALSE(dlg.OKBtn.Enabled());
                           // The refused OK left the button disabled. The new text has to enable
                           // it again, or the click could not end Run with true.
                           dlg.textName.SetText("JOSE DA SILVA*");
                           dlg.OKBtn.Click();
                         }}});
    EXPECT_TRUE(dlg.Run(star));
  }
  EXPECT_EQ(star.PlainName(), "Jose Da Silva");
  EXPECT_EQ(star.DisplayName(), "Jose Da Silva*");
  // A new player opens with the position of the previous use.
  TPlayerAttr fresh;
  ModalScript script({{"EditPlayerDlg", [&](Form&) {
                         // The dialog object is shared by both runs, so it still holds position 3
                         // from `star`.
                         EXPECT_TRUE(dlg.RadioForwarder.Checked());
                         EXPECT_EQ(dlg.textCountry.Caption(), "Portugal");
                         dlg.CancelBtn.Click();
                       }}});
  EXPECT_FALSE(dlg.Run(fresh));
}

}  // namespace
