/*
 * Removes a file left at a skipped drawing script's name in OUTDIR and returns a sentence telling
 * the skip message what happened to it.
 */
#include "common/platform/earlier_scripts.hpp"

#include <filesystem>
#include <system_error>

namespace platform {

std::string RemoveEarlierScript(Session& session, const std::string& OUTDIR, const std::string& name) {
  const std::filesystem::path path = session.ResolvePath(OUTDIR + name);
  std::error_code ec;
  // symlink_status judges the entry itself, so a link, even one pointing nowhere, counts as
  // present and is what gets removed.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  // A status that cannot be read is treated as no file: nothing is added.
  if (ec || !std::filesystem::exists(status)) return "";
  if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_symlink(status)) {
    return " Cikti klasorundeki " + name + " bir dosya degil; oldugu gibi birakildi.";
  }
  if (!std::filesystem::remove(path, ec) || ec) {
    return " Onceki bir calismadan kalan " + name + " silinemedi (" + ec.message() +
           "): bu calismanin cizimi degildir.";
  }
  return " Onceki bir calismadan kalan " + name + " silindi.";
}

}  // namespace platform
