/*
 * Names a station for messages and reports by its number and its position from AP, written with
 * formatNumber.
 */
#include "common/hullform/hull_model.hpp"

namespace hullform {

std::string StationName(int i, double x, numerics::NumberFormat formatNumber) {
  return "Posta Kesiti No:" + numerics::FormatInteger(i, 2) + " (" + formatNumber(x, 3, 3) + " metre AP 'den)";
}

}  // namespace hullform
