// The run sequence of Pendrovix.
#include "driver.hpp"

#include "common/drawing/hull_drawings.hpp"
#include "common/hullform/checks.hpp"
#include "common/hullform/limits.hpp"
#include "common/hullform/offset_table.hpp"
#include "common/numerics/gauss.hpp"
#include "common/platform/form.hpp"
#include "common/platform/number_format.hpp"
#include "common/platform/output_file.hpp"
#include "common/platform/prompts.hpp"
#include "common/platform/session.hpp"
#include "cross_curves_drawing.hpp"
#include "cross_data_file.hpp"
#include "cross_table_report.hpp"
#include "deck_edge.hpp"
#include "forms.hpp"
#include "heel_angle.hpp"
#include "interpolated_table.hpp"
#include "pendrovix_form.hpp"
#include "preview.hpp"
#include "righting_lever.hpp"
#include "task_file.hpp"

namespace cross {

// Takes each station's last point as its top, keeping the largest half-breadth (Y) and height (Z)
// over all stations; both start at 0, so a run with no stations fails both minimum checks.
void ComputeExtents(platform::Session& session, CrossRun& run) {
  const hullform::HullModel& hull = run.hull;
  double breadth = 0, height = 0;
  for (int i = 1; i <= hull.StationCount; ++i) {
    const int top = hull.PointCount(i);
    if (hull.PointY(i, top) > breadth) breadth = hull.PointY(i, top);
    if (hull.PointZ(i, top) > height) height = hull.PointZ(i, top);
  }
  const std::string file = "Data dosyasinda (" + run.task.DATAFILE + ") ";
  const std::string least = platform::WriteItemNumber(hullform::kSmallestDimension);
  // The negated comparison also fails a NaN breadth, which `breadth < least` would let through;
  // the height check below works the same way.
  if (!(breadth >= hullform::kSmallestDimension)) {
    platform::StopWithDataMessage(session,
                                  file + "postalarin en ust noktalarinin en buyuk yari genisligi " + least +
                                      " m 'den kucuk (" + platform::MessageNumber(breadth) +
                                      " m). Kesitlerin cizimi ve egik su hatlari bu genislikle olceklenir.",
                                  "Kesit postalari data giris hatasi");
  }
  if (!(height >= hullform::kSmallestDimension)) {
    platform::StopWithDataMessage(session,
                                  file + "postalarin en ust noktalarinin en buyuk yuksekligi " + least +
                                      " m 'den kucuk (" + platform::MessageNumber(height) +
                                      " m). Kesitlerin cizimi ve egik su hatlari bu yukseklikle olceklenir.",
                                  "Kesit postalari data giris hatasi");
  }
  // The drawings walk every section in height steps of a fortieth of that
  // half-breadth: a section far higher than it is wide is a slip of the pen.
  if (height > kMostHeightPerBreadth * breadth) {
    platform::StopWithDataMessage(
        session,
        file + "postalarin en ust noktalarinin en buyuk yuksekligi (" + platform::MessageNumber(height) +
            " m) en buyuk yari genisliklerinin (" + platform::MessageNumber(breadth) + " m) " +
            std::to_string(static_cast<int>(kMostHeightPerBreadth)) +
            " katindan buyuk. Offset tablosunda yazim hatasi olabilir.",
        "Kesit postalari data giris hatasi");
  }
  // Later steps scale by these two values: the drawings, the section window and the inclined
  // waterlines of each heel angle.
  run.run.MaxTopHalfBreadth = breadth;
  // The height extent leaves a quarter of headroom above the highest top point; for example, a top
  // at 8 m gives an extent of 10 m.
  run.run.HeightExtent = 1.25 * height;
}

// The script uses the middle station, StationCount / 2 (7 of 15), and the shared spline settings,
// so the form shows the same fits as the script.
void WriteBodyPlanScript(platform::Session& session, platform::ConsoleForm& form, const CrossRun& run) {
  const double B = run.run.MaxTopHalfBreadth;
  drawing::WriteBodyPlan(session, run.task.OUTDIR, drawing::PendrovixBodyPlanDialect(), run.hull, B,
                         run.run.HeightExtent, run.hull.StationCount / 2, "POSTA KESITLERI",
                         kCrossCurvesForms.sectionSpline);
  // The script's two passes over the stations (sections, then their points)
  // each draw the fitted stations on the form.
  hullform::SectionSpline section;
  // One `section` is refitted for each station on each pass, so nothing from a previous station
  // carries over.
  for (int pass = 1; pass <= 2; ++pass) {
    for (int i = 1; i <= run.hull.StationCount; ++i) {
      hullform::SplineSectionWithKnuckles(i, run.hull, section, kCrossCurvesForms.sectionSpline);
      DrawStationSpline(form, run.hull, i, section, B);
    }
  }
}

// The steps run in a fixed order. The task file supplies the paths and options everything else
// reads. The offset table must be read and checked before the extents can be found. The extents
// must be set before the tables are sized and anything is drawn.
void RunCrossCurvesProgram(platform::Session& session) {
  CrossRun run;
  const TaskValues& t = run.task;

  ReadTaskFile(session, run);
  platform::ClaimRunFiles(session, RunFilesOf(run));
  CheckInitialMetacentricHeight(session, run);
  hullform::ReadOffsetTable(session, t.DATADIR + t.DATAFILE, run.hull, kCrossCurvesForms, hullform::AbsoluteHullLimits());
  hullform::CheckStationPositions(session, run.hull, kCrossCurvesForms);
  hullform::RefuseClosePoints(session, run.hull, kCrossCurvesForms);
  ComputeExtents(session, run);
  SizeRunTables(run);

  platform::ConsoleForm& form = PendrovixForm(session);
  PreviewStationSections(session, form, run);
  WriteBodyPlanScript(session, form, run);
  for (const char* label : {"Label3", "Label4", "Label5", "Label6"}) form.Label(label).caption = " ";
  // The quadrature points must be set before the angle loop, because each station's section
  // properties are integrated with `run.run.gauss`.
  numerics::SetGaussLegendre10(run.run.gauss);

  platform::OutputFile& report = session.CreateOutput(t.OUTDIR + t.REPORTFILE);
  report.Line(kCrossTableRule);
  report.Line("           HESAPLANAN STABILITE CAPRAZ EGRILERI              ");
  report.Line(kCrossTableRule);

  // A picture of every heel angle's sections with their inclined waterlines,
  // so that the cutting can be checked.
  StationCuts cuts = MakeStationCuts(run);
  SectionThreads threads;
  // Heel angle k fills row k of the result tables, which is then printed as block k of the report
  // before the screens are refreshed.
  for (int k = 1; k <= run.run.NA; ++k) {
    ComputeCrossCurvesForAngle(form, run, k, cuts, threads);
    PrintCrossCurvesForAngle(report, run.results, t.HeelAngles(k), run.run.NWL, k);
    session.WriteScreens();
  }

  form.Label("Label1").caption = "";
  form.Label("Label2").caption = "";
  // This returns the computed tables unchanged when there are no heel angles, when the user
  // declines, or when no common range exists; otherwise it returns the re-tabulated ones.
  const CrossCurveTables tables = WriteInterpolatedCrossStabilityTable(session, form, report, run);
  {
    DeckEdgeTable deckEdge;
    // The deck-edge table is scoped to this block, so it lives only long enough to be computed and
    // printed.
    ComputeDeckEdgeImmersionAngles(run, deckEdge);
    PrintDeckEdgeTable(report, deckEdge, t.RequestedDisplacement);
  }

  // The result drawings and the GZ step work on the cross curves of the
  // interpolated table's step; when the data file is written they take them
  // from it, read back equal.
  CrossCurveData curves = CrossCurvesOfRun(run, tables);
  if (t.AsksCrossCurveDrawing()) {
    WriteCrossCurveDataFile(session, t.OUTDIR, curves);
    // The read-back curves replace the in-memory ones, so the GZ step below works from the same
    // values that were written to the file.
    curves = ReadCrossCurveDataFile(session, t.OUTDIR);
    DrawCrossCurves(session, form, run);
  }
  if (t.AsksGzCurve()) DrawRightingLeverCurve(session, form, report, run, curves);
}

}  // namespace cross
