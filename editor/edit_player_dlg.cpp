/*
 * Edits one player's name, position and country in a modal dialog, working on the controls and
 * countryCode_ and writing to the player only after acceptance. Run fills the controls, shows the
 * dialog and copies the results back; in between, the handlers refresh the OK button and the flag.
 * player_ is set just while Run is active, and changeBtnClick relies on that. The radio buttons
 * keep their state between uses, so a caller can preset the position for a nameless player.
 */
#include "editor/edit_player_dlg.h"

#include <algorithm>
#include <array>
#include <optional>

#include "foundation/country.h"
#include "foundation/country_flag.h"
#include "foundation/old_team_formats.h"
#include "foundation/set_country_dlg.h"
#include "foundation/team_file_records.h"
#include "platform/bitmap.h"
#include "platform/cp1252.h"
#include "platform/text.h"

namespace {
constexpr int kClientWidth = 330;
constexpr int kMargin = 8;
constexpr int kGroupTop = 58;
constexpr int kGroupHeight = 112;
constexpr int kPositionWidth = 130;
constexpr int kRadioHeight = 22;
}  // namespace

std::unique_ptr<TEditPlayerDlg> EditPlayerDlg;

TEditPlayerDlg::TEditPlayerDlg() : TEditorDlg("EditPlayerDlg", "Jogador") {
  Label1.SetCaption("Nome");
  Label1.SetLeft(kMargin);
  Label1.SetTop(kMargin);
  textName.SetBounds(kMargin, 26, kClientWidth - 2 * kMargin, 22);
  GroupBox1.SetCaption("Posição"_cp);
  GroupBox1.SetBounds(kMargin, kGroupTop, kPositionWidth, kGroupHeight);
  const std::array<std::pair<RadioButton*, const char*>, 4> radios{
      {{&RadioKeeper, "Guarda-redes"},
       {&RadioDefender, "Defesa"},
       {&RadioMidfield, "Médio"_cp},
       {&RadioForwarder, "Avançado"_cp}}};
  int top = 20;
  for (const auto& [radio, caption] : radios) {
    radio->SetCaption(caption);
    radio->SetBounds(10, top, kPositionWidth - 20, 20);
    radio->OnClick = [this] { UpdateControls(); };
    top += kRadioHeight;
  }
  // The country group starts at 8 + 130 + 8 = 146 and is 330 - 146 - 8 = 176 wide, which leaves
  // the same margin at the right as at the left.
  const int countryLeft = kMargin + kPositionWidth + kMargin;
  const int countryWidth = kClientWidth - countryLeft - kMargin;
  GroupBox2.SetCaption("País"_cp);
  GroupBox2.SetBounds(countryLeft, kGroupTop, countryWidth, kGroupHeight);
  bitmapCountry.SetBounds(10, 22, 40, 26);
  textCountry.SetLeft(58);
  textCountry.SetTop(28);
  changeBtn.SetCaption("Alterar");
  changeBtn.SetBounds(10, kGroupHeight - 35, 75, 25);
  PlaceButtons(kClientWidth, kGroupTop + kGroupHeight + 12);

  textName.OnChange = [this] { textNameChange(); };
  changeBtn.OnClick = [this] { changeBtnClick(); };
}

bool TEditPlayerDlg::Run(TPlayerAttr& player) {
  player_ = &player;
  textName.SetMaxLength(static_cast<int>(TPlayerAttr::kNameCapacity));
  textName.SetText(player.DisplayName());
  SetActiveControl(&textName);
  if (!textName.Text().empty()) {
    const std::array<RadioButton*, 4> radios{&RadioKeeper, &RadioDefender, &RadioMidfield,
                                             &RadioForwarder};
    // The array order is the stored numbering and must match CheckedPosition: 0 is the keeper, 3
    // the forwarder. A stored value of 4 or more leaves the buttons as they were.
    if (player.Position < radios.size()) radios[player.Position]->SetChecked(true);
  }
  countryCode_ = player.Country;
  UpdateControls();
  UpdateFlag();
  const bool accepted = RunModal();
  if (accepted) {
    player.SetName(textName.Text());
    // CheckedPosition gives -1 when nothing is checked; the floor of 0 keeps that from becoming
    // 255 in the unsigned byte.
    player.Position = static_cast<std::uint8_t>(std::max(CheckedPosition(), 0));
    player.Country = countryCode_;
  }
  player_ = nullptr;
  return accepted;
}

void TEditPlayerDlg::UpdateControls() {
  OKBtn.SetEnabled(CheckedPosition() >= 0 && !textName.Text().empty());
}

void TEditPlayerDlg::textNameChange() { UpdateControls(); }

int TEditPlayerDlg::CheckedPosition() const {
  if (RadioKeeper.Checked()) return 0;
  if (RadioDefender.Checked()) return 1;
  if (RadioMidfield.Checked()) return 2;
  if (RadioForwarder.Checked()) return 3;
  return -1;
}

void TEditPlayerDlg::UpdateFlag() {
  const TCountry* country = FindCountry(FindBy::Code, countryCode_);
  textCountry.SetCaption(country != nullptr ? country->Name.str() : std::string());
  TBitmap flag;
  // An unknown code gives no path, so flag stays empty and the image is hidden instead of still
  // showing the previous country.
  const auto path = country != nullptr ? FlagFileName(countryCode_) : std::nullopt;
  if (path && flag.TryLoadFromFile(*path)) bitmapCountry.SetPicture(flag);
  bitmapCountry.SetVisible(!flag.Empty());
}

void TEditPlayerDlg::changeBtnClick() {
  const std::string stored = player_->DisplayName();
  countryCode_ = SetCountryDlg->Run(countryCode_, stored.empty() ? "jogador" : stored);
  UpdateFlag();
  OKBtn.SetFocus();
}

// A star shown after the name is dropped from the text; the player's star
// stays as it is.
void TEditPlayerDlg::OKBtnClick() {
  // Capitals are applied before the cut, so the capacity limits the final form; the test below
  // reads that form back from the field.
  textName.SetText(CutToCapacity(CapitalizeName(textName.Text()), TPlayerAttr::kNameCapacity));
  if (!textName.Text().empty()) Accept();
}
