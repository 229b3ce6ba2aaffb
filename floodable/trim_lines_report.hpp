#pragma once
// The trim lines' blocks of the report "Dolvenika_Tez.SON": the block of
// each trim line and of the load waterline, and the error blocks written
// before a run stops on its flooded water.

#include <string>
#include <vector>

#include "common/platform/output_file.hpp"
#include "run.hpp"
#include "trim_lines.hpp"

namespace flood {

// The block of trim line m (m = nTrim + 1: the load waterline): its drafts,
// the local drafts and areas at the stations, the volume and its centre.
void WriteTrimmedLineBlock(platform::OutputFile& report, const hullform::HullModel& h, int m, const TrimmedLine& line);

// The error block of trim lines that hold no more than the load waterline:
// the message, then the volumes of every trim line and of the load
// waterline, the lines without flooded water marked.
void WriteFloodedVolumeErrorBlock(platform::OutputFile& report, const FloodRun& run, const std::string& message);

// The error block of flooded-water centres outside the stations x1..xN:
// the message, then the centre of every trim line, the ones outside marked.
void WriteCentreErrorBlock(platform::OutputFile& report, const std::vector<FloodedWater>& water, double x1, double xN,
                           const std::string& message);

}  // namespace flood
