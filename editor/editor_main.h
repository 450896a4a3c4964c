#pragma once

#include <memory>
#include <string>

#include "editor/editor_session.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/main_menu.h"

class TEditorTeam;
struct TOpenChoice;

// The editor's main window: the open team with its colours, flag, level,
// coach and players, and the commands that create, open, change, save and
// leave teams and move players between team files.
class TEditor_Main : public Form {
 public:
  TEditor_Main();

  TEditorSession& Session() { return session_; }
  // Whether country.txe was read at start-up (only then is it rewritten at
  // exit).
  bool CountryListRead() const { return countryListRead_; }

  // The first activation: records the program folder, reads the countries.
  void Start();
  // Shows the current team and enables the commands that apply.
  void UpdateControls();
  void WritePlayer(int index, const TRect& rect, TOwnerDrawState state);
  void PlayerWasSelected();

  // True when the current team may be replaced or dropped: there is none, it
  // has no changes, or it has been saved or discarded. False when the person
  // stays with it or it could not be saved.
  bool CloseTeam();
  // Writes the current team to `path` atomically; a failure is told and
  // leaves the old file as it was. Answers the outcome.
  bool SaveTeam(const std::string& path);
  // Runs the team dialogs one after the other on `team`; false when the
  // person cancelled the names.
  bool NewTeamWizard(TEditorTeam& team);
  // Delivers the transfers to the open team, announcing each when the
  // option says so.
  void ExecuteTransfers();

  void NovaequipaClick();
  void AbrirClick();
  void FicheiroProximaequipaClick();
  // "Sair": closes the window through its close rules.
  void CloseApplication();
  void JogadorAdicionarClick();
  void JogadorEditarClick();
  void JogadorRemoverClick();
  void JogadorTransferirClick();
  void EquipaNomeClick();
  void EquipaCoresClick();
  void EquipaPaisClick();
  void EquipaNivelInicialClick();
  void EquipaTreinadorClick();
  void AcercaClick();

  MainMenu MainMenu1{*this, "MainMenu1"};
  MenuItem Ficheiro{MainMenu1, "Ficheiro"};
  MenuItem Novaequipa{Ficheiro, "Novaequipa"};
  MenuItem Abrir1{Ficheiro, "Abrir1"};
  MenuItem N1{Ficheiro, "N1"};
  MenuItem FicheiroProximaequipa{Ficheiro, "FicheiroProximaequipa"};
  MenuItem N2{Ficheiro, "N2"};
  MenuItem FicheiroSair{Ficheiro, "FicheiroSair"};
  MenuItem Jogador{MainMenu1, "Jogador"};
  MenuItem JogadorAdicionar{Jogador, "JogadorAdicionar"};
  MenuItem JogadorEditar{Jogador, "JogadorEditar"};
  MenuItem JogadorRemover{Jogador, "JogadorRemover"};
  MenuItem JogadorTransferir{Jogador, "JogadorTransferir"};
  MenuItem Equipa{MainMenu1, "Equipa"};
  MenuItem Nome1{Equipa, "Nome1"};
  MenuItem TeamColor{Equipa, "TeamColor"};
  MenuItem EquipaPais{Equipa, "EquipaPais"};
  MenuItem EquipaNivelInicial{Equipa, "EquipaNivelInicial"};
  MenuItem EquipaTreinador{Equipa, "EquipaTreinador"};
  MenuItem Torvalo1{MainMenu1, "Torvalo1"};
  MenuItem Acerca1{Torvalo1, "Acerca1"};

  Label TeamShortName{*this, "TeamShortName"};
  Label TeamLongName{*this, "TeamLongName"};
  Label labelCoach{*this, "labelCoach"};
  Label teamCoachName{*this, "teamCoachName"};
  Image flagDraw{*this, "flagDraw"};
  Label teamInitLevel{*this, "teamInitLevel"};
  ListBox PlayerList{*this, "PlayerList"};
  Edit MemoryAvailable{*this, "MemoryAvailable"};

 private:
  void BuildMenu();
  void PlaceControls();
  void ShowTeam(TEditorTeam& team);
  void ShowNoTeam();
  void ShowMemoryAvailable();
  // Runs a team dialog on the open team; an accepted change marks it
  // modified and is shown.
  void ChangeTeam(bool (*dialog)(TEditorTeam& team));
  bool CanAddPlayer() const;
  TEditorPlayer* SelectedPlayer() const;
  void EnableRowCommands(bool enabled);
  void DropClosedTeam();
  void OpenChosenTeam(const TOpenChoice& choice);
  // A new team read from `path`, or nothing when it cannot be (told to the
  // person).
  std::unique_ptr<TEditorTeam> ReadTeam(const std::string& path);
  std::unique_ptr<TEditorTeam> ImportOldTeam(const std::string& path);
  std::unique_ptr<TEditorTeam> ImportDosTeam(const std::string& name);
  // Installs an imported team once the wizard has run on it.
  void AdoptImportedTeam(std::unique_ptr<TEditorTeam> team, std::string file);
  // Opens the destination of the oldest pending transfer and delivers to it;
  // when its file cannot be opened, offers to cancel the transfer.
  void OpenOldestDestination();
  bool MayQuit();

  TEditorSession session_;
  bool started_ = false;
  bool countryListRead_ = false;
};

extern std::unique_ptr<TEditor_Main> Editor_Main;
