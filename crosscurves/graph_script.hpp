#pragma once
// The head of the curve drawings' scripts: the A4 sheet, the graph box, its
// ticks, the title above it, the two axis titles and a dotted grid.

#include <string>
#include <vector>

#include "common/platform/output_file.hpp"

namespace cross {

// The graph box on the sheet, in drawing millimetres.
inline constexpr double kGraphLeft = 50, kGraphBottom = 50, kGraphRight = 250, kGraphTop = 170;

struct GraphSheet {
  std::string title, xTitle, yTitle;
  std::vector<double> xTicks, yTicks;  // tick positions on the bottom and left edges
  std::vector<double> xGrid, yGrid;    // dotted vertical and horizontal lines
};

// Writes the head of the sheet into the script `file`, which stays open for
// the curves.  The script is created before the drawing's questions and its
// head written after them: every question writes the run's outputs to disk,
// and a run stopped at one leaves an earlier run's script as it was.
void WriteGraphScriptHead(platform::OutputFile& file, const GraphSheet& sheet);

}  // namespace cross
