#pragma once

#include <string>
#include <string_view>

// Asks the person which country an unknown country code stands for (the
// unknown-code window). The programs register theirs at start-up; tests
// register a script.
class UnknownCountryResolver {
 public:
  virtual ~UnknownCountryResolver() = default;
  // Answers the code of a country of `Countries` for `code`, which the list
  // does not know; `subject` (at most 20 characters) names the team or the
  // player that carries it. May add a country to `Countries`.
  virtual std::string ResolveCountry(const std::string& code, const std::string& subject) = 0;
};

// nullptr: unknown codes are kept as they are.
void SetUnknownCountryResolver(UnknownCountryResolver* resolver);

// 0 the same country, 1 two countries of the same group, 2 foreign.
int NationalityRelation(std::string_view a, std::string_view b);

// Turns a code read from a file into a known one: upper case, then the
// mapping recorded under [Nac Substitutions] (only when it names a known
// country), else the person's answer, which is recorded there and holds for
// the rest of the run even when the settings file cannot keep it. A code that
// cannot be a settings key is mapped for this run only. Answers true when
// the code was known already.
bool NormaliseNationality(std::string& code, std::string_view subject);
