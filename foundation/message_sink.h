#pragma once

#include <string>

// Where the shared code shows a message to the person. By default a
// message box; tests register a recorder.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // An information box with this caption and text.
  virtual void ShowInformation(const std::string& caption, const std::string& text) = 0;
};

// nullptr restores the default.
void SetMessageSink(MessageSink* sink);
MessageSink& Messages();

// A data file that is missing or does not begin as it should, told with its
// name as the text.
void ReportFileNotFound(const std::string& path);
void ReportInvalidFile(const std::string& path);
