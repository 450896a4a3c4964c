/*
 * Runs the editor's main window around the one open team held by session_, and redraws it from
 * that team after changes. Menu items and clicks on the labels, flag and list share handlers,
 * which typically run a dialog, mark the session modified on acceptance and call UpdateControls.
 * Commands that replace the team first ask CloseTeam and stop if it answers false. Moved players
 * wait in the session until their destination is opened, when ExecuteTransfers delivers them. List
 * rows and the team's player order must match, because a selected row is turned into a player by
 * its index.
 */
#include "editor/editor_main.h"

#include <algorithm>

#include "editor/coach_name_dlg.h"
#include "editor/country_list_at_exit.h"
#include "editor/edit_player_dlg.h"
#include "editor/memory_available.h"
#include "editor/open_team_dlg.h"
#include "editor/save_team_dlg.h"
#include "editor/set_team_name_dlg.h"
#include "editor/team_color_dlg.h"
#include "editor/team_skill_dlg.h"
#include "editor/transfer_player_dlg.h"
#include "foundation/about_dlg.h"
#include "foundation/cant_save_team_dlg.h"
#include "foundation/country.h"
#include "foundation/country_flag.h"
#include "foundation/data_folder.h"
#include "foundation/formatted_item.h"
#include "foundation/old_team_formats.h"
#include "foundation/set_country_dlg.h"
#include "foundation/settings.h"
#include "foundation/team_file.h"
#include "foundation/utilities.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/error_message.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace {
constexpr int kClientWidth = 520;
constexpr int kClientHeight = 430;
constexpr int kMargin = 12;
constexpr int kListTop = 112;
constexpr int kListWidth = 350;
constexpr int kRowHeight = 14;
constexpr int kMaxPlayers = 20;
// Twenty rows of 14 plus 4 give 284, so the list runs from 112 to 396 in a window 430 high.
// Raising kMaxPlayers needs a taller window too: with 24 the list would end at 452.
constexpr int kListHeight = kRowHeight * kMaxPlayers + 4;  // a full squad without scrolling
constexpr int kPlayerColumns = 26;                         // name, nationality, position
constexpr TColor kNoTeamColor = clGray;
constexpr int kSideLeft = kMargin + kListWidth + 2 * kMargin;
constexpr int kSideWidth = kClientWidth - kSideLeft - kMargin;

// While the wizard runs its dialogs cannot be cancelled, and nothing is shown
// before it ends.
class WizardScope {
 public:
  WizardScope() { WizardRunning = true; }
  // The destructor clears the flag on early returns and exceptions too, so later uses of the same
  // dialogs do not count as wizard steps.
  ~WizardScope() { WizardRunning = false; }
  WizardScope(const WizardScope&) = delete;
  WizardScope& operator=(const WizardScope&) = delete;
};

// The team's country from the country choice; answers whether it changed.
bool ChooseTeamCountry(TEditorTeam& team) {
  // The old code is copied first because the assignment overwrites it. Comparing the two means
  // that choosing the same country again does not mark the team as modified.
  const std::string before = team.Attr.Country;
  team.Attr.Country = SetCountryDlg->Run(before, team.Attr.ShortName);
  return team.Attr.Country.str() != before;
}

// These wrappers share one signature so that ChangeTeam can take them as plain function pointers;
// it treats true as a change to the team.
bool RunNameDlg(TEditorTeam& team) { return SetTeamNameDlg->Run(team.Attr); }
bool RunColorDlg(TEditorTeam& team) { return TeamColorDlg->Run(team.Attr); }
bool RunSkillDlg(TEditorTeam& team) { return TeamSkillDlg->Run(team.Attr); }
bool RunCoachDlg(TEditorTeam& team) { return CoachNameDlg->Run(team.Coach.Attr); }

void ShowOpenError() { ShowError(ErrorMessage::Program("Erro a abrir o ficheiro")); }

