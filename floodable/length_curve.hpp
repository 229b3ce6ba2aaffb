#pragma once
// The floodable-length curve of one permeability as the drawings draw it:
// the curve through its found points, kept within the lengths a compartment
// can have, sampled over its zone or its whole span, with its lengths at the
// ends of its zone.  No drawing, printing or asking here: the screen graphs
// and the drawing script both draw from these samples.

#include <functional>
#include <limits>
#include <vector>

#include "common/numerics/table.hpp"
#include "run.hpp"

namespace flood {

// A length or height a curve or line of the drawings has none of: not a
// number, which the drawings leave out.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The points of one permeability's floodable-length curve that were found
// (points marked as not found are left out): n points X(1..n), l(1..n).
struct FoundCurve {
  int n = 0;
  Vec X{kLineTableSize};
  Vec length{kLineTableSize};
  // True when a curve can be drawn through them: at least two points,
  // positions strictly increasing.
  bool Fittable() const;
};
FoundCurve FoundCurvePoints(const FloodRun& run, int p);

// count equal steps from start to end: x = start + j (end - start) / count,
// j = 1..count, the last exactly at end; nothing when end is not beyond start.
void ForEachStep(double start, double end, int count, const std::function<void(double)>& step);

// The range of floodable lengths a compartment centred at x can have: from
// the base line up to the lower of the two terminal lines, on which the
// compartment reaches the first station (l = 2 (x - x(1))) or the last
// (l = 2 (x(NST) - x)); the end points of every curve lie on them.  A length
// counts as outside only when it stands beyond the range by more than a
// millionth of L, so that a curve drawn through an end point is not
// taken for leaving at that point by a rounding.
struct PossibleLengths {
  double firstStation = 0, lastStation = 0;
  double tolerance = 0;
  bool Holds(double x, double l) const;
};
PossibleLengths PossibleLengthsOf(const FloodRun& run);

// How a drawing draws the curve through a found curve's points: the graphs by
// the not-a-knot spline fitted through them, the script by the curve
// routine's spline method.
enum class CurveForm { kGraphSpline, kScriptInterpolation };

// The curves through a found curve's points: the drawing's own (CurveForm),
// fitted once, and the monotone piecewise cubic, which between two points
// stays within their lengths.  None where the points cannot carry one
// (FoundCurve::Fittable).
class LengthCurve {
 public:
  LengthCurve(const FoundCurve& curve, CurveForm form);
  bool Exists() const { return n_ >= 2; }
  // The positions of its first and last points.
  double First() const { return points_.X(1); }
  double Last() const { return points_.X(n_); }
  const FoundCurve& Points() const { return points_; }
  // The drawing's curve at x; not a number beyond the points.
  double Drawn(double x) const;
  // The monotone cubic at x; not a number beyond the points.
  double Monotone(double x) const;
  // The interval k between points k and k + 1 that holds x inside it; 0 at
  // a point or beyond them.
  int IntervalOf(double x) const;

 private:
  int n_ = 0;
  CurveForm form_;
  FoundCurve points_;
  numerics::SplineTable spline_;
  numerics::SplineTable monotone_;
};

// A length of a curve at a position, as a drawing samples it.
struct CurveSample {
  double x = 0, l = 0;
};

// A drawing's samples of a curve kept within the possible lengths: the
// points of its polyline, and its lengths at single positions (the ends of
// its zone).  On every interval between two neighbouring points where one of
// them lies outside the range, each of them takes the monotone cubic's length
// instead, and the polyline gets a vertex at the points bounding that
// interval, so that it passes through them where it changes from one curve to
// the other; the other intervals keep the drawing's curve.  Samples at the
// points themselves, and lengths that are not a number, are left as they are.
void KeepWithinPossible(const LengthCurve& curve, const PossibleLengths& range, std::vector<CurveSample>& polyline,
                        std::vector<CurveSample>& lengths);

// How a drawing samples each curve: its form, its number of equal steps,
// whether over the curve's zone (the script) or from the curve's first to its
// last point (the graphs), and whether its polyline has a vertex at each end
// of its zone (the drawings that stand the zone boundaries on the curves).
struct CurveDrawing {
  CurveForm form;
  int steps;
  bool overZone;
  bool vertexAtZoneEnds;
};
inline constexpr CurveDrawing kGraphCurve{CurveForm::kGraphSpline, 1000, false, false};
inline constexpr CurveDrawing kCombinedGraphCurves{CurveForm::kGraphSpline, 250, false, true};
inline constexpr CurveDrawing kScriptCurves{CurveForm::kScriptInterpolation, 100, true, true};

// One curve as drawn over [from, to] cut to its points: the cut start, the
// steps of ForEachStep(from, to, steps) beyond it, the last cut to the cut
// end exactly (none when no part of the curve lies within), and, with
// `vertexAtZoneEnds`, a vertex at each end of its zone that lies between
// them.  With the curve's lengths at the two ends of its zone (not a number
// where the curve has none).  Every length is the drawn curve's at its
// position and all are kept within the possible lengths together, so that a
// curve meets its zone's ends, and the lines standing there, at the lengths
// it is drawn with.
struct DrawnCurve {
  std::vector<CurveSample> points;
  double lStart = 0, lEnd = 0;
};
DrawnCurve DrawCurveOver(const LengthCurve& curve, const PossibleLengths& range, double from, double to, int steps,
                         double zoneStart, double zoneEnd, bool vertexAtZoneEnds);

// Permeability p's curve as a drawing draws it.
DrawnCurve CurveAsDrawn(const FloodRun& run, int p, const CurveDrawing& drawing);

// The curve of every permeability as a drawing draws it, with its lengths at
// the two ends of its zone (lStart(p), lEnd(p)).
struct ZoneCurves {
  std::vector<DrawnCurve> curves;  // permeability p at p - 1
  Vec lStart{kLineTableSize};
  Vec lEnd{kLineTableSize};
  const DrawnCurve& Curve(int p) const { return curves.at(static_cast<std::size_t>(p - 1)); }
};
ZoneCurves CurvesOfZones(const FloodRun& run, const CurveDrawing& drawing);

}  // namespace flood
