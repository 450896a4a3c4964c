#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"

// The first window of a game: continue a saved game or name a new one.
// It closes only by OK with a usable choice, or by Cancel. A new game takes
// the name of a saved game only when the person agrees to replace it.
class TselectGameDlg : public Form {
 public:
  TselectGameDlg();

  // True to continue the saved game `name`; false for a new game to be saved
  // as `name`, or when cancelled (StartAborted is then set). `name` is cut to
  // `maxLen` characters.
  bool Run(std::string& name, std::size_t maxLen);

  void OKBtnClick();
  void CancelBtnClick();
  void FormCloseQuery(bool& canClose);
  void RadioNewGameClick();
  void RadioContinueGameClick();
  void ListBoxGamesClick();
  void textGameNameChange();

  RadioButton RadioNewGame{*this, "RadioNewGame"};
  Label Label1{*this, "Label1"};
  Edit textGameName{*this, "textGameName"};
  Label labelWarning{*this, "labelWarning"};
  RadioButton RadioContinueGame{*this, "RadioContinueGame"};
  Label Label2{*this, "Label2"};
  ListBox ListBoxGames{*this, "ListBoxGames"};
  Label labelGameDescription{*this, "labelGameDescription"};
  BitBtn OKBtn{*this, "OKBtn"};
  BitBtn CancelBtn{*this, "CancelBtn"};

  bool MayClose = false;
  std::string GameName;
  bool ContinueGame = false;

 private:
  // Lists the saved games whose description can be read, and tells the
  // others in one box.
  void ListSavedGames();
  void ShowGameDescription();
  static void HighlightRadio(RadioButton& radio, bool on);
  // Creates the new game's empty file to prove the name; an existing saved
  // game of that name is left as it is.
  static bool CanCreateGame(const std::string& name);

  std::map<std::string, std::string> descriptions_;  // of the listed games
};

extern std::unique_ptr<TselectGameDlg> selectGameDlg;
