// Hydrostatic tables of ship and model.
#include "tables.hpp"

#include <cmath>

#include "common/numerics/curves.hpp"
#include "forms.hpp"
#include "result_steps.hpp"

namespace hydro {

namespace {

// Additive guard of the divisors of the form coefficients and radii.
constexpr double kDivisorGuard = 1e-7;

double Cube(double v) { return v * v * v; }

// Position from AP of the station taken as the midship section.
double MidshipPosition(const HydroRun& run) {
  return run.hull.StationPos(static_cast<int>(std::lround(run.run.MidshipIndex)));
}

// Integrals along the length over the stations x(1 .. StationCount): the
// positions taken once, the ordinates of each integral written into one
// work column kept from integral to integral.
class LengthIntegrator {
 public:
  explicit LengthIntegrator(const HydroRun& run)
      : n_(run.hull.StationCount), x_(run.hull.StationCount), y_(run.hull.StationCount) {
    for (int i = 1; i <= n_; ++i) x_(i) = run.hull.StationPos(i);
  }
  // Integral from x(1) to x(StationCount) of the ordinates f(i).
  template <class Ordinate>
  double operator()(const Ordinate& f) {
    for (int i = 1; i <= n_; ++i) y_(i) = f(i);
    double total = 0;
    numerics::IntegrateUnequalSimpson(n_, x_, y_, total, kHydrostaticsForms.simpsonGuard);
    return total;
  }

