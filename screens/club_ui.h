#pragma once

class TGame;
class TStadium;
class TTeam;
class TThreeBalances;

// The club windows the game's GameUi and the other windows forward to: the
// referee aid, the stadium, the loan and the balance sheet. Each window is
// made at start-up and kept in its global.
class ClubUi {
 public:
  void ShowRefereeAid(TGame& game);
  void ShowStadium(TTeam& club, TStadium& stadium, bool mayBuild);
  void RunLoan(TTeam& club);
  void ShowBalance(TTeam& club, TThreeBalances& balances);
};
