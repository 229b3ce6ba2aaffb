#pragma once
// The trim lines as steps of the run: each line cut, checked, reported and
// kept in the run's tables, then the flooded water of each.

#include "common/platform/output_file.hpp"
#include "common/platform/session.hpp"
#include "run.hpp"

namespace flood {

// Refuses (data error) every station whose top point lies below the
// waterline of a trim line or of the load waterline at the station (within a
// millimetre): its section would be cut at its top, and as the lowest top
// it would end every station's ladder of levels there.  Each such station is
// named by its number and position, with its top and the highest of those
// waterlines there, and the message says how to carry it up to the deck.
// Made as soon as the hull is read, before any question or output.
void RefuseStationsBelowWaterlines(platform::Session& session, const FloodRun& run);

// For each trim line and the load waterline (row nTrim + 1): the local drafts
// and sectional areas at the stations, the volume and its centre, and one
// report block.  A line that encloses no volume is refused before any block
// is written, naming its line of the task file and its drafts (data error).
void TrimmedDisplacements(platform::Session& session, platform::OutputFile& report, FloodRun& run);

// The flooded water of each trim line: v2 = V(m) - V(load waterline) and its
// centre xw from the moment balance V(m) LCB(m) = V(SLL) LCB(SLL) + v2 xw.
// Trim lines that do not hold more than the load waterline, or centres
// outside the stations, end the run (data error), each after its error block
// in the report: the trim lines with their flooded volumes, or with their
// centres; the message names every trim line concerned.  The run's tables
// take the flooded water once it passes.
void ComputeFloodedWater(platform::Session& session, platform::OutputFile& report, FloodRun& run);

}  // namespace flood
