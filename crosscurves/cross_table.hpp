#pragma once
// The cross curves of one heel angle: the section tables integrated along the
// length into displacement, KN and the centre of buoyancy per inclined
// waterline; and the rows of a heel angle that are points of its curve.

#include "run.hpp"

namespace cross {

// Fills row k (heel angle PHI) of the result tables from the section tables
// of stations 1..NST (positions X), integrated along the length.  KN is
// VCB sin PHI - TCB cos PHI, the righting lever about the keel point on the
// base line; a waterline without immersed volume gets 0 throughout.
void TabulateCrossCurvesForAngle(const SectionTables& sections, int NST, const Vec& X, double PHI,
                                 double WaterDensity, int NWL, int k, CrossCurveTables& results);

// A row of a cross curve is a point of the curve only where its waterline
// carries the hull: a line that passes below the heeled hull has no
// displacement, and its row of zeros stands in the report alone.
inline bool CarriesHull(double displacement) { return displacement > 0; }

// The rows 1..count of heel angle i whose waterline carries the hull, each
// above the one before (a line above the whole hull repeats the last): the
// points an interpolation along the curve may use.  rows receives their row
// numbers and X their displacements; returns their number.
int FloatingRows(const Table2<double>& displacement, int i, int count, Table<int>& rows, Vec& X);

// The same points with their entries of `values` in Y.
int FloatingPoints(const Table2<double>& displacement, int i, int count, const Table2<double>& values, Vec& X,
                   Vec& Y);

}  // namespace cross
