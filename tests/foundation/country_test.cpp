/*
 * Covers the country list and what hangs on it: its file, the rules for adding and finding
 * countries, the Bosman and PLOP groups and the flag paths. CountryWorld has already loaded its
 * default files when a test body starts, so a test that wants other contents writes them and calls
 * LoadCountries again. A damaged or missing list sets the global StartAborted; a bad group file is
 * told through the error sink and leaves its group empty.
 */
#include "foundation/country.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "country_test_support.h"
#include "foundation/country_flag.h"
#include "platform/binary_file.h"
#include "platform/button.h"
#include "platform/cp1252.h"
#include "platform/error_message.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/label.h"
#include "platform/test_driver.h"

namespace {

std::vector<std::string> Codes(const TListOfCountries& list) {
  std::vector<std::string> codes;
  for (int i = 0; i < list.Count(); ++i) codes.push_back(list.Country(i)->Code);
  return codes;
}

class CountryListTest : public ::testing::Test {
 protected:
  CountryWorld world;
  // Built from world, so it must stay declared after it.
  std::string path = world.folder / "list.txe";
};

TEST_F(CountryListTest, WritesTheHeaderAndCodeBlankNameCodedTwice) {
  TListOfCountries list;
  list.AddNew("Espanha", "ESP");
  list.AddNew("PORTUGAL", "POR");
  BinaryFile file = BinaryFile::CreateWrite(path);
  list.WriteTo(file);
  // Each entry is one string behind its length: 0B counts the 11 characters of ESP Espanha. The
  // next byte is E (45) with the length added twice, 45+0B=50 and 50+0B=5B.
  EXPECT_EQ(file.Bytes(), Hex("07 51 0A 38 D4 E4 66 61"                     // Country
                              " 0B 5B FE F1 04 5C 27 62 FE 08 7A 4D"        // ESP Espanha
                              " 0C 68 13 10 2D 9A 56 64 C6 7D 7B BA 45"));  // POR PORTUGAL

  ASSERT_TRUE(list.SaveToFile(path));
  EXPECT_EQ(ReadWholeFile(path), file.Bytes());
}

TEST_F(CountryListTest, ReadsEntriesAsCodeAndNameAndAddsPortugalWhenMissing) {
  // The first three characters are the code, the fourth is skipped whatever it is, and the rest is
  // the name, cut to 20. An entry may stop early, as ABC and AB do, but an empty one gives no
  // country. Portugal goes at the end because no entry has its code.
  WriteListFile(path, {"Country", "ESP Espanha", "ABC ", "AB", "", "XYZ_A name of 25 characters.",
                       "DEN Dinamarca"});
  const auto list = TListOfCountries::LoadFromFile(path);
  EXPECT_FALSE(StartAborted);
  ASSERT_EQ(Codes(*list), (std::vector<std::string>{"ESP", "ABC", "AB", "XYZ", "DEN", "POR"}));
  const std::vector<std::string> names{"Espanha",   "",        "", "A name of 25 charact",
                                       "Dinamarca", "PORTUGAL"};
  for (int i = 0; i < list->Count(); ++i) EXPECT_EQ(list->Country(i)->Name, names[i]) << i;
}

TEST_F(CountryListTest, AListWithOnlyItsHeaderHoldsPortugal) {
  WriteListFile(path, {"Country"});
  const auto list = TListOfCountries::LoadFromFile(path);
  EXPECT_FALSE(StartAborted);
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->Country(0)->Name, "PORTUGAL");
  EXPECT_EQ(list->Country(0)->Code, "POR");
}

TEST_F(CountryListTest, AnUnreadableListAbortsTheStartAndIsNotOverwritten) {
  // A header other than Country makes the whole file unreadable, so ESP is not taken either.
  // Saving the Portugal-only list over it is refused, or the file's own entries would be lost.
  WriteListFile(path, {"Countries", "ESP Espanha"});
  const std::vector<std::uint8_t> before = ReadWholeFile(path);
  const auto damaged = TListOfCountries::LoadFromFile(path);
  EXPECT_TRUE(StartAborted);
  EXPECT_EQ(Codes(*damaged), std::vector<std::string>{"POR"});
  EXPECT_FALSE(damaged->SaveToFile(path));
  EXPECT_EQ(ReadWholeFile(path), before);

  // The global stays set after a failed load, so it is cleared for the next check to speak for the
  // missing file alone.
  StartAborted = false;
  const std::string missing = world.folder / "missing.txe";
  const auto empty = TListOfCountries::LoadFromFile(missing);
  EXPECT_TRUE(StartAborted);
  EXPECT_TRUE(empty->SaveToFile(missing));  // nothing to lose
}

