#pragma once
// A picture of one spread as SVG: the pasteboard around it, its pages with
// their names, bleed and slug, and every item on its visible layers as the
// stand-in holds it (frames with fill and stroke, images from their linked
// files, composed text, label frames, inline graphics). A missing image is a
// crossed box with its file name.
#include <string>

class IDocument;

// Writes the picture of the spread (from 0) to the file; false with a message.
bool WriteSpreadPicture(IDocument* doc, int32_t spread, const std::string& path, std::string* error);
