#pragma once
// A picture of one spread as SVG: the pasteboard around it, its pages with
// their names, bleed and slug, and every item on its visible layers as the
// stand-in holds it (frames with fill and stroke, images from their linked
// files, composed text, label frames, inline graphics). A missing image, or
// one that could not be drawn, is a crossed box with its file name.
#include <map>
#include <string>
#include <vector>

#include "ImageRaster.h"
#include "base/UID.h"

class IDocument;

// The pictures of a document's spreads. The EPS graphics of every spread are
// drawn first, by one Ghostscript run, in `workFolder` (made and removed by
// the caller).
class SpreadPictures {
public:
    SpreadPictures(IDocument* doc, const std::string& workFolder, OutsideLimits limits = OutsideLimits());
    // Writes the picture of the spread (from 0) to the file; false with a message.
    bool Write(int32_t spread, const std::string& path, std::string* error);
    // The images that could not be drawn since the last call, one line each naming its file.
    std::vector<std::string> TakeWarnings() { return fImages.TakeWarnings(); }

private:
    IDocument* fDoc;
    PictureImages fImages;
    std::map<UID, std::string> fLabels;      // label frame: the name of its image's file
    std::map<UID, std::string> fImageNames;  // frame of a linked image: the name of its file
    std::vector<std::vector<std::string>> fSpreadFiles;  // per spread: the linked files it shows
};

// One spread's picture alone, its graphics drawn in a temporary folder;
// warnings, when given, receive what could not be drawn.
bool WriteSpreadPicture(IDocument* doc, int32_t spread, const std::string& path, std::string* error,
                        std::vector<std::string>* warnings = nullptr);
