#pragma once

#include <exception>
#include <string>
#include <vector>

// The caption of the program's own error boxes.
inline constexpr char kErrorCaption[] = "Erro";

// An error told to the person: the caption of its box and its text, in
// Portuguese (Windows-1252). The text is a sentence without its closing full
// stop (several are joined by line breaks); ShowError adds the stop, so every
// error box reads alike.
struct ErrorMessage {
  std::string caption;
  std::string text;

  // The program's own error: captioned "Erro".
  static ErrorMessage Program(std::string text);
  // A failure the run time reports, a FileError above all, told the way the
  // handler trampoline tells it: captioned with the application title.
  static ErrorMessage RunTime(std::string text);
  static ErrorMessage RunTime(const std::exception& error);
  // Several such failures told at once, one a line (at least one).
  static ErrorMessage RunTime(const std::vector<std::string>& texts);
  // A data file found missing or invalid, told with the information icon and
  // the text as it stands: the bare file name, which a stop would spoil.
  static ErrorMessage Notice(std::string caption, std::string fileName);

  // The text as the box shows it.
  std::string Shown() const { return notice ? text : text + "."; }
  bool operator==(const ErrorMessage&) const = default;

  bool notice = false;
};

// Where errors go instead of the error box; tests register a recorder.
class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  virtual void Show(const ErrorMessage& error) = 0;
};
// nullptr restores the error box.
void SetErrorSink(ErrorSink* sink);

// The one way an error reaches the person: the error box, with the stop
// icon (a notice's information icon), the caption and the shown text. Never throws: an error box
// that fails has nothing left to tell.
void ShowError(const ErrorMessage& error);
