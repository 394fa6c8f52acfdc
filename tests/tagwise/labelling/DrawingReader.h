#pragma once
// Reads back what the EPS writer put into a file: its bounding box lines and
// the bars of its drawing (the part between the layer opening and "LB").
#include <string>
#include <vector>

namespace twtest {

struct Bar {
    double fX = 0;      // centre
    double fWidth = 0;  // line width in force at the stroke
};

struct Drawing {
    std::string fText;  // the drawing operators
    std::vector<Bar> fBars;
    int fWidthOperators = 0;
};

// False when the layer opening or its closing is missing.
bool ReadDrawing(const std::string& epsText, Drawing* drawing);
// The text after "%%BoundingBox: " and "%%HiResBoundingBox: " on their lines.
std::string BoundingBoxLine(const std::string& epsText, const std::string& prefix);

}  // namespace twtest
