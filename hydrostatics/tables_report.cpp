// The hydrostatic tables in the report.
#include "tables_report.hpp"

#include <array>
#include <cmath>
#include <string>

#include "common/numerics/format.hpp"
#include "common/platform/finite_output.hpp"
#include "forms.hpp"
#include "result_steps.hpp"
#include "tables.hpp"

namespace hydro {

using numerics::FormatInteger;

// A rule of width equals signs; each table below draws every one of its rules at its own fixed
// width, so its rules all match.
std::string ReportRule(int width) { return std::string(static_cast<std::size_t>(width), '='); }

std::string ModelScaleLine(const HydroRun& run) {
  return std::string(TurkishReport(run) ? "                         OLCEK=1/" : "                         SCALE=1/") +
         FormatNumber(1.0 / run.run.ModelScale, 3, 2);
}

// Walks every draft and station position, every Bonjean area and, with withMoments, every local
// draft, moment and centroid height. Each value that is not finite is handed to
// platform::RequireFiniteOutput with the file name and a Turkish location text, whatever the
// report's language.
void RequireFiniteBonjeanValues(const std::string& fileName, const HydroRun& run, bool withMoments) {
  const SectionResults& s = run.sections;
  // Station and waterline numbers start at 1, so an index of 0 leaves that part out of the
  // location text; for example, a draft gives "draft, su hatti 3".
  const auto require = [&](const char* quantity, double v, int i, int j) {
    if (std::isfinite(v)) return;
    std::string where = quantity;
    if (i > 0) where += ", posta " + std::to_string(i);
    if (j > 0) where += ", su hatti " + std::to_string(j);
    platform::RequireFiniteOutput(fileName, where, v);
  };
  // Drafts belong to waterlines only, hence station index 0.
  for (int j = 1; j <= run.run.WaterlineCount; ++j) require("draft", run.run.WaterlineDraft(j), 0, j);
  for (int i = 1; i <= run.hull.StationCount; ++i) {
    require("posta yeri", run.hull.StationPos(i), i, 0);
    for (int j = 1; j <= run.run.WaterlineCount; ++j) {
      require("Bonjean alani", s.BonjeanArea(i, j), i, j);
      // Without moments only the areas are checked at each station and waterline.
      if (!withMoments) continue;
      require("yerel draft", s.LocalDraft(i, j), i, j);
      require("Bonjean momenti", s.BonjeanMoment(i, j), i, j);
      require("kesit alani merkezi yuksekligi", s.CentroidHeight(i, j), i, j);
    }
  }
}

namespace {

// The fixed texts of a hydrostatic table of the report, Turkish first and
// English second: its title and its three column-head lines, with the
// width of its rules.
struct WaterlineTableTexts {
  // Width in characters of every rule of the table.
  int width;
  // Index 0 holds the Turkish text and index 1 the English, matching the language index chosen in
  // PrintWaterlineTable.
  std::array<const char*, 2> title;
  // Three column-head lines per language, printed in order between two rules.
  std::array<std::array<const char*, 3>, 2> heads;
};

// A hydrostatic table of the report: a rule, its title (and the model's
// scale line when there is one), a rule, its column heads, a rule, one row
// per waterline and a closing rule, every rule of the same width.
void PrintWaterlineTable(platform::OutputFile& report, const HydroRun& run, const WaterlineTableTexts& texts,
                         const std::string& scaleLine, std::string (*row)(const HydroRun&, int)) {
  // Selects the Turkish (0) or English (1) entry of the title and heads arrays.
  const std::size_t language = TurkishReport(run) ? 0 : 1;
  report.Line(ReportRule(texts.width));
  report.Line(texts.title[language]);
  if (!scaleLine.empty()) report.Line(scaleLine);
  report.Line(ReportRule(texts.width));
  for (const char* head : texts.heads[language]) report.Line(head);
  report.Line(ReportRule(texts.width));
  // The row function is called once for each waterline j from 1 to WaterlineCount, in that order.
  for (int j = 1; j <= run.run.WaterlineCount; ++j) report.Line(row(run, j));
  report.Line(ReportRule(texts.width));
}

// The heads are padded text, so they stay in line with ShipTableIRow only while its field widths
// and separators stay as they are.
constexpr WaterlineTableTexts kShipTableI{
    95,
    {"                HIDROSTATIK HESAPLAR - I - (GEMI)                                       ",
     "                HYDROSTATIC CALCULATIONS - I - (SHIP)                                   "},
    {{{" NO  DRAFT    HACIM   DEPLASMAN   Cb     Cm     Cp       KB       LCB      S       Lwl     Bwl ",
       "                               (Lbp,B)       (Lbp,B)            AP'den                         ",
       "     (m)       (m3)      (ton)                          (m)       (m)    (m2)      (m)     (m) "},
      {" NR  DRAFT   VOLUME DISPLACEMENT  Cb     Cm     Cp       KB       LCB      S       Lwl     Bwl ",
       "                               (on Lbp       (on Lbp           from AP                         ",
       "     (m)       (m3)     (tons)  and B)        and B)     (m)      (m)    (m2)      (m)     (m) "}}}};

constexpr WaterlineTableTexts kModelTableI{
    95,
    {"                HIDROSTATIK HESAPLAR - I - (MODEL)                                ",
     "                HYDROSTATIC CALCULATIONS - I - (MODEL)                            "},
    {{{" NO  DRAFT   HACIM   DEPLASMAN   Cb     Cm     Cp       KB       LCB      S       Lwl     Bwl ",
       "                               (Lbp,B)      (Lbp'ye)          AP'den                         ",
       "     (m)      (m3)     (ton)                (gore)     (m)       (m)    (m2)      (m)     (m) "},
      {" NR  DRAFT  VOLUME DISPLACEMENT  Cb     Cm     Cp       KB       LCB      S       Lwl     Bwl ",
       "                              (on Lbp       (on Lbp)          from AP                         ",
       "     (m)      (m3)     (tons)  and B)                  (m)       (m)    (m2)      (m)     (m) "}}}};

// One units line shared by both languages of the ship's table II; T1, MT1 and W1 are in tonnes.
constexpr const char* kShipTableIIUnits =
    "     (m)    (m2)    (m)          (m)    (m)   (m)    (m)     (t/cm)  (t*m)   (t)";
constexpr WaterlineTableTexts kShipTableII{
    81,
    {"                HIDROSTATIK HESAPLAR - II - (GEMI)                                 ",
     "                HYDROSTATIC CALCULATIONS - II - (SHIP)                             "},
    {{{"NO  DRAFT    A      LCF   Cwp     BM     KM    BML    KML      T1     MT1     W1",
       "                  AP'den                                                       ", kShipTableIIUnits},
      {"NR  DRAFT    A      LCF   Cwp     BM     KM    BML    KML      T1     MT1     W1",
       "                 from AP                                                        ", kShipTableIIUnits}}}};

// The model's units are kilograms, matching the factor of 1000 applied in ModelTableIIRow.
constexpr const char* kModelTableIIUnits =
    "     (m)    (m2)   (m)        (m)    (m)    (m)    (m)   (kg/cm)  (kg*m)  (kg)";
constexpr WaterlineTableTexts kModelTableII{
    80,
    {"                  SU HATLARINA GORE HESAPLAR - MODEL                      ",
     "                    WATER PLANE CALCULATIONS - MODEL                      "},
    {{{"NO  DRAFT     A    LCF  Cwp    BM     KM    BML    KML      T1      MT1    W1 ",
       "                 AP'den                                                       ", kModelTableIIUnits},
      {"NR  DRAFT     A    LCF  Cwp    BM     KM    BML    KML      T1      MT1    W1 ",
       "                 from AP                                                       ", kModelTableIIUnits}}}};

// The Bonjean table's row of station i at waterline j.
std::string BonjeanRow(const HydroRun& run, int i, int j) {
  // One row: the waterline number, the local draft, the section area, its moment about the base
  // line and the centroid height above it.
  const SectionResults& s = run.sections;
  return FormatInteger(j, 3) + "  " + FormatNumber(s.LocalDraft(i, j), 3, 2) + "  " +
         FormatNumber(s.BonjeanArea(i, j), 4, 2) + " " + FormatNumber(s.BonjeanMoment(i, j), 5, 2) + "   " +
         FormatNumber(s.CentroidHeight(i, j), 3, 2);
}

// Table I

std::string ShipTableIRow(const HydroRun& run, int j) {
  const HydrostaticResults& t = run.tables;
  const SectionResults& s = run.sections;
  return FormatInteger(j, 3) + " " + FormatNumber(run.run.WaterlineDraft(j), 2, 3) + " " +
         FormatNumber(t.Volume(j), 6, 2) + " " + FormatNumber(t.Displacement(j), 6, 2) + "  " +
         FormatNumber(t.Cb(j), 1, 3) + "  " + FormatNumber(s.Cm(j), 1, 3) + "   " +
         FormatNumber(t.Cp(j), 1, 3) + "   " + FormatNumber(t.KB(j), 2, 2) + "   " + FormatNumber(t.LCB(j), 3, 2) +
         "  " + FormatNumber(s.WettedSurface(j), 4, 3) + "  " + FormatNumber(s.Lwl(j), 3, 3) +
         FormatNumber(2.0 * s.MaxHalfBreadth(j), 3, 3);
}

// After the table, the two inputs that the volume and displacement depend on are printed: the
// shell thickness, converted from metres to millimetres (0.012 m prints as 12.00 mm), and the
// sea-water density.
void PrintShipTableI(platform::OutputFile& report, const HydroRun& run) {
  const bool tr = TurkishReport(run);
  PrintWaterlineTable(report, run, kShipTableI, "", ShipTableIRow);
  report.Line();
  const std::string shell = FormatNumber(1000.0 * run.run.ShellThickness, 3, 2);
  const std::string rho = FormatNumber(run.task.SeaWaterDensity, 1, 3);
  if (tr) {
    report.Line("ORTALAMA SAC KALINLIGI = " + shell + " mm");
    report.Line("SUYUN YOGUNLUGU = " + rho + " ton/m3");
  } else {
    report.Line("AVERAGE SHELL THICKNESS = " + shell + " mm");
    report.Line("DENSITY OF SALT WATER = " + rho + " tons/m3");
  }
}

// Cb, Cm and Cp have no dimension, so the ship's values are printed unscaled; the model's volume
// is printed twice, the second time as the displacement with more decimals.
std::string ModelTableIRow(const HydroRun& run, int j) {
  const HydrostaticResults& t = run.tables;
  const ModelResults& m = run.model;
  // Fresh water: the displacement in tonnes is the volume in cubic metres.
  return FormatInteger(j, 3) + " " + FormatNumber(m.Draft(j), 2, 3) + " " + FormatNumber(m.Volume(j), 3, 3) + "  " +
         FormatNumber(m.Volume(j), 3, 5) + "  " + FormatNumber(t.Cb(j), 1, 3) + "  " +
         FormatNumber(run.sections.Cm(j), 1, 3) + "  " + FormatNumber(t.Cp(j), 1, 3) + "   " +
         FormatNumber(m.KB(j), 2, 3) + "   " + FormatNumber(m.LCB(j), 2, 3) + "  " +
         FormatNumber(m.WettedSurface(j), 2, 4) + "   " + FormatNumber(m.Lwl(j), 2, 3) + " " +
         FormatNumber(m.Bwl(j), 2, 3);
}

// The model is taken in fresh water of density 1, so the note prints that density as a fixed
// integer rather than the task's sea-water density.
void PrintModelTableI(platform::OutputFile& report, const HydroRun& run) {
  const bool tr = TurkishReport(run);
  report.Line();
  PrintWaterlineTable(report, run, kModelTableI, ModelScaleLine(run), ModelTableIRow);
  report.Line();
  if (tr) {
    report.Line("SUYUN YOGUNLUGU = " + FormatInteger(1, 1) + " t/m3 ALINMISTIR");
  } else {
    report.Line("DENSITY OF FRESH WATER = " + FormatInteger(1, 1) + " tons/m3");
  }
}

// Table II

std::string ShipTableIIRow(const HydroRun& run, int j) {
  // The draft is printed with two decimals here against three in table I.
  const HydrostaticResults& t = run.tables;
  return FormatInteger(j, 3) + " " + FormatNumber(run.run.WaterlineDraft(j), 2, 2) + " " +
         FormatNumber(t.WaterplaneArea(j), 4, 1) + " " + FormatNumber(t.LCF(j), 3, 2) + " " +
         FormatNumber(t.Cwp(j), 1, 3) + " " + FormatNumber(t.BM(j), 3, 2) + " " + FormatNumber(t.KM(j), 3, 2) + " " +
         FormatNumber(t.BML(j), 4, 1) + " " + FormatNumber(t.KML(j), 4, 1) + "   " + FormatNumber(t.T1(j), 2, 3) +
         " " + FormatNumber(t.MT1(j), 4, 1) + "  " + FormatNumber(t.W1(j), 4, 1) + " ";
}

// Two blank lines close the ship's table II before the model's one, when there is one.
void PrintShipTableII(platform::OutputFile& report, const HydroRun& run) {
  PrintWaterlineTable(report, run, kShipTableII, "", ShipTableIIRow);
  report.Line();
  report.Line();
}

// Cwp has no dimension and is the ship's value. T1, MT1 and W1 are multiplied by 1000 from tonnes
// to kilograms: a ship T1 of 20 t/cm at scale 0.04 gives 0.0016 × 20 = 0.032, printed as 32 kg/cm.
std::string ModelTableIIRow(const HydroRun& run, int j) {
  const ModelResults& m = run.model;
  // T1, MT1 and W1 of the model in kilograms (kg/cm, kg*m, kg).
  return FormatInteger(j, 2) + " " + FormatNumber(m.Draft(j), 1, 3) + " " + FormatNumber(m.WaterplaneArea(j), 2, 4) +
         FormatNumber(m.LCF(j), 3, 2) + " " + FormatNumber(run.tables.Cwp(j), 1, 3) + " " +
         FormatNumber(m.BM(j), 2, 3) + " " + FormatNumber(m.KM(j), 2, 3) + " " + FormatNumber(m.BML(j), 2, 3) + " " +
         FormatNumber(m.KML(j), 2, 3) + "  " + FormatNumber(1000.0 * m.T1(j), 3, 2) + "  " +
         FormatNumber(1000.0 * m.MT1(j), 2, 3) + " " + FormatNumber(1000.0 * m.W1(j), 4, 2);
}

void PrintModelTableII(platform::OutputFile& report, const HydroRun& run) {
  PrintWaterlineTable(report, run, kModelTableII, "", ModelTableIIRow);
  report.Line();
}

}  // namespace

// Checks all Bonjean values first, moments included, and then prints for each station a header and
// a 38-wide table with one row per waterline. The header gives the station's label,
// StationLabelScale times its position over Lbp (0 when Lbp is 0), and the position from AP. A
// note on the base line closes the whole table.
void PrintBonjeanTable(platform::OutputFile& report, const HydroRun& run) {
  RequireFiniteBonjeanValues(report.DisplayName(), run, true);
  const bool tr = TurkishReport(run);
  report.Line();
  for (int i = 1; i <= run.hull.StationCount; ++i) {
    report.Line();
    const std::string label = FormatNumber(StationLabel(run, i), 3, 3);
    const std::string x = FormatNumber(run.hull.StationPos(i), 3, 3);
    if (tr) {
      report.Line("KESIT NO = " + FormatInteger(i, 2) + "(" + label + " / " + x + " m)");
    } else {
      report.Line("STATION = " + FormatInteger(i, 2) + " (" + label + " " + x + " m)");
    }
    report.Line(ReportRule(38));
    report.Line(tr ? " NO   DRAFT     ALAN    MOMENT     ZG " : " NR   DRAFT     AREA    MOMENT     ZG ");
    report.Line("       (m)      (m2)     (m3)      (m)");
    report.Line(ReportRule(38));
    for (int j = 1; j <= run.run.WaterlineCount; ++j) report.Line(BonjeanRow(run, i, j));
    report.Line(ReportRule(38));
  }
  if (tr) {
    report.Line("Not: MOMENT KAIDE HATTINA GORE ALINMISTIR");
    report.Line("     ZG KESIT ALAN MERKEZININ KAIDE HATTINA OLAN UZAKLIGIDIR");
  } else {
    report.Line("PS : MOMENTS ARE CALCULATED ABOUT BASE LINE");
    report.Line("     ZG IS THE HEIGHT OF CENTROID OF SECTION AREA ABOVE BASE LINE");
  }
  report.Line();
}

// ---------------------------------------------------------------------------
// The driver's steps: the tables as computed, printed in two halves with the
// waterline sketch between them.

void PrintHydrostaticTablesFirstHalf(platform::OutputFile& report, const HydroRun& run) {
  PrintBonjeanTable(report, run);
  PrintShipTableI(report, run);
  if (run.run.ModelScale != 0) PrintModelTableI(report, run);
}

// Same model-scale condition as the first half, so the two halves print the model's tables
// together or not at all.
void PrintHydrostaticTablesSecondHalf(platform::OutputFile& report, const HydroRun& run) {
  PrintShipTableII(report, run);
  if (run.run.ModelScale != 0) PrintModelTableII(report, run);
}

}  // namespace hydro
