#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/random.h"

// Hands out chosen numbers in place of the game's generator while it lives,
// and records the bound of every draw the rules make (kRealDraw for a real),
// so a test sees which draws are made, in which order and below what.
class ScriptedRandom : public RandomSource {
 public:
  static constexpr std::int32_t kRealDraw = -1;

  explicit ScriptedRandom(std::deque<double> answers = {}) : answers_(std::move(answers)) {
    SetRandomSource(this);
  }
  ~ScriptedRandom() override { SetRandomSource(nullptr); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Answers `answer` to every draw once the script is used up, where only
  // the first draws matter.
  void ThenAlways(double answer) { rest_ = answer; }

  std::int32_t Random(std::int32_t n) override {
    bounds.push_back(n);
    const double answer = Next();
    EXPECT_TRUE(answer == static_cast<std::int32_t>(answer) && answer >= 0 &&
                (answer < n || (n <= 0 && answer == 0)))
        << "draw " << bounds.size() << " below " << n << " answered " << answer;
    return static_cast<std::int32_t>(answer);
  }
  double RandomReal() override {
    bounds.push_back(kRealDraw);
    const double answer = Next();
    EXPECT_TRUE(answer >= 0 && answer < 1) << "real draw " << bounds.size() << ": " << answer;
    return answer;
  }

  // The bound of every draw so far, in order.
  std::vector<std::int32_t> bounds;

 private:
  double Next() {
    if (answers_.empty() && rest_) return *rest_;
    if (answers_.empty()) {
      ADD_FAILURE() << "draw " << bounds.size() << " (below " << bounds.back()
                    << ") was not scripted";
      return 0;
    }
    const double answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  std::deque<double> answers_;
  std::optional<double> rest_;
};
