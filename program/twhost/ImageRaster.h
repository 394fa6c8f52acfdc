#pragma once
// Images as the spread pictures embed them: PNG data URIs. Raster files are
// read with Magick++ (scaled down to a size fit for looking at); EPS is
// rendered with Ghostscript.
#include <string>
#include <vector>

// "" when the file cannot be read. Answers are kept per file until forgotten.
std::string ImageDataUri(const std::string& path);
// Drops the kept answers (after each spread, so a large document does not
// hold every image in memory).
void ForgetImageDataUris();
// The same for EPS bytes (an embedded graphic such as a barcode).
std::string EpsDataUri(const std::vector<unsigned char>& bytes);
