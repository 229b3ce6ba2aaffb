#pragma once
// Hydrostatic tables of ship and model as values: the integrals along the
// length of the Bonjean areas and moments and of the waterline half-breadths
// into tables I and II of every waterline, and the model's values scaled
// from the ship's.  Computed here without a report; tables_report prints
// them.

#include <functional>

#include "run.hpp"

namespace hydro {

// A quotient that a zero draft, breadth or length leaves undefined (the
// midship coefficient at the base line, a station label with Lbp 0): 0 when
// den is 0.  Any other number that is not finite stops the run where it is
// written (no output holds one).
double SafeQuotient(double num, double den);

// The station's number in the ship's own station numbering.
double StationLabel(const HydroRun& run, int station);

// A curve along the length: the station positions x(1 .. StationCount) and
// the ordinates f(i) there.
struct CurveAlongLength {
  Vec x, y;
};
CurveAlongLength SampleAlongLength(const HydroRun& run, const std::function<double(int)>& ordinate);

// The ship's values of the design waterline that no per-waterline table
// holds (needs tables I and II).
DesignWaterline DesignWaterlineOf(const HydroRun& run);
// The model's values, the ship's scaled by the powers of the model scale
// (needs tables I and II and a model scale).
void ComputeModelTables(HydroRun& run);

}  // namespace hydro
