/*
 * Runs forms through their modal loops and checks what closes them, what keeps them open and what
 * happens when nobody answers. ShowModal returns only when its form has closed, so the steps in
 * between come from timer ticks or from a ScopedModalHandler, which is called with the form being
 * shown. Values seen inside the loop are kept in locals declared before it, and many are checked
 * after it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/test_driver.h"
#include "platform/timer.h"

namespace {
// Collects the test driver's failures instead of failing the test.
class CapturedFailures {
 public:
  // The reporter holds a pointer to this object, so the destructor has to replace it before the
  // messages go away.
  CapturedFailures() {
    TestDriver::SetFailureReporter([this](const std::string& m) { messages.push_back(m); });
  }
  // Installs a reporter that fails the running test. It does not bring back whichever reporter was
  // set before.
  ~CapturedFailures() {
    TestDriver::SetFailureReporter([](const std::string& m) { ADD_FAILURE() << m; });
  }
  std::vector<std::string> messages;
};
}  // namespace

TEST(Modal, NestedFormsTickInsideTheInnerLoopWithoutReenteringARunningTimer) {
  Form outer("outerDlg");
  Form inner("innerDlg");
  Timer opener;  // opens the inner form from its own tick
  Timer outerClock;
  Timer innerClock;
  opener.SetInterval(100);
  outerClock.SetInterval(70);
  innerClock.SetInterval(50);
  // Kept off until the opener ticks, so its intervals count from 100 and its third tick falls at
  // 250.
  innerClock.SetEnabled(false);
  std::vector<std::string> log;
  int openerTicks = 0;
  TModalResult innerResult = mrNone;
  // This tick lasts as long as the inner form is open, from 100 to 250. The opener's own interval
  // runs out again at 200, and openerTicks staying at 1 shows that a running handler is not
  // entered a second time.
  opener.OnTimer = [&] {
    ++openerTicks;
    log.push_back("open");
    innerClock.SetEnabled(true);
    innerResult = inner.ShowModal();
    log.push_back("closed");
    opener.SetEnabled(false);
    outer.SetModalResult(mrOk);
  };
  outerClock.OnTimer = [&] { log.push_back("outer"); };
  int innerTicks = 0;
  innerClock.OnTimer = [&] {
    log.push_back("inner");
    if (++innerTicks == 3) {
      innerClock.SetEnabled(false);
      inner.SetModalResult(mrYes);
    }
  };

  EXPECT_EQ(outer.ShowModal(), mrOk);
  EXPECT_EQ(innerResult, mrYes);
  EXPECT_EQ(openerTicks, 1);
  // outer at 70; open at 100; inner at 150, 200, 250 with outer at 140, 210.
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "open", "outer", "inner", "inner", "outer",
                                           "inner", "closed"}));
  EXPECT_FALSE(outer.Visible());
  EXPECT_FALSE(inner.Visible());
}

TEST(Modal, ButtonResultClosesTheFormAndReactivatesTheOneBelow) {
  Form outer("outerDlg");
  Form inner("innerDlg");
  Button ok(inner, "OKBtn");
  ok.SetModalResult(mrOk);
  Button open(outer, "OpenBtn");
  TModalResult innerResult = mrNone;
  open.OnClick = [&] { innerResult = inner.ShowModal(); };
  int outerActivations = 0;
  outer.OnActivate = [&] { ++outerActivations; };
  int innerShows = 0;
  inner.OnShow = [&] { ++innerShows; };

  // The handler runs once for each form, the second time nested in the first: clicking OpenBtn
  // shows the inner form, whose OKBtn is pressed before that Click returns. So the activation
  // count after it already covers the inner form's whole life.
  ScopedModalHandler driver([&](Form& form) {
    if (form.Name() == "outerDlg") {
      form.Find<Button>("OpenBtn").Click();
      EXPECT_EQ(outerActivations, 2) << "activated when shown and again when the inner closed";
      form.Close();
    } else {
      form.Find<Button>("OKBtn").Click();
    }
  });
  EXPECT_EQ(outer.ShowModal(), mrCancel) << "Close on a modal form answers mrCancel";
  EXPECT_EQ(innerResult, mrOk);
  EXPECT_EQ(innerShows, 1);
}

TEST(Modal, RefusingCloseQuerySurvivesEscapeAndTheWindowClose) {
  for (const bool modal : {true, false}) {
    SCOPED_TRACE(modal ? "modal" : "main window");
    Form form("sellPlayerDlg");
    form.SetBorderIcons(biSystemMenu);
    bool mayClose = false;
    int queries = 0;
    form.OnCloseQuery = [&](bool& canClose) {
      ++queries;
      canClose = mayClose;
    };
    // The person's attempts, one per tick, so each goes through the loop.
    Timer person;
    person.SetInterval(100);
    int step = 0;
    person.OnTimer = [&] {
      switch (++step) {
        case 1:
          TestDriver::PressKey(form, VK_ESCAPE);
          break;
        case 2:
          TestDriver::RequestClose(form);
          break;
        default:
          // Both earlier attempts asked the query and were refused, so the count is 2 with the
          // form still open. The request below is the first that may succeed and brings it to 3.
          EXPECT_TRUE(form.Visible());
          EXPECT_EQ(queries, 2);
          mayClose = true;
          TestDriver::RequestClose(form);
          // Stopped so that a later tick cannot run this branch again, where the count of 2 would
          // no longer hold.
          person.SetEnabled(false);
      }
    };
    if (modal) {
      EXPECT_EQ(form.ShowModal(), mrCancel);
    } else {
      Application::Instance().Run(form);
    }
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(queries, 3);
  }
}

// Without the system menu there is no close box: Escape and the window
// manager leave the window open; Escape still presses a cancel button.
TEST(Modal, WindowWithoutBorderIconsClosesOnlyByItsOwnLogic) {
  Form form("sorteioDlg");
  form.SetBorderIcons(0);
  Button cancel(form, "CancelBtn");
  cancel.SetModalResult(mrCancel);
  cancel.SetCancel(true);
  // While hidden, the button must not answer Escape, so the first key press has nothing to act on.
  cancel.SetVisible(false);
  int queries = 0;
  form.OnCloseQuery = [&](bool&) { ++queries; };
  bool stayed = false;
  ScopedModalHandler person([&](Form&) {
    TestDriver::PressKey(form, VK_ESCAPE);
    TestDriver::RequestClose(form);
    // A query count of 0 shows that the attempts were dropped before the close query, not refused
    // by it.
    stayed = form.Visible() && form.ModalResult() == mrNone && queries == 0;
    cancel.SetVisible(true);
    TestDriver::PressKey(form, VK_ESCAPE);
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_TRUE(stayed) << "Escape or the window manager closed the window";
  EXPECT_EQ(queries, 1) << "the cancel button closes through the close query";
}

TEST(Modal, UnansweredWindowFailsAtOnceInsteadOfHanging) {
  struct Case {
    const char* name;
    bool endlessTimer;  // a timer that ticks for ever but never closes the form
    const char* why;
  };
  for (const Case& c : {Case{"silent", false, "nobody"}, Case{"ticking", true, "time limit"}}) {
    SCOPED_TRACE(c.name);
    CapturedFailures failures;
    TestDriver::SetModalTimeLimit(60 * 1000);
    Form form("forgottenDlg");
    Timer timer;
    int ticks = 0;
    // In the silent case the timer has no handler, so it must not count as something that might
    // still close the form.
    if (c.endlessTimer) timer.OnTimer = [&] { ++ticks; };
    // The driver reports the failure and closes the form itself, so the call returns with
    // mrCancel.
    EXPECT_EQ(form.ShowModal(), mrCancel);
    TestDriver::SetModalTimeLimit(60LL * 60 * 1000);
    ASSERT_EQ(failures.messages.size(), 1u);
    EXPECT_NE(failures.messages[0].find("forgottenDlg"), std::string::npos);
    EXPECT_NE(failures.messages[0].find(c.why), std::string::npos) << failures.messages[0];
    EXPECT_FALSE(form.Visible());
    if (c.endlessTimer) {
      // A limit of one minute leaves room for 60 ticks when they come a second apart.
      EXPECT_GE(ticks, 60);
    }
  }
}
