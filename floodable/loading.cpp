// Hull loading, reviews and the Bonjean level table.
#include "loading.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/hullform/checks.hpp"
#include "common/hullform/form_drawing.hpp"
#include "common/hullform/offset_table.hpp"
#include "common/hullform/section_window.hpp"
#include "common/numerics/curves.hpp"
#include "common/numerics/gauss.hpp"
#include "common/numerics/slice.hpp"
#include "common/platform/form.hpp"
#include "common/platform/number_format.hpp"
#include "common/platform/prompts.hpp"
#include "common/platform/session.hpp"
#include "forms.hpp"
#include "report.hpp"
#include "trim_lines_step.hpp"

namespace flood {

namespace {

using hullform::DrawLine;

// The levels are spaced evenly from the base line to the lowest station top: with a lowest top of
// 12 m they stand at 0, 12/29, and so on up to 12.
constexpr int kLevelsToDeck = 30;
constexpr int kGaussLineColour = 9;

// Colour of level k in the station drawing (a red-green-blue number).
platform::RgbColour LevelColour(int k) { return static_cast<platform::RgbColour>(2000 * k); }

std::string Shown(double v) { return platform::WriteItemNumber(v); }

// Never returns; the message begins with the offset file's name in quotes.
[[noreturn]] void RefuseHull(platform::Session& session, const FloodRun& run, const std::string& what) {
  platform::StopWithDataMessage(session, "\"" + run.task.OffsetFileName + "\" " + what, "Data giris hatasi");
}

// Area and moment about the base line of the slice [a, b] of the section,
// both sides, each Gauss height drawn as a line across the section.
struct SliceIntegral {
  double area = 0, moment = 0;
};
// The slice is integrated on one side with the breadth from BreadthAtHeight, divided at the
// section's edges, then doubled for both sides; each strip the integration uses is drawn across
// the section as it goes.
SliceIntegral IntegrateSectionSlice(const hullform::SectionSpline& s, const numerics::GaussLegendre10& gauss, double a,
                                    double b, platform::ConsoleForm& form) {
  const numerics::SliceSums sums = hullform::IntegrateSliceDividedAtEdges(
      s, gauss, a, b, [&s](double z) { return BreadthAtHeight(s, z); },
      [&form](double z, const numerics::Strip& strip) {
        DrawLine(form, -strip.width, z, strip.width, z, kGaussLineColour);
      });
  return {2 * sums.area, 2 * sums.verticalMoment};
}

// Extents of the hull and the refusals of a hull whose drawings and levels
// would not advance.
void MeasureHull(platform::Session& session, FloodRun& run) {
  // Both maxima run over every point of every station; a station whose top is not above 0,
  // including one that is not a number, stops the run at that station.
  HullData& d = run.hull;
  const hullform::HullModel& h = d.hull;
  const int NST = h.StationCount;
  d.MaxHalfBreadth = 0;
  d.MaxHeight = 0;
  for (int i = 1; i <= NST; ++i) {
    for (int j = 1; j <= h.PointCount(i); ++j) {
      d.MaxHalfBreadth = std::max(d.MaxHalfBreadth, h.PointY(i, j));
      d.MaxHeight = std::max(d.MaxHeight, h.PointZ(i, j));
    }
    if (!(h.StationTop(i) > 0)) {
      RefuseHull(session, run,
                 "dosyasinda " + std::to_string(i) + ". postanin (x = " + Shown(h.StationPos(i)) +
                     " m) en ust noktasi (z = " + Shown(h.StationTop(i)) +
                     " m) taban cizgisinin uzerinde degil; seviyeler ve cizimler bu postayla yapilamaz.");
    }
  }
  if (!(d.MaxHalfBreadth > 0)) {
    RefuseHull(session, run,
               "dosyasinda hicbir posta noktasinin yari genisligi sifirdan buyuk degil; kesit alanlari ve cizimler "
               "bu tekneyle yapilamaz.");
  }
  // The overhangs compare the top point of the stern and stem rows with the end stations, clamped
  // so the aft one is never positive and the fore one never negative: a stern top at -3 with
  // station 1 at 0 gives -3, one at 2 gives 0, and an empty row gives 0.
  const int sternTop = h.PointCount(h.SternRow());
  const int stemTop = h.PointCount(h.StemRow());
  d.AftOverhang = sternTop >= 1 ? std::min(0.0, h.PointY(h.SternRow(), sternTop) - h.StationPos(1)) : 0.0;
  d.ForeOverhang = stemTop >= 1 ? std::max(0.0, h.PointY(h.StemRow(), stemTop) - h.StationPos(NST)) : 0.0;
  d.StationSpan = h.StationPos(NST) - h.StationPos(1);
}

void PreviewStationSections(platform::Session& session, const HullData& d) {
  platform::ConsoleForm& form = hullform::SectionForm(session);
  hullform::PrepareSectionPlotForm(form, d.MaxHalfBreadth, d.MaxHeight, kFloodableForms.sectionPlotForm);
  hullform::DrawBodyPlanSections(form, d.hull, d.MaxHalfBreadth / 40, kFloodableForms.sectionSpline);
  platform::StopIfConfirmed(session, "POSTA KESITLERINDE YANLISLIK VAR MI E/H <H>");
}

// The stern contour is checked first and the stem contour second, each on a freshly prepared form.
void CheckStemSternProfiles(platform::Session& session, const HullData& d, double ShipLength) {
  platform::ConsoleForm& form = hullform::SectionForm(session);
  for (const bool stern : {true, false}) {
    hullform::PrepareSectionPlotForm(form, d.MaxHalfBreadth, d.MaxHeight, kFloodableForms.sectionPlotForm);
    // The stern contour is drawn about the left edge of the section box, the
    // stem contour about the centre line.
    hullform::DrawEndContour(form, d.hull, stern ? d.hull.SternRow() : d.hull.StemRow(),
                             stern ? -d.MaxHalfBreadth : -ShipLength, d.MaxHalfBreadth / 40,
                             kFloodableForms.sectionSpline);
    platform::StopIfConfirmed(session, std::string(stern ? "KIC" : "BAS") +
                                           " BODOSLAMA GEOMETRISINDE YANLISLIK VAR MI E/H <H>");
  }
}

// The station's outline on both sides in height steps of MaxHeight / 50,
// closed to its top point and joined across at the top.
void ShowStation(platform::Session& session, const FloodRun& run, int i, const hullform::SectionSpline& s) {
  // The walk ends at its last step of MaxHeight / 50, which can stop short of the top point, so
  // the last drawn point is joined to the top on both sides before the top is closed across in
  // colour 9.
  const HullData& d = run.hull;
  platform::ConsoleForm& form = hullform::SectionForm(session);
  hullform::PrepareSectionPlotForm(form, d.MaxHalfBreadth, d.MaxHeight, kFloodableForms.sectionPlotForm);
  form.CurrentX(-2.5 * d.MaxHalfBreadth);
  form.CurrentY(-0.15 * d.MaxHeight);
  form.Print(StationCaption(i, d.hull.StationPos(i), run.task.ShipLength));
  form.DrawWidth(1);
  double yLast = s.table(1, 1), zLast = s.knots(1);
  hullform::WalkFittedRow(
      s, d.MaxHeight / 50,
      [&](double yp, double zp, double y, double z) {
        DrawLine(form, yp, zp, y, z, 13);
        DrawLine(form, -yp, zp, -y, z, 13);
        yLast = y;
        zLast = z;
      },
      kFloodableForms.sectionSpline.evaluation);
  const double zT = s.knots(s.m), yT = s.table(1, s.m);
  DrawLine(form, yLast, zLast, yT, zT, 13);
  DrawLine(form, -yLast, zLast, -yT, zT, 13);
  DrawLine(form, yT, zT, -yT, zT, 9);
}

}  // namespace

// Returns 0 below the first knot and the top half-breadth above the last; a height inside piece k
// is evaluated at its offset z - t(k) from that piece's knot, and a height no piece matches, such
// as one that is not a number, also gets the top half-breadth.
double BreadthAtHeight(const hullform::SectionSpline& s, double z) {
  const int m = s.m;
  const Vec& t = s.knots;
  const numerics::SplineTable& c = s.table;
  if (z < t(1)) return 0;
  if (z > t(m)) return c(1, m);
  for (int k = 1; k <= m - 1; ++k) {
    if (t(k) <= z && z <= t(k + 1)) {
      return numerics::EvaluateSplinePiece(c, k, z - t(k));
    }
  }
  return c(1, m);
}

// The order matters: the maxima that MeasureHull finds size every preview form, and the refusals
// run before any drawing or level is made.
void LoadHullAndBonjeanData(platform::Session& session, FloodRun& run) {
  HullData& d = run.hull;
  hullform::HullModel& h = d.hull;
  // Positions within ten lengths of the ship; heights and half-breadths
  // (the task file gives neither breadth nor depth) within 10 km.
  hullform::HullLimits limits = hullform::AbsoluteHullLimits();
  limits.position = hullform::kExtentFactor * run.task.ShipLength;
  limits.positionReason = "boyun (L) 10 kati";
  hullform::ReadOffsetTable(session, run.task.OffsetFileName, h, kFloodableForms, limits);
  hullform::CheckStationPositions(session, h, kFloodableForms);
  hullform::RefuseClosePoints(session, h, kFloodableForms);
  MeasureHull(session, run);
  RefuseStationsBelowWaterlines(session, run);

  PreviewStationSections(session, d);
  CheckStemSternProfiles(session, d, run.task.ShipLength);

  numerics::GaussLegendre10 gauss;
  numerics::SetGaussLegendre10(gauss);

  // Every station's first 30 levels use the lowest top of all stations, so the levels match from
  // station to station.
  double lowestDeck = h.StationTop(1);
  for (int i = 2; i <= h.StationCount; ++i) lowestDeck = std::min(lowestDeck, h.StationTop(i));

  platform::ConsoleForm& form = hullform::SectionForm(session);
  hullform::SectionSpline s;
  const double r = d.MaxHalfBreadth;
  for (int i = 1; i <= h.StationCount; ++i) {
    hullform::SplineSectionWithKnuckles(i, h, s, kFloodableForms.sectionSpline);
    const double zB = s.knots(1);
    const double zT = s.knots(s.m);

    int n = kLevelsToDeck;
    for (int k = 1; k <= kLevelsToDeck; ++k) d.LevelHeight(i, k) = (k - 1) * lowestDeck / (kLevelsToDeck - 1);
    // A station that rises above the lowest top gets one more level at its own top, so LevelCount
    // is 30 or 31.
    if (zT > lowestDeck) d.LevelHeight(i, ++n) = zT;
    d.LevelCount(i) = n;

    ShowStation(session, run, i, s);

    // The part of the section below the base line belongs to level 1.
    SliceIntegral base;
    // For example, with the section's lowest knot at -0.5, the slice [-0.5, 0] is added to level
    // 1, whose own slice from 0 to 0 is empty.
    if (zB < 0) base = IntegrateSectionSlice(s, gauss, zB, 0, form);

    double area = 0, moment = 0;
    for (int k = 1; k <= n; ++k) {
      const double zHi = d.LevelHeight(i, k);
      SliceIntegral slice;
      // A level at or below the section's lowest knot adds nothing; otherwise the slice starts at
      // the level below, or at 0 for level 1, raised to the lowest knot, and a negative area or
      // moment is counted as 0.
      if (zHi >= zB) {
        const double zLo = std::max(k == 1 ? 0.0 : d.LevelHeight(i, k - 1), zB);
        if (zHi > zB) {
          const double y = BreadthAtHeight(s, zHi);
          if (std::isfinite(y)) form.LineRgb(-y, zHi, y, zHi, LevelColour(k));
          slice = IntegrateSectionSlice(s, gauss, zLo, zHi, form);
          slice.area = std::max(slice.area, 0.0);
          slice.moment = std::max(slice.moment, 0.0);
        }
      }
      area += slice.area;
      moment += slice.moment;
      if (k == 1) {
        area += base.area;
        moment += base.moment;
      }
      // The area is cumulative: everything from the section's bottom up to level k.
      d.CumulativeSectionArea(i, k) = area;
      if (area > 0) {
        // The centroid height moment / area of the area so far is marked by three circles in the
        // level's colour.
        const double zc = moment / area;
        for (const double radius : {r / 150, r / 75, r / 300}) form.CircleRgb(0, zc, radius, LevelColour(k));
      }
    }
  }
}

}  // namespace flood