// A cut list is told, and counts as no list: the countries before the cut are
// not taken for the whole list, which is never written over.
TEST_F(CountryListTest, AListCutInsideAnEntryIsToldAndGivesTheListOfAMissingFile) {
  WriteListFile(world.folder / "country.txe", {"Country", "ESP Espanha", "FRA França"_cp});
  std::vector<std::uint8_t> bytes = ReadWholeFile(world.folder / "country.txe");
  bytes.pop_back();
  AtomicWriteFile(world.folder / "country.txe", bytes);
  StartAborted = false;
  LoadCountries();
  EXPECT_TRUE(StartAborted);
  EXPECT_EQ(Codes(*Countries), std::vector<std::string>{"POR"});
  // One message only: the groups are read against this one-country list too, and the codes it
  // lacks are skipped silently.
  EXPECT_EQ(
      world.messages.shown,
      (std::vector<std::pair<std::string, std::string>>{{"Ficheiro inválido"_cp, "country.txe"}}));
  EXPECT_FALSE(Countries->SaveToFile(CountryListPath()));
  EXPECT_EQ(ReadWholeFile(world.folder / "country.txe"), bytes);
}

TEST_F(CountryListTest, AShortCodeSurvivesWritingAndReading) {
  TListOfCountries list;
  // Reading takes three characters as the code, so writing must keep a shorter one apart from the
  // name, and it comes back as AB without filler.
  list.AddNew("País curto"_cp, "AB");
  list.AddNew("Portugal", "POR");
  ASSERT_TRUE(list.SaveToFile(path));
  const auto read = TListOfCountries::LoadFromFile(path);
  ASSERT_EQ(Codes(*read), (std::vector<std::string>{"AB", "POR"}));
  EXPECT_EQ(read->Country(0)->Name, "País curto"_cp);
}

TEST_F(CountryListTest, AcceptsOnlyANewCountryWithAThreeCharacterCodeAndAFreeName) {
  struct Case {
    const char* name;
    const char* code;
    bool accepted;
  };
  // Asking adds nothing: PON is accepted in the first case and again in the last. A taken name, a
  // taken code, a code not three characters long and an empty name are each refused.
  for (const Case& c : {Case{"PORTUGAL NORTE", "PON", true}, Case{"Portugal", "PON", false},
                        Case{"Nova", "ESP", false}, Case{"Nova", "PO", false},
                        Case{"Nova", "PONT", false}, Case{"", "PON", false},
                        // cut to 20 characters, it is Portugal's name
                        Case{"PortugalPortugalPortugal", "PON", true}}) {
    EXPECT_EQ(Countries->CanAddCountry(c.name, c.code), c.accepted) << c.name << " " << c.code;
  }
  TCountry* added = Countries->AddCountry("PORTUGAL NORTE", "PON");
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(Countries->Exists("PON"));
  // The code PNN is free but the name was taken by the call above, and a refusal gives null.
  EXPECT_EQ(Countries->AddCountry("PORTUGAL NORTE", "PNN"), nullptr);
}

TEST_F(CountryListTest, FindsByExactNameOrCode) {
  EXPECT_EQ(FindCountry(FindBy::Name, "Espanha")->Code, "ESP");
  EXPECT_EQ(FindCountry(FindBy::Code, "BRA")->Name, "Brasil");
  EXPECT_EQ(FindCountry(FindBy::Name, "espanha"), nullptr);
  EXPECT_EQ(FindCountry(FindBy::Code, "bra"), nullptr);
  EXPECT_TRUE(Countries->Exists("BRAZIL"));  // cut to 3
  EXPECT_EQ(Countries->Country(0)->Describe(0), "Portugal");
}

TEST(CountryGroups, HoldTheHandlesOfTheCountryListAndSkipUnknownCodes) {
  CountryWorld world;
  // Four entries give three members: XXX is unknown and dropped, FRANÇA counts by its first three
  // characters, and the repeated ESP is kept.
  WriteListFile(world.folder / "CTRGROUP/bosman.txe", {"Bosman", "ESP", "XXX", "FRANÇA"_cp, "ESP"});
  LoadCountries();
  ASSERT_EQ(Codes(*BosmanCountries), (std::vector<std::string>{"ESP", "FRA", "ESP"}));
  // The same object, not a copy: groups point into Countries, so CountryWorld releases them before
  // it.
  EXPECT_EQ(BosmanCountries->Country(0), Countries->Find(FindBy::Code, "ESP"));
  EXPECT_EQ(Codes(*PlopCountries), (std::vector<std::string>{"POR", "BRA", "ANG"}));
  EXPECT_TRUE(world.messages.shown.empty());
}

