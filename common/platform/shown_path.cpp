/*
 * Turns a program's "\"-separated path into this machine's form and into the text messages show.
 * ToMachinePath splits off a leading task directory and swaps separators; ShownPath builds on it,
 * collapsing separator runs, and VisibleName writes out control bytes.
 */
#include "common/platform/shown_path.hpp"

#include <algorithm>

namespace platform {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

bool IsControlCharacter(char c) {
  // Cast to unsigned so bytes from 0x80 up are never negative and are shown as they are.
  const auto code = static_cast<unsigned char>(c);
  return code < 0x20 || code == 0x7F;
}

std::string VisibleName(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (!IsControlCharacter(c)) {
      shown += c;
      continue;
    }
    const auto code = static_cast<unsigned char>(c);
    if (code == 0) {
      shown += "<NUL>";
      continue;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    shown += "<0x";
    // High four bits, then low: 0x1B gives "<0x1B>".
    shown += kHex[code >> 4];
    shown += kHex[code & 0xF];
    shown += '>';
  }
  return shown;
}

MachinePath ToMachinePath(const std::string& programPath, std::string_view taskDirectory) {
  MachinePath path;
  // An empty task directory never matches, so every "\" then becomes a separator.
  path.inWorkingDirectory = !taskDirectory.empty() && std::string_view(programPath).starts_with(taskDirectory);
  path.rest = path.inWorkingDirectory ? programPath.substr(taskDirectory.size()) : programPath;
  std::replace(path.rest.begin(), path.rest.end(), '\\', '/');
  return path;
}

std::string ShownPath(const std::string& programPath, std::string_view taskDirectory) {
  const MachinePath path = ToMachinePath(programPath, taskDirectory);
  std::string shown;
  if (path.inWorkingDirectory) {
    // The working directory, without the "\" that closes TaskDirectory.
    shown = taskDirectory.substr(0, taskDirectory.size() - 1);
    shown += '/';
  }
  // A run of separators is one, as in the path the run uses.
  for (const char c : path.rest) {
    // A leading "/" in rest after the working directory's "/" is dropped, and "a\\\\b" shows as
    // "a/b".
    if (c != '/' || shown.empty() || shown.back() != '/') shown += c;
  }
  return VisibleName(shown);
}

}  // namespace platform