// Passes the checks for saving, or lists the reasons why not.
bool CheckTeam(TEditorTeam& team) {
  const std::vector<std::string> reasons = team.CheckTeam();
  if (reasons.empty()) return true;
  CantSaveTeamDlg->Run(reasons);
  return false;
}
}  // namespace

std::unique_ptr<TEditor_Main> Editor_Main;

TEditor_Main::TEditor_Main() : Form("Editor_Main") {
  SetCaption("Editor de Equipas");
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(0);
  SetPosition(TPosition::poScreenCenter);
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  BuildMenu();
  PlaceControls();

  OnActivate = [this] { Start(); };
  OnClick = [this] { AcercaClick(); };
  OnCloseQuery = [this](bool& canClose) { canClose = MayQuit(); };
  // Only "Sair" (or the window manager) ends the editor, not Escape.
  OnKeyDown = [](Word& key, TShiftState /*shift*/) {
    if (key == VK_ESCAPE) key = 0;
  };
  TeamShortName.OnClick = [this] { EquipaNomeClick(); };
  TeamLongName.OnClick = [this] { EquipaNomeClick(); };
  teamCoachName.OnClick = [this] { EquipaTreinadorClick(); };
  flagDraw.OnClick = [this] { EquipaPaisClick(); };
  teamInitLevel.OnClick = [this] { EquipaNivelInicialClick(); };
  PlayerList.OnClick = [this] { PlayerWasSelected(); };
  PlayerList.OnDblClick = [this] { JogadorEditarClick(); };
  PlayerList.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    WritePlayer(index, rect, state);
  };
}

void TEditor_Main::BuildMenu() {
  const auto command = [](MenuItem& item, const char* caption, TShortCut shortCut,
                          NotifyEvent handler) {
    item.SetCaption(caption);
    item.SetShortCut(shortCut);
    item.OnClick = std::move(handler);
  };
  Ficheiro.SetCaption("Ficheiro");
  command(Novaequipa, "Nova equipa", ShortCut('N', ssCtrl), [this] { NovaequipaClick(); });
  command(Abrir1, "Abrir...", ShortCut(VK_F3, 0), [this] { AbrirClick(); });
  Abrir1.SetHint("Abrir uma equipa");
  N1.SetCaption("-");
  command(FicheiroProximaequipa, "Próxima equipa"_cp, ShortCut(VK_F10, 0),
          [this] { FicheiroProximaequipaClick(); });
  N2.SetCaption("-");
  command(FicheiroSair, "Sair", ShortCut(VK_F4, ssAlt), [this] { CloseApplication(); });
  Jogador.SetCaption("Jogador");
  command(JogadorAdicionar, "Adicionar...", ShortCut(VK_INSERT, 0),
          [this] { JogadorAdicionarClick(); });
  command(JogadorEditar, "Editar...", ShortCut(VK_RETURN, 0), [this] { JogadorEditarClick(); });
  command(JogadorRemover, "Remover", ShortCut(VK_DELETE, 0), [this] { JogadorRemoverClick(); });
  command(JogadorTransferir, "Transferir...", 0, [this] { JogadorTransferirClick(); });
  Equipa.SetCaption("Equipa");
  command(Nome1, "Nome...", 0, [this] { EquipaNomeClick(); });
  command(TeamColor, "Cores...", 0, [this] { EquipaCoresClick(); });
  command(EquipaPais, "País..."_cp, 0, [this] { EquipaPaisClick(); });
  command(EquipaNivelInicial, "Nível inicial..."_cp, 0, [this] { EquipaNivelInicialClick(); });
  command(EquipaTreinador, "Treinador...", 0, [this] { EquipaTreinadorClick(); });
  Torvalo1.SetCaption("Torvalo");
  command(Acerca1, "Acerca...", ShortCut(VK_F1, 0), [this] { AcercaClick(); });
}

