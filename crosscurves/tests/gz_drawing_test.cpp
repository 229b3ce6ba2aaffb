// The GZ axis of the righting-lever drawing: the box barge (14 m broad, 9 m
// deep, 60 m long; upright draft 5 m at 4305 t, 7 m at 6027 t) loaded so that
// its levers stay above 0, or fall below it at the last heel angle, from 50
// degrees on, or far below with GM0 below 0.  The script's graph box and the
// form's plot box hold every point of the curve and of the GM line (cut at
// the window's edge where the heel axis ends short of one radian), the heel
// axis standing at GZ = 0 and each tick numbered with its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/platform/form.hpp"
#include "common/platform/output_file.hpp"
#include "common/platform/session.hpp"
#include "crosscurves/forms.hpp"
#include "crosscurves/gz_drawing.hpp"
#include "crosscurves/righting_lever.hpp"
#include "heeled_hulls.hpp"
#include "tests/support/script_reader.hpp"

namespace cross::testing {
namespace {

constexpr double kPoint = 1e-9;   // a placed point of the script, written with 15 digits
constexpr double kPixel = 1e-6;   // a point of the form, in pixels

// The graph box of the script and the form's plot box in pixels (792 x 573,
// x from -1.75 Y to 0.75 Y of -3 Y .. 2 Y, heights 0 to Z of 1.25 Z .. -1.25 Z).
constexpr double XL = 50, XR = 250, YB = 50, YT = 170;
constexpr double kPlotLeft = 792 * 1.25 / 5, kPlotRight = 792 * 3.75 / 5;
constexpr double kPlotBottom = 573 * 1.25 / 2.5, kPlotTop = 573 * 0.25 / 2.5;

// Ten intervals over the box; below 0 the fewest k of them, each top /
// (10 - k), that reach the lowest value, 0 on tick k; beyond nine the lowest
// value itself.
TEST(GzAxis, ZeroOnATickAsLowAsTheLowestValueNeeds) {
  struct Case {
    double top, lowest;
    int zeroTick;
    double bottom;
  };
  const Case cases[] = {
      {0.82, 0, 0, 0},              // nothing below 0: the axis starts at 0, as ever
      {0.82, 0.3, 0, 0},
      {0.82, -0.125, 2, -0.205},    // the bundled example: 0.82 / 9 is short of 0.125
      {1, -1.0 / 9, 1, -1.0 / 9},   // one interval of 1/9 reaches it exactly
      {0.533, -0.627, 6, -0.7995},  // six of 0.13325 below 0, four above
      {1, -9, 9, -9},
      {1, -9.5, -1, -9.5},          // nine intervals of 1 fall short: from the lowest itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.lowest));
    const GzAxis axis = GzAxisFor(c.top, c.lowest);
    EXPECT_EQ(axis.zeroTick, c.zeroTick);
    EXPECT_NEAR(axis.bottom, c.bottom, 1e-12);
    EXPECT_EQ(axis.top, c.top);
    EXPECT_NEAR(axis.Value(0), c.bottom, 1e-12);
    EXPECT_NEAR(axis.Value(10), c.top, 1e-12);
    if (c.zeroTick >= 0) {
      EXPECT_EQ(axis.Value(c.zeroTick), 0);
    }
    for (int i = 1; i <= 10; ++i) EXPECT_NEAR(axis.Value(i) - axis.Value(i - 1), (c.top - c.bottom) / 10, 1e-12);
  }
}

// The curve of a box loading: worked out, drawn into its script and on the
// form (answers to the question about the GZ axis as given).
struct GzDrawing {
  RightingLeverCurve gz;
  scripttest::ParsedScript script;
  struct Item {
    platform::FormItem item;
    platform::RgbColour colour;
  };
  std::vector<Item> items;
  std::string axisCaptions[2];  // Label1 and Label2: the GZ axis before and after a typed top
  int status = -1;
  std::string errors;
};

GzDrawing DrawBoxLoading(double displacement, double KG, double KM, const std::vector<double>& heels,
                         const std::string& answers) {
  GzDrawing d;
  CrossRun run = PrismRun(kBox, heels, 16);
  run.task.RequestedDisplacement = displacement;
  run.task.KG = KG;
  run.task.KM = KM;
  ComputeAllAngles(run);
  const CrossCurveData data = CrossCurvesOfRun(run);
  testsupport::ScratchDirectory dir("crosscurves-gz-axis");
  const testsupport::StepOutcome r = testsupport::RunStep(dir, answers, [&](platform::Session& s) {
    platform::ConsoleForm& form = PendrovixForm(s);
    d.gz = DrawRightingLeverCurve(s, form, s.CreateOutput("report.txt"), run, data);
    for (const platform::FormItem& item : form.Items()) d.items.push_back({item, form.Colour(item)});
    d.axisCaptions[0] = form.Label("Label1").caption;
    d.axisCaptions[1] = form.Label("Label2").caption;
  });
  d.status = r.status;
  d.errors = r.err;
  d.script = scripttest::ReadScript(dir / "Pendrovix_GZ_PHI.SCR", {.redrawAtEnd = false});
  return d;
}

void ExpectWithin(double v, double low, double high, double tolerance, const char* what) {
  EXPECT_GE(v, low - tolerance) << what;
  EXPECT_LE(v, high + tolerance) << what;
}

TEST(GzAxis, BoxAndFormHoldTheCurveAndTheGmLine) {
  const double kmAt5 = 2.5 + 14.0 * 14 / (12 * 5), kmAt7 = 3.5 + 14.0 * 14 / (12 * 7);
  const std::vector<double> every8 = {8, 16, 24, 32, 40, 48, 56, 64, 72, 80};
  const std::vector<double> every10 = {10, 20, 30, 40, 50, 60, 70, 80};
  struct Case {
    const char* name;
    double displacement, KG, KM;
    std::vector<double> heels;
    std::string answers;
    double typedTop;  // 0: the top as pre-filled
    int zeroTick;     // where 0 falls: 0 at the bottom edge, -1 between two ticks
    // The form's captions of the GZ axis, from its bottom, before and after
    // the typed top; empty without the question.
    const char* captions[2];
  };
  const Case cases[] = {
      {"levers above 0, GM0 below the largest", 4305, 4.6, kmAt5, every8, "", 0, 0, {"", ""}},
      {"the last lever below 0, GM0 above the largest", 6027, 4.7, kmAt7, every8, "", 0, 1, {"", ""}},
      // GM0 = 3.5 + 14 * 14 / (12 * 7) - 4.7 = 1.133 m sets the top, the
      // axis reaching one ninth of it below 0; the typed 2 m, 2/9 m.
      {"the same with a typed top of 2 m", 6027, 4.7, kmAt7, every8, "E\n2\n", 2, 1,
       {" -000.126<GZ<001.133 (m)", " -000.222<GZ<002.000 (m)"}},
      {"levers below 0 from 50 degrees", 6027, 5.3, kmAt7, every10, "", 0, 6, {"", ""}},
      {"GM0 below 0, levers far below it", 6027, 5.85, kmAt7, every8, "", 0, -1, {"", ""}},
      // The heel axis ends at 30 degrees, short of the radian the GM line
      // runs to: on the form it stops at the window's right edge.
      {"heels ending at 30 degrees", 4305, 4.6, kmAt5, {5, 10, 20, 30}, "", 0, 0, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GzDrawing d = DrawBoxLoading(c.displacement, c.KG, c.KM, c.heels, c.answers);
    ASSERT_EQ(d.status, 0) << d.errors;
    ASSERT_EQ(scripttest::Faults(d.script), "");
    const RightingLeverCurve& gz = d.gz;
    EXPECT_EQ(d.axisCaptions[0], c.captions[0]);
    EXPECT_EQ(d.axisCaptions[1], c.captions[1]);
    const double GM0 = c.KM - c.KG;
    EXPECT_NEAR(gz.GM0, GM0, 1e-12);

    // The axis: up to the larger of the largest lever and GM0 (or the typed
    // top), down to 0 or, below it, as the rule of the ticks gives.
    double largest = gz.Y(2), lowest = std::min(0.0, GM0);
    for (int i = 2; i <= gz.n; ++i) {
      largest = std::max(largest, gz.Y(i));
      lowest = std::min(lowest, gz.Y(i));
    }
    const double top = c.typedTop > 0 ? c.typedTop : std::max(largest, GM0);
    EXPECT_DOUBLE_EQ(gz.GzAxisTop, top);
    int k = 0;
    double bottom = 0;
    if (lowest < 0) {
      k = -1;
      bottom = lowest;
      for (int j = 1; j <= 9 && k < 0; ++j) {
        if (j * top / (10 - j) >= -lowest) k = j, bottom = -j * top / (10 - j);
      }
    }
    ASSERT_EQ(k, c.zeroTick) << "top " << top << ", lowest " << lowest;
    const auto Y = [&](double lever) { return YB + (YT - YB) * (lever - bottom) / (top - bottom); };
    const double y0 = Y(0);

    // The curve from the origin through every lever, and the GM line to one
    // radian with its vertical, all within the box.
    const auto curve = d.script.PolylinesOn("gz_phi_egrisi", "pline");
    ASSERT_EQ(curve.size(), 1u);
    ASSERT_EQ(curve[0]->points.size(), 2u * static_cast<std::size_t>(gz.n - 1));
    for (std::size_t p = 0; p < curve[0]->points.size(); ++p) {
      const int i = static_cast<int>((p + 1) / 2) + 1;
      EXPECT_NEAR(curve[0]->points[p].x, XL + 200 * gz.X(i) / 90, kPoint);
      EXPECT_NEAR(curve[0]->points[p].y, Y(gz.Y(i)), kPoint) << "heel " << gz.X(i);
    }
    const auto gm = d.script.PolylinesOn("stab_kol", "pline");
    const auto vertical = d.script.PolylinesOn("stab_kol_yaz", "line");
    ASSERT_TRUE(gm.size() == 1 && vertical.size() == 1);
    const double x1r = XL + 200.0 / 90 * 180 / 3.1415927;
    EXPECT_NEAR(gm[0]->points[0].x, XL, kPoint);
    EXPECT_NEAR(gm[0]->points[0].y, y0, kPoint);
    EXPECT_NEAR(gm[0]->points[1].x, x1r, kPoint);
    EXPECT_NEAR(gm[0]->points[1].y, Y(GM0 * (180 / 3.1415927) / 57.3), kPoint);
    EXPECT_NEAR(vertical[0]->points[1].y, y0, kPoint);
    for (const auto* line : {curve[0], gm[0], vertical[0]}) {
      for (const scripttest::ScriptPoint& p : line->points) {
        ExpectWithin(p.x, XL, XR, kPoint, "x");
        ExpectWithin(p.y, YB, YT, kPoint, "y");
      }
    }

    // The heel axis: across the box at GZ = 0, the bottom edge when the axis
    // starts at 0.
    int axes = 0;
    for (const auto* line : d.script.PolylinesOn("0", "line")) {
      if (line->linetype != "bylayer" || line->points.size() != 2) continue;
      axes += std::fabs(line->points[0].x - XL) < kPoint && std::fabs(line->points[1].x - XR) < kPoint &&
              std::fabs(line->points[0].y - y0) < kPoint && std::fabs(line->points[1].y - y0) < kPoint;
    }
    EXPECT_EQ(axes, bottom < 0 ? 1 : 0);

    // Each tick's value beside it, the report's three decimals (one integer
    // place more below 0), but for the 0 at the corner of the box.
    std::vector<const scripttest::ScriptText*> numbers;
    for (const scripttest::ScriptText* t : d.script.TextsOn("0")) {
      if (t->command == "text r") numbers.push_back(t);
    }
    ASSERT_EQ(numbers.size(), bottom < 0 ? 11u : 10u);
    for (const scripttest::ScriptText* t : numbers) {
      const int tick = static_cast<int>(std::lround((t->at.y - YB) / 12));
      EXPECT_NEAR(t->at.y, YB + 12 * tick, kPoint);
      EXPECT_EQ(t->at.x, XL - 4);
      const double value = tick == k ? 0.0 : bottom + (top - bottom) * tick / 10;
      EXPECT_EQ(t->text, value < 0 ? FormatNumber(value, 3, 3) : FormatNumber(value, 2, 3)) << "tick " << tick;
      EXPECT_EQ(t->text.find('%'), std::string::npos);
    }
    if (k > 0) {
      EXPECT_NE(d.script.FindText(FormatNumber(0, 2, 3)), nullptr);
    }

    // On the form: the curve's circles and lines and the GM line within the
    // plot box, the heel axis at the height of 0 when the axis runs below it.
    const double zero = kPlotBottom - (kPlotBottom - kPlotTop) * (0 - bottom) / (top - bottom);
    int curveItems = 0, gmLines = 0, formAxes = 0;
    for (const GzDrawing::Item& it : d.items) {
      if (it.item.kind == platform::FormItem::kText) continue;
      const bool curveItem = it.colour == 2500, gmLine = it.colour == 4500;
      if (curveItem || gmLine) {
        curveItems += curveItem;
        gmLines += gmLine;
        ExpectWithin(it.item.x1, kPlotLeft, kPlotRight, kPixel, "pixel x");
        ExpectWithin(it.item.y1, kPlotTop, kPlotBottom, kPixel, "pixel y");
        if (it.item.kind == platform::FormItem::kLine) {
          ExpectWithin(it.item.x2, kPlotLeft, kPlotRight, kPixel, "pixel x");
          ExpectWithin(it.item.y2, kPlotTop, kPlotBottom, kPixel, "pixel y");
        }
      }
      if (gmLine) {
        // From the origin towards GM0 at one radian, as far as the heel axis
        // goes.
        const double radian = 57.3 / c.heels.back(), share = std::min(1.0, 1 / radian);
        const double gmTop = kPlotBottom - (kPlotBottom - kPlotTop) * (GM0 - bottom) / (top - bottom);
        EXPECT_NEAR(it.item.x1, kPlotLeft, kPixel);
        EXPECT_NEAR(it.item.y1, zero, kPixel);
        EXPECT_NEAR(it.item.x2, kPlotLeft + (kPlotRight - kPlotLeft) * radian * share, kPixel);
        EXPECT_NEAR(it.item.y2, zero + (gmTop - zero) * share, kPixel);
      }
      formAxes += it.item.kind == platform::FormItem::kLine && it.colour == platform::PaletteColour(9) &&
                  std::fabs(it.item.y1 - zero) < kPixel && std::fabs(it.item.y2 - zero) < kPixel &&
                  std::fabs(it.item.x1 - kPlotLeft) < kPixel && std::fabs(it.item.x2 - kPlotRight) < kPixel;
    }
    EXPECT_EQ(curveItems, gz.n + 3 * gz.n);
    EXPECT_EQ(gmLines, 1);
    EXPECT_EQ(formAxes, 1);  // the heel axis, or the plot box's own at its bottom
  }
}

}  // namespace
}  // namespace cross::testing
