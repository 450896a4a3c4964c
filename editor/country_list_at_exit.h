#pragma once

#include "foundation/tor_object.h"

// The editor reads the country list when it starts and writes it back, sorted
// by code, when it ends, so countries added during the run are kept.

// Reads the countries and the two nationality groups. Answers whether
// country.txe was read as it stands; only then may it be rewritten at exit.
// A list that cannot be read gives the list of a missing file, so the windows
// always have a country to offer.
bool LoadEditorCountries();

// Two neighbours stay in order when the first code is not greater than the
// second, byte by byte.
bool CountryCodeOrder(Handle earlier, Handle later);

// Frees the two groups, sorts the country list by code and, when it was read
// at start-up, writes country.txe atomically; then frees the list. A failed
// write is told to the person and leaves the old file as it was.
void SaveCountriesAtExit(bool countryListWasRead);
