#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"

// The answers of the save question.
inline constexpr std::int16_t kSaveAnswerSave = 6;
inline constexpr std::int16_t kSaveAnswerDontSave = 7;
inline constexpr std::int16_t kSaveAnswerStay = 2;

// Asks whether a changed team is saved before it is closed, and under which
// file name.
class TSaveTeamDlg : public Form {
 public:
  TSaveTeamDlg();

  // Proposes the name of `currentFile` (empty for a team without a file) and
  // answers 6 (save into ChosenFile), 7 (do not save) or 2 (stay). Closing the
  // window otherwise is 2.
  std::int16_t Run(const std::string& currentFile);
  const std::string& ChosenFile() const { return chosenFile_; }

  // OK needs a name while the team is to be saved; the name edit is enabled
  // only then.
  void UpdateControls();
  // A name of 1 to 8 letters A-Z and digits is saved as EQUIPAS/<NAME>.tvt,
  // once the person has agreed to replace another team's file of that name;
  // any other name keeps the dialog open and shows labelWarning until the
  // name is changed.
  void OKBtnClick();
  void CancelBtnClick();

  CheckBox saveTheTeam{*this, "saveTheTeam"};
  Label Label1{*this, "Label1"};
  Edit teamFilename{*this, "teamFilename"};
  Label labelWarning{*this, "labelWarning"};
  Button OKBtn{*this, "OKBtn"};
  Button CancelBtn{*this, "CancelBtn"};

 private:
  bool MayReplace(const std::string& path) const;

  std::int16_t answer_ = kSaveAnswerStay;
  std::string currentFile_;
  std::string chosenFile_;
};

extern std::unique_ptr<TSaveTeamDlg> SaveTeamDlg;
