// Trimmed displacements and the flooded water of the trim lines.
#include "trim_lines.hpp"

#include <vector>

#include "common/numerics/curves.hpp"
#include "forms.hpp"

namespace flood {

namespace {

constexpr double kSameVolumeFraction = 1e-6;
constexpr double kNoVolumeFraction = 1e-9;

}  // namespace

double SectionAreaAtHeight(const HullData& hull, int i, double h, LevelCurveWork& work) {
  const int n = hull.LevelCount(i);
  if (n < 1) return 0.0;
  // A draft above the station's top: the whole section.
  if (h > hull.LevelHeight(i, n)) return hull.CumulativeSectionArea(i, n);
  double area = 0.0;
  numerics::InterpolateCurve(n, hull.LevelHeight.Station(i), hull.CumulativeSectionArea.Station(i), work.knots,
                             work.coefficients, h, area, numerics::kParabolaMethod, kFloodableForms.interpolationRule);
  return area;
}

// Interpolates linearly between the end stations, and a negative result is raised to 0. For
// example, with x1 = 0, xN = 100, aft 2 and fore 4, x = 25 gives 2.5; with aft 1 and fore -1, x =
// 75 gives -0.5, which becomes 0.
double LocalDraft(double x1, double xN, double aftDraft, double foreDraft, double x) {
  double draft = 0.0;
  numerics::InterpolateLinear(x1, xN, aftDraft, foreDraft, x, draft);
  return draft < 0 ? 0.0 : draft;
}

// whole_ is the Simpson volume of the station areas up to each station's top level. Cut uses it as
// the scale for deciding whether a waterline holds any volume.
WaterlineCutter::WaterlineCutter(const HullData& hull) : hull_(hull) {
  const int NST = hull.hull.StationCount;
  x_.ResizeForOverwrite(NST);
  moment_.ResizeForOverwrite(NST);
  Vec top;
  top.ResizeForOverwrite(NST);
  for (int i = 1; i <= NST; ++i) {
    x_(i) = hull.hull.StationPos(i);
    top(i) = hull.CumulativeSectionArea(i, hull.LevelCount(i));
  }
  numerics::IntegrateUnequalSimpson(NST, x_, top, whole_, kFloodableForms.simpsonGuard);
}

// moment_ and levels_ are overwritten on every call, so each call leaves only its own stations'
// moments behind.
void WaterlineCutter::Cut(double aftDraft, double foreDraft, WaterlineCut& cut) {
  const int NST = hull_.hull.StationCount;
  const double x1 = x_(1);
  const double xN = x_(NST);
  cut.draft.ResizeForOverwrite(NST);
  cut.area.ResizeForOverwrite(NST);
  for (int i = 1; i <= NST; ++i) {
    cut.draft(i) = LocalDraft(x1, xN, aftDraft, foreDraft, x_(i));
    cut.area(i) = SectionAreaAtHeight(hull_, i, cut.draft(i), levels_);
    // Area times position is the moment about x = 0, so the integral of this moment divided by the
    // volume is the centre measured on the stations' x axis.
    moment_(i) = cut.area(i) * x_(i);
  }
  numerics::IntegrateUnequalSimpson(NST, x_, cut.area, cut.volume, kFloodableForms.simpsonGuard);
  // A waterline at or below the keel leaves the rounding of the level
  // interpolation: within a billionth of the whole hull's volume there is
  // no volume, and no centre.
  cut.hasVolume = cut.volume > kNoVolumeFraction * whole_;
  if (cut.hasVolume) {
    double moment = 0.0;
    numerics::IntegrateUnequalSimpson(NST, x_, moment_, moment, kFloodableForms.simpsonGuard);
    // When the cut has no volume, cut.lcb is left as it was, and CutTrimLines carries the previous
    // line's centre instead.
    cut.lcb = moment / cut.volume;
  }
}

// The volume is the divisor, so V equal to V0 has no finite centre. For example, V = 1200, lcb =
// 50, V0 = 1000 and lcb0 = 48 give volume 200 and centre (60000 - 48000) / 200 = 60.
FloodedWater FloodedWaterOf(double V, double lcb, double V0, double lcb0) {
  FloodedWater w;
  w.volume = V - V0;
  w.centre = (V * lcb - V0 * lcb0) / w.volume;
  return w;
}

int TrimLineTaskLine(int TrimLineCount, int m) { return m <= TrimLineCount ? 26 + m : 28 + TrimLineCount; }

// The result has n + 1 entries. TrimDrafts column 1 is the aft draft and column 2 the fore draft,
// and row n + 1 is the load waterline.
std::vector<TrimmedLine> CutTrimLines(const FloodRun& run) {
  const int n = run.task.TrimLineCount;
  std::vector<TrimmedLine> lines(static_cast<std::size_t>(n) + 1);
  WaterlineCutter cutter(run.hull);
  double lcb = 0.0;  // a line without volume keeps the centre of the line before
  for (int m = 1; m <= n + 1; ++m) {
    TrimmedLine& line = lines[static_cast<std::size_t>(m - 1)];
    line.aftDraft = run.task.TrimDrafts(m, 1);
    line.foreDraft = run.task.TrimDrafts(m, 2);
    cutter.Cut(line.aftDraft, line.foreDraft, line.cut);
    if (line.cut.hasVolume) lcb = line.cut.lcb;
    line.lcb = lcb;
  }
  return lines;
}

// Vector index j becomes table row m = j + 1, so the load waterline lands in row NTrim + 1.
void KeepTrimmedLines(const std::vector<TrimmedLine>& lines, int NST, TrimResults& trim) {
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const int m = static_cast<int>(j) + 1;
    const TrimmedLine& line = lines[j];
    for (int i = 1; i <= NST; ++i) trim.TrimSectionArea(m, i) = line.cut.area(i);
    trim.TrimmedVolume(m) = line.cut.volume;
    trim.TrimmedLcb(m) = line.lcb;
  }
}

// For example, with V0 = 1000 and a line volume of 1000.0005, the difference 0.0005 is below 1e-6
// x 1000.0005 (about 0.001), so the line holds no flooded water.
bool HoldsFloodedWater(const TrimResults& t, int m, double V0) {
  return t.TrimmedVolume(m) - V0 > kSameVolumeFraction * t.TrimmedVolume(m);
}

std::vector<FloodedWater> FloodedWaterOfTrimLines(const TrimResults& t, int TrimLineCount) {
  const double V0 = t.TrimmedVolume(TrimLineCount + 1);
  const double lcb0 = t.TrimmedLcb(TrimLineCount + 1);
  std::vector<FloodedWater> water;
  water.reserve(static_cast<std::size_t>(TrimLineCount));
  for (int m = 1; m <= TrimLineCount; ++m) water.push_back(FloodedWaterOf(t.TrimmedVolume(m), t.TrimmedLcb(m), V0, lcb0));
  return water;
}

void KeepFloodedWater(const std::vector<FloodedWater>& water, TrimResults& trim) {
  const int n = static_cast<int>(water.size());
  for (int m = 1; m <= n; ++m) {
    const FloodedWater& w = water[static_cast<std::size_t>(m - 1)];
    trim.FloodedWaterVolume(m) = w.volume;
    // The shift reads the centres already stored by KeepTrimmedLines, which must therefore have
    // run first. Row n + 1 is the load waterline.
    trim.LcbShift(m) = trim.TrimmedLcb(m) - trim.TrimmedLcb(n + 1);
    trim.FloodedWaterLcg(m) = w.centre;
  }
}

bool OutsideStations(double xw, double x1, double xN) { return xw < x1 || xw > xN; }

}  // namespace flood
