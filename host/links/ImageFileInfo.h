#pragma once
// Pixel size and resolution of an image file, read with Magick++ (JPEG, PNG,
// TIFF, PSD, ...; GIF by the host's own reader, at 72 ppi; EPS: its bounding
// box). A file that cannot be read gives `ok` false: it has no resolution.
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
// The same from the bytes of a file (a file is read whole, up to 512 MiB).
ImageFileInfo ReadImageFileInfoBytes(const std::vector<unsigned char>& head);
// The file's modification time in seconds since 1970 and its size; 0 when
// absent or not a regular file (a device, a folder), which a link shows as missing.
uint64_t FileModTime(const std::string& path);
uint64_t FileSize(const std::string& path);
// Both from one look at the file (either may be nil); both 0 when absent.
void FileModTimeAndSize(const std::string& path, uint64_t* modTime, uint64_t* size);
}  // namespace host
