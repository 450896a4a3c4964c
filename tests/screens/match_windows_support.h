#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "league/match_test_support.h"
#include "platform/timer.h"
#include "screens/forced_substitution_dlg.h"
#include "screens/match_ui.h"
#include "screens/penalties_dlg.h"
#include "screens/penalty_dlg.h"
#include "screens/substitution_dlg.h"

// Acts at given virtual milliseconds from now, each inside the message loop
// of the window open by then; every act must have run by the end.
class Checkpoints {
 public:
  void At(int delay, std::function<void()> act) {
    auto& timer = *timers_.emplace_back(std::make_unique<Timer>());
    timer.SetInterval(delay);
    timer.OnTimer = [this, &timer, act = std::move(act)] {
      timer.SetEnabled(false);
      act();
      ++ran_;
    };
  }
  ~Checkpoints() { EXPECT_EQ(ran_, timers_.size()) << "not every checkpoint was reached"; }

 private:
  std::vector<std::unique_ptr<Timer>> timers_;
  std::size_t ran_ = 0;
};

// The scripted windows, except the match windows, which are the real ones.
class MatchWindowsUi : public ScriptedUi {
 public:
  void RunSubstitution(SubstitutionReason reason, TTeam& club, TGame& game) override {
    windows.RunSubstitution(reason, club, game);
  }
  void RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& game) override {
    windows.RunForcedSubstitution(injured, club, game);
  }
  PenaltyOutcome RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) override {
    return windows.RunPenaltyKick(shooter, defender, taker);
  }
  void ShowShootOut(TShootOut& shootOut) override { windows.ShowShootOut(shootOut); }

  MatchUi windows;
};

// A match day with the real match windows. The clubs' players are named
// P00 to P15 in squad order: on the pitch P00 in goal, P01-P04 defenders,
// P05-P08 midfielders, P09-P10 forwards; on the bench P11 in goal, then
// P12 a defender, P13 a midfielder, P14 and P15 forwards.
class MatchWindowsTest : public MatchTest {
 protected:
  MatchWindowsTest() { SetGameUi(&windowsUi); }

  static TTeam* NamedClub(const std::string& name, TColor fore, TColor back) {
    TTeam* club = Club(name);
    for (int i = 0; i < club->Squad.Count(); ++i)
      club->Players(i)->Attr.SetName((i < 10 ? "P0" : "P1") + std::to_string(i % 10));
    club->Attr.ForeColor = static_cast<std::int32_t>(fore);
    club->Attr.BackColor = static_cast<std::int32_t>(back);
    return club;
  }

  FormSet forms{substitutionDlg, forcedSubstitutionDlg, penaltyDlg, PenaltiesDlg};
  MatchWindowsUi windowsUi;
};
