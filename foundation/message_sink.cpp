/*
 * Sends notices about data files to one replaceable sink, so that callers need not know whether a
 * message box or another receiver shows them.
 */
#include "foundation/message_sink.h"

#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace {

class MessageBoxSink : public MessageSink {
 public:
  void ShowInformation(const std::string& caption, const std::string& text) override {
    MessageBox(text, caption, MessageIcon::Information);
  }
};

// Not owned: a sink must outlive its registration. Null selects the message box.
MessageSink* registered = nullptr;

// Paths are UTF-8; the text shown is Windows-1252.
std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return Utf8ToCp1252(slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace

void SetMessageSink(MessageSink* sink) { registered = sink; }

MessageSink& Messages() {
  // Static, so the returned reference stays valid after the call.
  static MessageBoxSink messageBox;
  return registered != nullptr ? *registered : messageBox;
}

void ReportFileNotFound(const std::string& path) {
  Messages().ShowInformation("Ficheiro não encontrado"_cp, FileNameOf(path));
}

void ReportInvalidFile(const std::string& path) {
  Messages().ShowInformation("Ficheiro inválido"_cp, FileNameOf(path));
}
