// The screens of the floodable-length run: the trim-line preview and the graphs.
#include "graphs.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/hullform/form_drawing.hpp"
#include "common/platform/prompts.hpp"
#include "drawing_lines.hpp"
#include "forms.hpp"
#include "length_curve.hpp"

namespace flood {

namespace {

using hullform::DrawCircle;
using hullform::DrawLine;

// The stations along the ship, over which the preview and graphs 4 and 5
// are drawn: the hull, its station count, the span from the first station
// to the last, and their positions.
struct Stations {
  const hullform::HullModel& hull;
  int NST;
  double S, x1, xN;
};
Stations StationsOf(const FloodRun& run) {
  const hullform::HullModel& h = run.hull.hull;
  return {h, h.StationCount, run.hull.StationSpan, h.StationPos(1), h.StationPos(h.StationCount)};
}

// Clears the form and sets it up for a graph over [left, right] and the
// vertical extent given.
void BeginGraph(platform::ConsoleForm& form, double left, double right, VerticalExtent e) {
  form.Show();
  form.Clear();
  form.FontName("Times New Roman");
  form.FontName("Arial");
  form.FontSize(10);
  form.ForeColour(1);
  form.DrawWidth(1);
  form.UserScale(left, e.top, right, e.bottom);
}

void PrintAt(platform::ConsoleForm& form, double x, double y, const std::string& text, int colour = 1) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  form.ForeColour(colour);
  form.CurrentX(x);
  form.CurrentY(y);
  form.Print(text);
  form.ForeColour(1);
}

void EndGraph(platform::Session& session, platform::ConsoleForm& form) {
  platform::PauseForEnter(session);
  form.Clear();
}

// Graphs 1 to 3: one value per trim line over the line's index.
void GraphOverTrimLines(platform::Session& session, const FloodRun& run, const Vec& y, double topFactor,
                        double bottomFactor, bool bottomFromMinimum, const std::string& caption, double d) {
  const int n = run.task.TrimLineCount;
  double ymax = y(1), ymin = y(1);
  for (int m = 2; m <= n; ++m) {
    ymax = std::max(ymax, y(m));
    ymin = std::min(ymin, y(m));
  }
  platform::ConsoleForm& form = GraphForm(session);
  BeginGraph(form, 0, n + 1,
             GraphExtent(topFactor * ymax, bottomFactor * (bottomFromMinimum ? ymin : ymax)));
  DrawLine(form, 1, ymin, n, ymin, 1);
  for (int m = 1; m <= n; ++m) {
    DrawLine(form, m, ymin, m, ymax, 2);
    PrintAt(form, m, ymin, run.trim.TrimLineNames(m));
  }
  for (int m = 1; m <= n - 1; ++m) DrawLine(form, m, y(m), m + 1, y(m + 1), 13);
  for (int m = 1; m <= n; ++m) {
    for (const double r : {0.05, 0.025, 0.0125}) DrawCircle(form, m, y(m), r, 13);
  }
  PrintAt(form, (n + 1) / 2.0 - d, 1.15 * ymax, caption);
  EndGraph(session, form);
}

// Draws permeability p's curve as drawn, chord by chord; says on the
// terminal when its points cannot carry one.
void DrawCurve(platform::Session& session, platform::ConsoleForm& form, const FloodRun& run, int p,
               const DrawnCurve& curve, int colour) {
  if (curve.points.empty()) {
    session.Out() << "PERMEABILITE " << FormatNumber(run.task.ZonePermeability(p), 4, 1)
                  << " % : bulunan noktalar AP 'den basa dogru sirali degil; egri cizilmedi, yalniz ordinatlar var.\n";
    return;
  }
  for (std::size_t j = 1; j < curve.points.size(); ++j) {
    const CurveSample& a = curve.points[j - 1];
    const CurveSample& b = curve.points[j];
    DrawLine(form, a.x, a.l, b.x, b.l, colour);
  }
}

double LargestLength(const FoundCurve& c) {
  double lmax = 0;
  for (int b = 1; b <= c.n; ++b) lmax = std::max(lmax, c.length(b));
  return lmax;
}

}  // namespace

