#include "ImageRaster.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include <Magick++.h>

namespace {
// Pictures are for looking at: no embedded image is larger than this.
constexpr int kMaxPixels = 1200;
// Barcodes must stay sharp enough to be scanned from the rendered picture.
constexpr int kEpsDensity = 600;

std::string Base64(const std::string& bytes) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) n |= uint8_t(bytes[i + 2]);
        out += k[(n >> 18) & 63];
        out += k[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? k[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? k[n & 63] : '=';
    }
    return out;
}

std::string PngUri(const std::string& png) { return png.empty() ? std::string() : "data:image/png;base64," + Base64(png); }

bool IsEps(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    in.read(head, 4);
    return std::string(head, 4) == "%!PS" || (uint8_t(head[0]) == 0xC5 && uint8_t(head[1]) == 0xD0);
}

// Ghostscript's rendering of an EPS file as PNG bytes ("" when it fails).
std::string RenderEps(const std::string& path) {
    char out[] = "/tmp/twhost-eps-XXXXXX";
    int fd = ::mkstemp(out);
    if (fd < 0) return std::string();
    ::close(fd);
    std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=pnggray -r" + std::to_string(kEpsDensity) +
                      " -sOutputFile='" + out + "' '" + path + "' >/dev/null 2>&1";
    std::string png;
    if (path.find('\'') == std::string::npos && std::system(cmd.c_str()) == 0) {
        std::ifstream in(out, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        png = s.str();
    }
    std::remove(out);
    return png;
}

std::string ReadRaster(const std::string& path) {
    try {
        Magick::Image image;
        image.read(path + "[0]");  // the first frame or layer
        if (image.columns() > kMaxPixels || image.rows() > kMaxPixels)
            image.resize(Magick::Geometry(kMaxPixels, kMaxPixels));
        image.magick("PNG");
        Magick::Blob blob;
        image.write(&blob);
        return std::string(static_cast<const char*>(blob.data()), blob.length());
    } catch (const std::exception&) {
        return std::string();
    }
}

std::map<std::string, std::string>& Cache() {
    static std::map<std::string, std::string> cache;
    return cache;
}
}  // namespace

void ForgetImageDataUris() { Cache().clear(); }

std::string ImageDataUri(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    static bool initialised = (Magick::InitializeMagick(nullptr), true);
    (void)initialised;
    std::error_code ec;
    std::string uri;
    if (std::filesystem::is_regular_file(path, ec)) uri = PngUri(IsEps(path) ? RenderEps(path) : ReadRaster(path));
    return cache[path] = uri;
}

std::string EpsDataUri(const std::vector<unsigned char>& bytes) {
    char name[] = "/tmp/twhost-graphic-XXXXXX";
    int fd = ::mkstemp(name);
    if (fd < 0) return std::string();
    bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    std::string uri = written ? PngUri(RenderEps(name)) : std::string();
    std::remove(name);
    return uri;
}
