// Writing and reading "STASCR.DAT".
#include "cross_data_file.hpp"

#include <optional>
#include <vector>

#include "common/platform/input_file.hpp"
#include "common/platform/number_format.hpp"
#include "common/platform/number_parse.hpp"
#include "common/platform/output_file.hpp"
#include "common/platform/session.hpp"
#include "cross_table.hpp"
#include "finite_values.hpp"

namespace cross {

namespace {

// A count of the file: a whole number from 0 to `most`.
int ReadCount(platform::InputFile& in, double value, int most, const std::string& what) {
  // WholeNumberWithin gives nothing unless the value read is a whole number from 0 to most. Each
  // count sizes the loops and tables that follow, so an out-of-range count goes to in.Fail with a
  // message naming what was read and its value.
  const std::optional<int> count = platform::WholeNumberWithin(value, 0, most);
  if (!count) {
    in.Fail(what + " 0 ile " + std::to_string(most) + " arasinda bir tam sayi olmalidir; okunan deger " +
            platform::MessageNumber(value) + ".");
  }
  return *count;
}

}  // namespace

// Keeps only the rows whose waterline carries the hull and packs them from point 1 upward, so
// PointCounts(i) can be below NWL. For example, with NWL 5 and rows 1 and 2 at displacement 0,
// rows 3 to 5 become points 1 to 3 and the count is 3. Unlike FloatingRows, a displacement that is
// not above the one before is still kept.
CrossCurveData CrossCurvesOfRun(const CrossRun& run, const CrossCurveTables& tables) {
  CrossCurveData data(run.run.NA, run.run.NWL);
  data.NA = run.run.NA;
  for (int i = 1; i <= data.NA; ++i) {
    data.HeelAngles(i) = run.task.HeelAngles(i);
    int m = 0;
    for (int j = 1; j <= run.run.NWL; ++j) {
      const double d = tables.CrossCurveDisplacement(i, j);
      if (!CarriesHull(d)) continue;
      ++m;
      data.Displacement(i, m) = d;
      data.KN(i, m) = tables.CrossCurveKN(i, j);
    }
    data.PointCounts(i) = m;
  }
  return data;
}

void WriteCrossCurveDataFile(platform::Session& session, const std::string& OUTDIR, const CrossCurveData& data) {
  using platform::RoundTripNumber;
  const std::string path = OUTDIR + kCrossCurveDataFile;
  for (int i = 1; i <= data.NA; ++i) {
    for (int j = 1; j <= data.PointCounts(i); ++j) {
      // Every point is checked to be finite before CreateOutput, so a non-finite value is found
      // before the file is opened.
      RequireFiniteValues(path, {data.Displacement(i, j), data.KN(i, j)},
                          [&] { return "capraz egri noktasi, egri " + std::to_string(i) + ", nokta " + std::to_string(j); });
    }
  }
  platform::OutputFile& file = session.CreateOutput(path);
  // The layout is NA on the first line, then for each curve a line "count,heel angle" followed by
  // count lines of "displacement,KN". RoundTripNumber lets the reader get back the same values.
  file.Line(RoundTripNumber(data.NA));
  for (int i = 1; i <= data.NA; ++i) {
    file.Line(RoundTripNumber(data.PointCounts(i)) + "," + RoundTripNumber(data.HeelAngles(i)));
    for (int j = 1; j <= data.PointCounts(i); ++j) {
      file.Line(RoundTripNumber(data.Displacement(i, j)) + "," + RoundTripNumber(data.KN(i, j)));
    }
  }
  file.Close();
}

CrossCurveData ReadCrossCurveDataFile(platform::Session& session, const std::string& OUTDIR) {
  platform::InputFile in = session.OpenInput(OUTDIR + kCrossCurveDataFile);
  // The reader follows the writer's layout. The curve count is bounded by kMaxHeelAngles and each
  // point count by kMaxWaterlines, the sizes the tables are made with.
  const int NA = ReadCount(in, in.ReadNumber(), kMaxHeelAngles, "egri sayisi");
  CrossCurveData data(NA, kMaxWaterlines);
  data.NA = NA;
  for (int i = 1; i <= data.NA; ++i) {
    const std::vector<double> head = in.ReadNumbers(2);
    data.PointCounts(i) = ReadCount(in, head[0], kMaxWaterlines, std::to_string(i) + ". egrinin nokta sayisi");
    // The heel angle is stored as read, with no range check.
    data.HeelAngles(i) = head[1];
    for (int j = 1; j <= data.PointCounts(i); ++j) {
      const std::vector<double> point = in.ReadNumbers(2);
      data.Displacement(i, j) = point[0];
      data.KN(i, j) = point[1];
    }
  }
  return data;
}

}  // namespace cross