platform::ConsoleForm& GraphForm(platform::Session& session) {
  return session.Form("Form1_Dolvenika_Tez", "Form1_Dolvenika_Tez", 240, 525, 11880, 8595);
}

void PreviewTrimLines(platform::Session& session, const FloodRun& run) {
  const auto [h, NST, S, x1, xN] = StationsOf(run);
  const double H = run.hull.MaxHeight;

  platform::ConsoleForm& form = GraphForm(session);
  form.Show();
  form.Clear();
  form.FontName("Arial");
  form.FontSize(14);
  form.ForeColour(1);
  form.DrawWidth(1);
  form.UserScale(-0.3 * S, 1.25 * H, 1.3 * S, -0.25 * H);

  // Frame from the first to the last station, base line to the highest point.
  DrawLine(form, x1, 0, xN, 0, 1);
  DrawLine(form, x1, H, xN, H, 1);
  DrawLine(form, x1, 0, x1, H, 1);
  DrawLine(form, xN, 0, xN, H, 1);
  for (int i = 1; i <= NST; ++i) DrawLine(form, h.StationPos(i), 0, h.StationPos(i), H, 6);

  // Bonjean curves, areas to a tenth.
  for (int i = 1; i <= NST; ++i) {
    const double x = h.StationPos(i);
    for (int k = 2; k <= run.hull.LevelCount(i); ++k) {
      DrawLine(form, x + run.hull.CumulativeSectionArea(i, k - 1) / kBonjeanPlotDivisor, run.hull.LevelHeight(i, k - 1),
               x + run.hull.CumulativeSectionArea(i, k) / kBonjeanPlotDivisor, run.hull.LevelHeight(i, k), 5);
    }
  }

  // The trim lines and the load waterline, aft draft at the first station,
  // fore draft at the last.
  for (int m = 1; m <= run.task.TrimLineCount + 1; ++m)
    DrawLine(form, x1, run.task.TrimDrafts(m, 1), xN, run.task.TrimDrafts(m, 2), 2);

  // Stern and stem contours (position against height), the deck line and the
  // joins of the deck to the contours' tops.
  for (const int r : {h.SternRow(), h.StemRow()}) {
    for (int j = 2; j <= h.PointCount(r); ++j)
      DrawLine(form, h.PointY(r, j - 1), h.PointZ(r, j - 1), h.PointY(r, j), h.PointZ(r, j), 2);
  }
  DeckLine(run, [&](double xa, double za, double xb, double zb) { DrawLine(form, xa, za, xb, zb, 2); });

  platform::StopIfConfirmed(session, "TRIM HATLARINDA EKSIKLIK veya YANLISLIK VAR MI E/H <H>");
}

VerticalExtent GraphExtent(double top, double bottom) {
  if (top == bottom) return {top + 0.5, bottom - 0.5};
  return {top, bottom};
}

