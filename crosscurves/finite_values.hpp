#pragma once
// The check of the numbers a writer of the run is about to put into one of
// its outputs: none may be anything but finite.

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/platform/finite_output.hpp"

namespace cross {

// Stops the run (a data error naming the file) when one of the numbers about
// to be written into `file` is not finite; where() names them (built only
// then).
template <class Where>
void RequireFiniteValues(const std::string& file, std::initializer_list<double> values, const Where& where) {
  for (const double v : values) {
    if (!std::isfinite(v)) platform::RequireFiniteOutput(file, where(), v);
  }
}

}  // namespace cross
