#pragma once
// The pictures folder of a run ("screens" in the working directory) on disk.
// It is opened once and never through a symbolic link, every picture is a
// file made for it in that folder, and what the run removes there it removes
// by name: a link goes, never the file it points at.  So no picture is ever
// written into a file of the user's, whatever the folder holds.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/file_identity.hpp"

namespace platform {

class PictureFolder {
 public:
  PictureFolder() = default;
  ~PictureFolder();
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

  // Opens the folder, made first when `make` is set and it is missing.  False
  // when there is no folder of its own there: nothing, a file, or a symbolic
  // link (not followed, wherever it points).
  bool Open(const std::filesystem::path& folder, bool make);

  // A picture an earlier run left: its name in the folder, and the file it
  // is on disk (a link followed; none for a link to nothing).
  struct EarlierPicture {
    std::string name;
    std::optional<FileIdentity> identity;
  };
  // The pictures an earlier run left, sorted by name: every "*.svg" entry
  // that is a file or a symbolic link, and every hidden picture it was
  // writing when it ended (".*.svg.tmp").  Entries of any other kind are not
  // pictures and stay where they are.  The folder is listed once, when they
  // are first asked for (the claim of the run's files looks at them before
  // the run's first picture removes them); none while it is not open.
  const std::vector<EarlierPicture>& EarlierPictures();
  // Removes them (see RemoveName), as they were listed.
  void RemoveEarlierPictures();
  // Writes a picture, head then body, into a file made anew under a hidden
  // name, and gives it the name `name` once it is whole (a file or link of
  // that name is replaced).  So a picture under its name is always whole,
  // even when the process is killed while writing it.  A picture that cannot
  // be written whole (a full disk) is removed again: false then.
  bool Write(const std::string& name, std::string_view head, std::string_view body) const;

 private:
  // Removes the entry `name` when it is a file or a symbolic link (the link
  // itself); anything else is left.  True when it is gone.
  bool RemoveName(const std::string& name) const;

  int fd_ = -1;
  // The earlier pictures, once the folder has been listed.
  std::vector<EarlierPicture> earlier_;
  bool listed_ = false;
};

}  // namespace platform
