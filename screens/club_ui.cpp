#include "screens/club_ui.h"

#include <memory>

#include "screens/balance_dlg.h"
#include "screens/loan_dlg.h"
#include "screens/referee_aid_dlg.h"
#include "screens/stadium_dlg.h"

namespace {
// Start-up creates the windows with the others; until then make them here.
template <typename T>
T& Made(std::unique_ptr<T>& window) {
  if (!window) window = CreateForm<T>();
  return *window;
}
}  // namespace

void ClubUi::ShowRefereeAid(TGame& game) { Made(RefereeAidDlg).Run(game); }

void ClubUi::ShowStadium(TTeam& club, TStadium& stadium, bool mayBuild) {
  Made(stadiumDlg).Run(club, stadium, mayBuild);
}

void ClubUi::RunLoan(TTeam& club) { Made(loanDlg).Run(club); }

void ClubUi::ShowBalance(TTeam& club, TThreeBalances& balances) {
  Made(balanceDlg).Run(club, balances);
}