 private:
  int n_;
  Vec x_, y_;
};

}  // namespace

double SafeQuotient(double num, double den) {
  if (den == 0.0) return 0.0;
  return num / den;
}

double StationLabel(const HydroRun& run, int station) {
  return SafeQuotient(run.task.StationLabelScale * run.hull.StationPos(station), run.task.Lbp);
}

CurveAlongLength SampleAlongLength(const HydroRun& run, const std::function<double(int)>& ordinate) {
  const int n = run.hull.StationCount;
  CurveAlongLength c{Vec(n), Vec(n)};
  for (int i = 1; i <= n; ++i) {
    c.x(i) = run.hull.StationPos(i);
    c.y(i) = ordinate(i);
  }
  return c;
}

namespace {

// Tables I and II of the ship, waterline by waterline: table II of a
// waterline needs its volume, displacement and KB from table I.
void ComputeShipTables(HydroRun& run) {
  const SectionResults& s = run.sections;
  HydrostaticResults& t = run.tables;
  const double rho = run.task.SeaWaterDensity;
  const double B = 2.0 * run.task.HalfBreadth;
  const double Lbp = run.task.Lbp;
  const double xmid = MidshipPosition(run);
  const auto x = [&](int i) { return run.hull.StationPos(i); };
  LengthIntegrator integral(run);
  for (int j = 1; j <= run.run.WaterlineCount; ++j) {
    // Table I: volume, displacement, Cb, Cp, KB and LCB.
    const double T = run.run.WaterlineDraft(j);
    const double V0 = integral([&](int i) { return s.BonjeanArea(i, j); });
    // The shell plating is a layer of the mean thickness over the wetted surface.
    t.Volume(j) = V0 + run.run.ShellThickness * s.WettedSurface(j);
    t.Displacement(j) = t.Volume(j) * rho;
    const double Mz = integral([&](int i) { return s.BonjeanMoment(i, j); });
    t.Cb(j) = t.Volume(j) / (T * Lbp * B + kDivisorGuard);
    // The midship coefficient as the Bonjean integration left it (0 at a
    // zero draft or breadth).
    t.Cp(j) = t.Cb(j) / (s.Cm(j) + kDivisorGuard);
    t.KB(j) = Mz / (t.Volume(j) + kDivisorGuard);
    const double Mx = integral([&](int i) { return (x(i) - xmid) * s.BonjeanArea(i, j); });
    const double A0 = V0;
    t.LCB(j) = A0 <= 0 ? 0.0 : xmid + Mx / A0;

    // Table II: the waterplane, its centre and moments, the metacentres,
    // T1, MT1 and W1.
    auto w = [&](int i) { return s.WaterlineHalfBreadth(i, j) - s.DeductedHalfBreadth(i, j); };
    t.WaterplaneArea(j) = 2.0 * integral(w);
    const double waterplaneMoment = 2.0 * integral([&](int i) { return w(i) * x(i); });
    // Transverse second moment about the centre line of the strip between the
    // deducted and the outer half-breadth on each side (the whole half-breadth
    // where nothing is deducted).
    t.IT(j) =
        2.0 * integral([&](int i) { return Cube(s.WaterlineHalfBreadth(i, j)) - Cube(s.DeductedHalfBreadth(i, j)); }) /
        3.0;
    const double Iap = 2.0 * integral([&](int i) { return w(i) * x(i) * x(i); });
    t.LCF(j) = waterplaneMoment / (t.WaterplaneArea(j) + kDivisorGuard);
    t.T1(j) = t.WaterplaneArea(j) * rho / 100.0;
    t.Cwp(j) = t.WaterplaneArea(j) / (Lbp * B + kDivisorGuard);
    // Without displaced volume (a waterline at a flat bottom still has its
    // whole waterplane) the metacentric radii are undefined: 0, not the
    // waterplane inertia divided by the guard.
    const bool displaces = t.Volume(j) > 0;
    t.BM(j) = displaces ? t.IT(j) / (t.Volume(j) + kDivisorGuard) : 0.0;
    t.KM(j) = t.KB(j) + t.BM(j);
    // Parallel-axis transfer from AP to the centre of flotation.
    t.IL(j) = Iap - t.WaterplaneArea(j) * t.LCF(j) * t.LCF(j);
    t.BML(j) = displaces ? t.IL(j) / (t.Volume(j) + kDivisorGuard) : 0.0;
    t.KML(j) = t.KB(j) + t.BML(j);
    // Both divide by the length between perpendiculars, which the task file
    // may give as 0: then 0 rather than an undefined moment or weight.
    t.MT1(j) = SafeQuotient(t.BML(j) * t.Displacement(j), Lbp * 100.0);
    t.W1(j) = SafeQuotient(t.LCF(j) * 100.0 * t.T1(j), Lbp);
  }
}

}  // namespace

DesignWaterline DesignWaterlineOf(const HydroRun& run) {
  const TaskValues& task = run.task;
  const int d = run.run.DesignWaterlineIndex;
  const double xmid = MidshipPosition(run);
  const double T = run.run.MeanDraft;
  const bool trimmed = run.run.TrimmedFlag != 0;
  DesignWaterline w;
  w.Lbp = task.Lbp;
  w.B = 2.0 * task.HalfBreadth;
  w.AftDraft = trimmed ? task.AftDraft : T;
  w.ForeDraft = trimmed ? task.ForeDraft : T;
  w.MeanDraft = T;
  w.LcbFromMidship = run.tables.LCB(d) - xmid;
  w.LcfFromMidship = run.tables.LCF(d) - xmid;
  return w;
}

void ComputeModelTables(HydroRun& run) {
  const SectionResults& s = run.sections;
  const HydrostaticResults& t = run.tables;
  ModelResults& m = run.model;
  const double M = run.run.ModelScale;
  const double M2 = M * M, M3 = M2 * M, M4 = M2 * M2;

  const DesignWaterline ship = DesignWaterlineOf(run);
  m.design = {.Lbp = M * ship.Lbp,
              .B = M * ship.B,
              .AftDraft = M * ship.AftDraft,
              .ForeDraft = M * ship.ForeDraft,
              .MeanDraft = M * ship.MeanDraft,
              .LcbFromMidship = M * ship.LcbFromMidship,
              .LcfFromMidship = M * ship.LcfFromMidship};

  const int n = run.run.WaterlineCount;
  for (Vec* v : {&m.Draft, &m.Volume, &m.KB, &m.LCB, &m.WettedSurface, &m.Lwl, &m.Bwl, &m.WaterplaneArea, &m.LCF,
                 &m.BM, &m.KM, &m.BML, &m.KML, &m.IT, &m.IL, &m.T1, &m.MT1, &m.W1}) {
    v->Resize(n);
  }
  for (int j = 1; j <= n; ++j) {
    m.Draft(j) = M * run.run.WaterlineDraft(j);
    m.Volume(j) = M3 * t.Volume(j);
    m.KB(j) = M * t.KB(j);
    m.LCB(j) = M * t.LCB(j);
    m.WettedSurface(j) = M2 * s.WettedSurface(j);
    m.Lwl(j) = M * s.Lwl(j);
    m.Bwl(j) = M * (2.0 * s.MaxHalfBreadth(j));
    m.WaterplaneArea(j) = M2 * t.WaterplaneArea(j);
    m.LCF(j) = M * t.LCF(j);
    m.BM(j) = M * t.BM(j);
    m.BML(j) = M * t.BML(j);
    // The metacentres above the model's base line: its KB and its radii.
    m.KM(j) = m.KB(j) + m.BM(j);
    m.KML(j) = m.KB(j) + m.BML(j);
    m.IT(j) = M4 * t.IT(j);
    m.IL(j) = M4 * t.IL(j);
    m.T1(j) = M2 * t.T1(j);
    m.MT1(j) = M3 * t.MT1(j);
    m.W1(j) = M2 * t.W1(j);
  }
}

// The driver's step: tables I and II of the ship and, with a model scale,
// the model's, computed at once for every waterline.
void ComputeHydrostaticTables(HydroRun& run) {
  ComputeShipTables(run);
  if (run.run.ModelScale != 0) ComputeModelTables(run);
}

}  // namespace hydro
