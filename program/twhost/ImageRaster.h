#pragma once
// Images as the spread pictures embed them: PNG data URIs. Raster files are
// read with Magick++ (scaled down to a size fit for looking at). EPS graphics
// (placed EPS files and embedded ones such as inline barcodes) are rendered
// by Ghostscript: every EPS the pictures want is asked for first, and one
// Ghostscript run draws them all, once per content (a few runs side by side
// for a large document); an EPS it cannot draw in
// time or within its limits is left out with a warning naming it, and its
// picture shows the missing-image box.
#include <map>
#include <string>
#include <vector>

#include "OutsideProgram.h"

class PictureImages {
public:
    // Ghostscript's files are made in `workFolder`, which the caller makes
    // and removes.
    explicit PictureImages(std::string workFolder, OutsideLimits limits = OutsideLimits());
    PictureImages(const PictureImages&) = delete;
    PictureImages& operator=(const PictureImages&) = delete;

    // An image the pictures will show: a placed file (only EPS files wait for
    // the run) or embedded EPS bytes; `shownAs` names it in a warning.
    void WantFile(const std::string& path);
    void WantEps(const std::vector<unsigned char>& bytes, const std::string& shownAs);
    // Draws every EPS wanted and not drawn yet.
    void RenderWanted();

    // "" when the image cannot be drawn. An EPS not wanted before is drawn now, alone.
    std::string FileUri(const std::string& path);
    std::string EpsUri(const std::vector<unsigned char>& bytes, const std::string& shownAs);
    // Reads the raster files among these (a spread's) side by side, for FileUri.
    void ReadRasters(const std::vector<std::string>& paths);
    // Drops the raster images kept (after each spread, so a large document
    // does not hold every image in memory); the EPS renderings stay.
    void ForgetRasters() { fRasters.clear(); }

    // What could not be drawn, one line each, since the last call.
    std::vector<std::string> TakeWarnings();

private:
    struct Eps {
        std::string ps;       // the PostScript (the section of a DOS EPS file)
        std::string shownAs;
        std::string uri;
        bool done = false;
    };
    size_t Add(std::string ps, const std::string& shownAs);
    void RenderBatches(const std::vector<size_t>& all);
    void RenderBatch(const std::vector<size_t>& batch, const std::string& name, std::vector<std::string>* warnings);
    bool RenderAlone(size_t index, std::string* why);
    static std::string EpsName(size_t index);   // its file's name in the work folder
    std::string InWork(const std::string& name) const;  // the path of a name in the work folder

    std::string fWork;
    OutsideLimits fLimits;
    std::vector<Eps> fEps;
    std::map<std::string, size_t> fByContent;          // PostScript: its index in fEps
    std::map<std::string, size_t> fFiles;              // placed EPS file: its index in fEps
    std::map<std::string, std::string> fRasters;       // placed raster file: its URI
    std::vector<std::string> fWarnings;
    int fRuns = 0;
};

// Whether the file starts as an EPS does (PostScript or a DOS EPS header).
bool IsEpsFile(const std::string& path);
