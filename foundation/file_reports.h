#pragma once

#include <string>

// A data file that is missing or does not begin as it should, told as a
// notice (platform/error_message.h): captioned "Ficheiro não encontrado" or
// "Ficheiro inválido", with the information icon and the file's bare name as
// the text.
void ReportFileNotFound(const std::string& path);
void ReportInvalidFile(const std::string& path);
