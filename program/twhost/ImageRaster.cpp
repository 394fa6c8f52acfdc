#include "ImageRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

#include <Magick++.h>

#include "base/Failure.h"

namespace fs = std::filesystem;

namespace {
// Pictures are for looking at: no embedded raster image is larger than this.
constexpr int kMaxPixels = 1200;
// Barcodes must stay sharp enough to be scanned from the rendered picture.
constexpr double kEpsDensity = 600;
// A large EPS is drawn at a lower density, so that its longer side stays within this.
constexpr double kMaxEpsPixels = 4000;
// Runs of Ghostscript side by side for a large document: at most this many
// (and half the cores), each of at least this many graphics.
constexpr size_t kMaxParallelRuns = 8;
constexpr size_t kGraphicsPerRun = 64;
// A placed EPS larger than this is not read for its picture.
constexpr uint64_t kMaxEpsFileBytes = uint64_t(64) << 20;
// The DOS EPS binary header: its signature, then the offset and length of the PostScript.
constexpr unsigned char kDosEpsSignature[4] = {0xC5, 0xD0, 0xD3, 0xC6};
constexpr size_t kDosEpsHeader = 30;
// EPS graphics are drawn in their colours, on white as a page shows them.
const char kDevice[] = "-sDEVICE=png16m";

// Ghostscript runs in the work folder and is given only names in it,
// relative and marked so ("./"), which its file permissions match: the
// folder's own path may hold a "%" (a page number to -sOutputFile), bytes
// that are not UTF-8, or what a PostScript string would need escaped.
std::string InGhostscript(const std::string& name) { return "./" + name; }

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

std::string ReadFile(const std::string& path, uint64_t limit) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > limit)
        return std::string();
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A PNG file that Ghostscript finished: it ends with the IEND chunk.
std::string CompletePng(const std::string& path) {
    std::string png = ReadFile(path, uint64_t(1) << 31);
    static const char kEnd[] = {'I', 'E', 'N', 'D', '\xAE', 'B', '`', '\x82'};
    if (png.size() < 16 || std::memcmp(png.data() + png.size() - 8, kEnd, 8) != 0) return std::string();
    return png;
}

// The PostScript of EPS bytes: the bytes themselves, or the section a DOS
// EPS header points to; "" when they are not EPS.
std::string PostScriptOf(std::string bytes) {
    if (bytes.compare(0, 4, "%!PS") == 0) return bytes;
    if (bytes.size() < kDosEpsHeader || std::memcmp(bytes.data(), kDosEpsSignature, 4) != 0) return std::string();
    auto word = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(bytes[at + static_cast<size_t>(i)]);
        return static_cast<size_t>(v);
    };
    size_t offset = word(4), length = word(8);
    if (offset > bytes.size() || length > bytes.size() - offset) return std::string();
    return bytes.substr(offset, length);
}

// The bounding box of the header comments (the high-resolution one when
// given); false when it has none fit to draw.
bool BoundingBox(const std::string& ps, double box[4]) {
    auto starts = [](const std::string& line, const char* with) { return line.rfind(with, 0) == 0; };
    bool found = false;
    std::istringstream in(ps.substr(0, 64 * 1024));
    for (std::string line; std::getline(in, line);) {
        if (starts(line, "%%EndComments")) break;
        bool hires = starts(line, "%%HiResBoundingBox:");
        if (!hires && (found || !starts(line, "%%BoundingBox:"))) continue;
        double v[4];
        std::istringstream nums(line.substr(line.find(':') + 1));
        if (!(nums >> v[0] >> v[1] >> v[2] >> v[3])) continue;
        bool fit = true;
        for (double x : v) fit = fit && std::isfinite(x) && std::fabs(x) < 1e5;
        if (!fit || v[2] <= v[0] || v[3] <= v[1]) continue;
        std::copy(v, v + 4, box);
        found = true;
        if (hires) break;
    }
    return found;
}

double Density(double width, double height) {
    return std::min(kEpsDensity, kMaxEpsPixels * 72 / std::max(width, height));
}

