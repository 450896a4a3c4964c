/*
 * Asks at start-up whether to continue a saved game or begin a new one, and hands the chosen name
 * back through Run. Run clears the last choice, lists the saved games and preselects the one
 * played last. The radio and list handlers keep the highlighted option, the focus and the OK
 * button in step. OKBtnClick checks the choice and stores it in GameName and ContinueGame, which
 * Run reads once the window has closed. MayClose guards every way out: FormCloseQuery refuses to
 * close until OK or Cancel has set it.
 */
#include "screens/select_game_dlg.h"

#include <optional>
#include <utility>
#include <vector>

#include "foundation/country.h"
#include "foundation/data_folder.h"
#include "foundation/settings.h"
#include "foundation/wait_dlg.h"
#include "league/saved_game.h"
#include "platform/binary_file.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/error_message.h"
#include "platform/event.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace {
constexpr int kClientWidth = 440;
constexpr int kClientHeight = 330;
constexpr int kMargin = 12;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
// Files shorter than one record cannot be a saved game: a new game that was
// named but never saved leaves such a file.
constexpr std::size_t kMinSavedGameSize = 128;

bool IsSavedGame(const std::string& name) {
  // A missing file counts as size 0. A file of 127 bytes is not taken for a saved game, one of 128
  // is.
  return FileSize(SavedGamePath(name)).value_or(0) >= kMinSavedGameSize;
}

// A new game takes the name of a saved game only when the person agrees: its
// first save replaces the old game.
bool MayReplaceSavedGame(const std::string& name) {
  // A name that is not a plain file name also gets true here. No question is asked about it, and
  // CanCreateGame then refuses it and brings up the warning label.
  if (!IsPlainFileName(name) || !IsSavedGame(name)) return true;
  const std::string text = "Já existe um jogo gravado com o nome "_cp + name +
                           ".\nDeseja substituí-lo pelo novo jogo?"_cp;
  // Any answer but mrYes keeps the old game and leaves the selection window open.
  return MessageBox(text, "Torvalo 98", MessageIcon::Question, MessageButtons::YesNo, mrNo) ==
         mrYes;
}
}  // namespace

std::unique_ptr<TselectGameDlg> selectGameDlg;

