#pragma once
// Path outlines for layout shapes: SVG path data (M L H V C S Q T Z, upper and
// lower case) and the primitives the format offers.
#include <string>
#include <vector>

#include "runtime/core/graphics.h"

namespace content {

bool parsePathData(const std::string& d, std::vector<rt::PathCommand>& out, std::string& error);
std::string tooManySegments();
void roundedRect(std::vector<rt::PathCommand>& out, double x, double y, double w, double h, double r);
void ellipse(std::vector<rt::PathCommand>& out, double cx, double cy, double rx, double ry);

}  // namespace content
