#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/cp1252.h"
#include "platform/file_error.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

// Names compare without case the way the game's text does: as Windows-1252.
std::string FoldCase(std::string_view name) { return LowerCase1252(Utf8ToCp1252(name)); }

// Case-insensitive order, ties broken by the exact bytes so the order is total.
bool NameBefore(const std::string& a, const std::string& b) {
  const std::string foldedA = FoldCase(a);
  const std::string foldedB = FoldCase(b);
  if (foldedA != foldedB) return foldedA < foldedB;
  return a < b;
}

// '*' matches any run of characters, '?' any one character.
bool Glob(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starP = std::string_view::npos;
  std::size_t starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// As on the old system, a trailing ".*" also matches names without an
// extension, so "*.*" matches every name.
bool MatchesPattern(std::string_view foldedPattern, std::string_view foldedName) {
  if (Glob(foldedPattern, foldedName)) return true;
  return foldedPattern.ends_with(".*") &&
         Glob(foldedPattern.substr(0, foldedPattern.size() - 2), foldedName);
}

// The names in `folder` (the current one when empty), unsorted; empty when it
// cannot be read.
std::vector<std::string> EntryNames(std::string_view folder, bool withFolders) {
  std::vector<std::string> names;
  std::error_code error;
  const fs::path where = folder.empty() ? fs::path(".") : fs::path(folder);
  for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (!withFolders && it->is_directory(typeError)) continue;
    names.push_back(it->path().filename().string());
  }
  return names;
}

std::optional<std::string> FindComponent(const std::string& folder, std::string_view name) {
  const std::string exact = JoinPath(folder, name);
  std::error_code error;
  if (fs::exists(fs::path(exact), error)) return exact;
  std::vector<std::string> names = EntryNames(folder, true);
  std::sort(names.begin(), names.end(), NameBefore);
  const std::string wanted = FoldCase(name);
  for (const std::string& candidate : names)
    if (FoldCase(candidate) == wanted) return JoinPath(folder, candidate);
  return std::nullopt;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// A new, exclusively created file beside `path`; -1 when none can be made.
int CreateTempFile(const std::string& path, std::string& tempPath) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A replaced file keeps its permissions.
bool CopyModeOf(const std::string& path, int fd) {
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0) return true;
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Once the rename is done the new contents are in place and the old ones are
// gone, so a folder that cannot be synced is not reported as a failed write.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A plain file open for reading, of at most a given size; closed when done.
class ReadableFile {
 public:
  ReadableFile(const std::string& path, std::size_t maxSize)
      : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode)) {
      Close();
      throw ErrorNaming("Erro ao abrir o ficheiro ", path);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxSize) {
      Close();
      throw TooLargeError(path);
    }
  }
  ~ReadableFile() { Close(); }
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  // Up to `count` bytes from the start; fewer when the file ends before.
  std::vector<std::uint8_t> Read(std::size_t count) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    while (bytes.size() < count) {
      const ssize_t got = ::read(fd_, chunk, std::min(sizeof chunk, count - bytes.size()));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw ReadError(path_);
      if (got == 0) break;
      bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
  }

 private:
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::string path_;
  int fd_;
};

}  // namespace

FileError ErrorNaming(std::string_view text, std::string_view path) {
  return FileError(std::string(text) + Utf8ToCp1252(path));
}

FileError ReadError(std::string_view path) {
  return ErrorNaming("Erro de leitura no ficheiro ", path);
}

FileError WriteError(std::string_view path) {
  return ErrorNaming("Erro de escrita no ficheiro ", path);
}

FileError TooLargeError(std::string_view path) {
  return ErrorNaming("Tamanho inválido do ficheiro "_cp, path);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string path(folder);
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

std::optional<std::string> FindPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    const std::string_view component = name.substr(start, slash - start);
    start = slash + 1;
    if (component.empty()) continue;
    const std::optional<std::string> found = FindComponent(path, component);
    if (!found) return std::nullopt;
    path = *found;
  }
  return path;
}

std::string DataPath(std::string_view folder, std::string_view name) {
  return FindPath(folder, name).value_or(JoinPath(folder, name));
}

std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern,
                                    bool withFolders) {
  const std::string foldedPattern = FoldCase(pattern);
  std::vector<std::string> names = EntryNames(folder, withFolders);
  std::erase_if(names, [&foldedPattern](const std::string& name) {
    return !MatchesPattern(foldedPattern, FoldCase(name));
  });
  std::sort(names.begin(), names.end(), NameBefore);
  return names;
}

bool FileExists(std::string_view path) {
  std::error_code error;
  return fs::is_regular_file(fs::path(path), error);
}

bool FolderExists(std::string_view path) {
  std::error_code error;
  return fs::is_directory(fs::path(path), error);
}

void MakeFolder(std::string_view path) {
  std::error_code error;
  fs::create_directories(fs::path(path), error);
  if (error || !FolderExists(path)) throw ErrorNaming("Erro ao criar a pasta ", path);
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxSize) {
  ReadableFile file(path, maxSize);
  // One byte beyond the limit tells a file that grew while it was read.
  std::vector<std::uint8_t> bytes = file.Read(maxSize == kAnyFileSize ? kAnyFileSize : maxSize + 1);
  if (bytes.size() > maxSize) throw TooLargeError(path);
  return bytes;
}

std::vector<std::uint8_t> ReadFileHead(const std::string& path, std::size_t count,
                                       std::size_t maxSize) {
  return ReadableFile(path, maxSize).Read(count);
}

std::optional<std::uintmax_t> FileSize(std::string_view path) {
  std::error_code error;
  const fs::path where(path);
  if (!fs::is_regular_file(where, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(where, error);
  if (error) return std::nullopt;
  return size;
}

void AtomicWriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // The rename would replace it even so, and root may write any file: the
  // owner's write bit is what the person set.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && (old.st_mode & S_IWUSR) == 0) throw WriteError(path);
  std::string tempPath;
  const int fd = CreateTempFile(path, tempPath);
  if (fd < 0) throw WriteError(path);
  const bool written = CopyModeOf(path, fd) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(tempPath.c_str(), path.c_str()) != 0) {
    ::unlink(tempPath.c_str());
    throw WriteError(path);
  }
  const std::string folder = fs::path(path).parent_path().string();
  SyncFolder(folder.empty() ? "." : folder);
}

std::string ProgramFilePath() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).string();
}

std::string ProgramFolder() { return fs::path(ProgramFilePath()).parent_path().string(); }

void SetCurrentFolder(const std::string& path) {
  if (::chdir(path.c_str()) != 0) throw ErrorNaming("Erro ao abrir a pasta ", path);
}

std::string CurrentFolder() {
  std::error_code error;
  return fs::current_path(error).string();
}
