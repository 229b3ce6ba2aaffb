// The floodable-length curves as the drawings draw them.
#include "length_curve.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numerics/curves.hpp"
#include "forms.hpp"

namespace flood {

namespace {

// The margin of PossibleLengths, a fraction of L.
constexpr double kPossibleLengthTolerance = 1e-6;

}  // namespace

// Rejects a set with fewer than two points or any position not strictly above the one before it;
// written as !(a > b) so that a position that is not a number also fails.
bool FoundCurve::Fittable() const {
  if (n < 2) return false;
  for (int b = 2; b <= n; ++b) {
    if (!(X(b) > X(b - 1))) return false;
  }
  return true;
}

// Keeps only the points whose not-found mark is 0 and packs them into 1..n in order of b, so with
// four points of which point 2 was not found, the curve holds points 1, 3 and 4 as 1, 2 and 3.
FoundCurve FoundCurvePoints(const FloodRun& run, int p) {
  FoundCurve c;
  const CurvePoints& cp = run.curves;
  for (int b = 1; b <= cp.CurvePointCount; ++b) {
    if (cp.CurvePointNotFound(b, p) != 0) continue;
    ++c.n;
    c.X(c.n) = cp.CurvePointX(b, p);
    c.length(c.n) = cp.CurvePointLength(b, p);
  }
  return c;
}

// top is the lower of the two terminal lines at x: with stations at 0 and 100 and x = 30, top =
// min(60, 140) = 60, and a length counts as held from -tolerance up to 60 + tolerance.
bool PossibleLengths::Holds(double x, double l) const {
  const double top = std::min(2 * (x - firstStation), 2 * (lastStation - x));
  return l >= -tolerance && l <= top + tolerance;
}

PossibleLengths PossibleLengthsOf(const FloodRun& run) {
  const hullform::HullModel& h = run.hull.hull;
  // With L = 100 the tolerance is 1e-4.
  return {h.StationPos(1), h.StationPos(h.StationCount), kPossibleLengthTolerance * run.task.ShipLength};
}

// n_ is 0 for a set that is not fittable, so Exists is false and both fits are called with no
// points, while the tables are still sized by the found count.
LengthCurve::LengthCurve(const FoundCurve& curve, CurveForm form)
    : n_(curve.Fittable() ? curve.n : 0),
      form_(form),
      points_(curve),
      spline_(numerics::MakeSplineTable(curve.n)),
      monotone_(numerics::MakeSplineTable(curve.n)) {
  // Row 1 of each table holds the lengths at the points before the fits run on it.
  for (int b = 1; b <= n_; ++b) spline_(1, b) = monotone_(1, b) = curve.length(b);
  // The spline of either form, fitted once: the script's with the curve
  // routine's guards, which it reads at every sample as that routine does.
  const numerics::SplineGuards& guards = form_ == CurveForm::kGraphSpline
                                             ? kFloodableForms.splineGuards
                                             : kFloodableForms.interpolationRule.splineGuards;
  numerics::FitCubicSpline(n_, points_.X, spline_, 0, 0, guards);
  numerics::FitMonotoneCubic(n_, points_.X, monotone_);
}

// Not a number when there is no curve; otherwise the form chooses between the graphs' spline
// evaluation and the curve routine's interpolation on the same fitted table.
double LengthCurve::Drawn(double x) const {
  double y = kNoValue;
  if (!Exists()) return y;
  if (form_ == CurveForm::kGraphSpline) {
    numerics::EvaluateSpline(n_, x, y, points_.X, spline_, kFloodableForms.splineEvaluation);
  } else {
    numerics::InterpolateCurveOnSpline(n_, points_.X, points_.length, spline_, x, y,
                                       kFloodableForms.interpolationRule);
  }
  return y;
}

double LengthCurve::Monotone(double x) const {
  double y = kNoValue;
  if (Exists()) numerics::EvaluateSpline(n_, x, y, points_.X, monotone_, kFloodableForms.splineEvaluation);
  return y;
}

// Only positions strictly between the first and last points are looked up; with X = 0, 10, 20, x =
// 15 gives 2, while x = 10 bisects to k = 1 and fails x < X(2), giving 0.
int LengthCurve::IntervalOf(double x) const {
  if (!Exists() || !(First() < x && x < Last())) return 0;
  const int k = numerics::BisectKnots(points_.X, 1, n_, x);  // X(k) < x <= X(k + 1)
  return x < points_.X(k + 1) ? k : 0;
}

// With start 0, end 1 and count 3 the steps are 1/3, 2/3 and exactly 1; a zero or negative step,
// or one that is not a number, gives none.
void ForEachStep(double start, double end, int count, const std::function<void(double)>& step) {
  const double s = (end - start) / count;
  if (!(s > 0)) return;
  for (int j = 1; j <= count; ++j) step(j == count ? end : start + j * s);
}

// Marks the leaving intervals from both sample sets first and replaces only afterwards, so a
// zone-end length outside the range also switches its interval of the polyline, and samples
// earlier in an interval marked later are not left on the drawing's curve.
void KeepWithinPossible(const LengthCurve& curve, const PossibleLengths& range, std::vector<CurveSample>& polyline,
                        std::vector<CurveSample>& lengths) {
  if (!curve.Exists()) return;
  // leaves(k) is 1 for the interval k between points k and k + 1 that has a sample outside the
  // range.
  Table<int> leaves(kLineTableSize);  // by interval
  for (const std::vector<CurveSample>* samples : {&polyline, &lengths}) {
    for (const CurveSample& s : *samples) {
      const int k = curve.IntervalOf(s.x);
      if (k != 0 && std::isfinite(s.l) && !range.Holds(s.x, s.l)) leaves(k) = 1;
    }
  }
  for (std::vector<CurveSample>* samples : {&polyline, &lengths}) {
    for (CurveSample& s : *samples) {
      const int k = curve.IntervalOf(s.x);
      if (k != 0 && leaves(k) != 0 && std::isfinite(s.l)) s.l = curve.Monotone(s.x);
    }
  }
  // A vertex at every point that a chord crosses where an interval either
  // side of it has been replaced.
  const FoundCurve& points = curve.Points();
  std::vector<CurveSample> drawn;
  for (const CurveSample& s : polyline) {
    // Only the inner points 2..n - 1 are inserted, and only once the polyline has a vertex, each
    // when it falls strictly between the last vertex and this sample and an interval next to it
    // was replaced.
    for (int k = 2; !drawn.empty() && k <= points.n - 1; ++k) {
      if (drawn.back().x < points.X(k) && points.X(k) < s.x && (leaves(k - 1) != 0 || leaves(k) != 0))
        drawn.push_back({points.X(k), points.length(k)});
    }
    drawn.push_back(s);
  }
  polyline = std::move(drawn);
}

DrawnCurve DrawCurveOver(const LengthCurve& curve, const PossibleLengths& range, double from, double to, int steps,
                         double zoneStart, double zoneEnd, bool vertexAtZoneEnds) {
  DrawnCurve drawn{{}, kNoValue, kNoValue};
  if (!curve.Exists()) return drawn;
  std::vector<CurveSample> ends{{zoneStart, curve.Drawn(zoneStart)}, {zoneEnd, curve.Drawn(zoneEnd)}};
  // The drawn span is [from, to] cut to the curve's points; the zone-end lengths above use Drawn,
  // so they are not a number where the zone end lies beyond the points.
  const double a = std::max(from, curve.First());
  const double b = std::min(to, curve.Last());
  if (b > a) {
    drawn.points.push_back({a, curve.Drawn(a)});
    // Steps start from `from`, not from a; steps at or before a are skipped, the first step past b
    // is clamped to b, and once b is reached the rest are dropped: from 0 to 100 in 4 steps over
    // points 10..60 gives 10, 25, 50, 60.
    ForEachStep(from, to, steps, [&](double x) {
      if (x <= a || drawn.points.back().x == b) return;
      const double xe = std::min(x, b);
      // A vertex at an end of the zone that this chord would pass over.
      for (const CurveSample& e : ends) {
        if (vertexAtZoneEnds && drawn.points.back().x < e.x && e.x < xe) drawn.points.push_back(e);
      }
      drawn.points.push_back({xe, curve.Drawn(xe)});
    });
  }
  // The zone-end lengths pass through the same replacement as the polyline, so lStart and lEnd
  // match the drawn curve at those positions.
  KeepWithinPossible(curve, range, drawn.points, ends);
  drawn.lStart = ends[0].l;
  drawn.lEnd = ends[1].l;
  return drawn;
}

DrawnCurve CurveAsDrawn(const FloodRun& run, int p, const CurveDrawing& drawing) {
  const LengthCurve curve(FoundCurvePoints(run, p), drawing.form);
  const double zoneStart = run.task.ZoneStart(p), zoneEnd = run.task.ZoneEnd(p);
  return DrawCurveOver(curve, PossibleLengthsOf(run), drawing.overZone ? zoneStart : curve.First(),
                       drawing.overZone ? zoneEnd : curve.Last(), drawing.steps, zoneStart, zoneEnd,
                       drawing.vertexAtZoneEnds);
}

// Curves are pushed in order of p, which is what lets Curve(p) read index p - 1; lStart and lEnd
// are indexed by p itself.
ZoneCurves CurvesOfZones(const FloodRun& run, const CurveDrawing& drawing) {
  ZoneCurves z;
  for (int p = 1; p <= run.task.PermeabilityCount; ++p) {
    const DrawnCurve& c = z.curves.emplace_back(CurveAsDrawn(run, p, drawing));
    z.lStart(p) = c.lStart;
    z.lEnd(p) = c.lEnd;
  }
  return z;
}

}  // namespace flood
