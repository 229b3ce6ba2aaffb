// Integration along the length, and the floating rows of a heel angle.
#include "cross_table.hpp"

#include <cmath>

#include "common/numerics/curves.hpp"
#include "forms.hpp"

namespace cross {

void TabulateCrossCurvesForAngle(const SectionTables& sections, int NST, const Vec& X, double PHI,
                                 double WaterDensity, int NWL, int k, CrossCurveTables& results) {
  const double phi = PHI * kDegreeToRadian;
  Vec area(NST), transverse(NST), vertical(NST), longitudinal(NST);
  for (int j = 1; j <= NWL; ++j) {
    for (int i = 1; i <= NST; ++i) {
      area(i) = sections.HeeledArea(i, j);
      transverse(i) = sections.HeeledTransverseMoment(i, j);
      vertical(i) = sections.HeeledVerticalMoment(i, j);
      longitudinal(i) = area(i) * X(i);
    }
    double V = 0;
    numerics::IntegrateUnequalSimpson(NST, X, area, V, kCrossCurvesForms.simpsonGuard);
    double KN = 0, VCB = 0, TCB = 0, LCB = 0;
    if (V > 0) {
      double I2 = 0, I3 = 0, I4 = 0;
      numerics::IntegrateUnequalSimpson(NST, X, transverse, I2, kCrossCurvesForms.simpsonGuard);
      numerics::IntegrateUnequalSimpson(NST, X, vertical, I3, kCrossCurvesForms.simpsonGuard);
      numerics::IntegrateUnequalSimpson(NST, X, longitudinal, I4, kCrossCurvesForms.simpsonGuard);
      // The volume is positive here: the centre is the moments over it, also
      // for the sliver of the first immersed line.
      VCB = I3 / V;
      TCB = I2 / V;
      LCB = I4 / V;
      // The lever of the centre of buoyancy about the keel point, whatever
      // the signs of VCB and TCB.
      KN = VCB * std::sin(phi) - TCB * std::cos(phi);
    } else {
      V = 0;
    }
    results.CrossCurveKN(k, j) = KN;
    results.CrossCurveDisplacement(k, j) = V * WaterDensity;
    results.CrossCurveVCB(k, j) = VCB;
    results.CrossCurveTCB(k, j) = TCB;
    results.CrossCurveLCB(k, j) = LCB;
  }
}

namespace {

// Walks the floating rows of heel angle i: their displacements into X, and
// take(p, j) for point p at row j.
template <class Take>
int WalkFloatingRows(const Table2<double>& displacement, int i, int count, Vec& X, const Take& take) {
  int m = 0;
  for (int j = 1; j <= count; ++j) {
    const double d = displacement(i, j);
    if (!CarriesHull(d) || (m > 0 && !(d > X(m)))) continue;
    ++m;
    X(m) = d;
    take(m, j);
  }
  return m;
}

}  // namespace

int FloatingRows(const Table2<double>& displacement, int i, int count, Table<int>& rows, Vec& X) {
  return WalkFloatingRows(displacement, i, count, X, [&](int p, int j) { rows(p) = j; });
}

int FloatingPoints(const Table2<double>& displacement, int i, int count, const Table2<double>& values, Vec& X,
                   Vec& Y) {
  return WalkFloatingRows(displacement, i, count, X, [&](int p, int j) { Y(p) = values(i, j); });
}

}  // namespace cross
