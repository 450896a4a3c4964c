#pragma once

#include <cstdint>
#include <string>

// A profile file with the semantics of the old system's profile functions:
// sections and keys are case-insensitive, nothing is cached (every call reads
// or writes the file, so two objects on one file see each other's writes at
// once), Booleans are written as 1 and 0, integers as decimal text, a value
// that is not a number reads as the default, a missing file or key gives the
// default, the first write creates the file, every write is atomic, and a
// value the file already holds is not written again.
// Keys and values are Windows-1252 in memory and UTF-8 on disk.
class IniFile {
 public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  std::int32_t ReadInteger(const std::string& section, const std::string& key,
                           std::int32_t defaultValue) const;
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

 private:
  std::string path_;
};

// torv98.ini in $XDG_CONFIG_HOME, or ~/.config when that is unset.
std::string SettingsFilePath();
