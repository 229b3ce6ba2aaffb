// The trim lines as steps of the run.
#include "trim_lines_step.hpp"

#include <string>
#include <vector>

#include "common/platform/blanks.hpp"
#include "common/platform/number_format.hpp"
#include "common/platform/prompts.hpp"
#include "common/platform/run_stop.hpp"
#include "forms.hpp"
#include "trim_lines.hpp"
#include "trim_lines_report.hpp"

namespace flood {

namespace {

// The opening of the message of flooded-water centres outside the stations,
// the error's own two sentences; the trim lines concerned and the stations'
// range follow it.
constexpr const char* kCentreOutsideOpening =
    "Yarali Su LCG degerlerinde hata olustu. Draftlari yeniden girmek gerek";

// A station's top counts as below a waterline only when the waterline passes
// it by more than a millimetre, the precision of the offset table's heights
// and of the message: a trim line drawn through a deck edge is not refused
// for the rounding of its slope.
constexpr double kTopTolerance = 0.001;  // m

std::string Shown(double v) { return platform::MessageNumber(v); }

// A length or height as the messages of the trim lines give it: to the
// millimetre, cut as the report cuts it.
std::string Metres(double x) { return platform::TrimBlanks(FormatNumber(x, 4, 3)) + " m"; }

// Trim line m by its number and name, or the load waterline (m = nTrim + 1).
std::string WaterlineName(const FloodRun& run, int m) {
  if (m > run.task.TrimLineCount) return "yuk su hatti";
  return "trim hatti " + std::to_string(m) + " (" + platform::TrimBlanks(run.trim.TrimLineNames(m)) + ")";
}

// The message of flooded-water centres outside the stations x1..xN: the
// error's own sentence, then each trim line whose centre lies outside, by its
// number and name, with its centre, so that the user knows which drafts to
// give again.
std::string CentreOutsideMessage(const NameTable& names, const std::vector<FloodedWater>& water, double x1, double xN) {
  std::string lines;
  for (std::size_t b = 1; b <= water.size(); ++b) {
    const double xw = water[b - 1].centre;
    if (!OutsideStations(xw, x1, xN)) continue;
    const int m = static_cast<int>(b);
    lines += (lines.empty() ? "" : ", ") + std::string("Trim hatti ") + std::to_string(m) + " (" + names(m) +
             ") yarali su LCG = " + Metres(xw);
  }
  return std::string(kCentreOutsideOpening) + ": " + lines + "; yarali su LCG postalar arasinda (" + Metres(x1) +
         " ile " + Metres(xN) + ") olmalidir.";
}

}  // namespace

void RefuseStationsBelowWaterlines(platform::Session& session, const FloodRun& run) {
  const hullform::HullModel& h = run.hull.hull;
  const int n = run.task.TrimLineCount;
  const double x1 = h.StationPos(1);
  const double xN = h.StationPos(h.StationCount);
  std::string stations;
  for (int i = 1; i <= h.StationCount; ++i) {
    const double x = h.StationPos(i);
    const double top = h.StationTop(i);
    // The highest waterline at the station that passes its top.
    int highest = 0;
    double height = top + kTopTolerance;
    for (int m = 1; m <= n + 1; ++m) {
      const double draft = LocalDraft(x1, xN, run.task.TrimDrafts(m, 1), run.task.TrimDrafts(m, 2), x);
      if (draft > height) {
        highest = m;
        height = draft;
      }
    }
    if (highest == 0) continue;
    stations += (stations.empty() ? "" : "; ") + std::string("Posta ") + std::to_string(i) + " (x = " + Metres(x) +
                ") en ust noktasi z = " + Metres(top) + ", " + WaterlineName(run, highest) + " orada z = " +
                Metres(height);
  }
  if (stations.empty()) return;
  platform::StopWithDataMessage(
      session,
      "\"" + run.task.OffsetFileName +
          "\" dosyasinda postalarin en ust noktalarinda hata olustu. Postalari guverteye kadar girmek gerek: " +
          stations +
          ". Her posta en alt noktasindan guverteye kadar girilmelidir: yalniz bulbu tasiyan bir posta, bulbun "
          "ustunde sifir yari genislikli bir kirik nokta (kod 0) ve guvertede sifir yari genislikli bir noktayla "
          "guverteye kadar uzatilir.",
      "Data giris hatasi");
}

void TrimmedDisplacements(platform::Session& session, platform::OutputFile& report, FloodRun& run) {
  const hullform::HullModel& h = run.hull.hull;
  const int n = run.task.TrimLineCount;
  const std::vector<TrimmedLine> lines = CutTrimLines(run);

  // A waterline below the whole hull holds no water to sink to or from,
  // and every centre and length that follows would divide by its volume:
  // refused before any line is reported.
  for (int m = 1; m <= n + 1; ++m) {
    const TrimmedLine& line = lines[static_cast<std::size_t>(m - 1)];
    if (line.cut.hasVolume) continue;
    platform::RefuseTaskValue(session, kTaskFileName, TrimLineTaskLine(n, m),
                              WaterlineName(run, m) + ", kic drafti " + Shown(line.aftDraft) + " m, bas drafti " +
                                  Shown(line.foreDraft) + " m, tekne icinde hic hacim kapsamiyor (hacim " +
                                  platform::TrimBlanks(FormatNumber(line.cut.volume, 5, 2)) +
                                  " m3): su hatti teknenin tabanindan yukarida olmalidir.");
  }

  for (int m = 1; m <= n + 1; ++m) WriteTrimmedLineBlock(report, h, m, lines[static_cast<std::size_t>(m - 1)]);
  KeepTrimmedLines(lines, h.StationCount, run.trim);
}

void ComputeFloodedWater(platform::Session& session, platform::OutputFile& report, FloodRun& run) {
  const int n = run.task.TrimLineCount;
  TrimResults& t = run.trim;
  const double V0 = t.TrimmedVolume(n + 1);

  // The water that sinks the ship to a trim line is what that line holds more
  // than the load waterline; a line holding no more cannot be reached by
  // flooding, and its centre would divide by zero.  Every such line is named,
  // so that all their drafts can be given again at once.
  std::string dry;
  for (int m = 1; m <= n; ++m) {
    if (HoldsFloodedWater(t, m, V0)) continue;
    dry += (dry.empty() ? "" : ", ") + std::string("Trim hatti ") + std::to_string(m) + " (" + t.TrimLineNames(m) +
           ") yuk su hattindan (" + FormatNumber(V0, 5, 2) + " m3) fazla hacim kapsamiyor (" +
           FormatNumber(t.TrimmedVolume(m), 5, 2) + " m3)";
  }
  if (!dry.empty()) {
    const std::string message = dry + ": yarali su hacmi sifirdan buyuk olmalidir. Draftlari yeniden girmek gerek.";
    WriteFloodedVolumeErrorBlock(report, run, message);
    platform::StopWithDataMessage(session, message, "Data giris hatasi");
  }

  const std::vector<FloodedWater> water = FloodedWaterOfTrimLines(t, n);
  const hullform::HullModel& h = run.hull.hull;
  const double x1 = h.StationPos(1);
  const double xN = h.StationPos(h.StationCount);
  for (const FloodedWater& w : water) {
    if (OutsideStations(w.centre, x1, xN)) {
      const std::string message = CentreOutsideMessage(t.TrimLineNames, water, x1, xN);
      session.MessageBox(message, "MsgBox - Hata gösterimi");
      WriteCentreErrorBlock(report, water, x1, xN, message);
      platform::StopForShownDataError(message);
    }
  }

  KeepFloodedWater(water, t);
}

}  // namespace flood
