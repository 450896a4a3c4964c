/*
 * Supplies the scripted answers for the editor's dialogs and writes team files in the two older
 * formats. An answer pairs a dialog's name with a handler that fills in the open dialog and clicks
 * a button. Handlers run long after the function that made them has returned, so they capture
 * their arguments by value. The file writers build the whole content in memory and pass it to
 * AtomicWriteFile in one piece.
 */
#include "editor_test_support.h"

#include "editor/coach_name_dlg.h"
#include "editor/edit_player_dlg.h"
#include "editor/open_team_dlg.h"
#include "editor/save_team_dlg.h"
#include "editor/set_team_name_dlg.h"
#include "editor/team_color_dlg.h"
#include "editor/team_skill_dlg.h"
#include "foundation/set_country_dlg.h"

namespace answer {

std::vector<Step> Wizard(const std::string& longName, const std::string& shortName,
                         const std::string& country, int level, const std::string& coach,
                         bool screenshots) {
  // In the order in which the wizard shows its dialogs; a step moved elsewhere would meet the
  // wrong one.
  return {
      {"SetTeamNameDlg",
       [=](Form& form) {
         SetTeamNameDlg->TeamLongName.SetText(longName);
         SetTeamNameDlg->TeamShortName.SetText(shortName);
         if (screenshots) SaveTestScreenshot(form, "set_team_name_dlg");
         SetTeamNameDlg->OKBtn.Click();
       }},
      {"TeamColorDlg",
       [=](Form& form) {
         TTeamColorDlg& dlg = *TeamColorDlg;
         // Cell 11 is yellow and cell 4 navy. The clicks land two pixels inside the cell, with the
         // left button for the foreground and the right for the background.
         const TRect yellow = dlg.ColorMatrix.CellRect(11);
         const TRect navy = dlg.ColorMatrix.CellRect(4);
         dlg.ColorMatrix.HandleMouseDown(MouseButton::mbLeft, yellow.Left + 2, yellow.Top + 2);
         dlg.ColorMatrix.HandleMouseDown(MouseButton::mbRight, navy.Left + 2, navy.Top + 2);
         if (screenshots) SaveTestScreenshot(form, "team_color_dlg");
         dlg.OKBtn.Click();
       }},
      {"SetCountryDlg",
       [=](Form& form) {
         ComboBox& list = SetCountryDlg->countryList;
         // The country has to be given as the list shows it, such as Portugal, and not by its
         // code.
         list.Pick(list.Items().IndexOf(country));
         if (screenshots) SaveTestScreenshot(form, "set_country_dlg_wizard");
         SetCountryDlg->OKBtn.Click();
       }},
      {"TeamSkillDlg",
       [=](Form& form) {
         TeamSkillDlg->textSkill.SetValue(level);
         if (screenshots) SaveTestScreenshot(form, "team_skill_dlg");
         TeamSkillDlg->OKBtn.Click();
       }},
      {"CoachNameDlg",
       [=](Form& form) {
         CoachNameDlg->coachName.SetText(coach);
         if (screenshots) SaveTestScreenshot(form, "coach_name_dlg");
         CoachNameDlg->OKBtn.Click();
       }},
  };
}

Step Player(const std::string& name, int position, bool screenshot) {
  return {"EditPlayerDlg", [=](Form& form) {
            TEditPlayerDlg& dlg = *EditPlayerDlg;
            dlg.textName.SetText(name);
            // Ordered by position, so that the number is the index: 0 keeper, 1 defender, 2
            // midfield, 3 forward. Other values would reach outside the array.
            RadioButton* radios[] = {&dlg.RadioKeeper, &dlg.RadioDefender, &dlg.RadioMidfield,
                                     &dlg.RadioForwarder};
            radios[position]->Click();
            if (screenshot) SaveTestScreenshot(form, "edit_player_dlg");
            dlg.OKBtn.Click();
          }};
}

Step DontSave() {
  return {"SaveTeamDlg", [](Form&) {
            // Switches saving off, which relies on the dialog opening with it on.
            SaveTeamDlg->saveTheTeam.Click();
            SaveTeamDlg->OKBtn.Click();
          }};
}

Step SaveAs(const std::string& fileName) {
  return {"SaveTeamDlg", [=](Form&) {
            SaveTeamDlg->teamFilename.SetText(fileName);
            SaveTeamDlg->OKBtn.Click();
          }};
}

Step Open(int format, int row, bool screenshot) {
  return {"OpenTeamDlg", [=](Form& form) {
            TOpenTeamDlg& dlg = *OpenTeamDlg;
            // The format comes before the row because the teams listed depend on it. It is picked
            // only if it is not already selected.
            if (dlg.listBoxOfFormats.ItemIndex() != format) dlg.listBoxOfFormats.Pick(format);
            dlg.listBoxOfTeams.Pick(row);
            if (screenshot) SaveTestScreenshot(form, "open_team_dlg");
            dlg.OKBtn.Click();
          }};
}

}  // namespace answer

