#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/message_sink.h"

// Readers that take a path get the input through a file of this process's own
// scratch folder; messages meant for the person are swallowed.
class FuzzScratch {
 public:
  FuzzScratch()
      : folder_(std::filesystem::temp_directory_path() /
                ("torvalo-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    SetMessageSink(&silent_);
  }

  std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = (folder_ / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
  }

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  class SilentSink : public MessageSink {
   public:
    void ShowInformation(const std::string&, const std::string&) override {}
  };
  std::filesystem::path folder_;
  SilentSink silent_;
};
