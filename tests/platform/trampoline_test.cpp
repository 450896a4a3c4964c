#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/message_box.h"
#include "platform/test_driver.h"
#include "platform/timer.h"

TEST(Trampoline, ThrownErrorEndsTheCommandWithTheErrorBoxAndTheLoopGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"file error", [] { throw FileError("Erro a ler o ficheiro EQUIPAS\\ALVORADA.TVT"); },
       "Erro a ler o ficheiro EQUIPAS\\ALVORADA.TVT."},
      {"other error", [] { throw std::runtime_error("Lista vazia"); }, "Lista vazia."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form form("prepareGameDlg");
    Button load(form, "LoadBtn");
    Button ok(form, "OKBtn");
    ok.SetModalResult(mrOk);
    bool finished = false;
    load.OnClick = [&] {
      c.fail();
      finished = true;
    };
    std::vector<std::string> boxes;
    ScopedModalHandler driver([&](Form& shown) {
      if (shown.Name() == "MessageBox") {
        boxes.push_back(shown.Caption() + "|" + shown.Find<Label>("Message").Caption());
        SaveTestScreenshot(shown, "error_box");
        shown.Find<Button>("OKBtn").Click();
        return;
      }
      shown.Find<Button>("LoadBtn").Click();
      EXPECT_TRUE(shown.Visible()) << "the window stays after the failed command";
      shown.Find<Button>("OKBtn").Click();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(finished) << "the command ends at the error";
    EXPECT_EQ(boxes, std::vector<std::string>{"TORVALO|" + c.text});
  }
}

TEST(MessageBox, AnswersTheButtonPressedAndAQuestionNeedsAnAnswer) {
  struct Case {
    MessageButtons buttons;
    const char* press;  // nullptr: Escape, the window close and Enter, until one closes it
    TModalResult defaultButton;
    TModalResult expected;
  };
  for (const Case& c : {Case{MessageButtons::YesNo, "YesBtn", mrNone, mrYes},
                        Case{MessageButtons::YesNo, "NoBtn", mrNone, mrNo},
                        Case{MessageButtons::YesNo, nullptr, mrNo, mrNo},
                        Case{MessageButtons::OkCancel, "CancelBtn", mrNone, mrCancel},
                        Case{MessageButtons::OkCancel, nullptr, mrNone, mrCancel},
                        Case{MessageButtons::Ok, nullptr, mrNone, mrOk}}) {
    SCOPED_TRACE(c.press != nullptr ? c.press : "keys");
    std::string captions;
    // The keys come one per tick, so each one goes through the box's loop.
    Timer person;
    person.SetInterval(100);
    person.SetEnabled(false);
    Form* shown = nullptr;
    int step = 0;
    person.OnTimer = [&] {
      const Word keys[] = {VK_ESCAPE, 0, VK_RETURN};
      if (step == 1) {
        TestDriver::RequestClose(*shown);
      } else {
        TestDriver::PressKey(*shown, keys[step]);
      }
      ++step;
    };
    ScopedModalHandler driver([&](Form& box) {
      for (const char* name : {"OKBtn", "CancelBtn", "YesBtn", "NoBtn"}) {
        if (box.FindControl(name) != nullptr) captions += box.Find<Button>(name).Caption() + ";";
      }
      if (c.press != nullptr) {
        box.Find<Button>(c.press).Click();
        return;
      }
      shown = &box;
      person.SetEnabled(true);
    });
    EXPECT_EQ(MessageBox("Tem a certeza que quer sair?", "Sair", MessageIcon::Question, c.buttons,
                         c.defaultButton),
              c.expected);
    person.SetEnabled(false);
    // A question refuses Escape and the window close; only Enter answers it.
    if (c.press == nullptr) {
      EXPECT_EQ(step, c.buttons == MessageButtons::YesNo ? 3 : 1);
    }
    if (c.buttons == MessageButtons::YesNo) {
      EXPECT_EQ(captions, "Sim;Não;"_cp);
    }
    if (c.buttons == MessageButtons::OkCancel) {
      EXPECT_EQ(captions, "OK;Cancelar;");
    }
  }
}
