/*
 * Checks a sorted, owner-drawn combo box on a shown form: how it paints its box and when it
 * reports a change. Keys go through the test driver to the focused control, and OnChange adds the
 * current text to a list. User choices are reported, while selections made in code are not.
 */
#include "platform/combo_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/test_driver.h"

namespace {
class CountryCombo : public testing::Test {
 protected:
  CountryCombo() {
    combo.SetBounds(10, 10, 150, 0);
    combo.SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    combo.SetItemHeight(31);
    combo.SetSorted(true);
    // Sorting decides the indices, not the order here: Alemanha 0, Espanha 1, França 2, Portugal
    // 3.
    for (const char* name : {"Portugal", "Espanha", "França"_cp, "Alemanha"}) {
      combo.Items().Add(name);
    }
    combo.OnChange = [this] { changes.push_back(combo.Text()); };
    form.Show();
    // Key presses are sent to the form, so the box must hold the focus to receive them; the form
    // is shown first because a hidden control cannot take it.
    combo.SetFocus();
  }
  ~CountryCombo() override { form.Close(); }

  Form form{"SetCountryDlg"};
  ComboBox combo{form, "countryList"};
  std::vector<std::string> changes;
};
}  // namespace

TEST_F(CountryCombo, TheBoxDrawsTheSelectedRowThroughTheHandler) {
  struct Call {
    int index;
    TRect rect;
    TOwnerDrawState state;
  };
  std::vector<Call> calls;
  combo.OnDrawItem = [&](int index, const TRect& rect, TOwnerDrawState state) {
    calls.push_back({index, rect, state});
    combo.Canvas().Brush().Color = clLime;
    combo.Canvas().FillRect(rect);
  };
  EXPECT_GE(combo.Height(), 31);  // the box grows with its rows
  combo.SetItemIndex(combo.Items().IndexOf("Espanha"));
  combo.Invalidate();
  // Invalidate only marks the box and Update paints it at once, so exactly one call is recorded
  // before the checks.
  combo.Update();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].index, 1);  // sorted: Alemanha, Espanha, ...
  EXPECT_EQ(calls[0].rect.Height(), 31);
  // The flags say that the row is drawn in the box itself, not in the list, and that the box has
  // the focus the fixture gave it.
  EXPECT_EQ(calls[0].state, odComboBoxEdit | odSelected | odFocused);
  EXPECT_EQ(combo.Canvas().Pixel(5, 5), clLime);
  EXPECT_TRUE(changes.empty());  // set in code
}

TEST_F(CountryCombo, ArrowsOnTheBoxAndChoicesInTheDroppedListRunOnChange) {
  combo.SetItemIndex(0);
  TestDriver::PressKey(form, VK_DOWN);  // closed: moves at once
  EXPECT_EQ(combo.Text(), "Espanha");

  TestDriver::PressKey(form, VK_F4);
  ASSERT_TRUE(combo.DroppedDown());
  TestDriver::PressKey(form, VK_DOWN);
  TestDriver::PressKey(form, VK_DOWN);
  // In the open list the arrows move only the highlight. Escape drops it, so Espanha stays and
  // nothing is reported.
  EXPECT_EQ(combo.ItemIndex(), 1);  // nothing chosen yet
  TestDriver::PressKey(form, VK_ESCAPE);
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_EQ(combo.Text(), "Espanha");

  // Alt with the arrow opens the list instead of moving the selection; End then highlights the
  // last row and Return takes it.
  TestDriver::PressKey(form, VK_DOWN, ssAlt);
  TestDriver::PressKey(form, VK_END);
  TestDriver::PressKey(form, VK_RETURN);
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_EQ(combo.Text(), "Portugal");

  combo.Pick(3);  // the same row again: no change
  // Setting index 0 in code, leaving with Escape and picking the same row again add nothing, so
  // two entries remain.
  EXPECT_EQ(changes, (std::vector<std::string>{"Espanha", "Portugal"}));
}
