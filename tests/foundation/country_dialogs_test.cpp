/*
 * Drives the country windows as a person would: choosing a country from the list, answering for a
 * code the list does not know, and naming a new country. The windows are modal, so a test first
 * queues a ModalScript whose steps act on them as they open, and then makes the call that opens
 * them. The unknown-code tests go through NormaliseNationality, which changes the code in place
 * and returns true only for a code that was already known.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "country_test_support.h"
#include "foundation/assign_nac_dlg.h"
#include "foundation/country.h"
#include "foundation/input_dlg.h"
#include "foundation/nationality.h"
#include "foundation/set_country_dlg.h"
#include "foundation/settings.h"
#include "platform/cp1252.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "window_test_support.h"

namespace {

// The world's countries with their flags from the default data folder, and
// the editor's shared windows.
class CountryDialogs : public testing::Test {
 protected:
  // world is a member, so when this body runs DataDirectory already points at its folder and
  // Countries is loaded. Its scripted resolver has no answers queued: an unknown code that reached
  // it would fail the test, where these tests expect assignNacDlg.
  CountryDialogs() {
    MakeFolder(world.folder / "flags");
    for (const char* code : {"POR", "ESP", "BRA", "ANG", "FRA"}) {
      const std::filesystem::path flag =
          std::filesystem::path(TORVALO_DATA_DIR) / "flags" / (std::string(code) + ".bmp");
      std::error_code missing;  // a flag that is not there is simply not drawn
      std::filesystem::copy_file(flag, world.folder / ("flags/" + std::string(code) + ".bmp"),
                                 missing);
    }
    CreateSharedWindows(SharedWindowsOf::Editor);
  }
  // The windows go first, because world and the country lists are destroyed after this body.
  // WizardRunning is a global: left true, it would hide Cancel in later tests.
  ~CountryDialogs() override {
    FreeSharedWindows();
    WizardRunning = false;
  }

  CountryWorld world;
};

// Alphabetical, unlike country.txe, which holds POR, ESP, BRA, ANG, FRA.
const std::vector<std::string> kSortedNames = {"Angola", "Brasil", "Espanha", "França"_cp,
                                               "Portugal"};

int Row(ComboBox& list, const std::string& name) { return list.Items().IndexOf(name); }

}  // namespace

// Run takes a code and gives one back: ESP selects Espanha, and picking Brasil turns the answer
// into BRA only through OK, while Cancel gives ESP back. A code without a country, such as XYZ,
// selects nothing.
TEST_F(CountryDialogs, TheCountryChoiceStartsAtTheCodesCountryAndAnswersTheChosenCode) {
  struct Case {
    const char* name;
    const char* code;
    const char* selected;  // "" for none
    const char* pick;      // "" for none
    bool ok;               // OK, else Cancel
    const char* answer;
  };
  for (const Case& c : {Case{"kept", "ESP", "Espanha", "", true, "ESP"},
                        Case{"changed", "ESP", "Espanha", "Brasil", true, "BRA"},
                        Case{"cancelled", "ESP", "Espanha", "Brasil", false, "ESP"},
                        Case{"unknown code", "XYZ", "", "Angola", true, "ANG"},
                        Case{"empty code", "", "", "", false, ""}}) {
    SCOPED_TRACE(c.name);
    ModalScript script({{"SetCountryDlg", [&](Form& form) {
                           auto& dlg = static_cast<TSetCountryDlg&>(form);
                           EXPECT_EQ(dlg.Caption(), "País"_cp);
                           EXPECT_EQ(dlg.Label1.Caption(),
                                     "Escolha um país da lista, correspondente à "
                                     "nacionalidade do Benavila"_cp);
                           EXPECT_EQ(dlg.countryList.Items().Texts(), kSortedNames);
                           EXPECT_EQ(dlg.countryList.Text(), c.selected);
                           // OK waits for a selection: for XYZ it starts disabled, and Angola is
                           // picked before the click.
                           EXPECT_EQ(dlg.OKBtn.Enabled(), *c.selected != '\0');
                           EXPECT_TRUE(dlg.CancelBtn.Visible());
                           if (*c.pick != '\0') dlg.countryList.Pick(Row(dlg.countryList, c.pick));
                           if (std::string(c.name) == "changed")
                             SaveTestScreenshot(form, "set_country_dlg");
                           (c.ok ? dlg.OKBtn : dlg.CancelBtn).Click();
                         }}});
    EXPECT_EQ(SetCountryDlg->Run(c.code, "Benavila"), c.answer);
  }
}

TEST_F(CountryDialogs, TheCountryChoiceOfTheWizardHasNoCancelAndShowsNewCountries) {
  // The window was created with the fixture, before this country existed, so its list has to be
  // brought up to date afterwards. Chile then follows Angola and Brasil, at index 2.
  Countries->AddNew("Chile", "CHI");
  WizardRunning = true;
  ModalScript script({{"SetCountryDlg", [](Form& form) {
                         auto& dlg = static_cast<TSetCountryDlg&>(form);
                         EXPECT_FALSE(dlg.CancelBtn.Visible());
                         EXPECT_EQ(Row(dlg.countryList, "Chile"), 2) << "in its sorted place";
                         dlg.countryList.Pick(Row(dlg.countryList, "Chile"));
                         dlg.OKBtn.Click();
                       }}});
  EXPECT_EQ(SetCountryDlg->Run("POR", "jogador"), "CHI");
}

TEST_F(CountryDialogs, AnUnknownCodeNeedsAChoiceWhichIsRecordedForTheNextFile) {
  TassignNacDlg* shown = nullptr;
  ModalScript script(
      {{"assignNacDlg", [&](Form& form) {
          shown = &static_cast<TassignNacDlg&>(form);
          EXPECT_EQ(shown->Caption(), "Abreviatura Inexistente");
          EXPECT_EQ(shown->textDescricao.Caption(),
                    "A abreviatura de país XYZ atribuída a Rui Calado não existe\nEscolha o país "
                    "correspondente a essa abreviatura."_cp);
          EXPECT_EQ(shown->comboBoxOfCountries.Items().Texts(), kSortedNames);
          EXPECT_EQ(shown->comboBoxOfCountries.ItemIndex(), -1);
          EXPECT_FALSE(shown->OKBtn.Enabled());
          EXPECT_TRUE(shown->AddBtn.Enabled());
        }}});
  // Escape and a close request must both leave the window open; the third step finds it still
  // visible and only then picks a country. The steps read the pointer shown when they run, after
  // the script has set it.
  PersonSteps person({[&] { TestDriver::PressKey(*shown, VK_ESCAPE); },
                      [&] { TestDriver::RequestClose(*shown); },
                      [&] {
                        ASSERT_TRUE(shown->Visible()) << "no way out without a country";
                        shown->comboBoxOfCountries.Pick(Row(shown->comboBoxOfCountries, "Brasil"));
                        EXPECT_EQ(shown->Label2.Caption(), "A abreviatura para Brasil é BRA"_cp);
                        EXPECT_TRUE(shown->OKBtn.Enabled());
                        SaveTestScreenshot(*shown, "assign_nac_dlg");
                        shown->OKBtn.Click();
                      }});
  std::string code = "xyz";
  // False tells that the code was not known as given, although code now holds a valid one. The
  // lower-case xyz is asked about and stored as XYZ.
  EXPECT_FALSE(NormaliseNationality(code, "Rui Calado"));
  EXPECT_EQ(code, "BRA");
  EXPECT_EQ(ReadNacSubstitution("XYZ"), "BRA");

  code = "XYZ";  // a second file: mapped without the window
  EXPECT_FALSE(NormaliseNationality(code, "João Pinto"_cp));
  EXPECT_EQ(code, "BRA");
}

TEST_F(CountryDialogs, ANewCountryForTheUnknownCodeMakesTheCodeKnown) {
  // The Add click opens InputDlg while the handler of assignNacDlg is still running. That handler
  // clicks no OK of its own, as a successful addition closes the window.
  ModalScript script(
      {{"assignNacDlg", [](Form& form) { static_cast<TassignNacDlg&>(form).AddBtn.Click(); }},
       {"InputDlg", [](Form& form) {
          auto& input = static_cast<TInputDlg&>(form);
          EXPECT_EQ(input.Caption(), "Adicionar país"_cp);
          EXPECT_EQ(input.textLabel.Caption(), "Escreva o novo país, correspondente a PON"_cp);
          EXPECT_TRUE(input.CancelBtn.Visible());
          EXPECT_FALSE(input.OKBtn.Enabled()) << "an empty name is refused";
          TestDriver::TypeText(form, "PORTUGAL NORTE E ILHAS");
          input.OKBtn.Click();
        }}});
  std::string code = "PON";
  EXPECT_FALSE(NormaliseNationality(code, "Vilanovense"));
  EXPECT_EQ(code, "PON");
  const TCountry* added = FindCountry(FindBy::Code, "PON");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Name, "PORTUGAL NORTE E ILH") << "20 characters at most";
  EXPECT_EQ(ReadNacSubstitution("PON"), "PON");
  // Now that the list has PON, the same call accepts it without a question.
  EXPECT_TRUE(NormaliseNationality(code, "Vilanovense"));
}

TEST_F(CountryDialogs, ACancelledOrTakenNameAddsNothingAndTheWindowStaysOpen) {
  const int countries = Countries->Count();
  // The first handler spans the other three: its first Add click meets the cancelled InputDlg, its
  // second the one that types Brasil and then the message box. Only afterwards does it check the
  // count and choose Portugal, which turns PON into POR.
  ModalScript script(
      {{"assignNacDlg",
        [&](Form& form) {
          auto& dlg = static_cast<TassignNacDlg&>(form);
          dlg.AddBtn.Click();  // cancelled
          dlg.AddBtn.Click();  // a name the list has
          EXPECT_EQ(Countries->Count(), countries);
          EXPECT_EQ(dlg.ModalResult(), mrNone) << "still open";
          dlg.comboBoxOfCountries.Pick(Row(dlg.comboBoxOfCountries, "Portugal"));
          dlg.OKBtn.Click();
        }},
       {"InputDlg", [](Form& form) { static_cast<TInputDlg&>(form).CancelBtn.Click(); }},
       {"InputDlg",
        [](Form& form) {
          TestDriver::TypeText(form, "Brasil");
          static_cast<TInputDlg&>(form).OKBtn.Click();
        }},
       {"MessageBox", [](Form& form) { form.Find<Button>("OKBtn").Click(); }}});
  std::string code = "PON";
  NormaliseNationality(code, "Vilanovense");
  EXPECT_EQ(code, "POR");
  EXPECT_FALSE(Countries->Exists("PON"));
}

TEST_F(CountryDialogs, ACodeThatCannotBeAKeyIsMappedForTheRunOnlyAndCannotBeAdded) {
  ModalScript script({{"assignNacDlg", [](Form& form) {
                         auto& dlg = static_cast<TassignNacDlg&>(form);
                         EXPECT_FALSE(dlg.AddBtn.Enabled())
                             << "a country code has three characters";
                         dlg.comboBoxOfCountries.Pick(Row(dlg.comboBoxOfCountries, "Angola"));
                         dlg.OKBtn.Click();
                       }}});
  std::string code = "x1";
  EXPECT_FALSE(NormaliseNationality(code, "Kiala"));
  EXPECT_EQ(code, "ANG");
  EXPECT_EQ(ReadNacSubstitution("X1"), "X1") << "nothing written under [Nac Substitutions]";
  code = "X1";
  // The settings hold nothing for X1 and the script has no second window, so this answer comes
  // from the choice remembered in memory, under the upper-case code.
  NormaliseNationality(code, "Kiala");
  EXPECT_EQ(code, "ANG");
}
