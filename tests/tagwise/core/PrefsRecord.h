#pragma once
// The preferences record written from a plain set of values: the version and
// then the groups of fields up to that version, in the order the stored
// format fixes. Fields of groups above `split` come from `later`, so one
// call gives what an old record turns into once it has been read.
#include <string>
#include <vector>
#include "RecordBytes.h"

namespace twtest {
struct StyleValues {
    int kind = 0;
    std::string key, charStyle, paraStyle, family, face;
    double cmyk[4] = {0, 0, 0, 100};
    double size = 12;
};

struct PrefsValues {
    bool showFilename = true, showPath = true, showLinkStatus = true;
    int maxChars = 250;
    double fontSize = 12, disX = 0, disY = 0;
    bool labelOnText = false;
    int relativeTo = 0;
    std::string fontFamily = "Arial", fontStyle = "Regular";
    double bg[4] = {37, 12, 0, 0};
    bool noBG = false, updateOnSave = false, useMargin = false;
    double margin = 0;
    bool omitMasterPages = true, showResolution = true, showScale = true, showLastMod = true, showSize = true;
    bool usePictureLayers = false, useMaxLabelWidth = false;
    double maxLabelWidth = 100;
    bool showComment = true, useSubString = false, useSubMax = true;
    int subMax = 10;
    bool useSubDelim = false;
    std::string subDelim;
    bool useSubMin = false;
    int subMin = 0;
    bool useSubStart = false;
    int subStart = 0;
    bool numbersOnly = false, useDefaultFont = true;
    std::string subFamily = "Arial", subFace = "Regular";
    double subSize = 12;
    double stroke[4] = {0, 0, 0, 100};
    bool noStroke = true;
    double strokeWeight = 1;
    bool useBleed = false, useSlug = false, usePageMargin = true;
    double fontColor[4] = {0, 0, 0, 100};
    bool usePrefix = false, useSuffix = false;
    std::string prefix, suffix;
    bool centerContent = false, useInnerMargin = false;
    double innerMargin = 0;
    bool useBarcodeEncoding = false, placeOnTop = false;
    std::string layerName;
    // Page, master page, file name, file path, size, scale, actual ppi,
    // effective ppi, substring, comment, link status, last modified.
    bool rapport[12] = {true, true, true, true, true, true, true, true, true, true, true, true};
    std::vector<std::string> rapportStrings;
    bool spare1 = false;
    std::vector<StyleValues> styles;
    std::vector<std::string> labelStrings;
    bool useI25 = false, useI25Check = false;
    double barcodeHeight = 15, narrowWidth = 1, ratio = 2.5;
    bool spare2 = false, spare3 = true;
};

// The nine label line keys in their default order.
std::vector<std::string> AllLineKeys();
// Writes the record of `version` (groups up to min(version, 30)).
std::vector<unsigned char> PrefsRecord(const PrefsValues& v, int version, const PrefsValues* later = nullptr,
                                       int split = 30);
}  // namespace twtest
