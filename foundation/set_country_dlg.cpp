/*
 * Lets the person pick a country by name and turns the choice back into a code. Run keeps the code
 * and opens the window, whose activation calls Start to fill the list and select that code's
 * country. The combo box holds only names, so the state of OK and the final answer both come from
 * a lookup by name. accepted_ tells Run which way the window was left.
 */
#include "foundation/set_country_dlg.h"

#include "foundation/country.h"
#include "foundation/country_flag.h"
#include "foundation/settings.h"
#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 330;
constexpr int kMargin = 8;
constexpr int kRowHeight = 31;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

}  // namespace

std::unique_ptr<TSetCountryDlg> SetCountryDlg;

TSetCountryDlg::TSetCountryDlg() : Form("SetCountryDlg") {
  SetCaption("País"_cp);
  Label1.SetAutoSize(false);
  Label1.SetWordWrap(true);
  Label1.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, 28);
  countryList.SetStyle(TComboBoxStyle::csOwnerDrawFixed);
  countryList.SetItemHeight(kRowHeight);
  // Sorting means that a row's index says nothing about the country's place in Countries, hence
  // the lookups by text.
  countryList.SetSorted(true);
  countryList.SetBounds(kMargin, 44, kClientWidth - 2 * kMargin, countryList.Height());
  // Taken from the combo box's actual height, so it must follow the item height and bounds set
  // above.
  const int buttonTop = countryList.Top() + countryList.Height() + 2 * kMargin;
  OKBtn.SetCaption("OK");
  OKBtn.SetDefault(true);
  // The modal result closes the window; the click handler only records the acceptance.
  OKBtn.SetModalResult(mrOk);
  OKBtn.SetBounds(kClientWidth - 2 * (kMargin + kButtonWidth), buttonTop, kButtonWidth,
                  kButtonHeight);
  CancelBtn.SetCaption("Cancelar");
  CancelBtn.SetCancel(true);
  CancelBtn.SetModalResult(mrCancel);
  CancelBtn.SetBounds(kClientWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth,
                      kButtonHeight);
  SetDialogFrame(kClientWidth, buttonTop + kButtonHeight + kMargin, biSystemMenu);

  OnActivate = [this] { Start(); };
  countryList.OnChange = [this] { countryListChange(); };
  countryList.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    DrawFlagAndCountry(index, rect, state);
  };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.OnClick = [this] { CancelBtnClick(); };
}

std::string TSetCountryDlg::Run(const std::string& code, const std::string& subject) {
  // Cleared for each run, so closing the window without a button counts as cancelling.
  accepted_ = false;
  code_ = code;
  SetActiveControl(&countryList);
  Label1.SetCaption("Escolha um país da lista, correspondente à nacionalidade do "_cp + subject);
  ShowModal();
  if (!accepted_) return code;
  const TCountry* chosen = FindCountry(FindBy::Name, countryList.Text());
  // A name that no longer finds a country leaves the code as it was.
  return chosen != nullptr ? chosen->Code.str() : code;
}

void TSetCountryDlg::Start() {
  // Activation can happen more than once, and without this the countries would be listed twice.
  countryList.Items().Clear();
  if (Countries) Countries->AddPlainTextsTo(countryList, 0);
  CancelBtn.SetVisible(!WizardRunning);
  const TCountry* current = FindCountry(FindBy::Code, code_);
  // An unknown code selects nothing, so the person has to choose before OK is enabled.
  countryList.SetItemIndex(current != nullptr ? countryList.Items().IndexOf(current->Name) : -1);
  // The selection was set by code rather than by the person, so the state of OK is brought up to
  // date here.
  countryListChange();
}

void TSetCountryDlg::countryListChange() {
  OKBtn.SetEnabled(countryList.ItemIndex() >= 0 &&
                   FindCountry(FindBy::Name, countryList.Text()) != nullptr);
}

void TSetCountryDlg::OKBtnClick() { accepted_ = true; }

void TSetCountryDlg::CancelBtnClick() { accepted_ = false; }

void TSetCountryDlg::DrawFlagAndCountry(int index, const TRect& rect, TOwnerDrawState /*state*/) {
  DrawCountryItem(countryList.Canvas(), countryList.Items()[index], false, rect);
}
