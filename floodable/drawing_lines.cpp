// The lines of the floodable-length drawing beside its curves.
#include "drawing_lines.hpp"

#include <algorithm>
#include <cmath>

#include "common/hullform/section_spline.hpp"
#include "forms.hpp"
#include "length_curve.hpp"

namespace flood {

namespace {

// The two ends of a terminal line: from the ship's aft end on the base line
// to the first curve's start, or from the fore end to the last curve's end;
// none where that curve has no length at its zone's end.
struct TerminalLine {
  bool drawn = false;
  double x1 = 0, x2 = 0, l2 = 0;
};
TerminalLine AftTerminal(const FloodRun& run, const Vec& lStart) {
  if (!std::isfinite(lStart(1))) return {};
  return {true, run.hull.hull.StationPos(1) + run.hull.AftOverhang, run.task.ZoneStart(1), lStart(1)};
}
TerminalLine ForeTerminal(const FloodRun& run, const Vec& lEnd) {
  const int P = run.task.PermeabilityCount;
  if (!std::isfinite(lEnd(P))) return {};
  const hullform::HullModel& h = run.hull.hull;
  return {true, h.StationPos(h.StationCount) + run.hull.ForeOverhang, run.task.ZoneEnd(P), lEnd(P)};
}

// The terminal line's height at x, where x lies between its two ends; not a
// number elsewhere.
double HeightOver(const TerminalLine& t, double x) {
  if (!t.drawn || t.x1 == t.x2 || x < std::min(t.x1, t.x2) || x > std::max(t.x1, t.x2)) return kNoValue;
  return t.l2 * (x - t.x1) / (t.x2 - t.x1);
}

}  // namespace

void ZoneBoundaryLines(const FloodRun& run, const Vec& lStart, const Vec& lEnd, const ZoneSegmentSink& sink) {
  const TerminalLine aft = AftTerminal(run, lStart);
  const TerminalLine fore = ForeTerminal(run, lEnd);
  for (int p = 1; p <= run.task.PermeabilityCount - 1; ++p) {
    const double e = run.task.ZoneEnd(p);
    double h = kNoValue;
    for (const double v : {lEnd(p), lStart(p + 1)}) {
      if (std::isfinite(v) && !(v <= h)) h = v;  // the larger of the known lengths
    }
    // No curve reaches it: the terminal line over it.
    if (!std::isfinite(h)) h = HeightOver(aft, e);
    if (!std::isfinite(h)) h = HeightOver(fore, e);
    if (std::isfinite(h)) sink(p, e, 0, e, h);
  }
}

void AftTerminalLine(const FloodRun& run, const Vec& lStart, const SegmentSink& sink) {
  const TerminalLine t = AftTerminal(run, lStart);
  if (t.drawn) sink(t.x1, 0, t.x2, t.l2);
}

void ForeTerminalLine(const FloodRun& run, const Vec& lEnd, const SegmentSink& sink) {
  const TerminalLine t = ForeTerminal(run, lEnd);
  if (t.drawn) sink(t.x1, 0, t.x2, t.l2);
}

void CompartmentLines(const FloodRun& run, const SegmentSink& sink) {
  const int nB = run.task.BulkheadCount;
  const Vec& q = run.task.BulkheadPositions;
  const Table2<double>& T = run.CompartmentTriangles;
  for (int i = 1; i <= nB - 1; ++i) sink(q(i), 0, T(i, 1), T(i, 2));
  for (int i = 2; i <= nB; ++i) sink(T(i - 1, 1), T(i - 1, 2), q(i), 0);
}

void CentreplaneOutline(const FloodRun& run, const std::function<void(bool starting)>& profile,
                        const SegmentSink& contour, const SegmentSink& deck) {
  const hullform::HullModel& h = run.hull.hull;
  const double step = run.hull.MaxHalfBreadth / 40;
  hullform::SectionSpline row;
  for (const int r : {h.SternRow(), h.StemRow()}) {
    hullform::SplineSectionWithKnuckles(r, h, row, kFloodableForms.sectionSpline);
    profile(true);
    hullform::WalkFittedRow(
        row, step, [&](double xp, double zp, double x, double z) { contour(xp, zp, x, z); },
        kFloodableForms.sectionSpline.evaluation);
    profile(false);
  }
  DeckLine(run, deck);
}

void DeckLine(const FloodRun& run, const SegmentSink& sink) {
  const hullform::HullModel& h = run.hull.hull;
  const int NST = h.StationCount;
  for (int i = 1; i <= NST - 1; ++i) sink(h.StationPos(i), h.StationTop(i), h.StationPos(i + 1), h.StationTop(i + 1));
  const int stern = h.SternRow(), stem = h.StemRow();
  if (h.PointCount(stern) >= 1) {
    const int j = h.PointCount(stern);
    sink(h.StationPos(1), h.StationTop(1), h.PointY(stern, j), h.PointZ(stern, j));
  }
  if (h.PointCount(stem) >= 1) {
    const int j = h.PointCount(stem);
    sink(h.StationPos(NST), h.StationTop(NST), h.PointY(stem, j), h.PointZ(stem, j));
  }
}

}  // namespace flood
