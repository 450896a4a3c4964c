/*
 * Compares the nationalities of players and clubs and replaces unknown country codes by known
 * ones. A code that Countries lacks is looked up among this run's answers, then in the settings
 * file, and only then put to the registered resolver, whose answer is recorded for later lookups.
 * The resolver is a borrowed pointer, so it must outlive its registration or be withdrawn with
 * nullptr.
 */
#include "foundation/nationality.h"

#include <optional>

#include "foundation/country.h"
#include "foundation/data_folder.h"
#include "foundation/settings.h"
#include "platform/text.h"

namespace {

constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kSubjectLength = 20;

UnknownCountryResolver* resolver = nullptr;

bool IsKnown(std::string_view code) { return Countries && Countries->Exists(code); }

// A group list that does not exist counts as empty.
bool InGroup(const std::unique_ptr<TListOfBosmanCountries>& group, std::string_view code) {
  return group && group->Exists(code);
}

bool IsSettingsKey(const std::string& code) { return SettingsIni && IsPlainCountryCode(code); }

// The answer given in this run comes first: it holds also when the settings
// file could not record it.
std::optional<std::string> RecordedSubstitute(const std::string& code) {
  if (const std::string* substitute = Countries ? Countries->RunSubstitute(code) : nullptr)
    return *substitute;
  if (!IsSettingsKey(code)) return std::nullopt;
  const std::string substitute = CutToCapacity(ReadNacSubstitution(code), kCodeLength);
  // A value edited into the file by hand may name no country: ask again.
  if (substitute == code || !IsKnown(substitute)) return std::nullopt;
  return substitute;
}

std::string AskSubstitute(const std::string& code, std::string_view subject) {
  // Nothing is recorded here, so a resolver registered later is still asked about this code.
  if (resolver == nullptr) return code;
  const std::string substitute = CutToCapacity(
      resolver->ResolveCountry(code, CutToCapacity(subject, kSubjectLength)), kCodeLength);
  if (Countries) Countries->SetRunSubstitute(code, substitute);
  if (IsSettingsKey(code)) WriteNacSubstitution(code, substitute);
  return substitute;
}

}  // namespace

void SetUnknownCountryResolver(UnknownCountryResolver* newResolver) { resolver = newResolver; }

int NationalityRelation(std::string_view a, std::string_view b) {
  // Equal codes give 0 even when no list knows them.
  if (a == b) return 0;
  // Both codes must be in the same group: one found only in BosmanCountries and one only in
  // PlopCountries give 2.
  if ((InGroup(BosmanCountries, a) && InGroup(BosmanCountries, b)) ||
      (InGroup(PlopCountries, a) && InGroup(PlopCountries, b)))
    return 1;
  return 2;
}

bool NormaliseNationality(std::string& code, std::string_view subject) {
  // The upper-case form is also the key of the recorded answers, so "abc" and "ABC" share one.
  for (char& c : code)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (IsKnown(code)) return true;
  const auto recorded = RecordedSubstitute(code);
  code = recorded ? *recorded : AskSubstitute(code, subject);
  return false;
}
