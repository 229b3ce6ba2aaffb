#include "common/platform/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>

#include "common/platform/run_stop.hpp"
#include "common/platform/shown_path.hpp"

namespace platform {

OutputFile::OutputFile(const std::filesystem::path& path, const std::string& displayName,
                       const std::vector<ClaimedInput>& inputs, const std::vector<ClaimedInput>& outputs,
                       std::string_view taskDirectory)
    : path_(path), name_(ShownPath(displayName, taskDirectory)) {
  const auto refuse = [&](const std::string& why) {
    StopForDataError(Quoted(name_) + " dosyasi yazilmadi: " + why + " Bu durumda program calismaz.");
  };
  const auto refuseKind = [&](mode_t mode) {
    refuse("bu ad " + EntryKind(mode) + ", duz bir dosya degil; program ciktilarini yalniz duz dosyalara yazar.");
  };
  // A symbolic link left where an output goes is replaced by the file, never
  // written through (the file it points at may be anything, an input of the
  // run included); like a file of an earlier run, it stays until this run's
  // first text for the output is due.
  struct stat at {};
  if (::lstat(path.c_str(), &at) == 0 && S_ISLNK(at.st_mode)) {
    linkToReplace_ = true;
    pending_.reserve(kPiece);
    return;
  }
  // Opened without following a link and without waiting (a FIFO with no
  // reader is refused at once), and not emptied: what the name holds now is
  // checked first, since the questions of the run came after its claim, and
  // a file of an earlier run stays as it was until this run writes its text.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    struct stat st {};
    const bool there = ::lstat(path.c_str(), &st) == 0;
    if (there && S_ISLNK(st.st_mode)) {
      refuse("bu adda yeni bir baglanti var; program bir baglantinin gosterdigi dosyaya yazmaz.");
    }
    if (error != ENOENT && there && !S_ISREG(st.st_mode)) refuseKind(st.st_mode);
    if ((error == EACCES || error == EPERM) && there) {
      refuse("dosya var ama bu kullanici ona yazamaz (yazma izni yok).");
    }
    if (error == EACCES || error == EPERM || error == EROFS || error == ENAMETOOLONG) {
      const OutputPlaceFault fault =
          error == ENAMETOOLONG ? OutputPlaceFault::kNameTooLong : OutputPlaceFault::kFolderNotWritable;
      StopForDataError(OutputPlaceRefusal(fault, name_, path) + " Bu durumda program calismaz.");
    }
    StopForDataError(Quoted(name_) + " dosyasi olusturulamadi (cikti dizini yok ya da yazilamiyor). Bu durumda "
                     "program calismaz.");
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const mode_t mode = st.st_mode;
    ::close(fd);
    refuseKind(mode);
  }
  identity_ = FileIdentity{st.st_dev, st.st_ino};
  const auto refuseSame = [&](const std::vector<ClaimedInput>& files, const char* what) {
    for (const ClaimedInput& file : files) {
      if (file.identity != *identity_) continue;
      ::close(fd);
      refuse("bu ad " + std::string(what) + " \"" + file.name +
             "\" ile diskte ayni dosya (bir baglanti); program bu dosyanin uzerine yazamaz.");
    }
  };
  refuseSame(inputs, "girdi dosyasi");
  refuseSame(outputs, "bu calismanin cikti dosyasi");
  // The text goes to this very descriptor, whatever the name holds later.
  fd_ = fd;
  pending_.reserve(kPiece);
}

OutputFile::~OutputFile() { CloseWithoutStopping(false); }

void OutputFile::Line(std::string_view text) {
  Put(text);
  Put("\r\n");
}

void OutputFile::Write(std::string_view text) { Put(text); }

void OutputFile::Put(std::string_view text) {
  if (!IsOpen()) return;
  pending_.append(text);
  if (pending_.size() >= kPiece && !WritePending()) StopOnFailedWrite();
}

bool OutputFile::EmptyOnce() noexcept {
  if (emptied_) return true;
  emptied_ = true;
  if (!TakeName()) failed_ = true;
  return !failed_;
}

