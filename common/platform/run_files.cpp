#include "common/platform/run_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstring>
#include <optional>
#include <system_error>

#include "common/platform/file_identity.hpp"
#include "common/platform/output_file.hpp"
#include "common/platform/picture_folder.hpp"
#include "common/platform/run_stop.hpp"
#include "common/platform/session.hpp"
#include "common/platform/shown_path.hpp"

namespace platform {

namespace {

// A name as the case-blind comparisons take it.
std::string Lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return s;
}

bool IsSymbolicLink(const std::filesystem::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The same name: the same resolved folder and, case-blind, the same last
// part, which is not followed where it is a link.
bool SameName(const std::filesystem::path& a, const std::filesystem::path& b) {
  return Lowered(a.filename().string()) == Lowered(b.filename().string()) &&
         PathKey(a.parent_path()) == PathKey(b.parent_path());
}

}  // namespace

std::string PathKey(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::path c = std::filesystem::weakly_canonical(p, ec);
  if (ec) c = p.lexically_normal();
  return Lowered(c.lexically_normal().generic_string());
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ea, eb, ec;
  if (std::filesystem::exists(a, ea) && std::filesystem::exists(b, eb)) {
    const bool same = std::filesystem::equivalent(a, b, ec);
    if (!ec) return same;
  }
  return PathKey(a) == PathKey(b);
}

bool SameOutputFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (IsSymbolicLink(a) || IsSymbolicLink(b)) return SameName(a, b);
  return SameFile(a, b);
}

namespace {

// True when the path of resolved name `k` is the folder of resolved name `f`
// or lies in it.
bool InFolder(const std::string& k, const std::string& f) {
  return k == f || (k.size() > f.size() && k.compare(0, f.size(), f) == 0 && k[f.size()] == '/');
}

// A file of the run as the claim finds it on disk, each looked at once: its
// path and its name as the messages show it, the file its name holds (links
// followed), whether the name is a symbolic link, and its resolved name,
// made only where a comparison needs it.
struct Place {
  std::filesystem::path path;
  std::string shown;
  std::optional<FileIdentity> identity;
  bool link = false;
  mutable std::optional<std::string> key;

