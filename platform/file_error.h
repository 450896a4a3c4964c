#pragma once

#include <stdexcept>
#include <string>

// A failed or short transfer on a file. The text is Portuguese and names the
// file; the handler trampoline shows it in the error box followed by a full stop.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& text) : std::runtime_error(text) {}
};
