// The cross curves' heel-angle blocks and rows in the report.
#include "cross_table_report.hpp"

#include <string>

#include "finite_values.hpp"
#include "forms.hpp"

namespace cross {

void PrintCrossCurveRow(platform::OutputFile& report, const CrossCurveTables& tables, int i, int j,
                        const std::function<std::string()>& where) {
  const double D = tables.CrossCurveDisplacement(i, j), KN = tables.CrossCurveKN(i, j);
  const double VCB = tables.CrossCurveVCB(i, j), TCB = tables.CrossCurveTCB(i, j);
  const double LCB = tables.CrossCurveLCB(i, j);
  // All five values are checked before the line is written. A non-finite one is named through
  // where(), and no partial row is written.
  RequireFiniteValues(report.DisplayName(), {D, KN, VCB, TCB, LCB}, where);
  report.Line(" " + FormatNumber(D, 5, 3) + "     " + FormatNumber(KN, 3, 3) + "     " + FormatNumber(VCB, 3, 3) +
              "     " + FormatNumber(TCB, 3, 3) + "     " + FormatNumber(LCB, 3, 3));
}

void PrintCrossCurvesForAngle(platform::OutputFile& report, const CrossCurveTables& results, double PHI, int NWL,
                              int k) {
  report.Line();
  report.Line();
  // Every angle first gets its two blank lines. An angle at or below 0.1 stops there, and so does
  // a NaN PHI, because it fails the comparison.
  if (!(PHI > kUprightPrintLimit)) return;
  report.Line("MEYIL ACISI : " + FormatNumber(PHI, 2, 2) + " derece");
  report.Line(" DEPLASMAN        KN          VCB         TCB         LCB    ");
  report.Line("   (ton)        (metre)     (metre)     (metre)     (metre)  ");
  report.Line(kCrossTableRule);
  for (int j = 1; j <= NWL; ++j) {
    // where is passed as a lambda, so the message text is built only when a value fails the check.
    PrintCrossCurveRow(report, results, k, j, [&] {
      return "capraz egri degeri, meyil " + FormatNumber(PHI, 2, 2) + ", su hatti " + std::to_string(j);
    });
  }
  report.Line(kCrossTableRule);
}

}  // namespace cross
