#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/coded_string.h"
#include "foundation/country.h"
#include "foundation/nationality.h"
#include "foundation/settings.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/error_message.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/temp_folder.h"

// "03 64 C6" -> the bytes.
inline std::vector<std::uint8_t> Hex(const std::string& text) {
  std::vector<std::uint8_t> bytes;
  std::istringstream in(text);
  unsigned value = 0;
  while (in >> std::hex >> value) bytes.push_back(static_cast<std::uint8_t>(value));
  return bytes;
}

// Answers the unknown-code questions from a script and records them.
class ScriptedResolver : public UnknownCountryResolver {
 public:
  std::string ResolveCountry(const std::string& code, const std::string& subject) override {
    asked.emplace_back(code, subject);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question for code " << code;
      return code;
    }
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::deque<std::string> answers;
  std::vector<std::pair<std::string, std::string>> asked;  // code, subject
};

class RecordedMessages : public ErrorSink {
 public:
  void Show(const ErrorMessage& error) override { shown.emplace_back(error.caption, error.text); }
  std::vector<std::pair<std::string, std::string>> shown;  // caption, text
};

// Writes a list file of doubly coded strings.
inline void WriteListFile(const std::string& path, const std::vector<std::string>& entries) {
  BinaryFile file = BinaryFile::CreateWrite(path);
  for (const std::string& entry : entries) WriteDoublyCodedString(file, entry);
  file.Commit();
}

// The country list (POR, ESP, BRA, ANG, FRA) and its groups (Bosman: ESP,
// POR, FRA; PLOP: POR, BRA, ANG) in a data folder.
inline void WriteCountryLists(const TempFolder& folder) {
  MakeFolder(folder / "CTRGROUP");
  WriteListFile(folder / "country.txe", {"Country", "POR Portugal", "ESP Espanha", "BRA Brasil",
                                         "ANG Angola", "FRA França"_cp});
  WriteListFile(folder / "CTRGROUP/bosman.txe", {"Bosman", "ESP", "POR", "FRA"});
  WriteListFile(folder / "CTRGROUP/plop.txe", {"PLOP", "POR", "BRA", "ANG"});
}

// A data folder with a country list (POR, ESP, BRA, ANG, FRA) and its groups
// (Bosman: ESP, POR, FRA; PLOP: POR, BRA, ANG), loaded; a settings file; and
// the scripted person. Everything is put back afterwards.
class CountryWorld {
 public:
  CountryWorld() {
    savedSettings_ = std::move(SettingsIni);
    savedDataDirectory_ = DataDirectory;
    SettingsIni = std::make_unique<IniFile>(folder / "torv98.ini");
    DataDirectory = folder.Path();
    WriteCountryLists(folder);
    SetUnknownCountryResolver(&resolver);
    SetErrorSink(&messages);
    StartAborted = false;
    LoadCountries();
  }
  ~CountryWorld() {
    SetUnknownCountryResolver(nullptr);
    SetErrorSink(nullptr);
    PlopCountries.reset();
    BosmanCountries.reset();
    Countries.reset();
    SettingsIni = std::move(savedSettings_);
    DataDirectory = savedDataDirectory_;
    StartAborted = false;
  }
  CountryWorld(const CountryWorld&) = delete;
  CountryWorld& operator=(const CountryWorld&) = delete;

  TempFolder folder;
  ScriptedResolver resolver;
  RecordedMessages messages;

 private:
  std::unique_ptr<IniFile> savedSettings_;
  std::string savedDataDirectory_;
};
