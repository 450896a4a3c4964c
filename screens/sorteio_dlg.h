#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/timer.h"

class ListControl;
class TGame;
class TTeam;

// The cup draw of a new cup day: the ties already made in DayGames are
// revealed one club per tick, slowly while a person's club is still to come.
// The window closes itself a few ticks after the last tie; the names left in
// the cup list are the clubs with a bye.
class TsorteioDlg : public Form {
 public:
  TsorteioDlg();

  void Run();
  void timerNextTeamTimer();

  ListBox listBoxOfCupTeams{*this, "listBoxOfCupTeams"};
  ListBox listBoxOfGames{*this, "listBoxOfGames"};
  Label textHomeTeam{*this, "textHomeTeam"};
  Label textAwayTeam{*this, "textAwayTeam"};
  Timer timerNextTeam;

  std::int16_t AwayNext = 0;
  std::int16_t GameIndex = 0;
  std::int16_t HumanTeamsLeft = 0;

 private:
  void ClearLabel(Label& label);
  void Reveal(TTeam& club, Label& label);

  // The ties of DayGames, caption rows left out.
  std::vector<TGame*> ties_;
};

extern std::unique_ptr<TsorteioDlg> sorteioDlg;

// Adds the club's short name to the list's items.
void AddTeamNameToList(const TTeam& club, ListControl& list);
