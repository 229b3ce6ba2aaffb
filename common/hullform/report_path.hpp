#pragma once
// The report file named in a task file must not be one of the run's own
// files: writing it would destroy an input (the task file, the offset table)
// or be overwritten by another output.

#include <filesystem>
#include <string>
#include <vector>

#include "common/platform/run_files.hpp"
#include "common/platform/session.hpp"

namespace hullform {

using platform::PathKey;

// The first of `others` (paths as the programs write them) that is the same
// file as `path` by `same` (platform::SameFile, or SameOutputFile between
// outputs), or an empty text when none is.
using SameFileTest = bool (*)(const std::filesystem::path&, const std::filesystem::path&);
std::string FindPathClash(const platform::Session& session, const std::string& path,
                          const std::vector<std::string>& others, SameFileTest same = platform::SameFile);

// Refuses, as a value of task-file line `line`, a REPORTFILE that is empty or
// that names, in OUTDIR, one of the run's own files: one of its inputs, or
// one of its outputs after the first (the report itself).  A link at an
// output's name is that name only: the output replaces it.
void RefuseReportOverOwnFile(platform::Session& session, const std::string& taskFileName, int line,
                             const std::string& REPORTFILE, const std::string& OUTDIR,
                             const platform::RunFiles& files);

}  // namespace hullform