void TEditor_Main::PlaceControls() {
  for (Label* label : {&TeamShortName, &TeamLongName, &labelCoach, &teamCoachName}) {
    label->SetTransparent(true);
  }
  TeamShortName.Font() = TFont("Times New Roman", 32, true);
  TeamShortName.SetLeft(kMargin);
  TeamShortName.SetTop(8);
  TeamLongName.Font() = TFont("Arial", 14);
  TeamLongName.SetLeft(kMargin);
  TeamLongName.SetTop(50);
  labelCoach.SetCaption("Treinador");
  labelCoach.Font() = TFont("Arial", 13);
  labelCoach.SetLeft(kMargin);
  labelCoach.SetTop(80);
  teamCoachName.Font() = TFont("Arial", 13, true);
  teamCoachName.SetLeft(kMargin + 80);
  teamCoachName.SetTop(80);
  flagDraw.SetStretch(true);
  // Centres the flag, 80 wide, in the side column: 386 + (122 - 80) / 2 = 407.
  flagDraw.SetBounds(kSideLeft + (kSideWidth - 80) / 2, kListTop, 80, 52);
  teamInitLevel.SetAutoSize(false);
  teamInitLevel.SetTransparent(true);
  teamInitLevel.SetAlignment(TAlignment::taCenter);
  teamInitLevel.Font() = TFont("Arial", 64, true);
  teamInitLevel.SetBounds(kSideLeft, kListTop + 70, kSideWidth, 80);
  PlayerList.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  PlayerList.SetItemHeight(kRowHeight);
  PlayerList.SetBounds(kMargin, kListTop, kListWidth, kListHeight);
  MemoryAvailable.SetReadOnly(true);
  // The box ends level with the list: its top is 112 + 284 - 22 = 374, and 22 more makes 396.
  MemoryAvailable.SetBounds(kSideLeft, kListTop + kListHeight - 22, kSideWidth, 22);
}

void TEditor_Main::Start() {
  // A window can be activated many times, but the set-up below must run once.
  if (started_) return;
  started_ = true;
  // A settings file that cannot be written is told and changes nothing else.
  RecordProgramFolder();
  ShowMemoryAvailable();
  countryListRead_ = LoadEditorCountries();
  UpdateControls();
}

void TEditor_Main::UpdateControls() {
  // Rows of an earlier team must go before ShowTeam adds the new ones; the selection goes with
  // them, so a caller that needs the row has to read it beforehand.
  PlayerList.Items().Clear();
  TEditorTeam* team = session_.CurrentTeam();
  if (team != nullptr)
    ShowTeam(*team);
  else
    ShowNoTeam();
  Jogador.SetEnabled(team != nullptr);
  Equipa.SetEnabled(team != nullptr);
  // The refilled list has no selected row, so the row commands stay off until PlayerWasSelected
  // finds one.
  EnableRowCommands(false);
  // Adding has its own limit: with 20 players the Jogador menu stays enabled but this command is
  // off.
  JogadorAdicionar.SetEnabled(CanAddPlayer());
  FicheiroProximaequipa.SetEnabled(!session_.PendingTransfers().empty());
  ShowMemoryAvailable();
}

// The list shows the team's colours the other way round.
void TEditor_Main::ShowTeam(TEditorTeam& team) {
  const auto fore = static_cast<TColor>(team.Attr.ForeColor);
  const auto back = static_cast<TColor>(team.Attr.BackColor);
  TeamLongName.SetCaption(team.Attr.LongName);
  TeamShortName.SetCaption(team.Attr.ShortName);
  teamInitLevel.SetCaption(std::to_string(team.Attr.Level));
  teamCoachName.SetCaption(team.Coach.Attr.Name);
  for (Label* label : {&TeamLongName, &TeamShortName, &teamInitLevel, &teamCoachName, &labelCoach})
    label->Font().SetColor(fore);
  labelCoach.SetVisible(true);
  PlayerList.SetColor(fore);
  PlayerList.Font().SetColor(back);
  SetColor(back);
  const TCountry* country = FindCountry(FindBy::Code, team.Attr.Country);
  flagDraw.SetHint(country != nullptr ? country->Name.str() : std::string());
  TBitmap flag;
  const auto flagPath = FlagFileName(team.Attr.Country);
  if (flagPath && flag.TryLoadFromFile(*flagPath)) flagDraw.SetPicture(flag);
  flagDraw.SetVisible(!flag.Empty());
  // Sorting must come before filling: row i then stands for Players.Player(i), which WritePlayer
  // and SelectedPlayer depend on. It reorders the team's own list, so an index taken before a
  // redraw may mean another player after it.
  SortList(team.Players, PlayerOrderEditor);
  for (int i = 0; i < team.Players.Count(); ++i)
    PlayerList.Items().Add(team.Players.Player(i).Attr.DisplayName());
}

