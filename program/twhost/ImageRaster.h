#pragma once
// Images as the spread pictures embed them: PNG data URIs. Raster files are
// read with Magick++ (scaled down to a size fit for looking at); EPS is
// rendered with Ghostscript.
#include <string>
#include <vector>

// "" when the file cannot be read. Answers are kept per file for the run.
std::string ImageDataUri(const std::string& path);
// The same for EPS bytes (an embedded graphic such as a barcode).
std::string EpsDataUri(const std::vector<unsigned char>& bytes);
