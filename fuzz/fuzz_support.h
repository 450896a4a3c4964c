#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/country.h"
#include "foundation/nationality.h"
#include "foundation/settings.h"
#include "platform/error_message.h"

// Readers that take a path get the input through a file of this process's own
// scratch folder; messages meant for the person are swallowed.
class FuzzScratch {
 public:
  FuzzScratch()
      : folder_(std::filesystem::temp_directory_path() /
                ("torvalo-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    SetErrorSink(&silent_);
  }
  ~FuzzScratch() {
    SetErrorSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  FuzzScratch(const FuzzScratch&) = delete;
  FuzzScratch& operator=(const FuzzScratch&) = delete;

  std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = (folder_ / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
  }

  const std::filesystem::path& Folder() const { return folder_; }

  // Makes the scratch folder the data folder, with an empty team folder
  // EQUIPAS for the files Write puts there.
  void UseAsDataFolder() {
    DataDirectory = folder_.string();
    std::filesystem::remove_all(folder_ / "EQUIPAS");
    std::filesystem::create_directories(folder_ / "EQUIPAS");
  }

 private:
  class SilentSink : public ErrorSink {
   public:
    void Show(const ErrorMessage&) override {}
  };
  std::filesystem::path folder_;
  SilentSink silent_;
};

// The country list a team file's codes are checked against, made anew for
// every input so that the substitutes of one input never reach the next.
// An unknown code is answered "POR" without a window; no settings file is
// open, so the answers are kept for the run only.
class FuzzCountries {
 public:
  FuzzCountries() { SetUnknownCountryResolver(&resolver_); }

  void Reset() {
    Countries = std::make_unique<TListOfCountries>();
    Countries->AddNew("PORTUGAL", "POR");
    Countries->AddNew("Espanha", "ESP");
    Countries->AddNew("Brasil", "BRA");
  }

 private:
  class AnswerPortugal : public UnknownCountryResolver {
   public:
    std::string ResolveCountry(const std::string&, const std::string&) override { return "POR"; }
  };
  AnswerPortugal resolver_;
};

inline std::vector<std::uint8_t> FuzzBytes(const std::uint8_t* data, std::size_t size) {
  return std::vector<std::uint8_t>(data, data + size);
}

// A broken invariant is a finding like a crash.
inline void FuzzRequire(bool holds) {
  if (!holds) std::abort();
}