void TEditor_Main::ShowNoTeam() {
  for (Label* label : {&TeamLongName, &TeamShortName, &teamInitLevel, &teamCoachName}) {
    label->SetCaption("");
    label->Font().SetColor(clBlack);
  }
  PlayerList.Font().SetColor(clBlack);
  PlayerList.SetColor(kNoTeamColor);
  SetColor(kNoTeamColor);
  flagDraw.SetVisible(false);
  labelCoach.SetVisible(false);
}

void TEditor_Main::ShowMemoryAvailable() {
  MemoryAvailable.SetText(std::to_string(MemoryAvailableBytes()));
}

void TEditor_Main::WritePlayer(int index, const TRect& rect, TOwnerDrawState state) {
  TEditorTeam* team = session_.CurrentTeam();
  // The row is checked against the team, not the list box, because the player is fetched from the
  // team.
  if (team == nullptr || index < 0 || index >= team->Players.Count()) return;
  DrawFormattedItem(PlayerList, rect, state, &team->Players.Player(index), kPlayerColumns,
                    CountryExtra(team->Attr.Country), 0, 0, 0, 0);
}

void TEditor_Main::PlayerWasSelected() { EnableRowCommands(SelectedPlayer() != nullptr); }

void TEditor_Main::EnableRowCommands(bool enabled) {
  JogadorTransferir.SetEnabled(enabled);
  JogadorEditar.SetEnabled(enabled);
  JogadorRemover.SetEnabled(enabled);
}

bool TEditor_Main::CanAddPlayer() const {
  const TEditorTeam* team = session_.CurrentTeam();
  return team != nullptr && team->Players.Count() < kMaxPlayers;
}

TEditorPlayer* TEditor_Main::SelectedPlayer() const {
  TEditorTeam* team = session_.CurrentTeam();
  const int row = PlayerList.ItemIndex();
  // A negative row means no selection. Handlers test for null themselves, because a double click
  // reaches JogadorEditarClick without passing through the menu and its enabled state.
  if (team == nullptr || row < 0 || row >= team->Players.Count()) return nullptr;
  return &team->Players.Player(row);
}

bool TEditor_Main::CloseTeam() {
  TEditorTeam* team = session_.CurrentTeam();
  // An unmodified team passes without being dropped, so it stays open if the command that follows
  // opens nothing.
  if (team == nullptr || !session_.TeamModified()) return true;
  switch (SaveTeamDlg->Run(session_.CurrentTeamFile())) {
    case kSaveAnswerSave:
      // The checks run before the file is touched. A failed check or write returns false with the
      // team still open, and the calling command stops there.
      if (!CheckTeam(*team) || !SaveTeam(SaveTeamDlg->ChosenFile())) return false;
      // TeamSaved comes before the drop, while the session still has the team it refers to.
      session_.TeamSaved(SaveTeamDlg->ChosenFile());
      DropClosedTeam();
      return true;
    case kSaveAnswerDontSave:
      DropClosedTeam();
      return true;
    default:
      return false;
  }
}

// The window no longer shows a closed team while the command that closed it
// goes on asking.
void TEditor_Main::DropClosedTeam() {
  session_.DropTeam();
  UpdateControls();
}