  Place(const Session& session, const std::string& programPath)
      : path(session.ResolvePath(programPath)),
        shown(session.ShownPath(programPath)),
        identity(IdentityOf(path)),
        link(IsSymbolicLink(path)) {}
  const std::string& Key() const {
    if (!key) key = PathKey(path);
    return *key;
  }
};

// SameFile of two places: the same file on disk where both are there, the
// same resolved name otherwise.
bool Same(const Place& a, const Place& b) {
  if (a.identity && b.identity) return *a.identity == *b.identity;
  return a.Key() == b.Key();
}

// Two outputs are one file when writing one would change the other: a
// symbolic link where an output goes is replaced, so it stands for its own
// name only.
bool SameOutput(const Place& a, const Place& b) {
  if (!a.link && !b.link) return Same(a, b);
  return SameName(a.path, b.path);
}

// The pictures of an earlier run go when this run writes its first one: one
// that is an input or an output of the run under another name (a hard link,
// or a symbolic link to it) is refused like any clash, before anything is
// removed.  Removing it would not touch the file, but the folder is then not
// what the user takes it for.  (A file named in the pictures folder itself
// is refused with the folder.)
void RefuseEarlierPictureClashes(Session& session, const std::vector<Place>& inputs,
                                 const std::vector<Place>& outputs) {
  const std::vector<PictureFolder::EarlierPicture>& pictures = session.EarlierPictures();
  if (pictures.empty()) return;
  struct Named {
    const Place* place;
    const char* what;
  };
  std::vector<Named> runFiles;
  for (const Place& input : inputs) {
    if (input.identity) runFiles.push_back(Named{&input, "girdi dosyasi"});
  }
  for (const Place& output : outputs) {
    if (output.identity) runFiles.push_back(Named{&output, "cikti dosyasi"});
  }
  for (const PictureFolder::EarlierPicture& picture : pictures) {
    if (!picture.identity) continue;
    for (const Named& file : runFiles) {
      if (*file.place->identity != *picture.identity) continue;
      StopForDataError("Eski ekran resmi \"" + (session.ScreensDirectory() / picture.name).generic_string() +
                       "\" ile " + file.what + " \"" + file.place->shown +
                       "\" diskte ayni dosya (bir baglanti); her calisma eski ekran resimlerini siler. Bu resmi "
                       "ekran resimleri klasorunden kaldirin. Hicbir dosya yazilmadi.");
    }
  }
}

[[noreturn]] void RefuseClash(const Place& output, const Place& other, const char* what) {
  StopForDataError("Cikti dosyasi \"" + output.shown + "\" ile " + what + " \"" + other.shown +
                   "\" diskte ayni dosya; program bu dosyanin uzerine yazamaz. Dosya adlarini, DATADIR ve OUTDIR "
                   "dizinlerini gorev dosyasinda ayri tutun. Hicbir dosya yazilmadi.");
}

// An output goes into a plain file made anew where a plain file or a link
// (which is replaced) stands; a folder, a FIFO (which would hold the run
// until a reader came), a device (which would swallow the text) or a socket
// at its name is refused, said as what it is; so is a name longer than the
// system holds (a part of it, or the whole path), which no file can take.
void RefuseWhatIsNotAPlainFile(const Place& output) {
  struct stat st {};
  if (::lstat(output.path.c_str(), &st) != 0) {
    if (errno != ENAMETOOLONG) return;
    StopForDataError(OutputPlaceRefusal(OutputPlaceFault::kNameTooLong, output.shown, output.path) +
                     " Hicbir dosya yazilmadi.");
  }
  if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return;
  StopForDataError("Cikti dosyasi \"" + output.shown + "\" diskte " + EntryKind(st.st_mode) +
                   ", duz bir dosya degil; program ciktilarini yalniz duz dosyalara yazar. Bu adi bosaltin ya da "
                   "gorev dosyasinda OUTDIR 'i degistirin. Hicbir dosya yazilmadi.");
}

// An output is written into the file an earlier run left at its name (a
// link there is replaced instead): that file is opened here as its writer
// will open it, for writing, neither made nor emptied, and closed at once.
// So the system itself says whether it can be written: its permissions for
// this user, and what permissions do not tell (a file that may only be
// appended to or not changed at all, which stops root too).  Only a plain
// file is opened (what else the name holds is refused before), never
// through a link and never waiting.
void RefuseFileThatCannotBeWritten(const Place& output) {
  struct stat st {};
  if (::lstat(output.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const int fd = ::open(output.path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  const int error = errno;
  if (error == ENOENT) return;  // gone since: the writer makes it anew
  const std::string reason = error == EACCES ? "dosyanin yazma izni yok" : std::strerror(error);
  StopForDataError("Cikti dosyasi \"" + output.shown + "\" diskte var ama bu kullanici ona yazamaz (" + reason +
                   "); program onceki calismanin bu dosyasini yenisiyle degistiremez. Dosyanin izinlerini ya da "
                   "niteliklerini (salt ekleme, degistirilemez) duzeltin ya da dosyayi kaldirin. Hicbir dosya "
                   "yazilmadi.");
}

// The output folder is there, and this user may make files in it (asked of
// the folder itself, by its descriptor: a folder of read-only permissions,
// or on a file system mounted read-only).
void RefuseFolderThatCannotBeWritten(const Place& output) {
  const std::filesystem::path folder = output.path.parent_path();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
    StopForDataError("Cikti dosyasi \"" + output.shown + "\" icin cikti dizini (\"" + folder.generic_string() +
                     "\") yok. Dizini olusturun ya da gorev dosyasinda OUTDIR 'i duzeltin. Hicbir dosya yazilmadi.");
  }
  const bool writable = fd >= 0 && ::faccessat(fd, ".", W_OK | X_OK, 0) == 0;
  if (fd >= 0) ::close(fd);
  if (writable) return;
  StopForDataError(OutputPlaceRefusal(OutputPlaceFault::kFolderNotWritable, output.shown, output.path) +
                   " Hicbir dosya yazilmadi.");
}

}  // namespace

std::vector<std::string> RunFiles::InputPaths() const {
  std::vector<std::string> paths;
  paths.reserve(inputs.size());
  for (const RunInput& input : inputs) paths.push_back(input.path);
  return paths;
}

void ClaimRunFiles(Session& session, const RunFiles& files) {
  std::vector<Place> inputs, outputs;
  for (const RunInput& i : files.inputs) inputs.emplace_back(session, i.path);
  for (const std::string& o : files.outputs) outputs.emplace_back(session, o);

  for (std::size_t k = 0; k < outputs.size(); ++k) {
    for (const Place& input : inputs) {
      if (Same(outputs[k], input)) RefuseClash(outputs[k], input, "girdi dosyasi");
    }
    for (std::size_t m = 0; m < k; ++m) {
      if (SameOutput(outputs[k], outputs[m])) RefuseClash(outputs[k], outputs[m], "cikti dosyasi");
    }
  }
  RefuseEarlierPictureClashes(session, inputs, outputs);
  // The pictures folder belongs to the run: it removes the pictures of the
  // run before, and writes its own.  They go only into a folder at its name
  // (made where none is), never through a link: a link or a file standing
  // there holds no picture, and the run goes on without them.
  struct stat screensEntry {};
  const bool picturesGoThere =
      ::lstat(session.ScreensDirectory().c_str(), &screensEntry) != 0 || S_ISDIR(screensEntry.st_mode);
  const std::string screens = PathKey(session.ScreensDirectory());
  const auto refuseInPictures = [&](const Place& place, const char* what) {
    if (!picturesGoThere || !InFolder(place.Key(), screens)) return;
    StopForDataError(std::string(what) + " \"" + place.shown + "\" ekran resimleri klasorunde (\"" +
                     session.ScreensDirectory().generic_string() +
                     "\") duruyor; her calisma bu klasordeki resimleri yenisiyle degistirir. Dosyayi baska bir "
                     "klasore tasiyin. Hicbir dosya yazilmadi.");
  };
  for (const Place& input : inputs) refuseInPictures(input, "Girdi dosyasi");
  for (const Place& output : outputs) refuseInPictures(output, "Cikti dosyasi");

  // Every input can be read and every output place written before the run
  // asks its first question: an input found missing (the appendage file,
  // read after the reviews), a folder found missing or read-only, a file
  // this user may not write, or a name held by something a file cannot
  // replace, only when the file is opened would stop a run the user has
  // already answered questions of, with the earlier outputs emptied.
  for (const RunInput& input : files.inputs) (void)session.OpenInput(input.path, input.kind);
  for (const Place& output : outputs) {
    RefuseWhatIsNotAPlainFile(output);
    RefuseFolderThatCannotBeWritten(output);
    RefuseFileThatCannotBeWritten(output);
  }

  // What each input is on disk now: the output files are checked against it
  // again when they are opened, after the questions.
  std::vector<ClaimedInput> claimed;
  for (const Place& input : inputs) {
    if (const auto id = IdentityOf(input.path)) claimed.push_back(ClaimedInput{*id, input.shown});
  }
  session.NoteClaimedInputs(std::move(claimed));

  for (const Place& o : outputs) session.LockFolder(o.path.parent_path());
}

}  // namespace platform
