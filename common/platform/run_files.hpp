#pragma once
// The files of one run: what it reads and what it writes.  Before anything is
// written, a run hands its list to ClaimRunFiles, so that no output can
// destroy an input (the user's hull above all) and no second run can work in
// the same output folder at the same time.

#include <filesystem>
#include <string>
#include <vector>

#include "common/platform/session.hpp"

namespace platform {

// A path compared as the file system sees it: resolved, normalised and, since
// the programs' file names are case-blind, in lower case.
std::string PathKey(const std::filesystem::path& p);

// True when two paths of this machine name the same file: the same file on
// disk where both exist (hard links and symbolic links followed), otherwise
// the same resolved name.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// True when two outputs of a run are one file: writing one would change the
// other.  A symbolic link at either name stands for that name only, not
// followed, since a link where an output goes is replaced by the output,
// never written through; otherwise SameFile.
bool SameOutputFile(const std::filesystem::path& a, const std::filesystem::path& b);

// A file the run reads, and the kind of file it is as its reader names it
// in its messages (kOffsetTableKind, ...); a task file, which its reader
// names alone, has none.
struct RunInput {
  RunInput(std::string p, std::string k = {}) : path(std::move(p)), kind(std::move(k)) {}
  RunInput(const char* p) : path(p) {}
  std::string path;
  std::string kind;
};

// Paths as the programs write them ("\" separators, DATADIR or OUTDIR
// prefixes), each taken from the session's working directory.
struct RunFiles {
  std::vector<RunInput> inputs;      // every file the run reads: task file, offset table, ...
  std::vector<std::string> outputs;  // every file the run will write: report, data files, scripts
  // The paths of the inputs.
  std::vector<std::string> InputPaths() const;
};

// Before anything is written: refuses (data error, a message naming both
// files) an output that is the same file as an input or as another output,
// an earlier picture (which the run removes) that is the same file as an
// input or an output, an input or output that lies in the pictures folder,
// whose pictures each run replaces, an input that cannot be opened for
// reading (missing, not a plain file, unreadable: said as its reader says
// it, naming the kind of file), an output whose name holds anything but a
// plain file or a link (a folder, a FIFO, a device) or is longer than the
// system holds, an output whose folder is not there or cannot be written
// into, and an output file of an earlier run that its writer could not
// open (no write permission for this user, a file that may only be
// appended to or not changed at all: said with the system's reason); then
// hands the session what each input is on disk (its outputs are checked
// against them when they are opened) and locks the folder of every output
// (LockFolder).
void ClaimRunFiles(Session& session, const RunFiles& files);

}  // namespace platform
