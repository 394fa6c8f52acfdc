// Pixel size and resolution of image files, read with Magick++. EPS keeps
// its own small reader of the bounding box: the system's ImageMagick policy
// refuses the PostScript coders, and an EPS has a size in points, not pixels.
// GIF has its own reader too: it keeps no resolution, so its size is all
// there is to read, and the library's ping of a damaged GIF (ImageMagick
// 6.9.11-60, Debian 6.9.11.60+dfsg-1.6+deb12u17) leaks about 28 KB a call.
#include "links/ImageFileInfo.h"
#include "links/GifImageSize.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include <Magick++.h>

namespace host {
namespace {
constexpr double kCentimetresPerInch = 2.54;

void InitialiseMagick() {
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

std::vector<unsigned char> Head(const std::string& path, size_t max) {
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> b(max);
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(max));
    b.resize(static_cast<size_t>(f.gcount()));
    return b;
}

// A file larger than this is not read for its facts.
constexpr uint64_t kMaxImageFileBytes = uint64_t(512) << 20;

// The format of a file the host places, told by its signature, by the name
// of the library's coder for it; nil for anything else. The library is never left to guess the
// format, nor given a file name, which it would read as a coder prefix, a
// frame range or a command to run ("|...").
const char* CoderOf(const std::vector<unsigned char>& b) {
    auto starts = [&b](const char* sig, size_t n) { return b.size() >= n && std::memcmp(b.data(), sig, n) == 0; };
    if (starts("\x89PNG\r\n\x1a\n", 8)) return "PNG";
    if (starts("\xff\xd8\xff", 3)) return "JPEG";
    if (starts("II*\0", 4) || starts("MM\0*", 4)) return "TIFF";
    if (starts("GIF87a", 6) || starts("GIF89a", 6)) return "GIF";
    if (starts("8BPS", 4)) return "PSD";
    if (starts("%PDF", 4)) return "PDF";
    return nullptr;
}

bool IsPostScript(const std::vector<unsigned char>& b) { return b.size() >= 4 && std::memcmp(b.data(), "%!PS", 4) == 0; }

// A bounding box no page item could hold (a corner past this many points,
// one of 10^9 points, not a number) is not a fact of the graphic: it is
// not read, as the pictures do not draw it.
constexpr double kMaxEpsCoordinate = 1e5;

bool ReadEPS(const std::vector<unsigned char>& b, ImageFileInfo* info) {
    std::string text(b.begin(), b.end());
    size_t p = text.find("%%BoundingBox:");
    if (p == std::string::npos) return false;
    std::istringstream in(text.substr(p + 14));
    double l, t, r, bt;
    if (!(in >> l >> t >> r >> bt)) return false;
    for (double v : {l, t, r, bt})
        if (!std::isfinite(v) || std::fabs(v) >= kMaxEpsCoordinate) return false;
    if (r <= l || bt <= t) return false;
    info->widthPt = r - l;
    info->heightPt = bt - t;
    return true;
}

// A GIF at 72 ppi, the resolution of a file that keeps none.
ImageFileInfo ReadGIF(const std::vector<unsigned char>& b) {
    ImageFileInfo info;
    info.ok = ReadGifImageSize(b.data(), b.size(), &info.pixelWidth, &info.pixelHeight);
    if (!info.ok) return ImageFileInfo();
    info.widthPt = info.pixelWidth;
    info.heightPt = info.pixelHeight;
    return info;
}

// The facts of an image the library pinged (read without its pixels).
ImageFileInfo Facts(Magick::Image& image) {
    ImageFileInfo info;
    info.pixelWidth = static_cast<int32_t>(image.columns());
    info.pixelHeight = static_cast<int32_t>(image.rows());
    double x = image.xResolution(), y = image.yResolution();
    double f = image.resolutionUnits() == MagickCore::PixelsPerCentimeterResolution ? kCentimetresPerInch : 1;
    // Rounded to 1/10 ppi: PNG stores pixels per metre, so 300 ppi reads back as 299.9994.
    if (x > 0) info.xResolution = std::round(x * f * 10) / 10;
    if (y > 0) info.yResolution = std::round(y * f * 10) / 10;
    info.ok = info.pixelWidth > 0 && info.pixelHeight > 0;
    if (info.ok) {
        info.widthPt = info.pixelWidth * 72.0 / info.xResolution;
        info.heightPt = info.pixelHeight * 72.0 / info.yResolution;
    }
    return info;
}

ImageFileInfo Ping(const std::vector<unsigned char>& b, const char* coder) {
    InitialiseMagick();
    try {
        Magick::Image image;
        image.quiet(true);
        image.magick(coder);
        image.ping(Magick::Blob(b.data(), b.size()));
        return Facts(image);
    } catch (const std::exception&) {
        return ImageFileInfo();
    }
}
}  // namespace

ImageFileInfo ReadImageFileInfo(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return ImageFileInfo();
    if (static_cast<uint64_t>(st.st_size) > kMaxImageFileBytes) return ImageFileInfo();
    return ReadImageFileInfoBytes(Head(path, static_cast<size_t>(st.st_size)));
}

ImageFileInfo ReadImageFileInfoBytes(const std::vector<unsigned char>& b) {
    ImageFileInfo info;
    if (b.empty()) return info;
    if (IsPostScript(b)) {
        info.ok = ReadEPS(b, &info);
        return info;
    }
    const char* coder = CoderOf(b);
    if (!coder) return info;
    return std::strcmp(coder, "GIF") == 0 ? ReadGIF(b) : Ping(b, coder);
}

uint64_t FileModTime(const std::string& path) {
    uint64_t t = 0;
    FileModTimeAndSize(path, &t, nullptr);
    return t;
}

uint64_t FileSize(const std::string& path) {
    uint64_t size = 0;
    FileModTimeAndSize(path, nullptr, &size);
    return size;
}

void FileModTimeAndSize(const std::string& path, uint64_t* modTime, uint64_t* size) {
    struct stat st;
    // Only a regular file is a file a link can show: a device or a folder
    // under the name counts as none.
    const bool found = !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (modTime) *modTime = found ? static_cast<uint64_t>(st.st_mtime) : 0;
    if (size) *size = found ? static_cast<uint64_t>(st.st_size) : 0;
}
}  // namespace host
