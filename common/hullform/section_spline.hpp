#pragma once
// Station sections and end contours as chains of cubic splines over height,
// broken at the knuckle points; areas and moments of appendage strips.

#include <functional>

#include "common/numerics/curves.hpp"
#include "common/numerics/slice.hpp"
#include "hull_model.hpp"
#include "program_forms.hpp"

namespace hullform {

using numerics::SplineTable;
using numerics::Vec;

// Work tables large enough for any row of the hull model.
struct SectionSpline {
  int m = 0;
  // Sized by SplineSectionWithKnuckles to the row it fits, grown only.
  Vec knots;
  SplineTable table = numerics::MakeSplineTable(0);
};

// Turns row r of the hull model (a station, SternRow() or StemRow()) into one
// knot table t(1..m) (the heights) and one spline table c whose value column
// holds the half-breadths (positions from AP on the contour rows), so that one
// EvaluateSpline call evaluates the whole row.
void SplineSectionWithKnuckles(int r, const HullModel& hull, int& m, Vec& t, SplineTable& c,
                               const SectionSplineOptions& options);
inline void SplineSectionWithKnuckles(int r, const HullModel& hull, SectionSpline& s,
                                      const SectionSplineOptions& options) {
  SplineSectionWithKnuckles(r, hull, s.m, s.knots, s.table, options);
}

// Most steps one walk along a section or contour may take (a step that is
// positive but tiny against the heights would otherwise never end).
inline constexpr int kMaxWalkSteps = 100000;

// Walks a fitted row from its lowest knot upward, adding `step` to the height
// while it stays at or below the top knot, and hands each segment (previous
// ordinate and height, new ordinate and height) to `segment`.  The piece from
// the last step to the top knot is not walked.
void WalkFittedRow(const SectionSpline& row, double step,
                   const std::function<void(double, double, double, double)>& segment,
                   const numerics::SplineEvaluation& evaluation);

// The slice [a, b] of a fitted section integrated with the Gauss rule (as
// numerics::IntegrateSlice), divided at every horizontal edge of the section
// that lies inside it: two knots at one height, where the breadth steps (the
// flat top of a bulb closed on the centre line, a shelf in a section).  The
// rule takes the breadth as smooth over what it integrates; across a step it
// would smear the step over the slice, so each side of the edge is
// integrated on its own.  An edge at an end of the slice needs no division.
template <class StripAt, class Trace = numerics::NoSliceTrace>
numerics::SliceSums IntegrateSliceDividedAtEdges(const SectionSpline& s, const numerics::GaussLegendre10& rule,
                                                 double a, double b, StripAt&& stripAt, Trace&& trace = {}) {
  numerics::SliceSums total;
  const auto add = [&](double from, double to) {
    const numerics::SliceSums part = numerics::IntegrateSlice(rule, from, to, stripAt, trace);
    total.area += part.area;
    total.transverseMoment += part.transverseMoment;
    total.verticalMoment += part.verticalMoment;
  };
  // The knots rise with height (the offset table refuses a point below its
  // predecessor): the first knot above a is found by halving, and only the
  // knots below b are looked at, so a slice costs no walk over the section.
  int k = 1;
  for (int high = s.m; k < high;) {
    const int mid = (k + high) / 2;
    if (s.knots(mid) > a) {
      high = mid;
    } else {
      k = mid + 1;
    }
  }
  double from = a;
  for (; k < s.m && s.knots(k) < b; ++k) {
    const double edge = s.knots(k);
    if (s.knots(k + 1) == edge && edge > from) {
      add(from, edge);
      from = edge;
    }
  }
  add(from, b);
  return total;
}

// Area and moment about the base line of the appendage strip of station i
// between the heights z1 and z2 (both sides of the ship), with the program's
// interpolation and integration.  z1 and z2 are clipped in place to the
// strip's extent.
void ComputeAppendageSection(int i, double& z1, double& z2, const AppendageData& appendages, double& area,
                             double& moment, const ProgramForms& forms);

}  // namespace hullform
