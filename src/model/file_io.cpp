#include "model/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace vz {
namespace {

std::string Reason(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

Status Failure(const std::string& what, const std::string& path, int err) {
  return Status::Failure(Reason(what, path, err), StatusCode::kFailed, err);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Creates a fresh file "<folder>/.<name>.XXXXXX" for writing. Unlike
// mkstemp's 0600 it asks for 0666, so the kernel applies the umask and a new
// file gets the usual mode without the process-wide umask being touched.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& path) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix(6, ' ');
    for (char& c : suffix) c = kLetters[pick(random)];
    path = folder + "/." + name + "." + suffix;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

Status SaveFileAtomically(const std::string& requested, std::string_view bytes) {
  std::string path = requested;
  std::error_code ec;
  if (std::filesystem::is_symlink(requested, ec)) {
    const auto target = std::filesystem::canonical(requested, ec);
    if (!ec) path = target.string();
  }

  bool replacing = false;
  mode_t mode = 0;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    // The mode bits matter as well as access(): root may write anywhere, but a
    // file nobody may write is still meant to stay as it is.
    const bool noWriteBits = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (noWriteBits || ::access(path.c_str(), W_OK) != 0) {
      return Status::Failure(path + " is read-only", StatusCode::kReadOnly);
    }
    replacing = true;
    mode = st.st_mode & 07777;
  } else if (errno != ENOENT) {
    return Failure("cannot save", path, errno);
  }

  const std::filesystem::path target(path);
  const std::string folder =
      target.has_parent_path() ? target.parent_path().string() : std::string(".");
  std::string temp;
  const int fd = CreateTemporary(folder, target.filename().string(), temp);
  if (fd < 0) return Failure("cannot create a temporary file in", folder, errno);

  int err = 0;
  if (!WriteAll(fd, bytes) || (replacing && ::fchmod(fd, mode) != 0) || ::fsync(fd) != 0)
    err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    return Failure("cannot save", path, err);
  }
  // Make the rename itself durable; a failure here no longer risks the data.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

FileProbe ProbeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return errno == ENOENT || errno == ENOTDIR ? FileProbe::kMissing : FileProbe::kUnreadable;
  struct stat st {};
  const bool stated = ::fstat(fd, &st) == 0;
  ::close(fd);
  if (!stated || S_ISDIR(st.st_mode)) return FileProbe::kUnreadable;
  return st.st_size == 0 && S_ISREG(st.st_mode) ? FileProbe::kEmpty : FileProbe::kReadable;
}

Result<std::string_view> ReadFileInto(const std::string& path, std::string& buffer) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Failure("cannot open", path, errno);
  const struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Failure("cannot read", path, errno);
  if (S_ISDIR(st.st_mode)) return Failure("cannot read", path, EISDIR);
  // A file that grew since it was measured is read to its size then; one
  // that shrank, to its end.
  const auto size = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
  if (buffer.size() < size) buffer.resize(size);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, buffer.data() + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failure("cannot read", path, errno);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return std::string_view(buffer.data(), got);
}

Result<std::string> ReadWholeFile(const std::string& path) {
  std::string bytes;
  const Result<std::string_view> read = ReadFileInto(path, bytes);
  if (!read.Ok()) return read.Failure();
  bytes.resize(read->size());
  return bytes;
}

}  // namespace vz
