#pragma once
// Pixel size and resolution read from an image file's header (PNG with its
// pHYs chunk, TIFF, EPS bounding box). Unknown formats give `ok` false.
#include <cstdint>
#include <string>
#include <vector>

namespace host {
struct ImageFileInfo {
    bool ok = false;
    int32_t pixelWidth = 0;
    int32_t pixelHeight = 0;
    double xResolution = 72;  // pixels per inch
    double yResolution = 72;
    // Size in points at that resolution (EPS: its bounding box).
    double widthPt = 0;
    double heightPt = 0;
};
ImageFileInfo ReadImageFileInfo(const std::string& path);
// The same from the first bytes of a file (64 KiB are read from a file).
ImageFileInfo ReadImageFileInfoBytes(const std::vector<unsigned char>& head);
// The file's modification time in seconds since 1970 and its size; 0 when absent.
uint64_t FileModTime(const std::string& path);
uint64_t FileSize(const std::string& path);
// Both from one look at the file (either may be nil); both 0 when absent.
void FileModTimeAndSize(const std::string& path, uint64_t* modTime, uint64_t* size);
}  // namespace host
