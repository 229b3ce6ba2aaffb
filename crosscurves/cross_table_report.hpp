#pragma once
// The cross curves in the report: the rule of its heading and blocks, the
// block of one heel angle, and the row of one inclined waterline that the
// heel angles' blocks and the interpolated table's share.

#include <functional>
#include <string>

#include "common/platform/output_file.hpp"
#include "run.hpp"

namespace cross {

// Heel angles at or below this are the upright position: computed and
// stored, but their block of the report is two blank lines.
inline constexpr double kUprightPrintLimit = 0.1;

// The report's rule of 59 "=" between two blanks.
inline constexpr const char* kCrossTableRule = " =========================================================== ";

// Row j of heel angle i of the tables: displacement, KN, VCB, TCB and LCB in
// their columns.  A value that is not finite stops the run; where() names
// the row.
void PrintCrossCurveRow(platform::OutputFile& report, const CrossCurveTables& tables, int i, int j,
                        const std::function<std::string()>& where);

// Prints the block of heel angle PHI from row k of the result tables: two
// blank lines, and for an angle above the upright limit the heading, a row
// per waterline and the closing rule.
void PrintCrossCurvesForAngle(platform::OutputFile& report, const CrossCurveTables& results, double PHI, int NWL,
                              int k);

}  // namespace cross