TselectGameDlg::TselectGameDlg() : Form("selectGameDlg") {
  SetDialogFrame(kClientWidth, kClientHeight);
  SetColor(clGreen);
  Font() = TFont("Arial", 13, true);
  Font().SetColor(clYellow);

  RadioNewGame.SetCaption("Quero começar um jogo do início"_cp);
  RadioNewGame.SetBounds(kMargin, kMargin, 300, 20);
  RadioNewGame.OnClick = [this] { RadioNewGameClick(); };
  Label1.SetCaption("Nome do ficheiro (8 letras):");
  Label1.SetBounds(kMargin + 20, 40, 180, 16);
  textGameName.SetBounds(220, 37, 110, 22);
  textGameName.SetCharCase(TEditCharCase::ecUpperCase);
  textGameName.SetMaxLength(static_cast<int>(kFileNameLength));
  textGameName.SetHint("Nome do ficheiro para gravar o novo jogo");
  textGameName.Font().SetColor(clBlack);
  textGameName.OnChange = [this] { textGameNameChange(); };
  // Clicking into the name field also chooses the new game, so the radio button need not be
  // clicked first.
  textGameName.OnClick = [this] { RadioNewGameClick(); };
  labelWarning.SetCaption("Nome do ficheiro inválido"_cp);
  labelWarning.SetColor(clWhite);
  labelWarning.Font().SetColor(clRed);
  labelWarning.SetBounds(220, 64, 180, 16);
  labelWarning.SetVisible(false);

  RadioContinueGame.SetCaption("Quero continuar um jogo");
  RadioContinueGame.SetBounds(kMargin, 92, 300, 20);
  RadioContinueGame.OnClick = [this] { RadioContinueGameClick(); };
  Label2.SetCaption("Jogos gravados:");
  Label2.SetBounds(kMargin + 20, 118, 120, 16);
  ListBoxGames.SetBounds(kMargin + 20, 136, 150, 140);
  ListBoxGames.SetSorted(true);
  ListBoxGames.Font().SetColor(clBlack);
  ListBoxGames.SetColor(clWhite);
  ListBoxGames.OnClick = [this] { ListBoxGamesClick(); };
  labelGameDescription.SetAutoSize(false);
  labelGameDescription.SetWordWrap(true);
  labelGameDescription.SetBounds(200, 136, kClientWidth - 200 - kMargin, 140);

  const int buttonsTop = kClientHeight - kMargin - kButtonHeight;
  OKBtn.SetKind(TBitBtnKind::bkOK);
  // Neither button closes the window by itself. Their click handlers must first set MayClose, and
  // OK may still turn the choice down.
  OKBtn.SetModalResult(mrNone);
  OKBtn.SetBounds(kClientWidth / 2 - kButtonWidth - 8, buttonsTop, kButtonWidth, kButtonHeight);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.SetKind(TBitBtnKind::bkCancel);
  CancelBtn.SetCaption("Cancelar");
  CancelBtn.SetModalResult(mrNone);
  CancelBtn.SetBounds(kClientWidth / 2 + 8, buttonsTop, kButtonWidth, kButtonHeight);
  CancelBtn.OnClick = [this] { CancelBtnClick(); };

  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

bool TselectGameDlg::Run(std::string& name, std::size_t maxLen) {
  SetCaption("Torvalo 98");
  // The dialog object is reused, and an earlier run left MayClose true, so it has to be reset
  // before the window opens.
  MayClose = false;
  ContinueGame = false;
  GameName.clear();
  OKBtn.SetEnabled(false);
  labelWarning.SetVisible(false);
  labelGameDescription.SetCaption("");
  HighlightRadio(RadioNewGame, false);
  HighlightRadio(RadioContinueGame, false);
  ListSavedGames();
  // IndexOf runs after ListSavedGames has filled the list. If the last game is no longer listed
  // the index is negative, and the window opens with neither radio button checked.
  const int last = ListBoxGames.Items().IndexOf(ReadLastGame());
  if (!ReadLastGame().empty() && last >= 0) {
    ListBoxGames.SetItemIndex(last);
    // The click handler is called directly, so the preselected game gets its description, the
    // highlighted radio button and an enabled OK, just as after a real click.
    ListBoxGamesClick();
  }
  ShowModal();
  Pause(1);
  // GameName is still empty after a cancel, so the caller's name is then emptied too. With maxLen
  // 8, a longer name keeps its first 8 characters.
  name = GameName.substr(0, maxLen);
  return ContinueGame;
}

void TselectGameDlg::ListSavedGames() {
  ListBoxGames.Items().Clear();
  descriptions_.clear();
  std::vector<std::string> unreadable;
  for (const std::string& game : ::ListSavedGames()) {
    // Files that are too short are skipped silently, while a game of full size whose description
    // cannot be read is reported below.
    if (!IsSavedGame(game)) continue;
    if (std::optional<std::string> description = ReadSavedGameDescription(game)) {
      descriptions_[game] = std::move(*description);
      ListBoxGames.Items().Add(game);
    } else {
      unreadable.emplace_back(ReadError(SavedGamePath(game)).what());
    }
  }
  if (!unreadable.empty()) ShowError(ErrorMessage::RunTime(unreadable));
  // With no games listed, the continue option and its list are both disabled.
  const bool any = ListBoxGames.Items().Count() > 0;
  RadioContinueGame.SetEnabled(any);
  ListBoxGames.SetEnabled(any);
}

void TselectGameDlg::HighlightRadio(RadioButton& radio, bool on) {
  // Checked state and colour change together, and callers set both buttons: one on and one off
  // after a choice, both off when Run starts.
  radio.SetChecked(on);
  radio.Font().SetColor(on ? clYellow : clNavy);
}

void TselectGameDlg::RadioNewGameClick() {
  textGameName.SetEnabled(true);
  // The list stays clickable while a new game is chosen, but only if ListSavedGames found games
  // and left the continue option enabled.
  ListBoxGames.SetEnabled(RadioContinueGame.Enabled());
  textGameName.SetFocus();
  HighlightRadio(RadioNewGame, true);
  HighlightRadio(RadioContinueGame, false);
}

void TselectGameDlg::RadioContinueGameClick() {
  ListBoxGames.SetEnabled(true);
  ListBoxGames.SetFocus();
  HighlightRadio(RadioContinueGame, true);
  HighlightRadio(RadioNewGame, false);
}

void TselectGameDlg::ListBoxGamesClick() {
  ShowGameDescription();
  RadioContinueGameClick();
  OKBtn.SetEnabled(true);
}

void TselectGameDlg::ShowGameDescription() {
  const int index = ListBoxGames.ItemIndex();
  if (index < 0) return;
  labelGameDescription.SetCaption(descriptions_[ListBoxGames.Items()[index]]);
}

void TselectGameDlg::textGameNameChange() {
  if (!textGameName.Text().empty()) OKBtn.SetEnabled(true);
  // The warning was about the previous text, so any edit takes it away until OK checks the new
  // name.
  labelWarning.SetVisible(false);
}

bool TselectGameDlg::CanCreateGame(const std::string& name) {
  if (!IsPlainFileName(name)) return false;
  const std::string path = SavedGamePath(name);
  // An existing file must not be opened for writing here, since that could cost the person the old
  // game. The file made below is empty, so IsSavedGame keeps it out of the list and no question is
  // asked about replacing it.
  if (FileExists(path)) return true;
  return BinaryFile::CreateWrite(path).TryCommit();
}

void TselectGameDlg::OKBtnClick() {
  if (RadioNewGame.Checked()) {
    // The replacement question comes before CanCreateGame, so a refusal leaves without touching
    // any file.
    if (!MayReplaceSavedGame(textGameName.Text())) return;
    if (!CanCreateGame(textGameName.Text())) {
      MayClose = false;
      labelWarning.SetVisible(true);
      return;
    }
    GameName = textGameName.Text();
    ContinueGame = false;
  } else if (RadioContinueGame.Checked() && ListBoxGames.ItemIndex() >= 0) {
    GameName = ListBoxGames.Items()[ListBoxGames.ItemIndex()];
    ContinueGame = true;
  } else {
    return;  // no choice made yet
  }
  MayClose = true;
  SetModalResult(mrOk);
}

void TselectGameDlg::CancelBtnClick() {
  // Run returns false for a new game as well as for a cancel, so this flag is what tells the
  // caller the two apart.
  StartAborted = true;
  MayClose = true;
  SetModalResult(mrCancel);
}

void TselectGameDlg::FormCloseQuery(bool& canClose) { canClose = MayClose; }
