// Design-waterline particulars of ship and model.
#include "particulars.hpp"

#include <array>

#include "common/numerics/format.hpp"
#include "result_steps.hpp"
#include "forms.hpp"
#include "tables.hpp"
#include "tables_report.hpp"

namespace hydro {

using numerics::Blanks;
using numerics::FormatInteger;

namespace {

// How a particular is printed: its label in either language, which ends
// with the blanks that place the ship's number; the ship's number,
// FormatNumber(v, shipInt, shipDec) or, when shipDec is 0,
// FormatInteger(v, shipInt); the blanks before the model's number, Turkish
// and English; the model's number in the same way.  A particular of shipInt
// 0 is its label alone.
struct Particular {
  const char* turkish;
  const char* english;
  int shipInt = 0, shipDec = 0;
  int turkishSeparator = 0, englishSeparator = 0;
  int modelInt = 0, modelDec = 0;
};

constexpr std::array<Particular, 28> kParticulars{{
    {"DIKEYLER ARASI BOY                     -  Lbp    -   [m] :  ",
     "LENGTH BETWEEN PERPENDICULAR           -  Lbp    -   [m] :  ",
     3, 3, 3, 3, 1, 3},
    {"SU HATTI BOYU                          -  Lwl    -   [m] :  ",
     "WETTED LENGTH                          -  Lwl    -   [m] :  ",
     3, 3, 3, 3, 1, 3},
    {"SU HATTINDAKI MAX. GENISLIK            -  Bwl    -   [m] :  ",
     "WETTED BREADTH                         -  Bwl    -   [m] :  ",
     3, 3, 3, 3, 1, 3},
    {"BATIK BOY                              -  Los    -   [m] :  ",
     "SUBMERGED LENGTH                       -  Los    -   [m] :                 "},
    {"GENISLIK                               -  B      -   [m] :   ",
     "BREADTH                                -  B      -   [m] :   ",
     2, 3, 3, 3, 1, 3},
    {"SU CEKIMI(AP)                          -  Tk     -   [m] :   ",
     "DRAFT AT STERN(AP)                     -  Tk     -   [m] :   ",
     2, 3, 3, 3, 1, 3},
    {"SU CEKIMI(FP)                          -  Tb     -   [m] :   ",
     "DRAFT AT STEM(FP)                      -  Tb     -   [m] :   ",
     2, 3, 3, 3, 1, 3},
    {"SU CEKIMI(ORT)                         -  T      -   [m] :   ",
     "MEAN DRAFT                             -  T      -   [m] :   ",
     2, 3, 3, 3, 1, 3},
    {"DEPLASMAN HACMI                        -  V      -  [m3] :",
     "VOLUME OF DISPLACEMENT                 -  V      -  [m3] :",
     6, 2, 2, 2, 2, 3},
    {"DEPLASMAN                              -  D      - [ton] :",
     "DISPLACEMENT                           -  D      - [ton] :",
     6, 2, 2, 2, 2, 3},
    {"BLOK KATSAYISI                         -  CB     -       :   ",
     "BLOCK COEFFICIENT                      -  CB     -       :    ",
     1, 3, 4, 3, 1, 3},
    {"ORTA KESIT ALAN KATSAYISI              -  CM     -       :   ",
     "MIDSHIP COEFFICIENT                    -  CM     -       :    ",
     1, 3, 4, 3, 1, 3},
    {"PRIZMATIK KATSAYI                      -  CP     -       :   ",
     "PRISMATIC COEFFICIENT                  -  CP     -       :    ",
     1, 3, 4, 3, 1, 3},
    {"SU HATTI ALAN KATS.                    -  CWP    -       :   ",
     "WATERPLANE AREA COEFFICIENT            -  CWP    -       :    ",
     1, 3, 4, 3, 1, 3},
    {"HACIM MERKEZI BOYUNA YERI              -  LCB(+basa) [m] :   ",
     "LONG'L CENTER OF BOUYANCY              -  LCB(+forw) [m] :   ",
     2, 3, 2, 2, 2, 3},
    {"YUZME MERKEZININ BOYUNA YERI           -  LCF(+basa) [m] :  ",
     "LONG'L CENTER OF FLOTATION             -  LCF(+forw) [m] :   ",
     2, 3, 3, 2, 2, 3},
    {"HACIM MERKEZININ OMURGADAN YUKSEKLIGI  -  KB         [m] :  ",
     "HEIGHT OF CENTER OF BOUYANCY           -  KB         [m] :  ",
     3, 3, 2, 2, 2, 3},
    {"METASANTR YARICAPI                     -  BM         [m] :  ",
     "TRANSVERSE METACENTRIC RADIUS          -  BM         [m] :  ",
     3, 3, 2, 2, 2, 3},
    {"BOYUNA METASANTR YARICAPI              -  BML        [m] :  ",
     "LONG'L METACENTRIC RADIUS              -  BML        [m] :  ",
     3, 3, 2, 2, 2, 3},
    {"ENINE METASANTR YUKSEKLIGI             -  KM         [m] :  ",
     "TRANSVERSE METACENTRIC HEIGHT          -  KM         [m] :  ",
     3, 3, 2, 2, 2, 3},
    {"BOYUNA METASANTR YUKSEKLIGI            -  KML        [m] :  ",
     "LONG'L METACENTRIC HEIGHT              -  KML        [m] :  ",
     3, 3, 2, 2, 2, 3},
    {"ENINE ATALET MOMENTI                   -  IT        [m4] : ",
     "TRANS. MOMENT OF INERTIA               -  IT        [m4] : ",
     8, 0, 2, 2, 3, 2},
    {"BOYUNA ATALET MOMENTI                  -  IL        [m4] : ",
     "LONG'L MOMENT OF INERTIA ABOUT LCF     -  IL        [m4] : ",
     8, 0, 2, 2, 3, 2},
    {"1 cm BATMA TONAJI                      -  T1    [ton/cm] :  ",
     "TONS PER CM IMMERSION                  -  T1    [ton/cm] :  ",
     3, 3, 2, 2, 2, 3},
    {"1 cm TRIM MOMENTI                      -  MT1    [ton.m] :  ",
     "MOMENT TO CHANGE TRIM 1 CM             -  MT1   [tons.m] :  ",
     3, 3, 2, 2, 2, 3},
    {"KICA 1 m TRIMDE DEPLASMAN ARTISI       -  W1  -    [ton] : ",
     "INCRE.IN DISP. FOR 1 M TRIM BY STERN   -  W1  -    [ton] : ",
     4, 3, 2, 2, 2, 3},
    {"SU HATTI ALANI                         -  A   -     [m2] : ",
     "WATERPLANE AREA                        -  A   -     [m2] : ",
     4, 3, 2, 2, 2, 3},
    {"ISLAK YUZEY ALANI                      -  SW        [m2] :",
     "WETTED SURFACE AREA                    -  SW        [m2] :",
     5, 3, 2, 2, 2, 3},
}};

// Rows (1-based) whose Turkish label carries one more trailing blank in the
// ship-only list.
bool WiderTurkishShipOnlyLabel(int row) { return (row >= 11 && row <= 14) || row == 16; }

// A number text: FormatNumber(v, nInt, nDec), or FormatInteger(v, nInt)
// when nDec is 0.
std::string NumberText(double v, int nInt, int nDec) {
  return nDec == 0 ? FormatInteger(v, nInt) : FormatNumber(v, nInt, nDec);
}

// The values of the 28 particulars in their order, the ship's and, with a
// model scale, the model's as computed with the tables (the submerged
// length, the fourth, has none).
struct ParticularValues {
  std::array<double, 28> ship{}, model{};
};

ParticularValues ParticularValuesOf(const HydroRun& run) {
  const HydrostaticResults& t = run.tables;
  const SectionResults& s = run.sections;
  const int d = run.run.DesignWaterlineIndex;
  const DesignWaterline ship = DesignWaterlineOf(run);
  const double Bwl = 2.0 * s.MaxHalfBreadth(d);
  const double Cm = s.Cm(d);
  ParticularValues v;
  v.ship = {ship.Lbp, s.Lwl(d), Bwl, 0, ship.B, ship.AftDraft, ship.ForeDraft, ship.MeanDraft, t.Volume(d),
            run.task.SeaWaterDensity * t.Volume(d), t.Cb(d), Cm, t.Cp(d), t.Cwp(d), ship.LcbFromMidship,
            ship.LcfFromMidship, t.KB(d), t.BM(d), t.BML(d), t.KM(d), t.KML(d), t.IT(d), t.IL(d), t.T1(d),
            t.MT1(d), t.W1(d), t.WaterplaneArea(d), s.WettedSurface(d)};
  if (run.run.ModelScale == 0) return v;
  // The model floats in fresh water: its displacement in tonnes is its
  // volume.  The form coefficients are the ship's.
  const ModelResults& m = run.model;
  const DesignWaterline& model = m.design;
  v.model = {model.Lbp, m.Lwl(d), m.Bwl(d), 0, model.B, model.AftDraft, model.ForeDraft, model.MeanDraft,
             m.Volume(d), m.Volume(d), t.Cb(d), Cm, t.Cp(d), t.Cwp(d), model.LcbFromMidship,
             model.LcfFromMidship, m.KB(d), m.BM(d), m.BML(d), m.KM(d), m.KML(d), m.IT(d), m.IL(d), m.T1(d),
             m.MT1(d), m.W1(d), m.WaterplaneArea(d), m.WettedSurface(d)};
  return v;
}

}  // namespace

std::vector<std::string> DesignWaterlineParticularLines(const HydroRun& run) {
  const bool tr = TurkishReport(run);
  const bool withModel = run.run.ModelScale != 0;
  const int width = withModel ? 75 : 67;
  std::vector<std::string> lines;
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
    lines.push_back(ReportRule(width));
    lines.emplace_back(tr ? "       YUKLU SU HATTI HIDROSTATIK DEGERLERI                        "
                          : "           HYDROSTATIC PARTICULARS FOR DESIGN WATERLINE            ");
    lines.push_back(ReportRule(width));
    lines.emplace_back(tr ? "OZELLIK                                -  SEMBOL - BIRIM :     GEMI"
                          : "FEATURES                               -  SYMBOL - UNIT  :     SHIP");
  }

