#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "league/player_auction.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/timer.h"

class TPlayer;
class TTeam;

// The auction of a player: shows him and steps a TPlayerAuction on its timer;
// an active human coach types his offer into the panel. The window closes by
// itself a while after the outcome is shown.
class TsellPlayerDlg : public Form {
 public:
  TsellPlayerDlg();

  // True when the player was sold; he has then moved to the buyer.
  bool Run(TTeam& seller, TPlayer& player, std::int32_t basePrice);

  void Timer1Timer();
  void OKBtnClick();
  void FormCloseQuery(bool& canClose);

  Label textTeamName{*this, "textTeamName"};
  Label textPlayerName{*this, "textPlayerName"};
  Label textPlayerPosition{*this, "textPlayerPosition"};
  Label textPlayerSkill{*this, "textPlayerSkill"};
  Label textPlayerCountry{*this, "textPlayerCountry"};
  Image bitmapTeamCountry{*this, "bitmapTeamCountry"};
  Label textDesiredSalary{*this, "textDesiredSalary"};
  Label textBasePrice{*this, "textBasePrice"};
  Label textPlayerBehaviour{*this, "textPlayerBehaviour"};
  Label textSeasonGoals{*this, "textSeasonGoals"};
  Label textHistoryGamesPlayed{*this, "textHistoryGamesPlayed"};
  Label textHistoryGoals{*this, "textHistoryGoals"};
  Label textHistoryRedCards{*this, "textHistoryRedCards"};
  Label textHistoryInjuries{*this, "textHistoryInjuries"};
  Label LabelSuspended{*this, "LabelSuspended"};
  Label labelInjured{*this, "labelInjured"};
  Label textTransferred{*this, "textTransferred"};
  Panel PanelHumanOffer{*this, "PanelHumanOffer"};
  Label textCoachName{PanelHumanOffer, "textCoachName"};
  Label Label7{PanelHumanOffer, "Label7"};
  Label textCash{PanelHumanOffer, "textCash"};
  Edit textHumanOffer{PanelHumanOffer, "textHumanOffer"};
  Button OKBtn{PanelHumanOffer, "OKBtn"};
  Timer Timer1;

  bool MayClose = false;
  const TPlayerAuction* Auction() const { return auction_ ? &*auction_ : nullptr; }

 private:
  void ShowPlayer(const TTeam& seller, const TPlayer& player);
  void ShowCountry(const TPlayer& player);
  void AskHuman(const TTeam& club);
  void ShowOutcome();

  std::optional<TPlayerAuction> auction_;
  bool outcomeShown_ = false;
  std::vector<std::unique_ptr<Label>> captions_;
};

extern std::unique_ptr<TsellPlayerDlg> sellPlayerDlg;
