#pragma once
// Paths and names as the messages show them.

#include <string>
#include <string_view>

namespace platform {

// A path of the programs ("\" separators, directory prefixes joined without
// a separator) read as a path of this machine.  A path that begins with
// `taskDirectory` (a session's TaskDirectory: the working directory as the
// system names it, a "\" in its own name included, then "\") keeps that part
// as it is; only what follows it takes "\" as a separator.  Without a task
// directory every "\" is a separator.  The session's paths (ResolvePath) and
// the paths its messages show (ShownPath) are both read so: a message names
// the very file the run uses.
struct MachinePath {
  bool inWorkingDirectory = false;  // the path began with `taskDirectory`, which `rest` leaves out
  std::string rest;                 // the rest of the path, "/" for each "\"
};
MachinePath ToMachinePath(const std::string& programPath, std::string_view taskDirectory);

// A path of the programs as the messages show it: the working directory as
// the system names it where the path begins with `taskDirectory`
// (ToMachinePath), "/" for every separator, a run of separators shown as
// one (as the run's own path takes it), and any control character written
// out (VisibleName).
std::string ShownPath(const std::string& programPath, std::string_view taskDirectory = {});

// A name as the messages show it: each control character written out, e.g.
// "<NUL>" or "<0x1B>", so that a message never carries one to the terminal.
std::string VisibleName(std::string_view text);

// A byte below a blank, or DEL: no name of a file holds one.
bool IsControlCharacter(char c);

// A name between double quotes, as the messages name a file.
std::string Quoted(const std::string& name);

}  // namespace platform
