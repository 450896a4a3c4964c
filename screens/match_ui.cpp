/*
 * Passes each call to the global dialog that serves it and returns the penalty kick's outcome; the
 * globals are dereferenced untested, so all four windows must exist before a call reaches them.
 */
#include "screens/match_ui.h"

#include <memory>

#include "screens/forced_substitution_dlg.h"
#include "screens/penalties_dlg.h"
#include "screens/penalty_dlg.h"
#include "screens/substitution_dlg.h"

void MatchUi::RunSubstitution(SubstitutionReason reason, TTeam& club, TGame& game) {
  substitutionDlg->Run(reason, club, game);
}

void MatchUi::RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& game) {
  forcedSubstitutionDlg->Run(injured, club, game);
}

PenaltyOutcome MatchUi::RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) {
  return penaltyDlg->Run(shooter, defender, taker);
}

void MatchUi::ShowShootOut(TShootOut& shootOut) { PenaltiesDlg->Run(shootOut); }
