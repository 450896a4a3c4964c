/*
 * Checks how a failed command reaches the person and how message boxes are answered. An exception
 * thrown in an event handler becomes an error message, shown in a box or handed to a registered
 * sink, and the window that ran the command stays open. A ScopedModalHandler plays the person: it
 * receives each form shown modally and clicks its buttons, or leaves it open so that a timer can
 * send keys through the box's own loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/cp1252.h"
#include "platform/error_message.h"
#include "platform/event.h"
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
    // The flag is set after the throwing call, so it stays false only if the exception leaves the
    // handler at once.
    load.OnClick = [&] {
      c.fail();
      finished = true;
    };
    std::vector<std::string> boxes;
    // One handler serves both the form and the error box that its LoadBtn brings up, so it tells
    // them apart by name.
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

// Every error reaches the person the same way: its caption, the stop icon,
// its text closed by a full stop; a registered sink takes it instead.
TEST(ErrorBox, EveryErrorEndsWithAFullStopUnderItsCaption) {
  // The expected text joins caption and message with a bar, as the handler below records them.
  const struct {
    ErrorMessage error;
    std::string shown;
  } cases[] = {
      {ErrorMessage::Program("Não há árbitros suficientes (referee.txe)"_cp),
       "Erro|Não há árbitros suficientes (referee.txe)."_cp},
      {ErrorMessage::RunTime(std::vector<std::string>{"Erro de leitura no ficheiro A.tvt",
                                                      "Erro de leitura no ficheiro B.tvt"}),
       "TORVALO|Erro de leitura no ficheiro A.tvt.\nErro de leitura no ficheiro B.tvt."},
      {ErrorMessage{"Ficheiro inválido"_cp, "plop.txe"}, "Ficheiro inválido|plop.txe."_cp},
      // A notice shows its file name as it stands.
      {ErrorMessage::Notice("Ficheiro inválido"_cp, "plop.txe"), "Ficheiro inválido|plop.txe"_cp},
  };
  for (const auto& c : cases) {
    std::vector<std::string> boxes;
    ScopedModalHandler driver([&](Form& box) {
      boxes.push_back(box.Caption() + "|" + box.Find<Label>("Message").Caption());
      box.Find<Button>("OKBtn").Click();
    });
    ShowError(c.error);
    EXPECT_EQ(boxes, std::vector<std::string>{c.shown});
  }

  struct Recorder : ErrorSink {
    void Show(const ErrorMessage& error) override { errors.push_back(error); }
    std::vector<ErrorMessage> errors;
  } recorder;
  SetErrorSink(&recorder);
  // From here on a box is a failure, because the registered sink has to take the error in its
  // place.
  ScopedModalHandler noBox([](Form& box) { ADD_FAILURE() << "a box: " << box.Name(); });
  // RunHandler answers false when the handler threw, and the exception does not travel further.
  EXPECT_FALSE(RunHandler([] { throw FileError("Erro de leitura no ficheiro A.tvt"); }));
  // The recorder is a local object, so the global sink must stop pointing at it before the test
  // returns.
  SetErrorSink(nullptr);
  EXPECT_EQ(recorder.errors, std::vector<ErrorMessage>{ErrorMessage::RunTime(
                                 std::string("Erro de leitura no ficheiro A.tvt"))});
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
    // The timer stays off until a box is open, because its ticks use the form that the modal
    // handler stores in shown.
    person.SetInterval(100);
    person.SetEnabled(false);
    Form* shown = nullptr;
    int step = 0;
    person.OnTimer = [&] {
      // The 0 only fills the place of step 1, which asks the window to close instead of pressing a
      // key. With three entries, the box must have closed by the third tick.
      const Word keys[] = {VK_ESCAPE, 0, VK_RETURN};
      if (step == 1) {
        TestDriver::RequestClose(*shown);
      } else {
        TestDriver::PressKey(*shown, keys[step]);
      }
      ++step;
    };
    ScopedModalHandler driver([&](Form& box) {
      // Buttons are looked up by name in a fixed order, so the joined captions also prove which
      // buttons are absent: "Sim;Não;" means there is no OK and no Cancel.
      for (const char* name : {"OKBtn", "CancelBtn", "YesBtn", "NoBtn"}) {
        if (box.FindControl(name) != nullptr) captions += box.Find<Button>(name).Caption() + ";";
      }
      if (c.press != nullptr) {
        box.Find<Button>(c.press).Click();
        return;
      }
      // The pointer must be set before the timer starts. The handler then returns with the box
      // still open, which lets the box's loop deliver the ticks.
      shown = &box;
      person.SetEnabled(true);
    });
    EXPECT_EQ(MessageBox("Tem a certeza que quer sair?", "Sair", MessageIcon::Question, c.buttons,
                         c.defaultButton),
              c.expected);
    person.SetEnabled(false);
    // A question refuses Escape and the window close; only Enter answers it.
    if (c.press == nullptr) {
      // A Yes/No box survives Escape and the close request and ends at Enter with its default
      // button, three steps in all. The other two kinds close at the first Escape, with Cancel
      // where there is one and otherwise with OK.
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
