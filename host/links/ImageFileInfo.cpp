// Reading pixel size and resolution from image file headers.
#include "ImageFileInfo.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace host {
namespace {
uint32_t BE32(const unsigned char* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

std::vector<unsigned char> Head(const std::string& path, size_t max) {
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> b(max);
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(max));
    b.resize(static_cast<size_t>(f.gcount()));
    return b;
}

bool ReadPNG(const std::vector<unsigned char>& b, ImageFileInfo* info) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() < 33 || std::memcmp(b.data(), sig, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    info->pixelWidth = static_cast<int32_t>(BE32(b.data() + 16));
    info->pixelHeight = static_cast<int32_t>(BE32(b.data() + 20));
    // Walk the chunks for pHYs (pixels per metre, unit 1).
    size_t p = 8;
    while (p + 12 <= b.size()) {
        uint32_t len = BE32(b.data() + p);
        if (len > b.size()) break;
        if (std::memcmp(b.data() + p + 4, "pHYs", 4) == 0 && p + 8 + 9 <= b.size() && b[p + 16] == 1) {
            // Pixels per metre: rounded to 1/10 ppi, so 11811 reads as the 300 ppi it was written for.
            info->xResolution = std::round(BE32(b.data() + p + 8) * 0.254) / 10;
            info->yResolution = std::round(BE32(b.data() + p + 12) * 0.254) / 10;
            break;
        }
        if (std::memcmp(b.data() + p + 4, "IDAT", 4) == 0) break;
        p += 12 + len;
    }
    return info->pixelWidth > 0 && info->pixelHeight > 0;
}

bool ReadTIFF(const std::vector<unsigned char>& b, ImageFileInfo* info) {
    if (b.size() < 8) return false;
    bool le = b[0] == 'I' && b[1] == 'I';
    if (!le && !(b[0] == 'M' && b[1] == 'M')) return false;
    auto u16 = [&](size_t o) -> uint32_t { return o + 2 > b.size() ? 0 : le ? b[o] | (b[o + 1] << 8) : (b[o] << 8) | b[o + 1]; };
    auto u32 = [&](size_t o) -> uint32_t {
        return o + 4 > b.size() ? 0 : le ? (uint32_t(b[o + 3]) << 24) | (b[o + 2] << 16) | (b[o + 1] << 8) | b[o] : BE32(b.data() + o);
    };
    if (u16(2) != 42) return false;
    size_t ifd = u32(4);
    uint32_t n = u16(ifd);
    double xres = 0, yres = 0;
    int unit = 2;
    for (uint32_t i = 0; i < n; ++i) {
        size_t e = ifd + 2 + 12 * i;
        if (e + 12 > b.size()) break;
        uint32_t tag = u16(e), type = u16(e + 2);
        uint32_t val = type == 3 ? u16(e + 8) : u32(e + 8);
        auto rational = [&]() { uint32_t d = u32(val + 4); return d ? double(u32(val)) / d : 0.0; };
        if (tag == 256) info->pixelWidth = static_cast<int32_t>(val);
        else if (tag == 257) info->pixelHeight = static_cast<int32_t>(val);
        else if (tag == 282) xres = rational();
        else if (tag == 283) yres = rational();
        else if (tag == 296) unit = static_cast<int>(val);
    }
    double f = unit == 3 ? 2.54 : 1;
    if (xres > 0) info->xResolution = xres * f;
    if (yres > 0) info->yResolution = yres * f;
    return info->pixelWidth > 0 && info->pixelHeight > 0;
}

bool ReadEPS(const std::vector<unsigned char>& b, ImageFileInfo* info) {
    std::string text(b.begin(), b.end());
    if (text.compare(0, 4, "%!PS") != 0) return false;
    size_t p = text.find("%%BoundingBox:");
    if (p == std::string::npos) return false;
    std::istringstream in(text.substr(p + 14));
    double l, t, r, bt;
    if (!(in >> l >> t >> r >> bt)) return false;
    info->widthPt = r - l;
    info->heightPt = bt - t;
    return true;
}
}  // namespace

ImageFileInfo ReadImageFileInfo(const std::string& path) { return ReadImageFileInfoBytes(Head(path, 1 << 16)); }

ImageFileInfo ReadImageFileInfoBytes(const std::vector<unsigned char>& b) {
    ImageFileInfo info;
    info.ok = ReadPNG(b, &info) || ReadTIFF(b, &info) || ReadEPS(b, &info);
    if (info.ok && info.pixelWidth > 0) {
        info.widthPt = info.pixelWidth * 72.0 / info.xResolution;
        info.heightPt = info.pixelHeight * 72.0 / info.yResolution;
    }
    return info;
}

uint64_t FileModTime(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
    return static_cast<uint64_t>(st.st_mtime);
}

uint64_t FileSize(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
    return static_cast<uint64_t>(st.st_size);
}

void FileModTimeAndSize(const std::string& path, uint64_t* modTime, uint64_t* size) {
    struct stat st;
    const bool found = !path.empty() && ::stat(path.c_str(), &st) == 0;
    if (modTime) *modTime = found ? static_cast<uint64_t>(st.st_mtime) : 0;
    if (size) *size = found ? static_cast<uint64_t>(st.st_size) : 0;
}
}  // namespace host