  const ParticularValues values = ParticularValuesOf(run);
  for (std::size_t k = 0; k < kParticulars.size(); ++k) {
    const Particular& p = kParticulars[k];
    std::string line = tr ? p.turkish : p.english;
    if (tr && !withModel && WiderTurkishShipOnlyLabel(static_cast<int>(k) + 1)) line += " ";
    if (p.shipInt != 0) {
      line += NumberText(values.ship[k], p.shipInt, p.shipDec);
      if (withModel) {
        line += Blanks(tr ? p.turkishSeparator : p.englishSeparator) +
                NumberText(values.model[k], p.modelInt, p.modelDec);
      }
    }
    lines.push_back(line);
  }

  lines.push_back(ReportRule(width));
  if (tr) {
    lines.push_back("Not: Orta kesit olarak " + FormatInteger(run.run.MidshipIndex, 3) + " nolu kesit alinmistir.");
  } else {
    lines.push_back("Ps: Mastori Section was taken as " + FormatInteger(run.run.MidshipIndex, 3) + " th section.");
  }
  return lines;
}

void PrintDesignWaterlineParticulars(platform::OutputFile& report, const HydroRun& run) {
  for (const std::string& line : DesignWaterlineParticularLines(run)) report.Line(line);
}

}  // namespace hydro
