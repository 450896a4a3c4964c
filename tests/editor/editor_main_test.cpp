/*
 * Plays whole editing sessions on the main window: creating, importing, opening, saving and
 * transferring teams, and quitting. A test queues its answers in a ModalScript in the order the
 * dialogs will appear, calls a menu handler of Main(), then compares the window, the Session() and
 * the files read back from disk. A changed team brings up the save question before another team is
 * opened or created, so that answer stands ahead of the open answer. The tests of the save
 * question itself call SaveTeamDlg->Run directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/edit_player_dlg.h"
#include "editor/open_team_dlg.h"
#include "editor/save_team_dlg.h"
#include "editor/set_team_name_dlg.h"
#include "editor/team_file_names.h"
#include "editor/transfer_player_dlg.h"
#include "editor_test_support.h"
#include "platform/cp1252.h"
#include "platform/file_faults.h"
#include "platform/label.h"

namespace {

// Fourteen names in capitals, so that the change to initial capitals shows in the results. The tv2
// import adds two more, because WriteDosTeams writes 16 players for a team.
const std::vector<std::string> kPlayerNames{
    "VITOR BALSA",     "JOAO PIRES",  "FERNANDO CORTES", "JORGE CASTRO", "ALCINO",
    "PAULINHO SEIXAS", "RUI BARRETO", "DAMIAO",          "KOSTARINOV",   "SACRAMENTO",
    "FARIA",           "DRUMOVIC",    "JARVEL",          "ZAMOVIC"};

// Every player of a team file by plain name.
std::vector<std::string> PlayerNames(const TTeamFile& team) {
  std::vector<std::string> names;
  for (const TPlayerAttr& player : team.Players) names.push_back(player.PlainName());
  return names;
}

std::string MessageOf(Form& box) { return box.Find<Label>("Message").Caption(); }

// Opens the first team file offered and moves the player of `row` to the
// first team the transfer dialog offers.
void OpenFirstTeamAndMovePlayer(TEditor_Main& main, int row) {
  {
    ModalScript script({answer::Open(0, 0)});
    main.AbrirClick();
  }
  // The player commands act on the picked row, so the pick has to come before the transfer
  // command.
  main.PlayerList.Pick(row);
  ModalScript script({{"transferPlayerDlg", [](Form&) {
                         transferPlayerDlg->listBoxOfTeams.Pick(0);
                         transferPlayerDlg->OKBtn.Click();
                       }}});
  // Leaves the source team open, changed and unsaved, with one transfer pending. The destination's
  // file is not touched until that team is opened and saved.
  main.JogadorTransferirClick();
}

TEST_F(EditorTest, APersonCreatesATeamSavesItAndOpensItAgain) {
  // The wizard's answers come first because the player dialog opens only after them.
  std::vector<answer::Step> steps =
      answer::Wizard("ALVORADA FUTEBOL CLUBE", "ALVORADA", "Portugal", 15, "Jaime Pardal", true);
  // The first player is the keeper, position 0, and the others cycle through 1 to 3: index 1 gets
  // 2, index 2 gets 3, index 3 gets 1.
  for (std::size_t i = 0; i < kPlayerNames.size(); ++i)
    steps.push_back(answer::Player(kPlayerNames[i], i == 0 ? 0 : 1 + i % 3, i == 1));
  // The player dialog keeps coming back while the team has fewer than 20 players, so after 14 a
  // Cancel is needed to end the adding.
  steps.push_back(answer::Cancel("EditPlayerDlg"));
  {
    ModalScript script(steps);
    Main().NovaequipaClick();
  }
  ASSERT_NE(Session().CurrentTeam(), nullptr);
  EXPECT_TRUE(Session().TeamModified());
  EXPECT_EQ(Main().PlayerList.Items().Count(), 14);
  EXPECT_EQ(Main().TeamShortName.Caption(), "ALVORADA");
  EXPECT_EQ(Main().teamInitLevel.Caption(), "15");
  // The window takes the team's background colour, here the navy chosen in the wizard.
  EXPECT_EQ(Main().Color(), clNavy);
  EXPECT_TRUE(Main().flagDraw.Visible());
  SaveTestScreenshot(Main(), "editor_main");

  {
    // The new team is unsaved, so the save question comes first. The file it writes is then the
    // only one in the list, at row 0.
    ModalScript script({{"SaveTeamDlg",
                         [](Form& form) {
                           SaveTeamDlg->teamFilename.SetText("ALVORADA");
                           SaveTestScreenshot(form, "save_team_dlg");
                           SaveTeamDlg->OKBtn.Click();
                         }},
                        answer::Open(0, 0, true)});
    Main().AbrirClick();
  }
  const TTeamFile saved = ReadTeam(TeamPath("ALVORADA"));
  EXPECT_EQ(saved.Team.LongName, "ALVORADA FUTEBOL CLUBE");
  // The dialog shows the country by name, but the file stores its three-letter code.
  EXPECT_EQ(saved.Team.Country, "POR");
  EXPECT_EQ(saved.Team.Level, 15);
  EXPECT_EQ(saved.Team.ForeColor, static_cast<std::int32_t>(clYellow));
  EXPECT_EQ(saved.Team.BackColor, static_cast<std::int32_t>(clNavy));
  EXPECT_EQ(saved.Coach.Name, "Jaime Pardal");
  ASSERT_EQ(saved.Players.size(), 14u);
  // Typed as VITOR BALSA; the player dialog changed the capitals before storing it.
  EXPECT_EQ(saved.Players[0].PlainName(), "Vitor Balsa");
  EXPECT_EQ(saved.Players[0].Position, 0);
  // Read back unchanged, it closes without the question.
  EXPECT_EQ(Session().CurrentTeamFile(), TeamPath("ALVORADA"));
  EXPECT_FALSE(Session().TeamModified());
  EXPECT_EQ(Main().PlayerList.Items().Count(), 14);
  EXPECT_TRUE(Main().CloseTeam());
}

TEST_F(EditorTest, BothOlderFormatsAreImportedAndSavedAsTeamFiles) {
  // The .eq file gets the 14 names as they are, while the tv2 teams need 16.
  std::vector<std::string> dosPlayers = kPlayerNames;
  dosPlayers.insert(dosPlayers.end(), {"BARBOSA", "PEIXE"});
  WriteOldTeamFile(data / "EQUIPAS/RIBEIRA.eq", "FC RIBEIRA", "ARTUR JARDO", "POR", "40",
                   kPlayerNames);
  WriteDosTeams(data / "EQUIPAS", {"BELMONTES", "SALGADOS"}, dosPlayers,
                {"MANUEL JOSE", "JOHN TOSHACK"});
  // The .eq team keeps its names; the tv2 team has no long name yet.
  std::vector<answer::Step> steps{answer::Open(1, 0), answer::Ok("SetTeamNameDlg")};
  // Accepting these dialogs unchanged keeps the imported colours, country, level and coach, so the
  // checks below test the import and not typed values.
  const std::vector<answer::Step> rest{answer::Ok("TeamColorDlg"), answer::Ok("SetCountryDlg"),
                                       answer::Ok("TeamSkillDlg"), answer::Ok("CoachNameDlg")};
  steps.insert(steps.end(), rest.begin(), rest.end());
  {
    ModalScript script(steps);
    Main().AbrirClick();
  }
  // An imported team counts as changed from the start, since it has no team file of its own yet.
  ASSERT_NE(Session().CurrentTeam(), nullptr);
  EXPECT_TRUE(Session().TeamModified());

  // The save question proposes the old file's name.
  steps = {answer::Ok("SaveTeamDlg"), answer::Open(2, 1), {"SetTeamNameDlg", [](Form&) {
                                                             SetTeamNameDlg->TeamLongName.SetText(
                                                                 "SALGADOS CLUBE DE PORTUGAL");
                                                             SetTeamNameDlg->OKBtn.Click();
                                                           }}};
  steps.insert(steps.end(), rest.begin(), rest.end());
  {
    ModalScript script(steps);
    Main().AbrirClick();
  }
  {
    // The save is done before the open dialog appears, so cancelling that dialog still leaves
    // SALGADOS on disk.
    ModalScript script({answer::SaveAs("SALGADOS"), answer::Cancel("OpenTeamDlg")});
    Main().AbrirClick();
  }

  const TTeamFile porto = ReadTeam(TeamPath("RIBEIRA"));
  EXPECT_EQ(porto.Team.LongName, "FC RIBEIRA");
  // The old file's level 40 becomes 16 on the editor's scale, which ends at 20.
  EXPECT_EQ(porto.Team.Level, 16);
  // Coach names are imported as written, whereas JOAO PIRES in the same file becomes Joao Pires.
  EXPECT_EQ(porto.Coach.Name, "ARTUR JARDO");
  const std::vector<std::string> names = PlayerNames(porto);
  EXPECT_EQ(names.size(), kPlayerNames.size());
  EXPECT_EQ(std::count(names.begin(), names.end(), "Joao Pires"), 1);
  const TTeamFile salgados = ReadTeam(TeamPath("SALGADOS"));
  EXPECT_EQ(salgados.Team.LongName, "SALGADOS CLUBE DE PORTUGAL");
  EXPECT_EQ(salgados.Team.Level, 19);  // the second block
  EXPECT_EQ(salgados.Team.ForeColor, static_cast<std::int32_t>(clWhite));
  EXPECT_EQ(salgados.Team.BackColor, static_cast<std::int32_t>(clGreen));
  EXPECT_EQ(salgados.Players.size(), 16u);
}

TEST_F(EditorTest, AMovedPlayerReachesHisNewTeamFile) {
  // FixtureTeam makes one player more than the number given: 14 gives 15 players, which leaves 14
  // after the move. Without a number it makes 14, so BRAGA ends with 15.
  const std::string fileA = WriteTeam("ALVERCA", FixtureTeam("ALVERCA", 14));
  const std::string fileB = WriteTeam("BRAGA", FixtureTeam("BRAGA"));
  {
    ModalScript script({answer::Open(0, 0)});
    Main().AbrirClick();
  }
  const int last = Main().PlayerList.Items().Count() - 1;  // an outfield player
  Main().PlayerList.Pick(last);
  ASSERT_TRUE(Main().JogadorTransferir.Enabled());
  // Kept as a string because the list row disappears with the move, and the name is needed for the
  // message and both files.
  const std::string moved = Main().PlayerList.Items()[last];
  {
    ModalScript script({{"transferPlayerDlg", [](Form& form) {
                           ListBox& teams = transferPlayerDlg->listBoxOfTeams;
                           // Not the open team.
                           ASSERT_EQ(teams.Items().Texts(), std::vector<std::string>{"BRAGA"});
                           teams.Pick(0);
                           SaveTestScreenshot(form, "transfer_player_dlg");
                           transferPlayerDlg->OKBtn.Click();
                         }}});
    Main().JogadorTransferirClick();
  }
  // The player has already left the open team but is in no file yet; until delivery only the
  // pending transfer holds him.
  EXPECT_EQ(Session().PendingTransfers().size(), 1u);
  EXPECT_EQ(Main().PlayerList.Items().Count(), 14);
  // This command goes to the team of a pending transfer, so it is enabled while there is one.
  EXPECT_TRUE(Main().FicheiroProximaequipa.Enabled());

  {
    // Going to the next team saves ALVERCA, opens BRAGA without the open dialog, adds the player
    // and only then tells of it.
    ModalScript script(
        {answer::Ok("SaveTeamDlg"), {"MessageBox", [&](Form& box) {
                                       EXPECT_EQ(box.Caption(), "Transferências"_cp);
                                       // Told over the team he joins.
                                       EXPECT_EQ(Main().TeamShortName.Caption(), "BRAGA");
                                       EXPECT_EQ(MessageOf(box), "Novo jogador no BRAGA: " + moved);
                                       box.Find<Button>("OKBtn").Click();
                                     }}});
    Main().FicheiroProximaequipaClick();
  }
  EXPECT_EQ(Session().CurrentTeamFile(), fileB);
  // The arrival changed BRAGA in memory only. The save question on closing is what brings him into
  // its file.
  EXPECT_TRUE(Session().TeamModified());
  EXPECT_TRUE(Session().PendingTransfers().empty());

  {
    ModalScript script({answer::Ok("SaveTeamDlg")});
    Main().CloseApplication();
  }
  EXPECT_FALSE(Main().Visible());
  const std::vector<std::string> a = PlayerNames(ReadTeam(fileA));
  const std::vector<std::string> b = PlayerNames(ReadTeam(fileB));
  EXPECT_EQ(a.size(), 14u);
  // He must be gone from one file and in the other exactly once, so a move can neither lose nor
  // double him.
  EXPECT_EQ(std::count(a.begin(), a.end(), moved), 0);
  EXPECT_EQ(b.size(), 15u);
  EXPECT_EQ(std::count(b.begin(), b.end(), moved), 1);
}

TEST_F(EditorTest, AMovedPlayerOpenedThroughAbrirIsToldOverHisNewTeam) {
  WriteTeam("ALVERCA", FixtureTeam("ALVERCA", 14));
  WriteTeam("BRAGA", FixtureTeam("BRAGA"));
  OpenFirstTeamAndMovePlayer(Main(), 1);
  {
    // The same delivery by way of the open dialog: row 1 is BRAGA, and the transfer is carried out
    // because its file was opened.
    ModalScript script({answer::Ok("SaveTeamDlg"),
                        answer::Open(0, 1),
                        {"MessageBox", [&](Form& box) {
                           EXPECT_EQ(Main().TeamShortName.Caption(), "BRAGA");
                           // BRAGA's 14 players and the new one: he is in the list before the
                           // message appears.
                           EXPECT_EQ(Main().PlayerList.Items().Count(), 15);
                           box.Find<Button>("OKBtn").Click();
                         }}});
    Main().AbrirClick();
  }
  EXPECT_TRUE(Session().PendingTransfers().empty());
  EXPECT_TRUE(Session().TeamModified());
}

TEST_F(EditorTest, AMoveWhoseTeamFileIsGoneIsKeptOrCancelledAsThePersonAnswers) {
  WriteTeam("ALVERCA", FixtureTeam("ALVERCA", 14));
  const std::string fileB = WriteTeam("BRAGA", FixtureTeam("BRAGA"));
  OpenFirstTeamAndMovePlayer(Main(), 1);
  // Copied now, because answering Yes later removes the transfer that holds the player.
  const std::string moved = Session().PendingTransfers().front()->Player->Attr.DisplayName();
  // Removed only after the move, so the pending transfer points to a file that no longer exists.
  std::filesystem::remove(fileB);
  const auto asked = [&](const char* button) -> answer::Step {
    // The step runs after `asked` has returned, so the button's name and the player's are captured
    // by value. `this` is needed to reach Main().
    return {"MessageBox", [=, this](Form& box) {
              EXPECT_EQ(box.Caption(), "Erro");
              EXPECT_EQ(MessageOf(box), std::string("A equipa BRAGA não foi encontrada.\n"_cp) +
                                            "Deseja cancelar a transferência de "_cp + moved + "?");
              // The team just saved and closed is no longer shown.
              EXPECT_EQ(Main().TeamShortName.Caption(), "");
              box.Find<Button>(button).Click();
            }};
  };
  {
    // ALVERCA is still changed, so it is saved and closed before the missing file is noticed.
    ModalScript script({answer::Ok("SaveTeamDlg"), asked("NoBtn")});
    Main().FicheiroProximaequipaClick();
  }
  // No keeps the transfer, and the command stays enabled so that it can be tried again.
  EXPECT_EQ(Session().PendingTransfers().size(), 1u);
  EXPECT_TRUE(Main().FicheiroProximaequipa.Enabled());
  {
    // No save question this time, as the first attempt left no team open. Yes drops the transfer,
    // and with none left the command is disabled.
    ModalScript script({asked("YesBtn")});
    Main().FicheiroProximaequipaClick();
  }
  EXPECT_TRUE(Session().PendingTransfers().empty());
  EXPECT_FALSE(Main().FicheiroProximaequipa.Enabled());
}

TEST_F(EditorTest, QuittingWithPendingTransfersAsksFirst) {
  WriteTeam("ALVERCA", FixtureTeam("ALVERCA", 14));
  WriteTeam("BRAGA", FixtureTeam("BRAGA"));
  OpenFirstTeamAndMovePlayer(Main(), 0);
  {
    // The question about pending transfers comes before the save question, and No ends the
    // quitting there.
    ModalScript script({answer::No("MessageBox")});
    Main().CloseApplication();
  }
  EXPECT_TRUE(Main().Visible());
  {
    // Yes passes on to the save question, where Cancel also stops the quitting. The transfer and
    // the unsaved change must both survive.
    ModalScript script({answer::Yes("MessageBox"), answer::Cancel("SaveTeamDlg")});
    Main().CloseApplication();
  }
  EXPECT_TRUE(Main().Visible());
  EXPECT_EQ(Session().PendingTransfers().size(), 1u);
  EXPECT_TRUE(Session().TeamModified());
}

TEST_F(EditorTest, TheSaveQuestionTakesOnlyAPlainFileName) {
  // An empty name, a space, a dot, an accented letter, a path and a hyphen are each refused, while
  // FC1906 below is accepted.
  for (const std::string name : {"", "AB CD", "A.B", "ÉVORA"_cp, "../X", "BOA-VISTA"}) {
    ModalScript script({{"SaveTeamDlg", [&](Form&) {
                           SaveTeamDlg->teamFilename.SetText(name);
                           SaveTeamDlg->OKBtn.Click();
                           // A refused OK leaves the dialog open with no result, so the handler
                           // has to cancel to let Run return.
                           EXPECT_EQ(SaveTeamDlg->ModalResult(), mrNone) << name;
                           SaveTeamDlg->CancelBtn.Click();
                         }}});
    EXPECT_EQ(SaveTeamDlg->Run(""), kSaveAnswerStay);
  }
  {
    ModalScript script({{"SaveTeamDlg", [](Form&) {
                           // The click switches saving off. The name is then not needed, so OK
                           // works although the field is empty.
                           SaveTeamDlg->saveTheTeam.Click();
                           EXPECT_FALSE(SaveTeamDlg->teamFilename.Enabled());
                           SaveTeamDlg->OKBtn.Click();
                         }}});
    EXPECT_EQ(SaveTeamDlg->Run(""), kSaveAnswerDontSave);
  }
  ModalScript script({answer::SaveAs("FC1906")});
  EXPECT_EQ(SaveTeamDlg->Run(""), kSaveAnswerSave);
  // The dialog takes a bare name and hands back the full path of the team file.
  EXPECT_EQ(SaveTeamDlg->ChosenFile(), TeamPath("FC1906"));
}

TEST_F(EditorTest, SavingOverAnotherTeamsFileAsksFirst) {
  const std::string mine = WriteTeam("MINE", FixtureTeam("MINE"));
  WriteTeam("OTHER", FixtureTeam("OTHER"));
  {
    // The message boxes open from within the OK clicks, while this handler is still running, so
    // their answers follow it in the script. No to the first returns to the dialog, and Yes to the
    // second accepts the name.
    ModalScript script({{"SaveTeamDlg",
                         [](Form&) {
                           SaveTeamDlg->teamFilename.SetText("OTHER");
                           SaveTeamDlg->OKBtn.Click();
                           EXPECT_EQ(SaveTeamDlg->ModalResult(), mrNone);
                           SaveTeamDlg->OKBtn.Click();
                         }},
                        answer::No("MessageBox"),
                        answer::Yes("MessageBox")});
    EXPECT_EQ(SaveTeamDlg->Run(mine), kSaveAnswerSave);
    EXPECT_EQ(SaveTeamDlg->ChosenFile(), TeamPath("OTHER"));
  }
  // Its own file is no other team's.
  ModalScript script({answer::Ok("SaveTeamDlg")});
  EXPECT_EQ(SaveTeamDlg->Run(mine), kSaveAnswerSave);
}

TEST_F(EditorTest, AFailedSaveKeepsTheOldFileAndTheTeamOpenAndChanged) {
  const std::string path = WriteTeam("ALVERCA", FixtureTeam("ALVERCA"));
  const std::vector<std::uint8_t> before = ReadWholeFile(path);
  {
    ModalScript script({answer::Open(0, 0)});
    Main().AbrirClick();
  }
  Session().CurrentTeam()->Attr.Level = 3;
  // The level is changed directly, past the dialogs, so the session has to be told, or no save
  // question would come.
  Session().MarkModified();
  // Lives outside the script because one handler sets the limit and the next lifts it.
  std::unique_ptr<FileSizeLimit> limit;
  {
    ModalScript script({{"SaveTeamDlg",
                         [&](Form&) {
                           // Set just before OK, so that the save is the write that fails.
                           limit = std::make_unique<FileSizeLimit>();
                           SaveTeamDlg->OKBtn.Click();
                         }},
                        {"MessageBox", [&](Form& box) {
                           // Lifted before anything else, so that no later write in the test is
                           // affected.
                           limit.reset();
                           EXPECT_EQ(box.Caption(), "Erro");
                           EXPECT_EQ(MessageOf(box), "Erro a abrir o ficheiro " + path + ".");
                           box.Find<Button>("OKBtn").Click();
                         }}});
    Main().NovaequipaClick();  // stops: the team could not be saved
  }
  // The old file must be the same byte for byte: a failed save may not leave it cut short.
  EXPECT_EQ(ReadWholeFile(path), before);
  ASSERT_NE(Session().CurrentTeam(), nullptr);
  EXPECT_EQ(Session().CurrentTeam()->Attr.Level, 3);
  EXPECT_TRUE(Session().TeamModified());
  EXPECT_EQ(Session().CurrentTeamFile(), path);
}

TEST_F(EditorTest, ATeamThatFailsToReadNeverBecomesTheCurrentTeam) {
  const std::string good = WriteTeam("ALVERCA", FixtureTeam("ALVERCA"));
  std::vector<std::uint8_t> bytes = ReadWholeFile(WriteTeam("BRAGA", FixtureTeam("BRAGA")));
  bytes.resize(bytes.size() / 2);  // its names are there, its players are not
  AtomicWriteFile(TeamPath("BRAGA"), bytes);
  {
    // A good team is opened first, to show that the failed read does not replace it.
    ModalScript script({answer::Open(0, 0)});
    Main().AbrirClick();
  }
  {
    // BRAGA is still offered at row 1, since its names can be read. Opening it fails with a
    // message.
    ModalScript script({answer::Open(0, 1), answer::Ok("MessageBox")});
    Main().AbrirClick();
  }
  ASSERT_NE(Session().CurrentTeam(), nullptr);
  EXPECT_EQ(Session().CurrentTeam()->Attr.ShortName, "ALVERCA");
  EXPECT_EQ(Session().CurrentTeamFile(), good);
  {
    // No save answer is queued: ALVERCA is still open and unchanged, and cancelling the open
    // dialog leaves it so.
    ModalScript script({answer::Cancel("OpenTeamDlg")});
    Main().AbrirClick();
  }
  EXPECT_EQ(Session().CurrentTeamFile(), good);
  EXPECT_FALSE(Session().TeamModified());
  EXPECT_EQ(Main().PlayerList.Items().Count(), 14);
}

TEST_F(EditorTest, EveryFileOfTheSameShortNameCanBeOpened) {
  TTeamFile second = FixtureTeam("BENAVILA");
  // Both files carry the same short name, so the level is what tells them apart in the window.
  second.Team.Level = 20;
  WriteTeam("FIRST", FixtureTeam("BENAVILA"));
  const std::string secondPath = WriteTeam("SECOND", second);
  ModalScript script({answer::Open(0, 1)});
  Main().AbrirClick();
  EXPECT_EQ(Session().CurrentTeamFile(), secondPath);
  EXPECT_EQ(Main().teamInitLevel.Caption(), "20");
}

TEST_F(EditorTest, TheCommandsFollowTheTeam) {
  EXPECT_FALSE(Main().Jogador.Enabled());
  EXPECT_FALSE(Main().Equipa.Enabled());
  EXPECT_FALSE(Main().FicheiroProximaequipa.Enabled());
  EXPECT_EQ(Main().Color(), clGray);
  SaveTestScreenshot(Main(), "editor_main_without_team");
  {
    // Cancelling the wizard's first dialog must leave no half-made team behind.
    ModalScript script({answer::Cancel("SetTeamNameDlg")});
    Main().NovaequipaClick();
  }
  EXPECT_EQ(Session().CurrentTeam(), nullptr);
  EXPECT_FALSE(Main().Equipa.Enabled());
  EXPECT_EQ(Main().Color(), clGray);

  // One player here and 19 in the next: the two edges of an emptied and a nearly full team.
  WriteTeam("ALONE", FixtureTeam("ALONE", 0));
  WriteTeam("NINETEEN", FixtureTeam("NINETEEN", 18));
  {
    ModalScript script({answer::Open(0, 0)});
    Main().AbrirClick();
  }
  EXPECT_TRUE(Main().Equipa.Enabled());
  // Having a team is not enough for the player commands; a player must also be picked.
  EXPECT_FALSE(Main().JogadorEditar.Enabled());
  Main().PlayerList.Pick(0);
  EXPECT_TRUE(Main().JogadorRemover.Enabled());
  Main().JogadorRemoverClick();
  EXPECT_EQ(Main().PlayerList.Items().Count(), 0);
  // Removing the last player leaves no row to select, so the player commands are disabled again.
  EXPECT_EQ(Main().PlayerList.ItemIndex(), -1);
  EXPECT_FALSE(Main().JogadorEditar.Enabled());
  EXPECT_TRUE(Session().TeamModified());

  // The same country again changes nothing; the 20th player ends the adding.
  {
    // One script serves both commands: the first two answers belong to opening NINETEEN and
    // discarding the removal, the third to the country command.
    ModalScript script({answer::DontSave(), answer::Open(0, 1), answer::Ok("SetCountryDlg")});
    Main().AbrirClick();
    Main().EquipaPaisClick();
  }
  EXPECT_FALSE(Session().TeamModified());
  {
    // One answer is enough: with 20 players the dialog does not come back, and adding is disabled.
    ModalScript script({answer::Player("RUI CALADO", 2)});
    Main().JogadorAdicionarClick();
  }
  EXPECT_EQ(Main().PlayerList.Items().Count(), 20);
  EXPECT_FALSE(Main().JogadorAdicionar.Enabled());
}

}  // namespace