bool TEditor_Main::SaveTeam(const std::string& path) {
  try {
    // The team folder may not exist yet when the first team is saved.
    MakeFolder(TeamFolderPath());
    BinaryFile file = BinaryFile::CreateWrite(path);
    session_.CurrentTeam()->SaveToFile(file);
    // An exception while writing skips Commit, so the old file is not replaced by a partial one.
    // Only a FileError becomes a message and false; other exceptions go on to the caller.
    file.Commit();
    return true;
  } catch (const FileError&) {
    ShowError(ErrorMessage::Program("Erro a abrir o ficheiro " + Utf8ToCp1252(path)));
    return false;
  }
}

bool TEditor_Main::NewTeamWizard(TEditorTeam& team) {
  team.Attr.ShortName = CapitalizeName(team.Attr.ShortName);
  WizardScope wizard;
  RunNameDlg(team);
  // The names dialog tells a cancelled wizard by clearing WizardRunning, which was set just above,
  // so its return value is not used. The later dialogs' answers are ignored because they cannot be
  // cancelled here.
  if (!WizardRunning) return false;
  // An imported team already brings players, and their names get the same capitals as names typed
  // in EditPlayerDlg; a team without players skips the loop.
  for (int i = 0; i < team.Players.Count(); ++i) {
    TPlayerAttr& player = team.Players.Player(i).Attr;
    player.SetName(CapitalizeName(player.DisplayName()));
  }
  RunColorDlg(team);
  ChooseTeamCountry(team);
  RunSkillDlg(team);
  RunCoachDlg(team);
  return true;
}

void TEditor_Main::ExecuteTransfers() {
  // Delivery happens before the option is looked at: informTransfers decides only whether the
  // arrivals are announced. When it is off, the caller's own UpdateControls shows them.
  const std::vector<std::string> arrived = session_.ExecuteTransfers();
  if (arrived.empty() || !informTransfers) return;
  // The arrivals are told over the team they join.
  UpdateControls();
  const std::string team =
      session_.CurrentTeam() ? session_.CurrentTeam()->Attr.ShortName.str() : "";
  for (const std::string& player : arrived)
    MessageBox("Novo jogador no " + team + ": " + player, "Transferências"_cp, MessageIcon::None);
}

void TEditor_Main::NovaequipaClick() {
  if (!CloseTeam()) return;
  auto team = std::make_unique<TEditorTeam>();
  const bool made = NewTeamWizard(*team);
  // The empty path and the true flag mean a team without a file that counts as modified, so
  // leaving it brings up the save question. A cancelled wizard drops whatever team was still open,
  // including an unmodified one that CloseTeam had left in place.
  if (made)
    session_.OpenTeam(std::move(team), "", true);
  else
    session_.DropTeam();
  UpdateControls();
  // EditPlayerDlg leaves its radio buttons alone for a nameless player, so this preset makes the
  // first player added a keeper unless the person picks another position.
  EditPlayerDlg->RadioKeeper.SetChecked(true);
  if (made) JogadorAdicionarClick();
}

void TEditor_Main::AbrirClick() {
  if (!CloseTeam()) return;
  OpenChosenTeam(OpenTeamDlg->Run());
  // This must follow the opening, because waiting players are delivered to the team that is open
  // at this moment.
  ExecuteTransfers();
  UpdateControls();
  EditPlayerDlg->RadioKeeper.SetChecked(true);
}

void TEditor_Main::OpenChosenTeam(const TOpenChoice& choice) {
  switch (choice.Format) {
    case kFormatTorvalo98:
      // A file in the editor's own format opens as unmodified, so closing it without changes asks
      // nothing.
      if (auto team = ReadTeam(choice.File)) session_.OpenTeam(std::move(team), choice.File, false);
      break;
    case kFormatWindows1x:
      // An imported team keeps its path but opens as modified, since its file still holds the old
      // format.
      if (auto team = ImportOldTeam(choice.File)) AdoptImportedTeam(std::move(team), choice.File);
      break;
    case kFormatTorvaloIIDos:
      // The file holds many teams and is no team file: the team is saved under a new name.
      if (auto team = ImportDosTeam(choice.TeamName)) AdoptImportedTeam(std::move(team), "");
      break;
    default:
      break;
  }
}

