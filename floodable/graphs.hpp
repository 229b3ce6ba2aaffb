#pragma once
// The screens of the floodable-length run on its console form: the preview
// of the trim lines over the hull, the graphs of each permeability and the
// combined graph.

#include "common/platform/form.hpp"
#include "common/platform/session.hpp"
#include "run.hpp"

namespace flood {

// The console form of the run's screens.
platform::ConsoleForm& GraphForm(platform::Session& session);

// Draws the stations, their Bonjean curves, the trim lines, the load waterline
// and the ship's outline, and asks whether a trim line is missing or wrong
// (a yes ends the run).
void PreviewTrimLines(platform::Session& session, const FloodRun& run);

// The vertical extent of a graph; a graph whose top equals its bottom (all
// values 0) gets a height of 1 about its value.
struct VerticalExtent {
  double top, bottom;
};
VerticalExtent GraphExtent(double top, double bottom);

// Graphs 1 to 5 of permeability p: flooded volume, trim-line LCB and
// flooded-water centre over the trim lines, the sectional areas of the trim
// lines, the floodable-length curve; each ends with a pause.
void ShowPermeabilityGraphs(platform::Session& session, const FloodRun& run, int p);

// The curves of every permeability with the zones, terminal lines,
// compartments and the ship's outline; ends with a pause.
void ShowCombinedGraph(platform::Session& session, const FloodRun& run);

}  // namespace flood
