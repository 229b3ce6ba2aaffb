// Design-waterline particulars of ship and model.
#include "particulars.hpp"

#include <string>
#include <vector>

#include "common/numerics/format.hpp"
#include "result_steps.hpp"
#include "forms.hpp"
#include "tables.hpp"
#include "tables_report.hpp"

namespace hydro {

using numerics::Blanks;
using numerics::FormatInteger;

namespace {

// A number of a particular line: FormatNumber(value, nInt, nDec) or, when
// nDec is 0, FormatInteger(value, nInt).
struct ParticularNumber {
  // The number to print; for the coefficient lines the model entry carries the ship's value again.
  double value = 0;
  // Widths passed through to the formatters. nInt 0 in a ship number means the line has no number
  // at all.
  int nInt = 0, nDec = 0;
};

// Only IT and IL give nDec 0 (their ship values, nInt 8), so only they go through FormatInteger;
// every other ship and model number uses FormatNumber.
std::string NumberText(const ParticularNumber& n) {
  return n.nDec == 0 ? FormatInteger(n.value, n.nInt) : FormatNumber(n.value, n.nInt, n.nDec);
}

// A particular line in the order it is printed: its label in either
// language, which ends with the blanks that place the ship's number; the
// ship's number; the blanks before the model's number, Turkish and English;
// the model's number; whether the Turkish label carries one more trailing
// blank in the ship-only list.  A particular whose ship number has no field
// (nInt 0) is its label alone.
struct Particular {
  const char* turkish;
  const char* english;
  // Left at its default for the Los entry, which gives only its two labels, so its nInt stays 0
  // and it prints as a label alone.
  ParticularNumber ship{};
  // Counts of blanks put between the ship's and the model's number, used only when there is a
  // model column. They differ by language to make up for labels of different lengths.
  int turkishSeparator = 0, englishSeparator = 0;
  ParticularNumber model{};
  // Set for CB, CM, CP, CWP and LCF, whose Turkish labels end with one blank fewer than the
  // English. For CB, Turkish ":   " against English ":    ". With a model the larger Turkish
  // separator (4 against 3) evens this out; without one this extra blank does.
  bool widerTurkishShipOnlyLabel = false;
};

// The 28 particulars of the design waterline d, each with the ship's value
// and, with a model scale, the model's as computed with the tables (0
// without one: the list then has no model column).  The model floats in
// fresh water: its displacement in tonnes is its volume.  The form
// coefficients are the ship's.
std::vector<Particular> ParticularsOf(const HydroRun& run) {
  const HydrostaticResults& t = run.tables;
  const SectionResults& s = run.sections;
  const ModelResults& m = run.model;
  // The one waterline row read from every per-waterline table below.
  const int d = run.run.DesignWaterlineIndex;
  // A model scale of 0 means no model column and no model values.
  const bool withModel = run.run.ModelScale != 0;
  // The ship's length, breadth, drafts and LCB/LCF from midship come from DesignWaterlineOf. The
  // model's come from the design record the model tables keep.
  const DesignWaterline ship = DesignWaterlineOf(run);
  const DesignWaterline& model = m.design;
  // Without a model this gives 0 for every model value taken from a table, so no model row is
  // read. Those zeros are never printed.
  const auto atModel = [&](const Vec& v) { return withModel ? v(d) : 0.0; };
  // Bwl is twice the largest waterline half-breadth at d, since the tables keep half-breadths.
  return {
      {"DIKEYLER ARASI BOY                     -  Lbp    -   [m] :  ",
       "LENGTH BETWEEN PERPENDICULAR           -  Lbp    -   [m] :  ",
       {ship.Lbp, 3, 3}, 3, 3, {model.Lbp, 1, 3}},
      {"SU HATTI BOYU                          -  Lwl    -   [m] :  ",
       "WETTED LENGTH                          -  Lwl    -   [m] :  ",
       {s.Lwl(d), 3, 3}, 3, 3, {atModel(m.Lwl), 1, 3}},
      {"SU HATTINDAKI MAX. GENISLIK            -  Bwl    -   [m] :  ",
       "WETTED BREADTH                         -  Bwl    -   [m] :  ",
       {2.0 * s.MaxHalfBreadth(d), 3, 3}, 3, 3, {atModel(m.Bwl), 1, 3}},
      {"BATIK BOY                              -  Los    -   [m] :  ",
       "SUBMERGED LENGTH                       -  Los    -   [m] :                 "},
      {"GENISLIK                               -  B      -   [m] :   ",
       "BREADTH                                -  B      -   [m] :   ",
       {ship.B, 2, 3}, 3, 3, {model.B, 1, 3}},
      {"SU CEKIMI(AP)                          -  Tk     -   [m] :   ",
       "DRAFT AT STERN(AP)                     -  Tk     -   [m] :   ",
       {ship.AftDraft, 2, 3}, 3, 3, {model.AftDraft, 1, 3}},
      {"SU CEKIMI(FP)                          -  Tb     -   [m] :   ",
       "DRAFT AT STEM(FP)                      -  Tb     -   [m] :   ",
       {ship.ForeDraft, 2, 3}, 3, 3, {model.ForeDraft, 1, 3}},
      {"SU CEKIMI(ORT)                         -  T      -   [m] :   ",
       "MEAN DRAFT                             -  T      -   [m] :   ",
       {ship.MeanDraft, 2, 3}, 3, 3, {model.MeanDraft, 1, 3}},
      {"DEPLASMAN HACMI                        -  V      -  [m3] :",
       "VOLUME OF DISPLACEMENT                 -  V      -  [m3] :",
       {t.Volume(d), 6, 2}, 2, 2, {atModel(m.Volume), 2, 3}},
      {"DEPLASMAN                              -  D      - [ton] :",
       "DISPLACEMENT                           -  D      - [ton] :",
       {run.task.SeaWaterDensity * t.Volume(d), 6, 2}, 2, 2, {atModel(m.Volume), 2, 3}},
      {"BLOK KATSAYISI                         -  CB     -       :   ",
       "BLOCK COEFFICIENT                      -  CB     -       :    ",
       {t.Cb(d), 1, 3}, 4, 3, {t.Cb(d), 1, 3}, true},
      {"ORTA KESIT ALAN KATSAYISI              -  CM     -       :   ",
       "MIDSHIP COEFFICIENT                    -  CM     -       :    ",
       {s.Cm(d), 1, 3}, 4, 3, {s.Cm(d), 1, 3}, true},
      {"PRIZMATIK KATSAYI                      -  CP     -       :   ",
       "PRISMATIC COEFFICIENT                  -  CP     -       :    ",
       {t.Cp(d), 1, 3}, 4, 3, {t.Cp(d), 1, 3}, true},
      {"SU HATTI ALAN KATS.                    -  CWP    -       :   ",
       "WATERPLANE AREA COEFFICIENT            -  CWP    -       :    ",
       {t.Cwp(d), 1, 3}, 4, 3, {t.Cwp(d), 1, 3}, true},
      {"HACIM MERKEZI BOYUNA YERI              -  LCB(+basa) [m] :   ",
       "LONG'L CENTER OF BOUYANCY              -  LCB(+forw) [m] :   ",
       {ship.LcbFromMidship, 2, 3}, 2, 2, {model.LcbFromMidship, 2, 3}},
      {"YUZME MERKEZININ BOYUNA YERI           -  LCF(+basa) [m] :  ",
       "LONG'L CENTER OF FLOTATION             -  LCF(+forw) [m] :   ",
       {ship.LcfFromMidship, 2, 3}, 3, 2, {model.LcfFromMidship, 2, 3}, true},
      {"HACIM MERKEZININ OMURGADAN YUKSEKLIGI  -  KB         [m] :  ",
       "HEIGHT OF CENTER OF BOUYANCY           -  KB         [m] :  ",
       {t.KB(d), 3, 3}, 2, 2, {atModel(m.KB), 2, 3}},
      {"METASANTR YARICAPI                     -  BM         [m] :  ",
       "TRANSVERSE METACENTRIC RADIUS          -  BM         [m] :  ",
       {t.BM(d), 3, 3}, 2, 2, {atModel(m.BM), 2, 3}},
      {"BOYUNA METASANTR YARICAPI              -  BML        [m] :  ",
       "LONG'L METACENTRIC RADIUS              -  BML        [m] :  ",
       {t.BML(d), 3, 3}, 2, 2, {atModel(m.BML), 2, 3}},
      {"ENINE METASANTR YUKSEKLIGI             -  KM         [m] :  ",
       "TRANSVERSE METACENTRIC HEIGHT          -  KM         [m] :  ",
       {t.KM(d), 3, 3}, 2, 2, {atModel(m.KM), 2, 3}},
      {"BOYUNA METASANTR YUKSEKLIGI            -  KML        [m] :  ",
       "LONG'L METACENTRIC HEIGHT              -  KML        [m] :  ",
       {t.KML(d), 3, 3}, 2, 2, {atModel(m.KML), 2, 3}},
      {"ENINE ATALET MOMENTI                   -  IT        [m4] : ",
       "TRANS. MOMENT OF INERTIA               -  IT        [m4] : ",
       {t.IT(d), 8, 0}, 2, 2, {atModel(m.IT), 3, 2}},
      {"BOYUNA ATALET MOMENTI                  -  IL        [m4] : ",
       "LONG'L MOMENT OF INERTIA ABOUT LCF     -  IL        [m4] : ",
       {t.IL(d), 8, 0}, 2, 2, {atModel(m.IL), 3, 2}},
      {"1 cm BATMA TONAJI                      -  T1    [ton/cm] :  ",
       "TONS PER CM IMMERSION                  -  T1    [ton/cm] :  ",
       {t.T1(d), 3, 3}, 2, 2, {atModel(m.T1), 2, 3}},
      {"1 cm TRIM MOMENTI                      -  MT1    [ton.m] :  ",
       "MOMENT TO CHANGE TRIM 1 CM             -  MT1   [tons.m] :  ",
       {t.MT1(d), 3, 3}, 2, 2, {atModel(m.MT1), 2, 3}},
      {"KICA 1 m TRIMDE DEPLASMAN ARTISI       -  W1  -    [ton] : ",
       "INCRE.IN DISP. FOR 1 M TRIM BY STERN   -  W1  -    [ton] : ",
       {t.W1(d), 4, 3}, 2, 2, {atModel(m.W1), 2, 3}},
      {"SU HATTI ALANI                         -  A   -     [m2] : ",
       "WATERPLANE AREA                        -  A   -     [m2] : ",
       {t.WaterplaneArea(d), 4, 3}, 2, 2, {atModel(m.WaterplaneArea), 2, 3}},
      {"ISLAK YUZEY ALANI                      -  SW        [m2] :",
       "WETTED SURFACE AREA                    -  SW        [m2] :",
       {s.WettedSurface(d), 5, 3}, 2, 2, {atModel(m.WettedSurface), 2, 3}},
  };
}

}  // namespace

// Builds the whole block as text so that PrintDesignWaterlineParticulars only has to write it out
// line by line.
std::vector<std::string> DesignWaterlineParticularLines(const HydroRun& run) {
  const bool tr = TurkishReport(run);
  const bool withModel = run.run.ModelScale != 0;
  // The width of the rules: 75 characters with the MODEL column, 67 without.
  const int width = withModel ? 75 : 67;
  std::vector<std::string> lines;
  // With a model the block starts with an empty line. The Turkish heading is then followed by the
  // model-scale line; the English heading has none.
  if (withModel) {
    lines.emplace_back();
    lines.push_back(ReportRule(width));
    if (tr) {
      lines.emplace_back("       YUKLU SU HATTI HIDROSTATIK DEGERLERI; ");
      lines.push_back(ModelScaleLine(run));
    } else {
      lines.emplace_back("           HYDROSTATIC PARTICULARS FOR DESIGN WATERLINE                    ");
    }
    lines.push_back(ReportRule(width));
    lines.emplace_back(tr ? "OZELLIK                                -  SEMBOL - BIRIM :     GEMI   MODEL"
                          : "FEATURES                               -  SYMBOL - UNIT  :     SHIP   MODEL");
  } else {
    // Without a model, the rule comes first, with no empty line before it.
    lines.push_back(ReportRule(width));
    lines.emplace_back(tr ? "       YUKLU SU HATTI HIDROSTATIK DEGERLERI                        "
                          : "           HYDROSTATIC PARTICULARS FOR DESIGN WATERLINE            ");
    lines.push_back(ReportRule(width));
    lines.emplace_back(tr ? "OZELLIK                                -  SEMBOL - BIRIM :     GEMI"
                          : "FEATURES                               -  SYMBOL - UNIT  :     SHIP");
  }

  // Each line is made of the label, then the ship's number, then (with a model) the separator
  // blanks and the model's number, in the order ParticularsOf lists them.
  for (const Particular& p : ParticularsOf(run)) {
    std::string line = tr ? p.turkish : p.english;
    // Applies only to Turkish reports without a model, where there is no separator to make up the
    // missing blank.
    if (tr && !withModel && p.widerTurkishShipOnlyLabel) line += " ";
    // Los has nInt 0 here, so its line is just its label and no numbers.
    if (p.ship.nInt != 0) {
      line += NumberText(p.ship);
      // For LCF, a Turkish report puts three blanks before the model's number and an English one
      // two.
      if (withModel) line += Blanks(tr ? p.turkishSeparator : p.englishSeparator) + NumberText(p.model);
    }
    lines.push_back(line);
  }

  // A closing rule of the same width as the heading rules, followed by a note naming the station
  // taken as midship.
  lines.push_back(ReportRule(width));
  if (tr) {
    // The midship index is printed as an integer three positions wide.
    lines.push_back("Not: Orta kesit olarak " + FormatInteger(run.run.MidshipIndex, 3) + " nolu kesit alinmistir.");
  } else {
    lines.push_back("Ps: Mastori Section was taken as " + FormatInteger(run.run.MidshipIndex, 3) + " th section.");
  }
  return lines;
}

// Writes the lines in the order built, one report line each.
void PrintDesignWaterlineParticulars(platform::OutputFile& report, const HydroRun& run) {
  for (const std::string& line : DesignWaterlineParticularLines(run)) report.Line(line);
}

}  // namespace hydro