std::string Why(OutsideEnd end, double seconds) {
    switch (end) {
        case OutsideEnd::kStalled: {
            char b[64];
            std::snprintf(b, sizeof b, "Ghostscript made no progress for %g s", seconds);
            return b;
        }
        case OutsideEnd::kNotStarted: return "Ghostscript (gs) could not be started";
        default: return "Ghostscript could not draw it within its limits";
    }
}

// The library's reason without the program's name, the file's name and the
// place in its source: "twhost: width or height exceeds limit `/a.png' @
// error/cache.c/..." is "width or height exceeds limit".
std::string LibraryReason(const std::exception& e) {
    std::string what = e.what();
    // After the name of the program it runs in ("twhost: ").
    size_t colon = what.find(": ");
    if (colon != std::string::npos && what.find(' ') > colon) what = what.substr(colon + 2);
    size_t cut = std::min(what.find(" `"), what.find(" @ "));
    if (cut != std::string::npos) what = what.substr(0, cut);
    return what.empty() ? std::string("no reason given") : what;
}

// Why the library read no image from a file it was given: its pixels are
// more than the system's policy lets it read (an image it can still take
// the facts of), or what it says; it often says no more than that no image
// was loaded (a damaged file, or one of a form it does not read).
std::string WhyNotRead(const std::string& path, const std::exception& e) {
    using namespace MagickCore;
    const MagickSizeType width = GetMagickResourceLimit(WidthResource);
    const MagickSizeType height = GetMagickResourceLimit(HeightResource);
    const MagickSizeType area = GetMagickResourceLimit(AreaResource);
    try {
        Magick::Image image;
        image.quiet(true);
        image.ping(path + "[0]");
        const MagickSizeType w = image.columns(), h = image.rows();
        if (w > width || h > height || w * h > area)
            return "its " + std::to_string(w) + " x " + std::to_string(h) +
                   " pixels are more than the image library may read (at most " + std::to_string(width) + " x " +
                   std::to_string(height) + ", " + std::to_string(area) + " pixels in all)";
    } catch (const std::exception&) {
    }
    std::string reason = LibraryReason(e);
    if (reason.find("No image was loaded") != std::string::npos) reason = "damaged, or of a form it does not read";
    return "the image library cannot read it (" + reason + ")";
}

// The picture of a raster file, or "" with why it cannot be drawn.
std::string ReadRaster(const std::string& path, std::string* why) {
    try {
        Magick::Image image;
        image.read(path + "[0]");  // the first frame or layer
        if (image.columns() > kMaxPixels || image.rows() > kMaxPixels)
            image.resize(Magick::Geometry(kMaxPixels, kMaxPixels));
        image.magick("PNG");
        // No time of writing in the picture: the same job gives the same bytes.
        image.defineValue("png", "exclude-chunk", "date,time");
        Magick::Blob blob;
        image.write(&blob);
        return std::string(static_cast<const char*>(blob.data()), blob.length());
    } catch (const std::exception& e) {
        *why = WhyNotRead(path, e);
        return std::string();
    }
}

// Draws each file named after it on a page of its own, of its bounding box:
//   llx lly width height density (file) (marker) TWDraw
// in a saved state with showpage disabled, as a page-layout program places
// an EPS, so that one graphic cannot change the next; then shows the page.
// A file that stops with an error makes the marker file.
const char kBatchProlog[] = R"PS(
/TWDraw {
  /TWMarker exch def
  /TWFile exch def /TWDensity exch def /TWHeight exch def /TWWidth exch def /TWY exch def /TWX exch def
  << /PageSize [TWWidth TWHeight] /HWResolution [TWDensity TWDensity] >> setpagedevice
  /TWDicts countdictstack def
  save
  userdict begin /showpage {} def
  TWX neg TWY neg translate
  TWFile { run } stopped { TWMarker (w) file closefile } if
  { count 0 eq { exit } if dup type /savetype eq { exit } if pop } loop
  countdictstack TWDicts sub { end } repeat
  count 0 gt { restore } if
  showpage
} bind def
)PS";
}  // namespace