std::unique_ptr<TEditorTeam> TEditor_Main::ReadTeam(const std::string& path) {
  std::optional<BinaryFile> file = BinaryFile::TryOpenRead(path, kMaxTeamFileSize);
  if (!file) {
    ShowOpenError();
    return nullptr;
  }
  auto team = std::make_unique<TEditorTeam>();
  // The team is filled apart from the session and handed over only when RunHandler answers true,
  // so a failed read leaves the open team as it was. ImportOldTeam and ImportDosTeam work the same
  // way.
  if (!RunHandler([&] { team->LoadFromFile(*file); })) return nullptr;
  return team;
}

std::unique_ptr<TEditorTeam> TEditor_Main::ImportOldTeam(const std::string& path) {
  std::optional<BinaryFile> file = BinaryFile::TryOpenRead(path, kMaxOldTeamFileSize);
  if (!file) {
    ShowOpenError();
    return nullptr;
  }
  auto team = std::make_unique<TEditorTeam>();
  if (!RunHandler([&] { team->ImportOldTeamFile(*file); })) return nullptr;
  return team;
}

std::unique_ptr<TEditorTeam> TEditor_Main::ImportDosTeam(const std::string& name) {
  auto team = std::make_unique<TEditorTeam>();
  if (!RunHandler([&] { team->ImportDosTeam(name); })) return nullptr;
  return team;
}

void TEditor_Main::AdoptImportedTeam(std::unique_ptr<TEditorTeam> team, std::string file) {
  if (NewTeamWizard(*team))
    session_.OpenTeam(std::move(team), std::move(file), true);
  else
    session_.DropTeam();
}

void TEditor_Main::FicheiroProximaequipaClick() {
  // The order of the tests matters: with nothing pending, CloseTeam is not called and no save
  // question appears.
  if (session_.PendingTransfers().empty() || !CloseTeam()) return;
  // Closing may have taken back the only move there was.
  if (!session_.PendingTransfers().empty()) OpenOldestDestination();
  UpdateControls();
}

void TEditor_Main::OpenOldestDestination() {
  const TPlayerTransfer& oldest = *session_.PendingTransfers().front();
  const std::string toFile = oldest.ToFile;
  if (std::optional<BinaryFile> file = BinaryFile::TryOpenRead(toFile, kMaxTeamFileSize)) {
    auto team = std::make_unique<TEditorTeam>();
    // A file that opens but cannot be loaded returns here with the transfer still pending; the
    // question about cancelling is kept for a file that cannot be opened.
    if (!RunHandler([&] { team->LoadFromFile(*file); })) return;
    session_.OpenTeam(std::move(team), toFile, false);
    ExecuteTransfers();
    return;
  }
  const std::string text = "A equipa " + oldest.ToTeam.str() + " não foi encontrada.\n"_cp +
                           "Deseja cancelar a transferência de "_cp +
                           oldest.Player->Attr.DisplayName() + "?";
  // An answer other than yes keeps the transfer, so the next-team command will come to it again.
  if (MessageBox(text, kErrorCaption, MessageIcon::Error, MessageButtons::YesNo, mrNo) == mrYes)
    session_.CancelOldestTransfer();
}

void TEditor_Main::CloseApplication() { Close(); }

bool TEditor_Main::MayQuit() {
  if (!session_.PendingTransfers().empty()) {
    const std::string text =
        "Há transferências por realizar.\n"
        "Se sair do programa, essas transferências não serão executadas e os jogadores "
        "correspondentes serão removidos.\n"
        "Tem a certeza que quer sair?"_cp;
    // The warning comes before the save question, so staying at this point leaves both the team
    // and the transfers as they are.
    if (MessageBox(text, "Sair", MessageIcon::Question, MessageButtons::YesNo, mrNo) != mrYes)
      return false;
  }
  if (!CloseTeam()) {
    UpdateControls();
    return false;
  }
  // Transfers are dropped only once CloseTeam has agreed; doing it earlier would lose the waiting
  // players if the person then chose to stay.
  session_.DropAllTransfers();
  return true;
}

