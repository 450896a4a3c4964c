/*
 * Shows a notice for a missing or invalid data file, naming the file without its folders.
 */
#include "foundation/file_reports.h"

#include "platform/cp1252.h"
#include "platform/error_message.h"
#include "platform/text.h"

namespace {

// Paths are UTF-8; the text shown is Windows-1252.
std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // A path without a slash is already a bare name and is converted whole.
  return Utf8ToCp1252(slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace

void ReportFileNotFound(const std::string& path) {
  ShowError(ErrorMessage::Notice("Ficheiro não encontrado"_cp, FileNameOf(path)));
}

void ReportInvalidFile(const std::string& path) {
  ShowError(ErrorMessage::Notice("Ficheiro inválido"_cp, FileNameOf(path)));
}
