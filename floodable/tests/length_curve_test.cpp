// The floodable-length curve on its own, without a run: its two forms
// against the curve routines they stand for, a parabola's curve over a zone,
// and a curve that leaves the possible lengths kept within them.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "common/numerics/curves.hpp"
#include "floodable/forms.hpp"
#include "floodable/length_curve.hpp"

namespace flood {
namespace {

FoundCurve Points(std::initializer_list<double> X, std::initializer_list<double> l) {
  FoundCurve c;
  for (const double x : X) c.X(++c.n) = x;
  int b = 0;
  for (const double v : l) c.length(++b) = v;
  return c;
}

bool SameValue(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// The script's curve is the curve routine's spline method at every
// abscissa, to the last bit, although its spline is fitted once: between and
// at the points, on an interval whose two lengths differ by less than the
// routine's 0.00001 (it takes the first), beyond the points (no value), and
// on two points (the straight line).  The graphs' curve is the spline fitted
// through the points and evaluated as the program evaluates splines.
TEST(LengthCurveTest, EachFormIsTheCurveRoutineItStandsFor) {
  const FoundCurve curves[] = {
      Points({16.35, 22.1, 35.4, 50.2, 63.9, 78.3, 85.48}, {32.7, 27.9, 24.1, 23.2, 25.6, 28.8, 29.04}),
      Points({4, 20, 30, 40, 56}, {8, 17.5, 17.500004, 17.5, 8}),
      Points({10, 30}, {12, 30}),
  };
  for (const FoundCurve& f : curves) {
    const LengthCurve script(f, CurveForm::kScriptInterpolation);
    const LengthCurve graph(f, CurveForm::kGraphSpline);
    numerics::SplineTable fit = numerics::MakeSplineTable(f.n);
    for (int b = 1; b <= f.n; ++b) fit(1, b) = f.length(b);
    numerics::FitCubicSpline(f.n, f.X, fit, 0, 0, kFloodableForms.splineGuards);
    std::vector<double> xs;
    for (int j = -10; j <= 1010; ++j) xs.push_back(f.X(1) + (f.X(f.n) - f.X(1)) * j / 1000);
    for (int b = 1; b <= f.n; ++b) xs.push_back(f.X(b));
    for (const double x : xs) {
      double routine = std::nan(""), spline = std::nan("");
      numerics::InterpolateCurve(f.n, f.X, f.length, x, routine, numerics::kSplineMethod,
                                 kFloodableForms.interpolationRule);
      numerics::EvaluateSpline(f.n, x, spline, f.X, fit, kFloodableForms.splineEvaluation);
      EXPECT_TRUE(SameValue(script.Drawn(x), routine)) << f.n << " points at " << x;
      EXPECT_TRUE(SameValue(graph.Drawn(x), spline)) << f.n << " points at " << x;
    }
  }
}

// Points on the parabola l = 20 - (x - 50)^2 / 100, which the not-a-knot
// spline holds exactly, well within the lengths of a ship whose stations run
// from 0 to 100 m: the curve over its zone from 30 to 70 m starts and ends on
// the parabola, its lengths at the zone's ends are the parabola's there, and
// each step lies on it; drawn over its whole span with vertices at its
// zone's ends, it passes through those lengths.
TEST(LengthCurveTest, AParabolasCurveOverItsZone) {
  const auto parabola = [](double x) { return 20 - (x - 50) * (x - 50) / 100; };
  FoundCurve f;
  for (const double x : {12.0, 25.0, 41.0, 50.0, 63.0, 77.0, 88.0}) {
    f.X(++f.n) = x;
    f.length(f.n) = parabola(x);
  }
  const PossibleLengths range{0, 100, 1e-4};
  for (const CurveForm form : {CurveForm::kScriptInterpolation, CurveForm::kGraphSpline}) {
    const LengthCurve curve(f, form);
    const DrawnCurve zone = DrawCurveOver(curve, range, 30, 70, 100, 30, 70, true);
    ASSERT_EQ(zone.points.size(), 101u);
    EXPECT_EQ(zone.points.front().x, 30);
    EXPECT_EQ(zone.points.back().x, 70);
    EXPECT_EQ(zone.points.front().l, zone.lStart);
    EXPECT_EQ(zone.points.back().l, zone.lEnd);
    EXPECT_NEAR(zone.lStart, parabola(30), 1e-6);
    EXPECT_NEAR(zone.lEnd, parabola(70), 1e-6);
    for (const CurveSample& s : zone.points) EXPECT_NEAR(s.l, parabola(s.x), 1e-6) << s.x;

    const DrawnCurve span = DrawCurveOver(curve, range, 12, 88, 250, 30, 70, true);
    bool at30 = false, at70 = false;
    for (const CurveSample& s : span.points) {
      at30 = at30 || (s.x == 30 && s.l == span.lStart);
      at70 = at70 || (s.x == 70 && s.l == span.lEnd);
    }
    EXPECT_TRUE(at30 && at70);
    EXPECT_EQ(span.lStart, zone.lStart);
    // Without the vertices the chords pass the zone's ends.
    const DrawnCurve plain = DrawCurveOver(curve, range, 12, 88, 250, 30, 70, false);
    EXPECT_EQ(plain.points.size(), 251u);
    EXPECT_EQ(span.points.size(), 253u);
  }
}

// The barge's curve of 100 %: end points at 3.293 and 56.706 m on the
// terminal lines, 1A and 1F at 24.252 and 35.747 m, PAR. at 30 m.  The
// not-a-knot spline dips below the base line between each end point and its
// neighbour; there the drawn curve is the monotone cubic, within the two
// points' lengths, with a vertex at 1A and 1F, and between them the spline.
TEST(LengthCurveTest, ACurveLeavingThePossibleLengthsIsKeptWithinThem) {
  const FoundCurve f = Points({3.293, 24.252, 30, 35.747, 56.706}, {6.586, 16.723, 23.444, 16.723, 6.586});
  const PossibleLengths range{0, 60, 6e-5};
  const LengthCurve curve(f, CurveForm::kGraphSpline);
  EXPECT_LT(curve.Drawn(8), 0);
  const DrawnCurve drawn = DrawCurveOver(curve, range, curve.First(), curve.Last(), 1000, 0, 60, false);
  int vertices = 0;
  for (const CurveSample& s : drawn.points) {
    const int k = curve.IntervalOf(s.x);
    vertices += (s.x == f.X(2) && s.l == f.length(2)) || (s.x == f.X(4) && s.l == f.length(4));
    EXPECT_GE(s.l, 0) << s.x;
    if (k == 1 || k == 4) {
      EXPECT_EQ(s.l, curve.Monotone(s.x)) << s.x;
      EXPECT_LE(s.l, std::max(f.length(k), f.length(k + 1))) << s.x;
    } else if (k != 0) {
      EXPECT_EQ(s.l, curve.Drawn(s.x)) << s.x;
    }
  }
  EXPECT_EQ(vertices, 2);
  // The zone's ends lie beyond the curve: no length there.
  EXPECT_TRUE(std::isnan(drawn.lStart));
  EXPECT_TRUE(std::isnan(drawn.lEnd));
}

}  // namespace
}  // namespace flood
