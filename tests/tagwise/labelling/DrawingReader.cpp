/*
 * Cuts the drawing operators out of an EPS text and replays just enough of them to list each
 * stroked bar, and fetches the value of a bounding box line.
 */
#include "DrawingReader.h"

#include <sstream>

namespace twtest {

bool ReadDrawing(const std::string& epsText, Drawing* drawing) {
    const std::string opening = "0 0 0 1 K\n";
    size_t from = epsText.find(opening);
    if (from == std::string::npos) return false;
    from += opening.size();
    size_t to = epsText.find("LB\n%AI5_EndLayer--\n", from);
    if (to == std::string::npos) return false;
    drawing->fText = epsText.substr(from, to - from);

    std::istringstream in(drawing->fText);
    std::vector<std::string> operands;
    std::string token;
    // Operands pile up until an operator uses and clears them. "1 w 0.5 0 m 0.5 45 L S" gives one
    // bar at 0.5 with width 1; without any "w" the width stays 1.
    double width = 1, x = 0;
    while (in >> token) {
        if (token == "w") {
            width = std::stod(operands.at(0));
            ++drawing->fWidthOperators;
        } else if (token == "m") {
            x = std::stod(operands.at(0));
        } else if (token == "S") {
            drawing->fBars.push_back({x, width});
        }
        if (token == "w" || token == "m" || token == "L" || token == "S")
            operands.clear();
        else
            operands.push_back(token);
    }
    return true;
}

std::string BoundingBoxLine(const std::string& epsText, const std::string& prefix) {
    // The leading newline ties the match to the start of a line. A missing line gives an empty
    // string.
    std::string key = "\n" + prefix + ": ";
    size_t at = epsText.find(key);
    if (at == std::string::npos) return std::string();
    at += key.size();
    return epsText.substr(at, epsText.find('\n', at) - at);
}

}  // namespace twtest
