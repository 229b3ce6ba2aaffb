#pragma once
// The drawing scripts an earlier run left: a script that this run skips
// does not stay beside this run's report as if it were its drawing.

#include <string>

#include "common/platform/session.hpp"

namespace platform {

// A drawing script that a run skips leaves no script of an earlier run
// beside this run's report: the file `name` in OUTDIR (one of the run's
// claimed outputs) is removed by name, a link itself and never the file it
// points to; a folder, a FIFO or a device there is left as it is.  Returns
// what the skip message adds about it (a sentence with a blank in front), or
// nothing when there was no such file.
std::string RemoveEarlierScript(Session& session, const std::string& OUTDIR, const std::string& name);

}  // namespace platform
