/*
 * Loads the country list, adds a country and saves at exit, once each for a good file, a bad
 * header and no file. The answer of the load is handed to the save, which must leave the disk
 * alone when it is false.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/country_list_at_exit.h"
#include "foundation/country_test_support.h"

namespace {

std::vector<std::string> ReadListFile(const std::string& path) {
  BinaryFile file = BinaryFile::OpenRead(path);
  std::vector<std::string> entries;
  while (!file.AtEnd()) entries.push_back(ReadDoublyCodedString(file));
  return entries;
}

// Only a list read as it stands is rewritten, sorted by code, with the
// countries added during the run.
TEST(CountryListAtExit, IsRewrittenSortedOnlyWhenItWasRead) {
  struct Case {
    const char* what;
    // No value means that there is no file, before or after the run.
    std::optional<std::vector<std::string>> file;
    std::optional<std::vector<std::string>> after;
  };
  const std::vector<std::string> badHeader{"Paises", "POR Portugal"};
  for (const Case& c : std::vector<Case>{
           {"read", std::vector<std::string>{"Country", "POR Portugal", "ESP Espanha"},
            std::vector<std::string>{"Country", "AND Andorra", "ESP Espanha", "POR Portugal"}},
           {"unreadable", badHeader, badHeader},
           {"missing", std::nullopt, std::nullopt}}) {
    TempFolder folder;
    const std::string savedFolder = DataDirectory;
    DataDirectory = folder.Path();
    RecordedMessages messages;  // the group files are missing
    SetErrorSink(&messages);
    if (c.file) WriteListFile(folder / "country.txe", *c.file);

    const bool read = LoadEditorCountries();
    // Added in the failing cases too, to show that even a changed list isn't written then.
    Countries->AddNew("Andorra", "AND");
    SaveCountriesAtExit(read);

    EXPECT_EQ(read, c.what == std::string("read")) << c.what;
    // The list is freed whether or not it was written.
    EXPECT_EQ(Countries, nullptr);
    if (c.after)
      EXPECT_EQ(ReadListFile(folder / "country.txe"), *c.after) << c.what;
    else
      EXPECT_FALSE(FileExists(folder / "country.txe")) << c.what;
    // The sink points at the local messages, so it is cleared before they go.
    SetErrorSink(nullptr);
    DataDirectory = savedFolder;
  }
}

}  // namespace
