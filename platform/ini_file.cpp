#include "platform/ini_file.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Section and key names on disk (UTF-8) against wanted ones (Windows-1252).
bool SameName(std::string_view onDisk, const std::string& wanted) {
  return LowerCase1252(Utf8ToCp1252(Trim(onDisk))) == LowerCase1252(wanted);
}

std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view text = Trim(line);
  if (!text.starts_with('[')) return std::nullopt;
  const std::size_t close = text.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(text.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyLine> SplitKeyLine(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.starts_with(';')) return std::nullopt;
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// The lines of a profile file, kept as they are except the one key written.
class ProfileText {
 public:
  static ProfileText Parse(const std::vector<std::uint8_t>& bytes) {
    ProfileText profile;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      profile.lines_.emplace_back(text.substr(0, end));
      text.remove_prefix(std::min(end + 1, text.size()));
    }
    return profile;
  }

  // The value (UTF-8) of the first such key in a section of that name.
  std::optional<std::string> Find(const std::string& section, const std::string& key) const {
    bool inSection = false;
    for (const std::string& line : lines_) {
      if (const auto name = SectionName(line)) {
        inSection = SameName(*name, section);
      } else if (const auto entry = SplitKeyLine(line); inSection && entry) {
        if (SameName(entry->key, key)) return std::string(entry->value);
      }
    }
    return std::nullopt;
  }

  // Replaces the key's line, or adds it at the end of the first section of
  // that name, or adds the section at the end of the file.
  void Set(const std::string& section, const std::string& key, const std::string& value) {
    bool inSection = false;
    std::optional<std::size_t> sectionEnd;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (const auto name = SectionName(lines_[i])) {
        inSection = SameName(*name, section) && !sectionEnd;
        if (inSection) sectionEnd = i + 1;
      } else if (inSection) {
        const auto entry = SplitKeyLine(lines_[i]);
        if (entry && SameName(entry->key, key)) {
          lines_[i] = std::string(entry->key) + "=" + value;
          return;
        }
        if (!Trim(lines_[i]).empty()) sectionEnd = i + 1;
      }
    }
    const std::string keyLine = Cp1252ToUtf8(key) + "=" + value;
    if (sectionEnd) {
      lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), keyLine);
      return;
    }
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + Cp1252ToUtf8(section) + "]");
    lines_.push_back(keyLine);
  }

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes;
    for (const std::string& line : lines_) {
      bytes.insert(bytes.end(), line.begin(), line.end());
      bytes.push_back('\n');
    }
    return bytes;
  }

 private:
  std::vector<std::string> lines_;
};

// A profile file holds a few dozen options and at most one [Nac Substitutions]
// line for each of the 36^3 country codes: well under this.
constexpr std::size_t kMaxProfileSize = 1 << 20;

// Reading never fails: a file that is missing or unreadable has no keys.
ProfileText LoadForReading(const std::string& path) {
  if (!FileExists(path)) return {};
  try {
    return ProfileText::Parse(ReadWholeFile(path, kMaxProfileSize));
  } catch (const FileError&) {
    return {};
  }
}

// Writing must not wipe a file it could not read, so that throws.
ProfileText LoadForWriting(const std::string& path) {
  if (!FileExists(path)) return {};
  return ProfileText::Parse(ReadWholeFile(path, kMaxProfileSize));
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || last != text.data() + text.size()) return std::nullopt;
  return value;
}

// A line break written into a value would start a line of its own, a key
// or a section that nobody wrote.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr ? user->pw_dir : ".";
}

}  // namespace

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  const std::optional<std::string> value = LoadForReading(path_).Find(section, key);
  return value ? Utf8ToCp1252(*value) : defaultValue;
}

std::int32_t IniFile::ReadInteger(const std::string& section, const std::string& key,
                                  std::int32_t defaultValue) const {
  const std::optional<std::string> value = LoadForReading(path_).Find(section, key);
  if (!value) return defaultValue;
  return ParseInteger(*value).value_or(defaultValue);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key,
                       bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  ProfileText profile = LoadForWriting(path_);
  const std::string oneSection = OneLine(section);
  const std::string oneKey = OneLine(key);
  const std::string onDisk = Cp1252ToUtf8(OneLine(value));
  // A value the file already holds is not written again.
  if (profile.Find(oneSection, oneKey) == onDisk) return;
  profile.Set(oneSection, oneKey, onDisk);
  const std::string folder = std::filesystem::path(path_).parent_path().string();
  if (!folder.empty() && !FolderExists(folder)) MakeFolder(folder);
  AtomicWriteFile(path_, profile.Bytes());
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::string SettingsFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && *config != '\0') return JoinPath(config, "torv98.ini");
  return JoinPath(JoinPath(HomeFolder(), ".config"), "torv98.ini");
}
