/*
 * Settles a country code that is not in the country list by having the person pick a listed
 * country or name a new one. Run resets the state, fills the combo box and waits in ShowModal;
 * meanwhile the event handlers write chosenCode_ and accepted_, and Run returns chosenCode_.
 * accepted_ is the gate for closing: the close query refuses until OKBtnClick or a successful
 * AddBtnClick has set it.
 */
#include "foundation/assign_nac_dlg.h"

#include "foundation/country.h"
#include "foundation/country_flag.h"
#include "foundation/data_folder.h"
#include "foundation/input_dlg.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace {
constexpr int kClientWidth = 400;
constexpr int kMargin = 8;
constexpr int kRowHeight = 29;
constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kNameLength = 20;
constexpr int kButtonHeight = 25;
// Three lines: a subject of 20 wide characters wraps the first line.
constexpr int kDescriptionHeight = 46;
constexpr const char* kAddCaption = "Adicionar país"_cp;
}  // namespace

std::unique_ptr<TassignNacDlg> assignNacDlg;

TassignNacDlg::TassignNacDlg() : Form("assignNacDlg") {
  SetCaption("Abreviatura Inexistente");
  textDescricao.SetAutoSize(false);
  textDescricao.SetWordWrap(true);
  textDescricao.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, kDescriptionHeight);
  comboBoxOfCountries.SetStyle(TComboBoxStyle::csOwnerDrawFixed);
  comboBoxOfCountries.SetItemHeight(kRowHeight);
  comboBoxOfCountries.SetSorted(true);
  comboBoxOfCountries.SetBounds(kMargin, 2 * kMargin + kDescriptionHeight,
                                kClientWidth - 2 * kMargin, comboBoxOfCountries.Height());
  // The combo box keeps the height it already has, so the controls below are placed from the
  // height it reports.
  const int labelTop = comboBoxOfCountries.Top() + comboBoxOfCountries.Height() + kMargin;
  Label2.SetAutoSize(false);
  Label2.SetBounds(kMargin, labelTop, kClientWidth - 2 * kMargin, 16);
  const int buttonTop = labelTop + 16 + kMargin;
  AddBtn.SetCaption("Adicionar...");
  AddBtn.SetBounds(kMargin, buttonTop, 90, kButtonHeight);
  OKBtn.SetCaption("OK");
  OKBtn.SetDefault(true);
  OKBtn.SetModalResult(mrOk);
  OKBtn.SetBounds(kClientWidth - kMargin - 75, buttonTop, 75, kButtonHeight);
  SetDialogFrame(kClientWidth, buttonTop + kButtonHeight + kMargin);

  OnCloseQuery = [this](bool& canClose) { canClose = accepted_; };
  comboBoxOfCountries.OnChange = [this] { comboBoxOfCountriesChange(); };
  comboBoxOfCountries.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    DrawFlagAndCountry(index, rect, state);
  };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  AddBtn.OnClick = [this] { AddBtnClick(); };
}

std::string TassignNacDlg::Run(const std::string& code, const std::string& subject) {
  // Cut first, so that the text shown, the test for a new country and the returned code all use
  // the same three characters: "PORT" is handled as "POR".
  unknownCode_ = CutToCapacity(code, kCodeLength);
  // Without a list there is nothing to choose from.
  if (!Countries) return unknownCode_;
  // The form is used again, and a true left from the last run would let the window close without
  // an answer.
  accepted_ = false;
  chosenCode_ = unknownCode_;
  // Filled anew on each run, since AddBtnClick may have added a country in the last one.
  comboBoxOfCountries.Items().Clear();
  Countries->AddPlainTextsTo(comboBoxOfCountries, 0);
  // Until a row is chosen chosenCode_ still holds the unknown code, and OK would return it with no
  // country behind it.
  OKBtn.SetEnabled(false);
  // Only a code the files keep unchanged can name a new country.
  AddBtn.SetEnabled(IsPlainCountryCode(unknownCode_));
  Label2.SetCaption("");
  textDescricao.SetCaption("A abreviatura de país "_cp + unknownCode_ + " atribuída a "_cp +
                           subject + " não existe\nEscolha o país correspondente a essa "_cp +
                           "abreviatura.");
  SetActiveControl(&comboBoxOfCountries);
  ShowModal();
  return chosenCode_;
}

void TassignNacDlg::comboBoxOfCountriesChange() {
  const TCountry* country = FindCountry(FindBy::Name, comboBoxOfCountries.Text());
  // With no row selected, or a text that no country has as its name, the earlier choice and the
  // state of OK stay as they are.
  if (comboBoxOfCountries.ItemIndex() < 0 || country == nullptr) return;
  chosenCode_ = country->Code;
  Label2.SetCaption("A abreviatura para " + country->Name.str() + " é "_cp + chosenCode_);
  OKBtn.SetEnabled(true);
}

// The button's modal result asks the form to close; this flag makes the close query agree.
void TassignNacDlg::OKBtnClick() { accepted_ = true; }

void TassignNacDlg::AddBtnClick() {
  std::string name;
  if (!InputText(name, kNameLength, "Escreva o novo país, correspondente a "_cp + unknownCode_,
                 kAddCaption, static_cast<std::int16_t>(kNameLength), kInputCancelShown))
    return;
  // Countries is set here, because Run returns before showing the window when there is no list.
  // After a refusal accepted_ is still false, so the dialog stays open for another try.
  if (Countries->AddCountry(name, unknownCode_) == nullptr) {
    MessageBox("Já existe um país chamado "_cp + name + ".", kAddCaption, MessageIcon::Warning);
    return;
  }
  // Replaces a code picked earlier in the combo box, since the new country bears the unknown code
  // itself.
  chosenCode_ = unknownCode_;
  accepted_ = true;
  // AddBtn has no modal result of its own, so the form's is set here, after accepted_, which the
  // close query reads.
  SetModalResult(mrOk);
}

void TassignNacDlg::DrawFlagAndCountry(int index, const TRect& rect, TOwnerDrawState /*state*/) {
  // The false leaves out the team count and the yellow mark of selected countries.
  DrawCountryItem(comboBoxOfCountries.Canvas(), comboBoxOfCountries.Items()[index], false, rect);
}
