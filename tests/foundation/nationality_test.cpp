/*
 * Checks how two nationality codes compare and how a code is turned into one the country list
 * knows. CountryWorld supplies the list, a resolver with prepared answers and the settings that
 * hold the substitutes. An unknown code is first replaced by its recorded substitute, if that
 * names a country, and otherwise goes to the resolver, whose answer is kept for the next time.
 */
#include "foundation/nationality.h"

#include <gtest/gtest.h>

#include <string>

#include "country_test_support.h"

namespace {

TEST(NationalityRelation, IsSameCountrySameGroupOrForeign) {
  CountryWorld world;
  struct Case {
    const char* a;
    const char* b;
    int relation;
  };
  // 0 is the same code, 1 a shared group and 2 foreign. Equal codes give 0 even when, like XYZ,
  // they name no country; case counts, so por against POR is 2.
  for (const Case& c : {Case{"POR", "POR", 0}, Case{"XYZ", "XYZ", 0}, Case{"BRA", "ANG", 1},
                        Case{"ESP", "FRA", 1}, Case{"POR", "BRA", 1}, Case{"ESP", "BRA", 2},
                        Case{"ESP", "XYZ", 2}, Case{"por", "POR", 2}}) {
    EXPECT_EQ(NationalityRelation(c.a, c.b), c.relation) << c.a << " " << c.b;
  }
}

class NormaliseNationalityTest : public ::testing::Test {
 protected:
  // Normalises `code` and answers the result.
  std::string Normalise(std::string code, const std::string& subject = "Jogador") {
    // The call rewrites code in place; known keeps its return value, which tells whether the code
    // was already in the country list.
    known = NormaliseNationality(code, subject);
    return code;
  }
  std::string Recorded(const std::string& code) {
    return SettingsIni->ReadString("Nac Substitutions", code, "(none)");
  }

  CountryWorld world;
  bool known = false;
};

TEST_F(NormaliseNationalityTest, AKnownCodeInAnyCaseNeedsNoQuestion) {
  EXPECT_EQ(Normalise("pOr"), "POR");
  EXPECT_TRUE(known);
  EXPECT_TRUE(world.resolver.asked.empty());
}

TEST_F(NormaliseNationalityTest, TheAnswerForAnUnknownCodeIsRecordedAndUsedNextTime) {
  world.resolver.answers = {"ESP"};
  EXPECT_EQ(Normalise("xyz", "A subject longer than twenty"), "ESP");
  EXPECT_FALSE(known);
  using Asked = std::vector<std::pair<std::string, std::string>>;
  // The resolver gets the code in upper case and the subject cut to 20 characters.
  EXPECT_EQ(world.resolver.asked, (Asked{{"XYZ", "A subject longer tha"}}));
  EXPECT_EQ(Recorded("XYZ"), "ESP");

  EXPECT_EQ(Normalise("XYZ"), "ESP");
  // The recorded substitute saves the question, but the code itself still counts as unknown.
  EXPECT_FALSE(known);
  EXPECT_EQ(world.resolver.asked.size(), 1u);
}

TEST_F(NormaliseNationalityTest, ARecordedSubstituteThatNamesNoCountryIsAskedAgain) {
  SettingsIni->WriteString("Nac Substitutions", "XYZ", "QQQ");
  world.resolver.answers = {"BRA"};
  EXPECT_EQ(Normalise("XYZ"), "BRA");
  EXPECT_EQ(world.resolver.asked.size(), 1u);
  EXPECT_EQ(Recorded("XYZ"), "BRA");

  SettingsIni->WriteString("Nac Substitutions", "XYW", "ANGOLA");  // cut to ANG
  EXPECT_EQ(Normalise("XYW"), "ANG");
  EXPECT_EQ(world.resolver.asked.size(), 1u);
}

TEST_F(NormaliseNationalityTest, ACodeThatCannotBeASettingsKeyIsMappedForThisRunOnly) {
  for (const char* code : {"X=", "A]", "", "\n;1"}) {
    world.resolver.answers = {"FRA"};
    EXPECT_EQ(Normalise(code), "FRA") << code;
    EXPECT_EQ(Normalise(code), "FRA") << code;  // not asked again
  }
  // One question for each of the four codes; the repeated calls are served from memory, as nothing
  // was written to the settings file.
  EXPECT_EQ(world.resolver.asked.size(), 4u);
  EXPECT_FALSE(FileExists(SettingsIni->Path()));

  // A new country list is a new run's list: the person is asked again.
  LoadCountries();
  world.resolver.answers = {"POR"};
  EXPECT_EQ(Normalise("X="), "POR");
}

TEST_F(NormaliseNationalityTest, ACountryAddedForTheCodeMapsItToItself) {
  // The person adds a country under the unknown code instead of picking one.
  class AddingResolver : public UnknownCountryResolver {
    std::string ResolveCountry(const std::string& code, const std::string&) override {
      Countries->AddCountry("PORTUGAL NORTE", code);
      return code;
    }
  } adding;
  SetUnknownCountryResolver(&adding);
  // known reflects the list before the question: false here, and true below, once AddCountry has
  // run.
  EXPECT_EQ(Normalise("pon"), "PON");
  EXPECT_FALSE(known);
  EXPECT_EQ(Recorded("PON"), "PON");
  EXPECT_EQ(Normalise("PON"), "PON");
  EXPECT_TRUE(known);
}

TEST_F(NormaliseNationalityTest, WithoutAResolverTheCodeIsKept) {
  SetUnknownCountryResolver(nullptr);
  EXPECT_EQ(Normalise("xyz"), "XYZ");
  EXPECT_FALSE(known);
  EXPECT_EQ(Recorded("XYZ"), "(none)");
}

}  // namespace
