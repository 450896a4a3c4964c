#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/shared_windows.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/test_driver.h"
#include "platform/timer.h"

// A person's acts, one per tick of 100 virtual milliseconds, so that each goes
// through the message loop of the window that is open by then.
class PersonSteps {
 public:
  explicit PersonSteps(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
    timer_.SetInterval(100);
    timer_.OnTimer = [this] {
      if (next_ < steps_.size()) steps_[next_++]();
      if (next_ >= steps_.size()) timer_.SetEnabled(false);
    };
  }
  ~PersonSteps() { EXPECT_EQ(next_, steps_.size()) << "not every step ran"; }
  PersonSteps(const PersonSteps&) = delete;
  PersonSteps& operator=(const PersonSteps&) = delete;

 private:
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
  Timer timer_;
};

// The shared windows of the game, made for one test.
class SharedWindowsTest : public testing::Test {
 protected:
  SharedWindowsTest() { CreateSharedWindows(SharedWindowsOf::Game); }
  ~SharedWindowsTest() override { FreeSharedWindows(); }
};

// Answers each modal window by its form name; the waits of Pause pass.
class ModalScript {
 public:
  using Answer = std::function<void(Form&)>;
  explicit ModalScript(std::vector<std::pair<std::string, Answer>> answers)
      : answers_(std::move(answers)), handler_([this](Form& form) { Respond(form); }) {}
  ~ModalScript() { EXPECT_EQ(next_, answers_.size()) << "a window expected did not open"; }

  std::vector<std::string> opened;  // every modal form, waits included

 private:
  void Respond(Form& form) {
    opened.push_back(form.Name());
    if (form.Name() == "waitDlg") return;
    if (next_ >= answers_.size() || answers_[next_].first != form.Name()) {
      ADD_FAILURE() << "unexpected window " << form.Name();
      return;
    }
    answers_[next_++].second(form);
  }

  std::vector<std::pair<std::string, Answer>> answers_;
  std::size_t next_ = 0;
  ScopedModalHandler handler_;
};

// Answers for a ModalScript, as a person gives them.
namespace answer {

using Step = std::pair<std::string, ModalScript::Answer>;

inline Step Ok(const std::string& form) {
  return {form, [](Form& shown) { shown.Find<Button>("OKBtn").Click(); }};
}
inline Step Yes(const std::string& form) {
  return {form, [](Form& shown) { shown.Find<Button>("YesBtn").Click(); }};
}
inline Step No(const std::string& form) {
  return {form, [](Form& shown) { shown.Find<Button>("NoBtn").Click(); }};
}
inline Step Cancel(const std::string& form) {
  return {form, [](Form& shown) { shown.Find<Button>("CancelBtn").Click(); }};
}
// A message box closed with OK, whose text, known only once the program runs
// on its folders, `text` gives; captioned `caption`, or the application's
// title when that is empty. Saved as the screenshot `screenshot` when named.
inline Step Told(std::function<std::string()> text, const std::string& caption = "",
                 const std::string& screenshot = "") {
  return {"MessageBox", [text, caption, screenshot](Form& box) {
            EXPECT_EQ(box.Caption(), caption.empty() ? Application::Title() : caption);
            EXPECT_EQ(box.Find<Label>("Message").Caption(), text());
            if (!screenshot.empty()) SaveTestScreenshot(box, screenshot);
            box.Find<Button>("OKBtn").Click();
          }};
}

}  // namespace answer