bool OutputFile::TakeName() noexcept {
  const bool linkWaited = linkToReplace_;
  linkToReplace_ = false;
  // The run's questions came between the opening and now: the name must
  // still hold what the opening found there.  An output whose file was
  // moved away or removed meanwhile (the user keeping the earlier run's
  // file) is made anew at its name, and the file that went keeps its text;
  // anything else put there is left as it is, and the output is not
  // written.
  struct stat st {};
  if (::lstat(path_.c_str(), &st) != 0) {
    if (errno != ENOENT) return false;
  } else if (linkWaited && S_ISLNK(st.st_mode)) {
    // The link itself goes, never the file it points at.
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT) return false;
  } else if (!linkWaited && S_ISREG(st.st_mode) && identity_ == FileIdentity{st.st_dev, st.st_ino}) {
    return ::ftruncate(fd_, 0) == 0;
  } else {
    replacedBy_ = S_ISREG(st.st_mode) ? "baska bir dosya" : EntryKind(st.st_mode);
    return false;
  }
  // Made anew in place of the link or of the file that went, so it is a
  // plain file of this run's own and no other file of the run.
  if (fd_ >= 0) ::close(fd_);
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    if (errno == EEXIST) replacedBy_ = "baska bir girdi";
    return false;
  }
  if (::fstat(fd_, &st) == 0) identity_ = FileIdentity{st.st_dev, st.st_ino};
  return true;
}

bool OutputFile::WritePending() noexcept {
  if (pending_.empty()) return !failed_;
  if (!EmptyOnce()) {
    pending_.clear();
    return false;
  }
  const char* at = pending_.data();
  std::size_t left = pending_.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      break;
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  pending_.clear();
  return !failed_;
}

void OutputFile::Flush() {
  if (!IsOpen()) return;
  if (!WritePending()) StopOnFailedWrite();
}

void OutputFile::Close() {
  CloseWithoutStopping(true);
  if (failed_) StopOnFailedWrite();
}

void OutputFile::CloseWithoutStopping(bool writerDone) noexcept {
  if (!IsOpen()) return;
  (void)WritePending();
  if (writerDone) (void)EmptyOnce();
  linkToReplace_ = false;
  if (fd_ >= 0 && ::close(fd_) != 0 && errno != EINTR) failed_ = true;
  fd_ = -1;
}

void OutputFile::StopOnFailedWrite() {
  failed_ = true;
  CloseWithoutStopping(false);
  reported_ = true;
  StopForDataError(FailedWriteMessage());
}

std::string OutputFile::FailedWriteMessage() const {
  if (!replacedBy_.empty()) {
    return Quoted(name_) + " dosyasi yazilmadi: program sorularini sorarken bu ada " + replacedBy_ +
           " kondu; program onun uzerine yazmaz ve onu degistirmez. Bu adi bosaltin ya da eski haline getirin. "
           "Bu durumda program calismaz.";
  }
  return Quoted(name_) + " dosyasi tam olarak yazilamadi (disk dolu ya da yazilamiyor). Bu durumda program "
                         "calismaz.";
}

std::string OutputPlaceRefusal(OutputPlaceFault fault, const std::string& shown, const std::filesystem::path& path) {
  if (fault == OutputPlaceFault::kNameTooLong) {
    return "Cikti dosyasi \"" + shown + "\" adi sistemin tutabileceginden uzun (bir dosya ya da dizin adi en fazla " +
           std::to_string(NAME_MAX) + " bayt, butun yol en fazla " + std::to_string(PATH_MAX - 1) +
           " bayt olabilir). Gorev dosyasinda adi ya da OUTDIR 'i kisaltin.";
  }
  return "Cikti dosyasi \"" + shown + "\" icin cikti dizinine (\"" + path.parent_path().generic_string() +
         "\") yazilamiyor (yazma izni yok ya da dizin salt okunur). Dizinin izinlerini duzeltin ya da gorev "
         "dosyasinda OUTDIR 'i degistirin.";
}

}  // namespace platform