bool IsEpsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    in.read(head, 4);
    return std::string(head, 4) == "%!PS" || std::memcmp(head, kDosEpsSignature, 4) == 0;
}

PictureImages::PictureImages(std::string workFolder, OutsideLimits limits)
    : fWork(std::move(workFolder)), fLimits(limits) {}

size_t PictureImages::Add(std::string ps, const std::string& shownAs) {
    auto it = fByContent.find(ps);
    if (it != fByContent.end()) return it->second;
    size_t index = fEps.size();
    fEps.push_back(Eps{ps, shownAs, std::string(), false});
    fByContent.emplace(std::move(ps), index);
    return index;
}

std::string PictureImages::EpsName(size_t index) { return "graphic-" + std::to_string(index + 1) + ".eps"; }

std::string PictureImages::InWork(const std::string& name) const { return (fs::path(fWork) / name).string(); }

void PictureImages::WantFile(const std::string& path) {
    if (fFiles.count(path)) return;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || !IsEpsFile(path)) return;
    std::string ps = PostScriptOf(ReadFile(path, kMaxEpsFileBytes));
    if (ps.empty()) {
        fWarnings.push_back(path + ": not drawn: not a readable EPS file of at most " +
                            std::to_string(kMaxEpsFileBytes >> 20) + " MB");
        fFiles[path] = SIZE_MAX;
        return;
    }
    fFiles[path] = Add(std::move(ps), path);
}

void PictureImages::WantEps(const std::vector<unsigned char>& bytes, const std::string& shownAs) {
    std::string ps = PostScriptOf(std::string(bytes.begin(), bytes.end()));
    if (!ps.empty()) Add(std::move(ps), shownAs);
}

void PictureImages::RenderWanted() {
    std::vector<size_t> batch, alone;
    for (size_t i = 0; i < fEps.size(); ++i) {
        if (fEps[i].done) continue;
        if (fWork.empty()) {
            fEps[i].done = true;
            fWarnings.push_back(fEps[i].shownAs + ": not drawn: no folder to draw it in");
            continue;
        }
        std::ofstream out(InWork(EpsName(i)), std::ios::binary | std::ios::trunc);
        out.write(fEps[i].ps.data(), static_cast<std::streamsize>(fEps[i].ps.size()));
        if (!out.flush()) {
            fEps[i].done = true;
            fWarnings.push_back(fEps[i].shownAs + ": not drawn: " + fWork + " cannot be written");
            continue;
        }
        double box[4];
        (BoundingBox(fEps[i].ps, box) ? batch : alone).push_back(i);
    }
    if (!batch.empty()) RenderBatches(batch);
    for (size_t i : alone) {
        std::string why;
        if (!RenderAlone(i, &why)) fWarnings.push_back(fEps[i].shownAs + ": not drawn: " + why);
    }
    for (size_t i = 0; i < fEps.size(); ++i) {
        std::error_code ec;
        fs::remove(InWork(EpsName(i)), ec);
    }
}

void PictureImages::RenderBatches(const std::vector<size_t>& all) {
    // Ghostscript draws one page after another: a large document's graphics
    // are shared among a few runs side by side, in runs of consecutive
    // graphics, so that what each draws and warns of comes out in order.
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    size_t runs = std::min<size_t>({kMaxParallelRuns, std::max(1u, cores / 2), (all.size() + kGraphicsPerRun - 1) / kGraphicsPerRun});
    runs = std::max<size_t>(runs, 1);
    std::vector<std::vector<std::string>> warnings(runs);
    std::vector<std::thread> threads;
    size_t per = (all.size() + runs - 1) / runs;
    int first = fRuns;
    fRuns += static_cast<int>(runs);
    for (size_t r = 0; r < runs; ++r) {
        size_t from = r * per, to = std::min(all.size(), from + per);
        std::vector<size_t> part(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to));
        std::string name = std::to_string(first + static_cast<int>(r) + 1);
        if (r + 1 == runs)
            RenderBatch(part, name, &warnings[r]);
        else
            threads.emplace_back([this, part, name, w = &warnings[r]] { RenderBatch(part, name, w); });
    }
    for (std::thread& t : threads) t.join();
    for (const auto& w : warnings) fWarnings.insert(fWarnings.end(), w.begin(), w.end());
}

