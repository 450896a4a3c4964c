#include "foundation/message_sink.h"

#include "platform/message_box.h"

namespace {

class MessageBoxSink : public MessageSink {
 public:
  void ShowInformation(const std::string& caption, const std::string& text) override {
    MessageBox(text, caption, MessageIcon::Information);
  }
};

MessageSink* registered = nullptr;

}  // namespace

void SetMessageSink(MessageSink* sink) { registered = sink; }

MessageSink& Messages() {
  static MessageBoxSink messageBox;
  return registered != nullptr ? *registered : messageBox;
}
