#pragma once
// The trim lines: the volume and centre of buoyancy under each, and the
// volume and centre of the water that sinks the ship from the load waterline
// to each.  Computed here as values; trim_lines_report prints them and
// trim_lines_step runs them as steps of the run.

#include <vector>

#include "run.hpp"

namespace flood {

// The spline work tables of the level interpolation, which its parabola
// leaves untouched.
struct LevelCurveWork {
  Vec knots;
  numerics::SplineTable coefficients;
};

// Sectional area of station i up to height h from its level table: the
// parabola through three neighbouring levels; above the top level the area
// of the top level.
double SectionAreaAtHeight(const HullData& hull, int i, double h, LevelCurveWork& work);

// The local draft at x of the straight waterline from (x1, aftDraft) to (xN,
// foreDraft), the first and the last station: its height there, never below
// 0 (where the waterline passes under the base line).
double LocalDraft(double x1, double xN, double aftDraft, double foreDraft, double x);

// The hull cut by the straight waterline from (x(1), aft draft) to (x(NST),
// fore draft): per station its local draft (LocalDraft) and its sectional
// area up to that draft, the volume under the waterline by the unequal
// Simpson rule along the stations and, when there is a volume, its centre.
struct WaterlineCut {
  Vec draft;  // 1..NST
  Vec area;   // 1..NST
  double volume = 0;
  bool hasVolume = false;  // volume > 0: the centre is known
  double lcb = 0;          // m from AP
};

// Cuts one hull at waterline after waterline: the stations' positions and
// the whole hull's volume (within a billionth of which a waterline holds
// none) taken once, the moments' table kept from cut to cut.
class WaterlineCutter {
 public:
  explicit WaterlineCutter(const HullData& hull);
  // The cut of the waterline (aftDraft, foreDraft), into cut's tables.
  void Cut(double aftDraft, double foreDraft, WaterlineCut& cut);

 private:
  const HullData& hull_;
  Vec x_;       // the stations' positions
  Vec moment_;  // area x, per station
  double whole_ = 0;
  LevelCurveWork levels_;
};

// The water that sinks the ship from the load waterline (volume V0, centre
// LCB0) to a waterline holding V with its centre at LCB: v2 = V - V0 and its
// centre xw from the moment balance V LCB = V0 LCB0 + v2 xw.
struct FloodedWater {
  double volume = 0;
  double centre = 0;
};
FloodedWater FloodedWaterOf(double V, double lcb, double V0, double lcb0);

// The task-file line of trim line m (m = nTrim + 1: the load waterline).
int TrimLineTaskLine(int TrimLineCount, int m);

// The hull under trim line m (m = nTrim + 1: the load waterline): its drafts
// and its cut, the centre that of the line before (0 for the first) when the
// line holds no volume.
struct TrimmedLine {
  double aftDraft = 0;
  double foreDraft = 0;
  WaterlineCut cut;
  double lcb = 0;  // m from AP
};
// Every trim line and the load waterline cut, line m at m - 1.
std::vector<TrimmedLine> CutTrimLines(const FloodRun& run);
// The run's tables of the trim lines from their cuts (line m at m - 1, the
// load waterline last): each line's sectional areas at the NST stations,
// volume and centre.
void KeepTrimmedLines(const std::vector<TrimmedLine>& lines, int NST, TrimResults& trim);

// A trim line holds flooded water when it encloses more than the load
// waterline's volume V0.  Within a millionth of the line's volume the two
// volumes are the same (the integrations of two lines of one mean draft
// differ in their last digits).
bool HoldsFloodedWater(const TrimResults& trim, int m, double V0);

// The flooded water of trim lines 1..nTrim from their volumes and centres
// and those of the load waterline (row nTrim + 1), line m at m - 1.
std::vector<FloodedWater> FloodedWaterOfTrimLines(const TrimResults& trim, int TrimLineCount);
// The run's tables of the flooded water of trim lines 1..water.size(): its
// volume, its centre, and the shift of the line's centre of buoyancy from the
// load waterline's (row water.size() + 1).
void KeepFloodedWater(const std::vector<FloodedWater>& water, TrimResults& trim);

// A flooded-water centre outside the stations x1..xN; the end stations
// themselves are within.
bool OutsideStations(double xw, double x1, double xN);

}  // namespace flood
