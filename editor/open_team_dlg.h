#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/team_list_dlg.h"
#include "foundation/bounded_text.h"
#include "foundation/tor_object.h"
#include "platform/combo_box.h"
#include "platform/label.h"

// A team-file format the open dialog offers; its row is its name.
class TFileFormat : public TTorObject {
 public:
  TFileFormat(std::string_view name, std::int16_t id) : Name(name), Id(id) {}
  std::string Describe(std::int32_t columns) const override;

  BoundedText<20> Name;
  std::int16_t Id;
};

// The three formats, by Id: "Torvalo 98", "Torvalo Windows 1.x", "Torvalo II DOS".
const std::vector<TFileFormat>& FileFormats();

// What the person chose to open: nothing (Format 0), or a team of a format
// with the file that holds it.
struct TOpenChoice {
  std::int16_t Format = 0;
  std::string File;
  std::string TeamName;
};

// Chooses a format and one of its teams. The format chosen last stays chosen.
class TOpenTeamDlg : public TTeamListDlg {
 public:
  TOpenTeamDlg();

  TOpenChoice Run();
  // Lists the teams of the chosen format, under the hourglass.
  void UpdateControls();
  // The Id of the format chosen in the drop-down; 0 when none is.
  std::int16_t GetSelectedFileFormat() const;

  Label Label1{*this, "Label1"};
  Label textTeamName{*this, "textTeamName"};
  Label Label2{*this, "Label2"};
  ComboBox listBoxOfFormats{*this, "listBoxOfFormats"};
};

extern std::unique_ptr<TOpenTeamDlg> OpenTeamDlg;
