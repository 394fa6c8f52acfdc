// Walks a GIF block by block as the format lays it out: the logical screen
// and its colour table, then extensions (introducer '!', label, sub-blocks)
// and images (',', descriptor, colour table, LZW code size, sub-blocks) up
// to the trailer ';' or the end of the bytes. Bytes between blocks are
// skipped, as ImageMagick skips them, so a file ImageMagick reads is read
// here too.
#include "links/GifImageSize.h"

#include <cstring>

namespace host {
namespace {
constexpr int kMaxLzwCodeSize = 12;

class Bytes {
public:
    Bytes(const unsigned char* data, size_t size) : fData(data), fSize(size) {}
    bool AtEnd() const { return fAt >= fSize; }
    bool Has(size_t n) const { return fSize - fAt >= n; }
    unsigned char Byte() { return fData[fAt++]; }
    uint16_t Short() {
        uint16_t v = static_cast<uint16_t>(fData[fAt] | (fData[fAt + 1] << 8));
        fAt += 2;
        return v;
    }
    void Skip(size_t n) { fAt = Has(n) ? fAt + n : fSize; }
    bool Starts(const char* sig, size_t n) const { return Has(n) && std::memcmp(fData + fAt, sig, n) == 0; }

private:
    const unsigned char* fData;
    size_t fSize;
    size_t fAt = 0;
};

size_t ColourTableBytes(unsigned char flags) { return (flags & 0x80) ? size_t(3) << ((flags & 0x07) + 1) : 0; }

// An extension's label, then its sub-blocks up to the empty one; the end of
// the bytes ends them too (a reader takes what is there), but not before
// the label.
bool SkipExtension(Bytes& b) {
    if (b.AtEnd()) return false;
    b.Byte();
    while (!b.AtEnd()) {
        unsigned char n = b.Byte();
        if (n == 0) break;
        b.Skip(n);
    }
    return true;
}

// An image's data: every sub-block whole, up to the empty one.
bool SkipImageData(Bytes& b) {
    if (!b.Has(1) || b.Byte() > kMaxLzwCodeSize) return false;
    for (;;) {
        if (!b.Has(1)) return false;
        unsigned char n = b.Byte();
        if (n == 0) return true;
        if (!b.Has(n)) return false;
        b.Skip(n);
    }
}
}  // namespace

bool ReadGifImageSize(const unsigned char* data, size_t size, int32_t* width, int32_t* height) {
    Bytes b(data, size);
    if (!b.Starts("GIF87a", 6) && !b.Starts("GIF89a", 6)) return false;
    b.Skip(6);
    // The logical screen: width, height, flags, background, aspect.
    if (!b.Has(7)) return false;
    b.Skip(4);
    const size_t global = ColourTableBytes(b.Byte());
    b.Skip(2);
    if (!b.Has(global)) return false;
    b.Skip(global);
    int32_t images = 0;
    while (!b.AtEnd()) {
        const unsigned char c = b.Byte();
        if (c == ';') break;
        if (c == '!') {
            if (!SkipExtension(b)) return false;
            continue;
        }
        if (c != ',') continue;
        // The image descriptor: left, top, width, height, flags.
        if (!b.Has(9)) return false;
        b.Skip(4);
        const uint16_t w = b.Short(), h = b.Short();
        const size_t local = ColourTableBytes(b.Byte());
        if (w == 0 || h == 0 || !b.Has(local)) return false;
        b.Skip(local);
        if (!SkipImageData(b)) return false;
        if (images++ == 0) {
            *width = w;
            *height = h;
        }
    }
    return images > 0;
}
}  // namespace host
