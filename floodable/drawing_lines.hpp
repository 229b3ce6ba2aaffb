#pragma once
// The lines of the floodable-length drawing beside its curves, which the
// combined screen graph and the drawing script both draw: the zone
// boundaries, the terminal lines, the compartment triangles and the ship's
// outline in the centre plane.  Each is handed, segment by segment, to the
// drawing that draws it; nothing is drawn or written here.

#include <functional>

#include "run.hpp"

namespace flood {

// A straight piece of the drawing, in metres along the ship and upward.
using SegmentSink = std::function<void(double x1, double y1, double x2, double y2)>;

// The line at the end of each zone p but the last, as high as the larger of
// the floodable lengths either side of it (lStart(p), lEnd(p) at zone p's
// ends; a length that is not a number is not known).  Where neither curve
// reaches the boundary (an end point beyond it) the line is as high as the
// terminal line over it; a boundary under no curve and no terminal line is
// not drawn.
using ZoneSegmentSink = std::function<void(int p, double x1, double y1, double x2, double y2)>;
void ZoneBoundaryLines(const FloodRun& run, const Vec& lStart, const Vec& lEnd, const ZoneSegmentSink& sink);
// From the ship's aft end on the base line to the first curve's start, and
// from the fore end to the last curve's end.
void AftTerminalLine(const FloodRun& run, const Vec& lStart, const SegmentSink& sink);
void ForeTerminalLine(const FloodRun& run, const Vec& lEnd, const SegmentSink& sink);
// The two sides of each compartment triangle.
void CompartmentLines(const FloodRun& run, const SegmentSink& sink);
// The deck line from the top of each station to the next, and the joins of
// the first and the last station's tops to the stern and stem contours' tops.
void DeckLine(const FloodRun& run, const SegmentSink& sink);
// Stern and stem contours walked in steps of MaxHalfBreadth / 40, as one
// polyline each (`profile(true)` before a contour's segments, `profile(false)`
// after them), then the deck line from station to station and its joins to
// the contours' tops.
void CentreplaneOutline(const FloodRun& run, const std::function<void(bool starting)>& profile,
                        const SegmentSink& contour, const SegmentSink& deck);

}  // namespace flood
