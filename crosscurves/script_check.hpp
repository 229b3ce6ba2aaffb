#pragma once
// The check of a curve drawing's script before any of it is written.  The
// routine that lays a script out takes its writer as a parameter: handed the
// drawing-script writer it writes the script, handed this check it writes
// nothing and notes whether every number the script would hold (point,
// angle, radius, text height) is finite.  The drawing asks the check first
// and writes only when it passes, so that the script's own stop on a number
// that is not finite never cuts a script short, and no earlier run's script
// is replaced by part of this one.

#include <cmath>
#include <string>

#include "common/drawing/dialect.hpp"

namespace cross {

class FiniteScriptCheck {
 public:
  bool Finite() const { return finite_; }

  void Command(const std::string&) {}
  void Empty() {}
  void Colour(int) {}
  void EndPolyline(const drawing::PolylineEnd&) {}
  void NewLayer(const std::string&, const drawing::LayerForm& = {}) {}
  void LayerOff(const std::string&, const drawing::LayerForm& = {}) {}
  void LayerOn(const std::string&, const drawing::LayerForm& = {}) {}

  void TextStyle(double height) { Note(height); }
  void Number(double value) { Note(value); }
  void Point(double x, double y) {
    Note(x);
    Note(y);
  }
  void TextAt(const std::string&, double x, double y, double angle, const std::string&) {
    Point(x, y);
    Number(angle);
  }
  void Circle(double x, double y, double radius) {
    Point(x, y);
    Number(radius);
  }
  void Segment(const std::string&, double x1, double y1, double x2, double y2) {
    Point(x1, y1);
    Point(x2, y2);
  }

 private:
  void Note(double v) { finite_ = finite_ && std::isfinite(v); }
  bool finite_ = true;
};

}  // namespace cross
