#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A fault in the generator's inputs; the text names the file and the line.
class InputError : public std::runtime_error {
 public:
  explicit InputError(const std::string& text) : std::runtime_error(text) {}
};

struct InputLine {
  std::string text;  // UTF-8, trimmed
  int number = 0;
};

// One UTF-8 text input: its lines without blank lines and without comment
// lines (those that begin with '#').
class InputFile {
 public:
  // Throws InputError when the file cannot be read.
  static InputFile Read(const std::string& path);

  const std::string& Path() const { return path_; }
  const std::vector<InputLine>& Lines() const { return lines_; }

  // Throws InputError for `line` of this file.
  [[noreturn]] void Fail(const InputLine& line, const std::string& message) const;
  // The Windows-1252 form of `utf8`; fails for a character it lacks.
  std::string ModelText(const InputLine& line, std::string_view utf8) const;
  int WholeNumber(const InputLine& line, std::string_view text) const;

 private:
  std::string path_;
  std::vector<InputLine> lines_;
};

std::string Trim(std::string_view text);
// The fields between separators, trimmed.
std::vector<std::string> SplitFields(std::string_view text, char separator);
// The fields between runs of blanks.
std::vector<std::string> SplitWords(std::string_view text);
