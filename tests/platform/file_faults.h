#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

// Faults a test gives the file system; they hold also for a test run as
// root, which may write any file whatever its permissions.

// Writes of more than a few bytes fail while this lives, as on a full disk.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previous_ = nullptr;
};

// A file of `size` zero bytes that takes no room on the disk.
inline void MakeHugeFile(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::ftruncate(fd, size) != 0) throw WriteError(path);
  ::close(fd);
}

// The owner may no longer write the file, as after chmod a-w.
inline void MakeReadOnly(const std::string& path) { ::chmod(path.c_str(), 0444); }

// What a test compares of a file before and after a run: whether it is there
// and a folder, its mode, its inode and change time (a save that replaces a
// file makes a new one, even when the inode number comes back) and, unless it
// is huge, its bytes.
struct FileState {
  static FileState Of(const std::string& path) {
    FileState state;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return state;
    state.exists = true;
    state.folder = S_ISDIR(info.st_mode);
    state.mode = info.st_mode;
    state.inode = info.st_ino;
    state.changed = {info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
    state.size = static_cast<std::uintmax_t>(info.st_size);
    if (!state.folder && state.size <= kMaxCompared) state.bytes = ReadWholeFile(path);
    return state;
  }
  bool operator==(const FileState&) const = default;

  static constexpr std::uintmax_t kMaxCompared = 1 << 20;
  bool exists = false;
  bool folder = false;
  mode_t mode = 0;
  ino_t inode = 0;
  std::pair<time_t, long> changed{};
  std::uintmax_t size = 0;
  std::vector<std::uint8_t> bytes;
};

inline std::ostream& operator<<(std::ostream& out, const FileState& state) {
  if (!state.exists) return out << "(no file)";
  return out << (state.folder ? "folder" : "file") << " mode " << std::oct << state.mode << std::dec
             << " inode " << state.inode << " changed " << state.changed.first << "."
             << state.changed.second << " of " << state.size << " bytes";
}

// Runs `run` and expects the file at `path` as it was before.
template <class Run>
void ExpectFileSurvives(const std::string& path, Run run) {
  const FileState before = FileState::Of(path);
  run();
  EXPECT_EQ(FileState::Of(path), before) << path;
}
