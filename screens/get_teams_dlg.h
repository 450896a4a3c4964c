#pragma once

#include <array>
#include <memory>

#include "league/new_game.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"

// The human coaches of a new game: up to six names, each drawn a club of the
// fourth division. It cannot be left before a draw gave someone a club.
class TgetTeamsDlg : public Form {
 public:
  TgetTeamsDlg();

  void Run();

  void Button1Click();
  void playerName1KeyDown(int row, Word& key);
  void playerName1Enter(int row);
  void Button1Enter();

  Label labelName{*this, "labelName"};
  Label labelTeam{*this, "labelTeam"};
  std::array<Label, kHumanPlayers> playerLabels;
  std::array<Edit, kHumanPlayers> playerNames;
  std::array<Label, kHumanPlayers> playerTeams;
  Button Button1{*this, "Button1"};

  bool BeforeDraw = true;

 private:
  void DrawTeams();
  void FreezeNameEdit(Edit& edit);
};

// The last draw gave at least one name a club.
extern bool AnyHumanCoach;
extern std::unique_ptr<TgetTeamsDlg> getTeamsDlg;
