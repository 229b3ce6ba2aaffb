#pragma once
// The hydrostatic tables in the report: the Bonjean table, tables I and II
// of the ship and, when a model scale is given, of the model, each printed
// from the values tables computed; and the report's language, rules and
// model-scale line, which the particulars share.

#include <string>

#include "common/platform/output_file.hpp"
#include "run.hpp"

namespace hydro {

// True when the report is in Turkish ("T"), otherwise English.
inline bool TurkishReport(const HydroRun& run) { return run.run.ReportLanguage == "T"; }

// A rule of `width` "=" characters.
std::string ReportRule(int width);

// The line under a model's title that gives its scale, 1 over the scale's
// denominator ("OLCEK=1/" in Turkish, "SCALE=1/" in English).
std::string ModelScaleLine(const HydroRun& run);

// Refuses (a data error naming the file and the quantity) a station
// position, draft or Bonjean area (and, withMoments, local draft, Bonjean
// moment and centroid height) that is not finite, before any of them is
// written into `fileName`.
void RequireFiniteBonjeanValues(const std::string& fileName, const HydroRun& run, bool withMoments);

// The Bonjean table: per station its local draft, sectional area, vertical
// moment and centroid height at every waterline.
void PrintBonjeanTable(platform::OutputFile& report, const HydroRun& run);

}  // namespace hydro