void PictureImages::RenderBatch(const std::vector<size_t>& all, const std::string& name, std::vector<std::string>* warnings) {
    size_t from = 0;
    int attempt = 0;
    while (from < all.size()) {
        std::vector<size_t> batch(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
        std::string run = name + "-" + std::to_string(++attempt);
        std::string driver = "run-" + run + ".ps";
        auto pageName = [&](size_t n) { return "run-" + run + "-" + std::to_string(n) + ".png"; };
        auto markerName = [&](size_t n) { return "run-" + run + "-" + std::to_string(n) + ".failed"; };
        auto page = [&](size_t n) { return InWork(pageName(n)); };
        auto marker = [&](size_t n) { return InWork(markerName(n)); };
        {
            std::ofstream ps(InWork(driver), std::ios::trunc);
            ps << kBatchProlog;
            char line[160];
            for (size_t k = 0; k < batch.size(); ++k) {
                size_t i = batch[k];
                double b[4];
                BoundingBox(fEps[i].ps, b);
                double w = b[2] - b[0], h = b[3] - b[1];
                std::snprintf(line, sizeof line, "%.4f %.4f %.4f %.4f %.4f ", b[0], b[1], w, h, Density(w, h));
                // Names in the work folder, made here of digits and letters: safe inside a PostScript string.
                ps << line << "(" << InGhostscript(EpsName(i)) << ") (" << InGhostscript(markerName(k + 1)) << ") TWDraw\n";
            }
            if (!ps.flush()) {
                for (size_t i : batch) fEps[i].done = true, warnings->push_back(fEps[i].shownAs + ": not drawn: " + fWork + " cannot be written");
                return;
            }
        }
        // Progress is a page begun: the next page's file appearing.
        size_t begun = 0;
        auto progress = [&]() -> uint64_t {
            std::error_code ec;
            while (begun < batch.size() && fs::exists(page(begun + 1), ec)) ++begun;
            return begun;
        };
        std::vector<std::string> args = {"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", kDevice,
                                         "--permit-file-read=./", "--permit-file-write=./",
                                         "-sOutputFile=" + InGhostscript("run-" + run + "-%d.png"), driver};
        OutsideEnd end = RunOutside(args, fLimits, progress, fWork);
        progress();
        // A page is taken only when complete and when the run made no more pages than it drew files.
        std::error_code ec;
        bool trusted = !fs::exists(page(batch.size() + 1), ec);
        size_t taken = 0;
        for (; trusted && taken < batch.size(); ++taken) {
            std::string png = CompletePng(page(taken + 1));
            if (png.empty()) break;
            Eps& e = fEps[batch[taken]];
            e.done = true;
            if (fs::exists(marker(taken + 1), ec))
                warnings->push_back(e.shownAs + ": not drawn: Ghostscript stopped on an error in it");
            else
                e.uri = PngUri(png);
        }
        for (size_t n = 1; n <= batch.size() + 1; ++n) fs::remove(page(n), ec), fs::remove(marker(n), ec);
        fs::remove(InWork(driver), ec);
        if (end == OutsideEnd::kNotStarted) {
            for (size_t k = taken; k < batch.size(); ++k) fEps[batch[k]].done = true;
            warnings->push_back(std::to_string(batch.size() - taken) + " EPS graphic(s) not drawn: " + Why(end, 0));
            return;
        }
        if (taken == batch.size()) return;
        if (!trusted) {
            // Something drew pages of its own: every file is drawn alone instead.
            for (size_t k = 0; k < batch.size(); ++k) {
                std::string why;
                if (!RenderAlone(batch[k], &why)) warnings->push_back(fEps[batch[k]].shownAs + ": not drawn: " + why);
            }
            return;
        }
        // The run stopped at this file: it is drawn alone, or not at all when
        // it is what stalled; the run goes on after it.
        size_t culprit = batch[taken];
        std::string why = Why(end, fLimits.stallSeconds);
        if (end == OutsideEnd::kStalled || !RenderAlone(culprit, &why)) {
            fEps[culprit].done = true;
            warnings->push_back(fEps[culprit].shownAs + ": not drawn: " + why);
        }
        from += taken + 1;
    }
}

bool PictureImages::RenderAlone(size_t index, std::string* why) {
    Eps& e = fEps[index];
    e.done = true;
    std::string out = "alone-" + std::to_string(index + 1) + ".png";
    std::vector<std::string> args = {"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", kDevice,
                                     "-r" + std::to_string(static_cast<int>(kEpsDensity)),
                                     "-sOutputFile=" + InGhostscript(out), InGhostscript(EpsName(index))};
    OutsideEnd end = RunOutside(args, fLimits, {}, fWork);
    std::string png = end == OutsideEnd::kDone ? CompletePng(InWork(out)) : std::string();
    std::error_code ec;
    fs::remove(InWork(out), ec);
    if (png.empty())
        return host::FailWith(why, Why(end == OutsideEnd::kDone ? OutsideEnd::kFailed : end, fLimits.stallSeconds));
    e.uri = PngUri(png);
    return true;
}

std::string PictureImages::FileUri(const std::string& path) {
    auto r = fRasters.find(path);
    if (r != fRasters.end()) return r->second;
    auto f = fFiles.find(path);
    if (f == fFiles.end()) {
        WantFile(path);
        f = fFiles.find(path);
        if (f != fFiles.end()) RenderWanted();
    }
    if (f != fFiles.end()) return f->second == SIZE_MAX ? std::string() : fEps[f->second].uri;
    static bool initialised = (Magick::InitializeMagick(nullptr), true);
    (void)initialised;
    std::error_code ec;
    std::string uri, why;
    // A missing file's box says so itself; anything else not drawn is told why.
    if (fs::is_regular_file(path, ec))
        uri = PngUri(ReadRaster(path, &why));
    else if (fs::exists(fs::symlink_status(path, ec)))
        why = "it is not a regular file";
    if (!why.empty()) fWarnings.push_back(path + ": not drawn: " + why);
    return fRasters[path] = uri;
}

void PictureImages::ReadRasters(const std::vector<std::string>& paths) {
    static bool initialised = (Magick::InitializeMagick(nullptr), true);
    (void)initialised;
    std::vector<std::string> wanted;
    for (const std::string& p : paths) {
        std::error_code ec;
        if (fRasters.count(p) || fFiles.count(p) || !fs::is_regular_file(p, ec) || IsEpsFile(p)) continue;
        if (std::find(wanted.begin(), wanted.end(), p) == wanted.end()) wanted.push_back(p);
    }
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    size_t readers = std::min<size_t>({kMaxParallelRuns, std::max(1u, cores / 2), wanted.size()});
    std::vector<std::string> uris(wanted.size()), whys(wanted.size());
    std::vector<std::thread> threads;
    for (size_t r = 1; r < readers; ++r)
        threads.emplace_back([&, r] {
            for (size_t i = r; i < wanted.size(); i += readers) uris[i] = PngUri(ReadRaster(wanted[i], &whys[i]));
        });
    for (size_t i = 0; readers > 0 && i < wanted.size(); i += readers) uris[i] = PngUri(ReadRaster(wanted[i], &whys[i]));
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (!whys[i].empty()) fWarnings.push_back(wanted[i] + ": not drawn: " + whys[i]);
        fRasters[wanted[i]] = std::move(uris[i]);
    }
}

std::string PictureImages::EpsUri(const std::vector<unsigned char>& bytes, const std::string& shownAs) {
    std::string ps = PostScriptOf(std::string(bytes.begin(), bytes.end()));
    if (ps.empty()) return std::string();
    size_t index = Add(std::move(ps), shownAs);
    if (!fEps[index].done) RenderWanted();
    return fEps[index].uri;
}

std::vector<std::string> PictureImages::TakeWarnings() {
    std::vector<std::string> w;
    w.swap(fWarnings);
    return w;
}
