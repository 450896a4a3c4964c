/*
 * Loads a text file into trimmed, numbered lines and supplies the helpers that take those lines
 * apart. Read drops blank and comment lines but keeps the original numbers, so that Fail can point
 * to the right place. ModelText and WholeNumber report a bad field through Fail, whereas the
 * splitting functions accept whatever they are given.
 */
#include "tools/input_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/text.h"

InputFile InputFile::Read(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw InputError(path + ": cannot be read");
  std::stringstream whole;
  whole << stream.rdbuf();
  std::string text = whole.str();
  // A byte order mark left in place would become part of the first line and hide a '#' there.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);

  InputFile file;
  file.path_ = path;
  std::istringstream lines(text);
  std::string raw;
  // Skipped lines are counted too.
  for (int number = 1; std::getline(lines, raw); ++number) {
    std::string line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    file.lines_.push_back({std::move(line), number});
  }
  return file;
}

void InputFile::Fail(const InputLine& line, const std::string& message) const {
  throw InputError(path_ + ":" + std::to_string(line.number) + ": " + message);
}

std::string InputFile::ModelText(const InputLine& line, std::string_view utf8) const {
  // Question marks already in the source appear on both sides of the comparison, so only
  // additional ones cause a failure.
  std::string text = Utf8ToCp1252(utf8);
  // The conversion writes '?' for what Windows-1252 cannot hold.
  if (std::count(text.begin(), text.end(), '?') != std::count(utf8.begin(), utf8.end(), '?'))
    Fail(line, "\"" + std::string(utf8) + "\" has a character outside Windows-1252");
  return text;
}

int InputFile::WholeNumber(const InputLine& line, std::string_view text) const {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects a tail as in "12x" and values that overflow an int; negative numbers pass.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    Fail(line, "\"" + std::string(text) + "\" is not a whole number");
  return value;
}

std::string Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> SplitFields(std::string_view text, char separator) {
  std::vector<std::string> fields;
  for (;;) {
    const std::size_t at = text.find(separator);
    // Without a further separator the rest of the text is taken. Empty fields are kept: "a;;b"
    // gives three, and an empty text gives one.
    fields.push_back(Trim(text.substr(0, at)));
    if (at == std::string_view::npos) return fields;
    text.remove_prefix(at + 1);
  }
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}