TEST(CountryGroups, AMissingOrInvalidGroupFileIsToldAndLeavesTheGroupEmpty) {
  CountryWorld world;
  std::remove((world.folder / "CTRGROUP/bosman.txe").c_str());
  // The header is compared with its case, so Plop does not pass for PLOP.
  WriteListFile(world.folder / "CTRGROUP/plop.txe", {"Plop", "POR"});
  LoadCountries();
  EXPECT_EQ(BosmanCountries->Count(), 0);
  EXPECT_EQ(PlopCountries->Count(), 0);
  using Shown = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(world.messages.shown, (Shown{{"Ficheiro não encontrado"_cp, "bosman.txe"},
                                         {"Ficheiro inválido"_cp, "plop.txe"}}));

  // A group cut inside an entry is invalid too, and keeps none of its members.
  world.messages.shown.clear();
  WriteListFile(world.folder / "CTRGROUP/plop.txe", {"PLOP", "POR", "BRA"});
  std::vector<std::uint8_t> bytes = ReadWholeFile(world.folder / "CTRGROUP/plop.txe");
  bytes.pop_back();
  AtomicWriteFile(world.folder / "CTRGROUP/plop.txe", bytes);
  // bosman.txe is still missing and is told again by this load.
  LoadCountries();
  EXPECT_EQ(PlopCountries->Count(), 0);
  EXPECT_EQ(world.messages.shown, (Shown{{"Ficheiro não encontrado"_cp, "bosman.txe"},
                                         {"Ficheiro inválido"_cp, "plop.txe"}}));
}

// The box names the file bare, without the stop that closes an error's text.
TEST(CountryGroups, TheBoxOfAMissingOrInvalidGroupShowsTheFileNameAsItIs) {
  CountryWorld world;
  std::remove((world.folder / "CTRGROUP/bosman.txe").c_str());
  WriteListFile(world.folder / "CTRGROUP/plop.txe", {"Plop"});
  // Takes away the recording sink, so the errors come up as real boxes. The handler below must be
  // in place before LoadCountries, to press OK on each.
  SetErrorSink(nullptr);
  std::vector<std::string> boxes;
  ScopedModalHandler driver([&](Form& box) {
    boxes.push_back(box.Caption() + "|" + box.Find<Label>("Message").Caption());
    box.Find<Button>("OKBtn").Click();
  });
  LoadCountries();
  EXPECT_EQ(boxes, (std::vector<std::string>{"Ficheiro não encontrado|bosman.txe"_cp,
                                             "Ficheiro inválido|plop.txe"_cp}));
}

TEST(CountryGroups, DataFilesAreFoundWhateverTheirCase) {
  CountryWorld world;
  std::rename((world.folder / "country.txe").c_str(), (world.folder / "COUNTRY.TXE").c_str());
  std::rename((world.folder / "CTRGROUP").c_str(), (world.folder / "ctrgroup").c_str());
  // The constructor loaded the files under their old names; this load has to find the renamed
  // ones.
  LoadCountries();
  EXPECT_FALSE(StartAborted);
  EXPECT_EQ(Countries->Count(), 5);
  EXPECT_EQ(BosmanCountries->Count(), 3);
  EXPECT_TRUE(world.messages.shown.empty());
}

TEST(CountryFlags, APathIsBuiltOnlyForAPlainCodeWithAPicture) {
  CountryWorld world;
  MakeFolder(world.folder / "flags");
  AtomicWriteFile(world.folder / "flags/por.BMP", {'B', 'M'});
  // Gives the code "." a picture, so its refusal below is due to the code and not to a missing
  // file.
  AtomicWriteFile(world.folder / "flags/..bmp", {'B', 'M'});
  EXPECT_EQ(FlagFileName("POR"), world.folder / "flags/por.BMP");
  // ESP is a plain code without a picture. The others are refused for their form, even por, though
  // por.BMP is there, and ../, though it has three characters.
  for (const char* code : {"ESP", "PO", "PORT", ".", "../", "P R", "por"})
    EXPECT_EQ(FlagFileName(code), std::nullopt) << code;
}

}  // namespace