void ShowPermeabilityGraphs(platform::Session& session, const FloodRun& run, int p) {
  const TrimResults& t = run.trim;
  GraphOverTrimLines(session, run, t.FloodedWaterVolume, 1.25, -0.1, false, "v2 - YARALI SU HACMI (m3)", 1);
  GraphOverTrimLines(session, run, t.TrimmedLcb, 1.5, 0.01, true, "TRIM HATTI LCB DEGERLERI (AP DEN) (m)", 2);
  GraphOverTrimLines(session, run, t.FloodedWaterLcg, 1.25, -0.1, false, "Xw - YARALI SU LCG DEGERLERI (AP DEN) (m)", 2);

  const auto [h, NST, S, x1, xN] = StationsOf(run);
  const int n = run.task.TrimLineCount;
  platform::ConsoleForm& form = GraphForm(session);

  // Graph 4: the sectional areas of the trim lines along the ship.
  double Amax = 0;
  for (int m = 1; m <= n; ++m) {
    for (int i = 1; i <= NST; ++i) Amax = std::max(Amax, t.TrimSectionArea(m, i));
  }
  BeginGraph(form, -0.3 * S, 1.3 * S, GraphExtent(1.5 * Amax, -1.1 * Amax));
  DrawLine(form, x1, 0, xN, 0, 1);
  for (int i = 1; i <= NST; ++i) DrawLine(form, h.StationPos(i), 0, h.StationPos(i), 1.1 * Amax, 5);
  for (int m = 1; m <= n; ++m) {
    for (int i = 1; i <= NST - 1; ++i)
      DrawLine(form, h.StationPos(i), t.TrimSectionArea(m, i), h.StationPos(i + 1), t.TrimSectionArea(m, i + 1), 5);
  }
  PrintAt(form, S / 5, 1.2 * Amax, "TRIM HATLARI ICIN KESIT ALANLARI EGRILERI");
  EndGraph(session, form);

  // Graph 5: the floodable-length curve of this permeability, the points not
  // found left out.
  const CurvePoints& cp = run.curves;
  double lmax = 0;
  for (int m = 1; m <= n; ++m) {
    if (cp.CurvePointNotFound(m + 1, p) == 0) lmax = std::max(lmax, cp.CurvePointLength(m + 1, p));
  }
  BeginGraph(form, -0.3 * S, 1.3 * S, GraphExtent(1.25 * lmax, -0.1 * lmax));
  DrawLine(form, x1, 0, xN, 0, 1);
  for (int b = 1; b <= cp.CurvePointCount; ++b) {
    if (cp.CurvePointNotFound(b, p) != 0) continue;
    const bool endPoint = b == 1 || b == cp.CurvePointCount;
    DrawLine(form, cp.CurvePointX(b, p), 0, cp.CurvePointX(b, p), cp.CurvePointLength(b, p), endPoint ? 3 : 5);
  }
  for (int m = 1; m <= n; ++m) {
    if (cp.CurvePointNotFound(m + 1, p) == 0)
      PrintAt(form, cp.CurvePointX(m + 1, p), cp.CurvePointLength(m + 1, p), t.TrimLineNames(m), 2);
  }
  PrintAt(form, S / 5, 1.2 * lmax, "YARALI BOLME BOYU DEGERLERI - l");
  PrintAt(form, S / 5 + S / 15, 1.125 * lmax,
          "PERMEABILITE = " + FormatNumber(run.task.ZonePermeability(p), 4, 1) + " %");
  DrawCurve(session, form, run, p, CurveAsDrawn(run, p, kGraphCurve), 1);
  EndGraph(session, form);
}

void ShowCombinedGraph(platform::Session& session, const FloodRun& run) {
  const int P = run.task.PermeabilityCount;
  const double S = run.hull.StationSpan;
  double lmax = 0;
  for (int p = 1; p <= P; ++p) lmax = std::max(lmax, LargestLength(FoundCurvePoints(run, p)));

  platform::ConsoleForm& form = GraphForm(session);
  BeginGraph(form, -0.3 * S, 1.3 * S, GraphExtent(1.25 * lmax, -0.1 * lmax));
  PrintAt(form, S / 10, lmax, "PERMEABILITE'YE BAGLI YARALI BOLME BOYU DEGISIMI");

  // Each curve over its whole span, and its values at its zone's ends.
  const ZoneCurves zones = CurvesOfZones(run, kCombinedGraphCurves);
  const Vec& lStart = zones.lStart;
  const Vec& lEnd = zones.lEnd;
  for (int p = 1; p <= P; ++p) DrawCurve(session, form, run, p, zones.Curve(p), p + 1);
  ZoneBoundaryLines(run, lStart, lEnd, [&](int p, double x1, double y1, double x2, double y2) {
    DrawLine(form, x1, y1, x2, y2, p + 1);
  });
  AftTerminalLine(run, lStart, [&](double x1, double y1, double x2, double y2) { DrawLine(form, x1, y1, x2, y2, 2); });
  ForeTerminalLine(run, lEnd,
                   [&](double x1, double y1, double x2, double y2) { DrawLine(form, x1, y1, x2, y2, P + 1); });
  CompartmentLines(run, [&](double x1, double y1, double x2, double y2) { DrawLine(form, x1, y1, x2, y2, 5); });
  const SegmentSink outline = [&](double x1, double y1, double x2, double y2) { DrawLine(form, x1, y1, x2, y2, 4); };
  CentreplaneOutline(run, [](bool) {}, outline, outline);
  platform::PauseForEnter(session);
}

}  // namespace flood
