#pragma once
// The drawing steps of the righting-lever curve: the script
// "Pendrovix_GZ_PHI.SCR", the curve on the form and the question about the
// top of its GZ axis.  The GZ step calls them at their points.

#include "common/platform/form.hpp"
#include "common/platform/output_file.hpp"
#include "common/platform/session.hpp"
#include "righting_lever.hpp"
#include "run.hpp"

namespace cross {

// Writes the head of "Pendrovix_GZ_PHI.SCR" into `file` (sheet, graph box,
// ticks, titles, grid, the displacement caption); the file stays open for
// the curve.
void WriteGzScriptHead(platform::OutputFile& file, const CrossRun& run);

// The curve on the form over heel 0..Amax and the GZ axis up to GzAxisTop
// (below 0 as far as the curve and the GM line go, the heel axis then drawn
// at GZ = 0), with the GM line to one radian (cut at the right edge of the
// window when Amax is less) and the heel numbers; the first plot also
// clears the captions of Label3 to Label6.
void PlotGzCurveOnScreen(platform::ConsoleForm& form, const CrossRun& run, const RightingLeverCurve& gz, bool first);

// The GZ axis of the drawings: from `bottom` to `top` over the height of the
// graph box, in ten intervals.
struct GzAxis {
  double bottom = 0, top = 0;
  // The tick at GZ = 0, from 0 at the bottom of the box to 10 at its top; -1
  // when 0 falls between two ticks.
  int zeroTick = 0;
  // The GZ of tick i (0 to 10).
  double Value(int i) const;
  // Where a lever lies between the bottom (0) and the top (1) of the axis.
  double Fraction(double gz) const { return (gz - bottom) / (top - bottom); }
};

// The axis up to `top` that holds `lowest` within the same box: from 0 when
// lowest is not below 0.  Below 0, k of the ten intervals lie under 0 and
// 10 - k above it, each top / (10 - k), k the fewest (1 to 9) that reach
// lowest, so that 0 falls on tick k; when nine do not, the axis runs from
// lowest itself.
GzAxis GzAxisFor(double top, double lowest);

// The axis of the curve up to `top`, holding every lever and the GM line.
GzAxis GzAxisOf(const RightingLeverCurve& gz, double top);

// Whether the script and the form can draw the curve and its GM line on the
// GZ axis up to `top` (AxisScales), every number of the script finite.
bool GzAxisScales(const CrossRun& run, const RightingLeverCurve& gz, double top);

// Asks whether to change the top of the GZ axis of the script; asks the top,
// pre-filled with the current one rounded upward at the report's decimals
// (again, with a message, until it is a number above 0 over which the
// drawing can scale the curve), and redraws the form until the user finds
// no fault.
void AskGzAxisTop(platform::Session& session, platform::ConsoleForm& form, const CrossRun& run,
                  RightingLeverCurve& gz);

// The axis numbers, the heel axis at GZ = 0 when the GZ axis runs below it,
// the curve, the GM line to one radian and its label, then the layers on;
// closes the script.  The heel axis runs 0-90 degrees.
void WriteGzScriptCurve(platform::OutputFile& file, const RightingLeverCurve& gz);

}  // namespace cross
