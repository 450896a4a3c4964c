/*
 * Exercises the form controls the way a user or the program would, and judges them by their text,
 * their bounds, their logged events and the pixels they draw. Each test builds a Form first and
 * then the controls that name it, or a group on it, as their parent. Apart from the layout test,
 * which only reads back bounds and properties, the tests show the form before sending input
 * through TestDriver or taking a snapshot, and close it at the end. Handlers append to a local log
 * or counter, so one comparison proves both which events ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/caption_contrast.h"
#include "platform/caption_rows.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/cp1252.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/tab_set.h"
#include "platform/test_driver.h"

TEST(Edit, TypingObeysMaxLengthUpperCaseAndReadOnly) {
  struct Case {
    int maxLength;
    TEditCharCase charCase;
    bool readOnly;
    const char* typed;
    const char* expected;
  };
  // The first case types ten characters into a limit of 8: "joão silva" is cut after the L and
  // raised to "JOÃO SIL", with ã counting as one character because the text is Windows-1252. The
  // second shows that a limit of 0 means no limit. The third starts from "ab" and must keep it,
  // since typing into a read-only edit changes nothing.
  for (const Case& c : {Case{8, TEditCharCase::ecUpperCase, false, "joão silva"_cp, "JOÃO SIL"_cp},
                        Case{0, TEditCharCase::ecNormal, false, "João"_cp, "João"_cp},
                        Case{5, TEditCharCase::ecNormal, true, "abc", "ab"}}) {
    SCOPED_TRACE(c.typed);
    Form form("selectGameDlg");
    Edit edit(form, "textGameName");
    edit.SetMaxLength(c.maxLength);
    edit.SetCharCase(c.charCase);
    edit.SetText(c.readOnly ? "ab" : "");
    edit.SetReadOnly(c.readOnly);
    int changes = 0;
    // Attached after SetText, so the starting text cannot be counted and a change seen here comes
    // from typing.
    edit.OnChange = [&] { ++changes; };
    form.Show();
    edit.SetFocus();
    TestDriver::TypeText(form, c.typed);
    EXPECT_EQ(edit.Text(), c.expected);
    // The exact number of events is left open; what matters is that a writable edit reports at
    // least one and a read-only edit none.
    EXPECT_EQ(changes > 0, !c.readOnly);
    form.Close();
  }
}

// A caption/value row: the caption up to the value's column (less the gap),
// the value to the right edge; a value label keeps that width whatever its
// text, and takes the layout's look.
TEST(CaptionRowLayout, PlacesCaptionAndValueInTheirColumns) {
  Form form("loanDlg");
  Label caption(form, "labelLoan");
  Label value(form, "textLoan");
  Edit entry(form, "textHumanOffer");
  constexpr CaptionRowLayout kRows{.left = 8,
                                   .valueLeft = 158,
                                   .right = 300,
                                   .height = 20,
                                   .gap = 10,
                                   .boldValues = true,
                                   .valueAlignment = TAlignment::taRightJustify};
  // The caption's width is 158 - 8 - 10 = 140, the value column less the left edge and the gap.
  // The value's is 300 - 158 = 142.
  kRows.Place(30, caption, "Capital em dívida"_cp, value);
  // Set after Place on purpose: a label that still sized itself to its text would now outgrow the
  // 142 pixels checked below.
  value.SetCaption("um texto muito mais comprido do que a coluna de valores");
  EXPECT_EQ(caption.Caption(), "Capital em dívida"_cp);
  EXPECT_EQ((std::vector<int>{caption.Left(), caption.Top(), caption.Width(), caption.Height()}),
            (std::vector<int>{8, 30, 140, 20}));
  EXPECT_EQ((std::vector<int>{value.Left(), value.Top(), value.Width(), value.Height()}),
            (std::vector<int>{158, 30, 142, 20}));
  EXPECT_FALSE(value.AutoSize());
  EXPECT_TRUE(value.Font().Bold());
  EXPECT_EQ(value.Alignment(), TAlignment::taRightJustify);
  // The same layout also places an edit as the value, in the same column and with the same width
  // as the label.
  kRows.Place(60, caption, entry);
  EXPECT_EQ((std::vector<int>{entry.Left(), entry.Top(), entry.Width(), entry.Height()}),
            (std::vector<int>{158, 60, 142, 20}));
}

TEST(Keys, FormSeesVirtualKeysFirstAndEnterAndEscapePressTheirButtons) {
  Form form("prepareGameDlg");
  Edit edit(form, "inputText");
  Button ok(form, "OKBtn");
  Button cancel(form, "CancelBtn");
  ok.SetDefault(true);
  cancel.SetCancel(true);
  std::vector<std::string> log;
  ok.OnClick = [&] { log.push_back("ok"); };
  cancel.OnClick = [&] { log.push_back("cancel"); };
  // The key arrives by reference, so the handler can swallow it by setting it to 0. It is logged
  // before that, which is why the swallowed F1 (112) and Q (81) still appear in the log.
  form.OnKeyDown = [&](Word& key, TShiftState shift) {
    log.push_back(std::to_string(key) + (shift & ssCtrl ? "^" : ""));
    if (key == VK_F1 || key == 'Q') key = 0;  // consumed: the edit never sees them
  };
  form.Show();
  edit.SetFocus();
  TestDriver::PressKey(form, VK_F1);
  // The letters reach OnKeyDown as the virtual keys 65 and 81, whatever their case, and only the a
  // goes on to become text.
  TestDriver::TypeText(form, "aq");
  TestDriver::PressKey(form, 'N', ssCtrl);
  TestDriver::PressKey(form, VK_RETURN);
  TestDriver::PressKey(form, VK_ESCAPE);
  EXPECT_EQ(edit.Text(), "a");
  // Ctrl+N is seen as 78 with the control mark and adds no letter to the edit. For Enter and
  // Escape the form's handler runs first and the button's click follows, hence 13 before ok and 27
  // before cancel.
  EXPECT_EQ(log, (std::vector<std::string>{"112", "65", "81", "78^", "13", "ok", "27", "cancel"}));
  form.Close();
}

TEST(CheckControls, ChangesRunOnClickAndRadiosExcludeEachOther) {
  Form form("selectGameDlg");
  CheckBox box(form, "checkSound");
  RadioButton first(form, "RadioNewGame");
  RadioButton second(form, "RadioContinueGame");
  std::vector<std::string> log;
  box.OnClick = [&] { log.push_back(box.Checked() ? "box on" : "box off"); };
  first.OnClick = [&] { log.push_back("first"); };
  second.OnClick = [&] { log.push_back("second"); };
  form.Show();
  box.Click();
  box.SetChecked(false);
  box.SetChecked(false);  // no change, no event
  // Checking a radio from code runs its OnClick just as a click does. When the second one is
  // clicked next, the first loses its mark without an event, so the log holds "first" only once.
  first.SetChecked(true);
  second.Click();
  second.Click();  // already checked
  EXPECT_FALSE(first.Checked());
  EXPECT_TRUE(second.Checked());
  box.SetEnabled(false);
  box.Click();  // a disabled control takes no click
  EXPECT_EQ(log, (std::vector<std::string>{"box on", "box off", "first", "second"}));
  form.Close();
}

// A click flips Down before OnClick runs, so the handler logs the new state: true for the mouse
// click, false for the Click that follows. SetDown changes the look but logs nothing, and a click
// on the disabled button leaves it down.
TEST(SpeedButton, AClickTogglesDownOnceAndSettingItRunsNoEvent) {
  Form form("PlantelDlg");
  SpeedButton observed(form, "SpeedButtonObserved");
  std::vector<bool> log;
  observed.OnClick = [&] { log.push_back(observed.Down()); };
  form.Show();
  // The button's face as the window shows it.
  const auto face = [&] {
    const TBitmap shot = form.Snapshot();
    // The snapshot covers the form's client area, so the button's rectangle is needed in form
    // coordinates. Its right and bottom edges are exclusive, as in the loops below.
    const TRect rect = FormRect(observed);
    std::vector<TColor> pixels;
    for (int y = rect.Top; y < rect.Bottom; ++y)
      for (int x = rect.Left; x < rect.Right; ++x) pixels.push_back(shot.Pixel(x, y));
    return pixels;
  };
  const std::vector<TColor> up = face();
  TestDriver::ClickMouse(observed, 5, 5);  // a real press and release
  EXPECT_TRUE(observed.Down());
  EXPECT_NE(face(), up) << "a button that is down looks down";
  observed.Click();
  // Every pixel has to match the first picture, so nothing of the pressed look may remain after
  // the button comes up.
  EXPECT_EQ(face(), up);
  observed.SetDown(true);
  EXPECT_NE(face(), up);
  observed.SetEnabled(false);
  observed.Click();
  EXPECT_TRUE(observed.Down());
  EXPECT_EQ(log, (std::vector<bool>{true, false}));
  form.Close();
}

TEST(Controls, GalleryRendersEveryKindWithItsColoursAndFonts) {
  Form form("galleryDlg");
  form.SetCaption("Controlos");
  form.SetBorderStyle(TBorderStyle::bsDialog);
  form.SetClientWidth(420);
  form.SetClientHeight(230);
  form.SetPosition(TPosition::poScreenCenter);
  Label title(form, "textGameName");
  // Width and height of 0 leave the size to the label itself, which grows to fit its caption. The
  // width check near the end relies on this.
  title.SetBounds(10, 8, 0, 0);
  title.Font() = TFont("Arial", 20, true);
  title.Font().SetColor(clNavy);
  title.SetCaption("Torvalo 98 – Série"_cp);
  Edit edit(form, "textGameName2");
  edit.SetBounds(10, 44, 120, 22);
  edit.SetText("ALVORADA");
  SpinEdit spin(form, "spinNewSalary");
  spin.SetBounds(140, 44, 80, 22);
  spin.SetMinValue(50);
  spin.SetMaxValue(500);
  spin.SetValue(900);  // beyond the maximum: kept to it
  GroupBox group(form, "groupBoxSubstitution");
  group.SetBounds(10, 76, 200, 80);
  group.SetCaption("Substituições"_cp);
  // The group is the parent here, so these bounds count from the group's corner: the box at 48
  // with a height of 20 ends at 68, inside the group's 80.
  RadioButton first(group, "RadioNewGame");
  first.SetBounds(10, 20, 180, 20);
  first.SetCaption("Quero começar um jogo"_cp);
  first.SetChecked(true);
  CheckBox box(group, "checkSound");
  box.SetBounds(10, 48, 180, 20);
  box.SetCaption("Habilitar som");
  Panel panel(form, "PanelPlayer");
  panel.SetBounds(230, 44, 180, 50);
  panel.SetColor(clAqua);
  panel.SetCaption("Painel");
  Bevel bevel(form, "Bevel1");
  bevel.SetBounds(225, 100, 190, 60);
  PaintBox paint(form, "PaintBoxStadium");
  paint.SetBounds(235, 106, 60, 48);
  paint.SetColor(clGray);
  // The handler draws in the paint box's own coordinates. The ellipse runs from (5, 5) to (55,
  // 43), so the corners keep the erase colour and the centre lies at (30, 24).
  paint.OnPaint = [&] {
    paint.Canvas().Brush().Color = clGreen;
    paint.Canvas().Ellipse(5, 5, 55, 43);
  };
  BitBtn ok(form, "OKBtn");
  ok.SetKind(TBitBtnKind::bkOK);
  ok.SetBounds(220, 190, 90, 28);
  BitBtn cancel(form, "CancelBtn");
  cancel.SetKind(TBitBtnKind::bkCancel);
  cancel.SetBounds(320, 190, 90, 28);
  Button plain(form, "Button1");
  plain.SetBounds(10, 190, 90, 28);
  plain.SetCaption("Plantel");
  plain.SetEnabled(false);

  form.Show();
  SaveTestScreenshot(form, "controls_gallery");
  const TBitmap shot = form.Snapshot();
  EXPECT_EQ(spin.Value(), 500);
  // Each sample point is chosen to miss text and edges. (240, 50) is 10 and 6 pixels inside the
  // panel, (238, 108) is 3 and 2 inside the paint box and so outside the ellipse, and (265, 130)
  // is the ellipse's centre, 235 + 30 and 106 + 24. Moving a control means moving its point.
  EXPECT_EQ(shot.Pixel(240, 50), clAqua) << "the panel's own colour";
  EXPECT_EQ(shot.Pixel(238, 108), clGray) << "the paint box's erase colour";
  EXPECT_EQ(shot.Pixel(265, 130), clGreen) << "drawn by the paint box's OnPaint";
  // clBtnFace names a system colour, so it must be resolved to its RGB value before it can equal a
  // pixel.
  EXPECT_EQ(shot.Pixel(2, 2), ColorToRGB(clBtnFace)) << "the form's own colour";
  // The title's text is navy somewhere within its auto-sized box.
  bool navy = false;
  // One exact navy pixel is enough, because the edges of letters may be blended with the
  // background and the font decides where the strokes fall.
  for (int y = title.Top(); y < title.Top() + title.Height(); ++y) {
    for (int x = title.Left(); x < title.Left() + title.Width(); ++x)
      navy |= shot.Pixel(x, y) == clNavy;
  }
  EXPECT_TRUE(navy);
  EXPECT_GT(title.Width(), 100);
  form.Close();
}

// On a coloured window (green, yellow text) and on the system faces, a
// disabled control's text is plainly dimmer than an enabled one's, yet still
// legible; a button's caption is the system's text whatever the window's.
TEST(Controls, DisabledControlsShowTheirTextFaded) {
  Form form("selectGameDlg");
  form.SetClientWidth(400);
  form.SetClientHeight(450);
  form.SetColor(clGreen);
  form.Font() = TFont("Arial", 13, true);
  form.Font().SetColor(clYellow);
  Label label(form, "Label1");
  label.SetCaption("Jogos gravados:");
  RadioButton radio(form, "RadioContinueGame");
  radio.SetCaption("Quero continuar um jogo");
  CheckBox box(form, "checkSound");
  box.SetCaption("Habilitar som");
  Edit edit(form, "textGameName");
  edit.SetText("LIGA");
  edit.Font().SetColor(clBlack);
  Button button(form, "constructBtn");
  button.SetCaption("Construir");
  SpeedButton toggle(form, "SpeedButtonObserved");
  toggle.SetCaption("Observado");
  Panel panel(form, "PanelPlayer");
  panel.SetCaption("Painel");
  panel.Font().SetColor(clNavy);
  ComboBox combo(form, "comboCurrency");
  combo.Items().Add("Euro");
  // Without a selected item the combo box would have no text to measure.
  combo.SetItemIndex(0);
  combo.Font().SetColor(clBlack);
  ListBox list(form, "ListBoxGames");
  list.Items().Add("LIGA");
  list.Font().SetColor(clBlack);
  GroupBox group(form, "groupBoxSubstitution");
  group.SetCaption("Grupo");
  TabSet tabs(form, "TabSet");
  tabs.Tabs().Add("Tab");
  // Where each kind shows its text: a radio's and a box's right of the mark,
  // an edit's inside its frame, a tab's between its slanted sides.
  struct Case {
    Control* control;
    TRect text;
  };
  const Case cases[] = {
      {&label, Rect(0, 0, 200, 18)}, {&radio, Rect(20, 0, 200, 20)}, {&box, Rect(20, 0, 200, 20)},
      {&edit, Rect(4, 4, 116, 20)},  {&button, Rect(4, 4, 116, 21)}, {&toggle, Rect(4, 4, 116, 21)},
      {&panel, Rect(4, 4, 116, 36)}, {&combo, Rect(4, 4, 116, 21)},  {&list, Rect(2, 2, 116, 18)},
      {&group, Rect(4, 0, 116, 14)}, {&tabs, Rect(10, 2, 32, 16)}};
  int top = 8;
  for (const Case& c : cases) {
    // The height is read back after SetBounds, so a control that settles on another height still
    // does not overlap the next one. With a height of 25 the second control starts at 8 + 25 + 8 =
    // 41.
    c.control->SetBounds(10, top, c.control == &label ? 200 : 180, c.control == &panel ? 40 : 25);
    top += c.control->Height() + 8;
  }
  form.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    const TRect where = FormRect(*c.control);
    // The text area is given relative to the control, so it is shifted by the control's place on
    // the form before the snapshot is measured.
    const TRect text = Rect(where.Left + c.text.Left, where.Top + c.text.Top,
                            where.Left + c.text.Right, where.Top + c.text.Bottom);
    const int enabled = Contrast(form.Snapshot(), text);
    // Controls are not enabled again, so by the end of the loop all of them are disabled, which is
    // the state the saved screenshot shows.
    c.control->SetEnabled(false);
    const int disabled = Contrast(form.Snapshot(), text);
    EXPECT_GE(enabled, kLegibleContrast);
    // The disabled contrast has to fall in a band: if the enabled text measures 200, the disabled
    // text must be below 150 and at least 50.
    EXPECT_LT(disabled, enabled * 3 / 4) << "the disabled text looks enabled";
    EXPECT_GE(disabled, 50) << "the disabled text cannot be read";
  }
  SaveTestScreenshot(form, "disabled_controls");
  form.Close();
}