void TEditor_Main::ChangeTeam(bool (*dialog)(TEditorTeam& team)) {
  TEditorTeam* team = session_.CurrentTeam();
  // Clicks on the labels and the flag do not pass through the Equipa menu, so its disabled state
  // is not enough and the team is tested here. A refused dialog leaves the modified state alone.
  if (team == nullptr || !dialog(*team)) return;
  session_.MarkModified();
  UpdateControls();
}

void TEditor_Main::EquipaNomeClick() { ChangeTeam(RunNameDlg); }
void TEditor_Main::EquipaCoresClick() { ChangeTeam(RunColorDlg); }
void TEditor_Main::EquipaPaisClick() { ChangeTeam(ChooseTeamCountry); }
void TEditor_Main::EquipaNivelInicialClick() { ChangeTeam(RunSkillDlg); }
void TEditor_Main::EquipaTreinadorClick() { ChangeTeam(RunCoachDlg); }

void TEditor_Main::JogadorAdicionarClick() {
  TEditorTeam* team = session_.CurrentTeam();
  std::uint8_t position = 0;
  // The dialog comes back until it is cancelled or the team has 20 players. A null team never
  // enters the loop, because CanAddPlayer is false for it.
  while (CanAddPlayer()) {
    auto player = std::make_unique<TEditorPlayer>();
    player->Attr.Position = position;
    player->Attr.Country = team->Attr.Country.str();
    if (!EditPlayerDlg->Run(player->Attr)) return;
    session_.MarkModified();
    // Read before the move below, which leaves player empty.
    position = player->Attr.Position;
    // Until here the player belongs to the local pointer, so cancelling the dialog discards it.
    // The redraw then shows the new row before the next player is asked for.
    team->Players.Append(std::move(player));
    UpdateControls();
  }
}

void TEditor_Main::JogadorEditarClick() {
  TEditorPlayer* player = SelectedPlayer();
  // The dialog writes to the player only on acceptance, so no copy is needed to undo a cancel. The
  // redraw sorts the list again, and the edited row may move.
  if (player == nullptr || !EditPlayerDlg->Run(player->Attr)) return;
  session_.MarkModified();
  UpdateControls();
}

void TEditor_Main::JogadorRemoverClick() {
  TEditorPlayer* player = SelectedPlayer();
  if (player == nullptr) return;
  // The row is kept now because UpdateControls empties the list and its selection.
  const int row = PlayerList.ItemIndex();
  session_.CurrentTeam()->Players.Delete(*player);
  session_.MarkModified();
  UpdateControls();
  // The player after the removed one takes over its row. Removing row 19 of 20 selects row 18, and
  // removing the only player gives min(0, -1) = -1, which selects nothing.
  PlayerList.SetItemIndex(std::min(row, PlayerList.Items().Count() - 1));
  // UpdateControls has turned the row commands off, so they are set again for the new selection.
  PlayerWasSelected();
}

void TEditor_Main::JogadorTransferirClick() {
  TEditorPlayer* player = SelectedPlayer();
  if (player == nullptr) return;
  const std::string fromTeam = session_.CurrentTeam()->Attr.ShortName;
  // An empty result means no destination, and nothing moves. Otherwise the session records the
  // move, to be delivered when the destination team is opened.
  if (const auto destination =
          transferPlayerDlg->Run(player->Attr, fromTeam, session_.CurrentTeamFile()))
    session_.MovePlayer(*player, destination->Name, destination->File);
  // Besides the list, this refreshes the next-team command, which is enabled while a transfer is
  // pending.
  UpdateControls();
}

void TEditor_Main::AcercaClick() { ShowAbout(); }
