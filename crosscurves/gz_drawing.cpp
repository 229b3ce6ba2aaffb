// The righting-lever curve on the form and in its script.
#include "gz_drawing.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "axis_scale.hpp"
#include "common/drawing/dialect.hpp"
#include "common/hullform/form_drawing.hpp"
#include "common/platform/form.hpp"
#include "common/platform/number_format.hpp"
#include "common/platform/output_file.hpp"
#include "common/platform/prompts.hpp"
#include "common/platform/session.hpp"
#include "curve_window.hpp"
#include "forms.hpp"
#include "graph_script.hpp"
#include "range_questions.hpp"
#include "script_check.hpp"

namespace cross {

namespace {

// The graph box on the A4 sheet: heel 0-90 degrees in nine intervals, GZ
// 0-Gtop in ten (drawing mm).
constexpr double XL = kGraphLeft, YB = kGraphBottom, XR = kGraphRight, YT = kGraphTop;
constexpr int NX = 10, NY = 11;
constexpr double DX = (XR - XL) / (NX - 1), DY = (YT - YB) / (NY - 1);
constexpr double SX = (XR - XL) / 90;
// The initial metacentric height is drawn to one radian, 57.3 degrees.
constexpr double kRadianDegrees = 57.3;

std::string AxisCaption(const GzAxis& axis) {
  const std::string bottom = axis.bottom < 0 ? platform::FormatWithMask(axis.bottom, "000.000") : "0.000";
  return " " + bottom + "<GZ<" + platform::FormatWithMask(axis.top, "000.000") + " (m)";
}

// The GZ axis numbers: the report's three decimals, a negative one with an
// integer place more for its sign.
std::string GzNumber(double value) { return value < 0 ? FormatNumber(value, 3, 3) : FormatNumber(value, 2, 3); }

// The lowest and highest levers drawn: the curve's and the GM line's, which
// ends at one radian a hair nearer 0 than GM0 in the script and at GM0
// itself on the form.
struct DrawnSpan {
  double lo, hi;
};
DrawnSpan SpanOf(const RightingLeverCurve& gz) {
  const double gmEnd = gz.GM0 * (180 / PiValue) / kRadianDegrees;
  DrawnSpan s{std::min(gz.GM0, gmEnd), std::max(gz.GM0, gmEnd)};
  for (int i = 1; i <= gz.n; ++i) {
    s.lo = std::min(s.lo, gz.Y(i));
    s.hi = std::max(s.hi, gz.Y(i));
  }
  return s;
}

// The script after its head, laid out under the GZ axis up to `top` and
// handed to `w`: the script's writer, or the check that every number of it
// is finite.  The axis numbers, the heel axis at GZ = 0 when the GZ axis runs
// below it, the curve, the GM line to one radian and its label, then the
// layers on.
template <class Writer>
void LayOutGzCurve(Writer& w, const RightingLeverCurve& gz, double top) {
  const GzAxis axis = GzAxisOf(gz, top);
  const double SY = (YT - YB) / (axis.top - axis.bottom);
  const auto Y = [&](double lever) { return YB + SY * (lever - axis.bottom); };
  w.TextStyle(2.5);
  for (int i = 1; i <= NX; ++i) {
    const double value = 10.0 * (i - 1);
    if (value > 0) w.TextAt("text c", XL + DX * (i - 1), YB - 4, 0, FormatNumber(value, 2, 2));
  }
  // Every tick's value but the 0 at the corner of the box, where the heel
  // numbers begin.
  for (int i = 1; i <= NY; ++i) {
    const double value = axis.Value(i - 1);
    if (i > 1 || value != 0) w.TextAt("text r", XL - 4, YB + DY * (i - 1), 0, GzNumber(value));
  }
  // The heel axis at GZ = 0 across the box, when the GZ axis runs below it.
  const double y0 = Y(0);
  if (axis.bottom < 0) w.Segment("line", XL, y0, XR, y0);

  w.LayerOff("0");
  w.NewLayer("gz_phi_egrisi");
  w.Colour(2);
  w.Command("pline");
  for (int i = 1; i <= gz.n - 1; ++i) {
    w.Point(XL + SX * gz.X(i), Y(gz.Y(i)));
    w.Point(XL + SX * gz.X(i + 1), Y(gz.Y(i + 1)));
  }
  w.EndPolyline(drawing::kPlainPolylineEnd);

  // The initial metacentric height: its line from the origin to one radian.
  const double x1r = XL + SX * 180 / PiValue;
  const double y1r = y0 + (x1r - XL) * (SY * gz.GM0) / (SX * kRadianDegrees);
  w.LayerOff("gz_phi_egrisi");
  w.NewLayer("stab_kol");
  w.Colour(3);
  w.Segment("pline", XL, y0, x1r, y1r);
  w.LayerOff("stab_kol");
  w.NewLayer("stab_kol_yaz");
  w.Colour(4);
  w.Command("linetype s dashed ");
  w.Segment("line", x1r, y1r, x1r, y0);
  w.TextStyle(3.5);
  w.TextAt("text", x1r, (y0 + y1r) / 2, 0, " GM =" + FormatNumber(gz.GM0, 3, 3) + " m");
  w.TextStyle(2.0);
  w.TextAt("text", x1r, (y0 + y1r) / 2 - 2, 0, "     0");
  w.LayerOn("0");
  w.LayerOn("gz_phi_egrisi");
  w.LayerOn("stab_kol");
}

// Whether every number the script's curve would hold under the GZ axis up to
// `top` is finite: the layout itself, written nowhere.
bool ScriptPlacesGzCurve(const RightingLeverCurve& gz, double top) {
  FiniteScriptCheck check;
  LayOutGzCurve(check, gz, top);
  return check.Finite();
}

}  // namespace

double GzAxis::Value(int i) const {
  if (zeroTick < 0) return bottom + (top - bottom) / (NY - 1) * i;
  return top / (NY - 1 - zeroTick) * (i - zeroTick);
}

GzAxis GzAxisFor(double top, double lowest) {
  GzAxis axis{0, top, 0};
  if (!(lowest < 0)) return axis;
  for (int k = 1; k < NY - 1; ++k) {
    const double step = top / (NY - 1 - k);
    if (step * k >= -lowest) {
      axis.zeroTick = k;
      axis.bottom = -step * k;
      return axis;
    }
  }
  axis.zeroTick = -1;
  axis.bottom = lowest;
  return axis;
}

GzAxis GzAxisOf(const RightingLeverCurve& gz, double top) { return GzAxisFor(top, SpanOf(gz).lo); }

bool GzAxisScales(const CrossRun& run, const RightingLeverCurve& gz, double top) {
  const DrawnSpan s = SpanOf(gz);
  const CurveWindow w = CurveWindowOf(run.run.MaxTopHalfBreadth, run.run.HeightExtent);
  const auto draws = [&](double bottom) {
    return AxisScales({YT - YB, NY - 1}, bottom, top, s.lo, s.hi) &&
           AxisScales({w.y1 - w.y0, 1}, bottom, top, s.lo, s.hi);
  };
  // The top scales the axis above 0 on its own, whatever lies below 0: a top
  // too small for that is no top, even where levers below 0 would widen
  // the axis.  Every number of the script over the axis is finite.
  return draws(0) && draws(GzAxisFor(top, s.lo).bottom) && ScriptPlacesGzCurve(gz, top);
}

void WriteGzScriptHead(platform::OutputFile& file, const CrossRun& run) {
  GraphSheet sheet{"DOGRULTMA MOMENTI KOLU - MEYIL ACISI EGRISI", "MEYIL ACISI (derece)", "GZ-MOMENT KOLU (m)",
                   {}, {}, {}, {}};
  for (int i = 1; i <= NX; ++i) {
    sheet.xTicks.push_back(XL + DX * (i - 1));
    sheet.xGrid.push_back(XL + DX * (i - 1));
  }
  for (int i = 1; i <= NY; ++i) {
    sheet.yTicks.push_back(YB + DY * (i - 1));
    if (i < NY) sheet.yGrid.push_back(YB + DY * (i - 1));
  }
  WriteGraphScriptHead(file, sheet);
  drawing::ScriptWriter w(file, drawing::PendrovixCurvesDialect());
  // The displacement in the plain number text: a blank before a value that
  // is not negative.
  const double D = run.task.RequestedDisplacement;
  w.TextStyle(2.5);
  w.TextAt("text", XL, 20, 0, "DEPLASMAN =" + std::string(D < 0 ? "" : " ") + platform::WriteItemNumber(D) + " ton");
}

void PlotGzCurveOnScreen(platform::ConsoleForm& form, const CrossRun& run, const RightingLeverCurve& gz, bool first) {
  const GzAxis axis = GzAxisOf(gz, gz.GzAxisTop);
  const CurveWindow w = PrepareCurveWindow(form, run.run.MaxTopHalfBreadth, run.run.HeightExtent, true);
  // The heel axis at GZ = 0, above the bottom of the plot box when levers or
  // the GM line lie below 0.
  const double zero = w.Yc(axis.Fraction(0));
  if (axis.bottom < 0) {
    form.DrawWidth(2);
    hullform::DrawLine(form, w.x0, zero, w.x1, zero, 9);
    form.DrawWidth(1);
  }
  // The GM line from the origin to GM0 at one radian.  A heel axis that
  // ends short of one radian cuts it at the right edge of the window, where
  // it has risen the share of GM0 that the last heel is of one radian.
  const double radian = kRadianDegrees / gz.Amax;  // its share of the heel axis
  const double gmEnd = w.Yc(axis.Fraction(gz.GM0));
  if (radian <= 1) {
    form.LineRgb(w.x0, zero, w.X(radian), gmEnd, 4500);
  } else {
    form.LineRgb(w.x0, zero, w.x1, zero + (gmEnd - zero) / radian, 4500);
  }
  Vec xs(gz.n), ys(gz.n);
  for (int i = 1; i <= gz.n; ++i) {
    xs(i) = w.X(gz.X(i) / gz.Amax);
    ys(i) = w.Yc(axis.Fraction(gz.Y(i)));
  }
  form.LineRgb(xs(1), ys(1), xs(1), ys(1), CurveColour(1));
  PlotWindowCurve(form, w, xs, ys, gz.n, CurveColour(1), HeelAngleLabel(gz.Amax));
  PrintAxisNumbers(form, w, 0, gz.Amax / 8, 9);
  if (first) {
    for (const char* label : {"Label3", "Label4", "Label5", "Label6"}) SetCurveLabel(form, label, 10, "");
  }
}

void AskGzAxisTop(platform::Session& session, platform::ConsoleForm& form, const CrossRun& run,
                  RightingLeverCurve& gz) {
  if (!platform::YesNoPrompt(session,
                             "AUTOCAD ORTAMINDA GZ-PHI EGRISININ CIZIMI ICIN OLUSTURULACAK SCRIPT DOSYADA DUSEY EKSENIN "
                             "BOYUNU DEGISTIRMEK ISTER MISIN E/H <H>")) {
    return;
  }
  do {
    SetCurveLabel(form, "Label1", 10, AxisCaption(GzAxisOf(gz, gz.GzAxisTop)));
    // The box shows the top rounded upward at the report's decimals: the
    // curve stays below it.
    gz.GzAxisTop = AskNumbers(
        session, {{"Y EKSENI ICIN GZ_MAX'I GIRIN", ShownTowards(gz.GzAxisTop, true).text}},
        [&](const std::vector<double>& v) {
          if (!(v[0] > 0)) return std::string("GZ ekseninin ust degeri sifirdan buyuk olmalidir.");
          if (!GzAxisScales(run, gz, v[0])) {
            return std::string("Bu ust deger cizilemez: GZ egrisinin ve GM cizgisinin her noktasi sayfada ve "
                               "ekranda sonlu bir yere dusecek kadar buyuk olmalidir.");
          }
          return std::string();
        },
        {"GZ ekseninin ust degeri bir sayi olmalidir.",
         "En buyuk GZ " + ShownNumber(gz.LargestGz) + " m. Lutfen tekrar girin.", "GZ ekseni"})[0];
    SetCurveLabel(form, "Label2", 10, AxisCaption(GzAxisOf(gz, gz.GzAxisTop)));
    PlotGzCurveOnScreen(form, run, gz, false);
  } while (platform::YesNoPrompt(session, "YANLISLIK VAR MI E/H <H>"));
}

void WriteGzScriptCurve(platform::OutputFile& file, const RightingLeverCurve& gz) {
  drawing::ScriptWriter w(file, drawing::PendrovixCurvesDialect());
  LayOutGzCurve(w, gz, gz.GzAxisTop);
  file.Close();
}

}  // namespace cross