namespace {

// A string of the .eq files: its complemented length, then the bytes; from 5
// stored bytes on, a running difference closed by a check byte.
void AppendOldString(std::vector<std::uint8_t>& bytes, const std::string& text) {
  const std::size_t n = text.size();
  if (n <= 4) {
    // POR, for example, is stored as 252, 175, 176, 173. An empty text is the single byte 255.
    bytes.push_back(static_cast<std::uint8_t>(255 - n));
    for (char c : text)
      bytes.push_back(static_cast<std::uint8_t>(255 - static_cast<std::uint8_t>(c)));
    return;
  }
  // The length counts the check byte too. BRAGA is stored as 249, then 66, 107, 83, 101, 89 and
  // the check byte 27.
  bytes.push_back(static_cast<std::uint8_t>(255 - (n + 1)));
  std::uint8_t previous = static_cast<std::uint8_t>(text[0]);
  bytes.push_back(previous);
  unsigned sum = 0;
  for (std::size_t i = 1; i < n; ++i) {
    const auto plain = static_cast<std::uint8_t>(text[i]);
    // Each byte depends on the stored one before it, not on the plain one; the cast wraps negative
    // results into 0 to 255. For R after B this is 255 - 82 - 66 = 107.
    previous = static_cast<std::uint8_t>(255 - plain - previous);
    bytes.push_back(previous);
    sum += plain;
  }
  // The sum leaves out the first character and keeps the low eight bits: 82 + 65 + 71 + 65 = 283
  // gives 27.
  bytes.push_back(static_cast<std::uint8_t>(sum));
}

// Makes a column of fixed width; text longer than the width is cut.
std::string Padded(const std::string& text, std::size_t width) {
  std::string padded = text;
  padded.resize(width, ' ');
  return padded;
}

void WriteText(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  AtomicWriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace

void WriteOldTeamFile(const std::string& path, const std::string& team, const std::string& coach,
                      const std::string& country, const std::string& level,
                      const std::vector<std::string>& players) {
  std::vector<std::uint8_t> bytes;
  // The four header strings have a fixed order, and the players follow directly, with no count
  // written.
  for (const std::string& text : {team, coach, country, level}) AppendOldString(bytes, text);
  for (std::size_t i = 0; i < players.size(); ++i) {
    AppendOldString(bytes, players[i]);
    AppendOldString(bytes, country);
    // The position is a raw byte and not a digit, held in a string of length one. The keeper's 0
    // is thus stored as 254, 255.
    AppendOldString(bytes, std::string(1, static_cast<char>(i == 0 ? 0 : 1 + i % 3)));
  }
  AtomicWriteFile(path, bytes);
}

void WriteDosTeams(const std::string& folder, const std::vector<std::string>& teams,
                   const std::vector<std::string>& players,
                   const std::vector<std::string>& coaches) {
  std::vector<std::string> lines;
  for (const std::string& team : teams) {
    lines.push_back(Padded(team, 14) + "POR");
    lines.push_back("7");
    lines.push_back("13");
    // Always 16 players, and at() throws if fewer names are given. The letters follow the
    // position: g for the first, then m, a, d in turn for indexes 1, 2 and 3.
    for (std::size_t i = 0; i < 16; ++i)
      lines.push_back(Padded(players.at(i), 16) +
                      Padded(std::string(1, "gdma"[i == 0 ? 0 : 1 + i % 3]), 3) + "POR");
    lines.push_back("");
  }
  WriteText(folder + "/equipas.tv2", lines);
  // Coaches go into a file of their own, one a line, so the caller gives them in the order of the
  // teams.
  WriteText(folder + "/treinad.tv2", coaches);
}
