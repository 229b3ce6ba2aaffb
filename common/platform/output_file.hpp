#pragma once
// Output text files that end every line with CR LF.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/file_identity.hpp"

namespace platform {

// A text output file, created anew.  Owned by the Session, which closes every
// open output file when the run ends, normally or early.  Only a plain file
// is written: what the name holds when it is opened (never through a link,
// never waiting) is checked again, and anything but a plain file or a
// symbolic link, or a file that is one of the run's `inputs` or one of its
// `outputs` opened before (a hard link made since the claim), stops the run
// with nothing written.  A file of an earlier run at the name is emptied,
// and a symbolic link there replaced by a file made anew (never written
// through), only when this run's first text for it goes to disk, or when a
// writer that is done closes it (Close, or CloseWithoutStopping at the end
// of a complete run) with nothing written: a run that stops before then
// leaves either as it was.  By then the name must still hold what the
// opening found there, since the run's questions came between: a file moved
// away or removed meanwhile is made anew at the name (the file that went
// keeps its text), and anything else put there stops the run as a data
// error, never written into.  A write that fails (a full disk, a lost device,
// a file-size limit) stops the run at once as a data error naming the file;
// so does a Close whose last writes fail.
class OutputFile {
 public:
  // displayName is the name as the program wrote it, shown in messages as
  // ShownPath shows it with `taskDirectory` (a session's TaskDirectory).
  OutputFile(const std::filesystem::path& path, const std::string& displayName,
             const std::vector<ClaimedInput>& inputs = {}, const std::vector<ClaimedInput>& outputs = {},
             std::string_view taskDirectory = {});
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Writes text and then CR LF.  A failed write stops the run.
  void Line(std::string_view text = {});
  // Writes text without a line end.
  void Write(std::string_view text);
  // Ends the current line with CR LF.
  void EndLine() { Write("\r\n"); }
  // Writes what is buffered (nothing, and nothing emptied, when nothing is);
  // a failed write stops the run.
  void Flush();
  // Writes what is buffered and closes: the file holds this run's text, none
  // when nothing was written.  A failed write stops the run.
  void Close();
  bool IsOpen() const { return fd_ >= 0 || linkToReplace_; }
  // True when some text could not be written (a full disk, a lost device).
  bool WriteFailed() const { return failed_; }
  // Closes the file without stopping the run when that fails (the end of a
  // run, which reports an incomplete file itself).  What was written goes to
  // disk.  `writerDone`: the writer has written all it had for the file,
  // which then holds exactly that, nothing when nothing was written (a file
  // of an earlier run emptied, a link at the name replaced); otherwise the
  // writer was cut short, and a file nothing was written into is left as it
  // was.
  void CloseWithoutStopping(bool writerDone) noexcept;
  // Stops the run as a data error: the file could not be written completely.
  [[noreturn]] void StopOnFailedWrite();
  // The message of a file that could not be written completely, and whether
  // the run has already said it.
  std::string FailedWriteMessage() const;
  bool FailureReported() const { return reported_; }
  void MarkFailureReported() { reported_ = true; }
  const std::string& DisplayName() const { return name_; }
  const std::filesystem::path& Path() const { return path_; }
  // The file on disk, as it was opened; none while a link at the name
  // waits to be replaced.
  const std::optional<FileIdentity>& Identity() const { return identity_; }

 private:
  void Put(std::string_view text);
  // Hands the buffered text to the file, emptying it first if this run has
  // not yet; false when the system took less.
  bool WritePending() noexcept;
  // Empties the file once, before this run's first text (or makes it in
  // place of the link at its name); false when that fails.
  bool EmptyOnce() noexcept;
  // Before this run's first text: empties the file the opening found if the
  // name still holds it, or makes the file anew in place of the link found
  // there or where the name is now empty; false when that fails, or when
  // something else stands at the name by then (replacedBy_ says what).
  bool TakeName() noexcept;

  // The text is gathered here and written in pieces of this size, straight
  // to the descriptor checked at the opening.
  static constexpr std::size_t kPiece = std::size_t{1} << 16;
  std::string pending_;

  int fd_ = -1;
  std::filesystem::path path_;
  std::string name_;
  std::optional<FileIdentity> identity_;
  // A symbolic link stood at the name when the output was opened: the file
  // is made in its place when its first text is due.
  bool linkToReplace_ = false;
  bool emptied_ = false;
  // What stood at the name in place of the output's file when its first
  // text was due ("baska bir dosya", "bir FIFO (adli boru)", ...).
  std::string replacedBy_;
  bool failed_ = false;
  bool reported_ = false;
};

// Why no output file can be made where one goes, worded once for the claim
// of the run's files and for the opening of the file, with what to do about
// it: the output (shown as `shown`, at `path`) has a name longer than the
// system holds, or a folder this user cannot write into (its permissions,
// or a file system mounted read-only).  Each caller ends it with what
// became of the run.
enum class OutputPlaceFault { kNameTooLong, kFolderNotWritable };
std::string OutputPlaceRefusal(OutputPlaceFault fault, const std::string& shown, const std::filesystem::path& path);

}  // namespace platform
