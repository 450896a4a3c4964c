/*
 * Loads the editor's country list and, at exit, sorts, saves and frees it; the load's result
 * decides whether saving happens.
 */
#include "editor/country_list_at_exit.h"

#include "foundation/country.h"
#include "platform/event.h"

bool LoadEditorCountries() {
  // Cleared first so that the answer reflects this load alone.
  StartAborted = false;
  LoadCountries();
  return !StartAborted;
}

bool CountryCodeOrder(Handle earlier, Handle later) {
  return static_cast<const TCountry*>(earlier)->Code.str() <=
         static_cast<const TCountry*>(later)->Code.str();
}

void SaveCountriesAtExit(bool countryListWasRead) {
  BosmanCountries.reset();
  PlopCountries.reset();
  if (!Countries) return;
  SortList(*Countries, CountryCodeOrder);
  if (countryListWasRead) RunHandler([] { Countries->SaveToFile(CountryListPath()); });
  Countries.reset();
}
