/*
 * Forwards each request for a club window to the matching global dialog, which must have been
 * created before the call because the pointers are not tested.
 */
#include "screens/club_ui.h"

#include <memory>

#include "screens/balance_dlg.h"
#include "screens/loan_dlg.h"
#include "screens/referee_aid_dlg.h"
#include "screens/stadium_dlg.h"

void ClubUi::ShowRefereeAid(TGame& game) { RefereeAidDlg->Run(game); }

void ClubUi::ShowStadium(TTeam& club, TStadium& stadium, bool mayBuild) {
  stadiumDlg->Run(club, stadium, mayBuild);
}

void ClubUi::RunLoan(TTeam& club) { loanDlg->Run(club); }

void ClubUi::ShowBalance(TTeam& club, TThreeBalances& balances) { balanceDlg->Run(club, balances); }
