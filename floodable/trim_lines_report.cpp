// The trim lines' blocks of the report.
#include "trim_lines_report.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/numerics/format.hpp"
#include "forms.hpp"

namespace flood {

using numerics::FormatInteger;

namespace {

// The star rule opens and closes every error block.
const std::string kStars(71, '*');
const std::string kRule37(37, '=');

// The head of an error block of the report: the banner and the message.
void WriteErrorBanner(platform::OutputFile& report, const std::string& message) {
  for (int k = 0; k < 3; ++k) report.Line();
  report.Line(kStars);
  report.Line(kStars);
  report.Line("**************************        Hata         ************************");
  report.Line(kStars);
  report.Line(kStars);
  report.Line();
  report.Line(message);
  report.Line();
}

void WriteErrorClose(platform::OutputFile& report) {
  report.Line();
  report.Line();
  report.Line(kStars);
  report.Line(kStars);
}

}  // namespace

// The fore draft is printed before the aft one. The LCB shown is line.lcb, which may be the
// previous line's centre when this line has no volume.
void WriteTrimmedLineBlock(platform::OutputFile& report, const hullform::HullModel& h, int m, const TrimmedLine& line) {
  report.Line();
  report.Line();
  report.Line("  TRIM HATTI NO:" + FormatInteger(m, 2) + " ICIN HESAP");
  report.Line();
  report.Line();
  report.Line("   BAS DRAFT = " + FormatNumber(line.foreDraft, 3, 2) + " m");
  report.Line("   KIC DRAFT = " + FormatNumber(line.aftDraft, 3, 2) + " m");
  report.Line();
  report.Line();
  report.Line("SU HATTININ POSTALAR ILE KESIM NOKTALARI ");
  report.Line(std::string(29, '='));
  report.Line("NO      X      DRAFT    ALAN ");
  report.Line("       (m)      (m)     (m2) ");
  report.Line(std::string(29, '='));
  for (int i = 1; i <= h.StationCount; ++i) {
    report.Line(FormatInteger(i, 2) + "  " + FormatNumber(h.StationPos(i), 3, 3) + "  " +
                FormatNumber(line.cut.draft(i), 3, 3) + "  " + FormatNumber(line.cut.area(i), 3, 3));
  }
  report.Line(std::string(28, '='));
  report.Line("HESAPLANAN DEPLASMAN = " + FormatNumber(line.cut.volume, 5, 2) + " m3");
  report.Line("HESAPLANAN LCB = " + FormatNumber(line.lcb, 3, 2) + " m (AP den)");
}

// V0 and the volumes are read from the run's trim tables, so KeepTrimmedLines must have filled
// them before this block is written.
void WriteFloodedVolumeErrorBlock(platform::OutputFile& report, const FloodRun& run, const std::string& message) {
  const int n = run.task.TrimLineCount;
  const TrimResults& t = run.trim;
  const double V0 = t.TrimmedVolume(n + 1);
  const std::string rule(60, '=');
  WriteErrorBanner(report, message);
  report.Line("YARALI SU HACIMLERI");
  report.Line(rule);
  report.Line("NO   TRIM HATTI      HACIM   YARALI SU  DURUM");
  report.Line("                      (m3)   (v2 - m3)");
  report.Line(rule);
  for (int b = 1; b <= n + 1; ++b) {
    std::string name = t.TrimLineNames(b);
    // Names are padded to at least 10 characters so that the volume column lines up. Longer names
    // are kept whole and push the rest of the row right.
    name.resize(std::max<std::size_t>(name.size(), 10), ' ');
    std::string row = FormatInteger(b, 2) + "   " + name + "  " + FormatNumber(t.TrimmedVolume(b), 6, 2);
    // Only trim lines get the flooded-water column and the mark. The last row, the load waterline,
    // is labelled instead.
    if (b <= n) {
      row += "   " + FormatNumber(t.TrimmedVolume(b) - V0, 6, 2) + "  " +
             (HoldsFloodedWater(t, b, V0) ? " " : "** YARALI SU YOK ** ");
    } else {
      row += "   yuk su hatti";
    }
    report.Line(row);
  }
  report.Line(rule);
  WriteErrorClose(report);
}

void WriteCentreErrorBlock(platform::OutputFile& report, const std::vector<FloodedWater>& water, double x1, double xN,
                           const std::string& message) {
  WriteErrorBanner(report, message);
  report.Line("YARALI SU LCG DEGERLERI");
  report.Line(kRule37);
  report.Line("NO     LCG-w             DURUM       ");
  report.Line("        (m) ");
  report.Line(kRule37);
  // b counts from 1 so the row numbers match the trim-line numbers used in the message.
  for (std::size_t b = 1; b <= water.size(); ++b) {
    const double xw = water[b - 1].centre;
    const bool outside = OutsideStations(xw, x1, xN);
    report.Line(FormatInteger(static_cast<int>(b), 2) + "   " + FormatNumber(xw, 4, 3) + "  " +
                (outside ? "** LCG GEMI DISINDA ** " : " "));
  }
  report.Line(kRule37);
  WriteErrorClose(report);
}

}  // namespace flood
