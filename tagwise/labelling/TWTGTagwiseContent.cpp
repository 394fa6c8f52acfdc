// The content of one label: the values of its linked file and the lines made
// from them in the order of the label line keys.
#include "TWTGTagwise.h"
#include "base/PMMatrix.h"
#include "document/IDocument.h"
#include "files/FileUtils.h"
#include "layout/IGeometry.h"
#include "layout/ITransform.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "links/IImageAttributes.h"
#include "object/InterfacePtr.h"
#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "TWTGImageGeometry.h"
#include "TWTGLinkTime.h"
#include "TWTGStringKeys.h"
#include "TWTGUtils.h"

namespace {

constexpr PlatformChar kLineSeparator = 0x000D;
constexpr PMReal kTolerance = 1e-8;

PMString Translated(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}

// The folder of an existing file, else the link's full name; its last
// maxChars characters. A file the link's state found is there, and so is
// its folder: only a file the state missed is looked for again.
PMString PathText(IDataLink* link, IDataLink::StateType state, int32 maxChars) {
    PMString path;
    (void)link->GetFullName(&path);  // fails only for a link with no name, which stays empty
    IDFile file = FileUtils::PMStringToIDFile(path);
    if (state != IDataLink::kLinkMissing || FileUtils::DoesFileExist(file)) {
        IDFile folder;
        if (FileUtils::GetParentDirectory(file, folder) &&
            (state != IDataLink::kLinkMissing || FileUtils::DoesFileExist(folder)))
            path = FileUtils::IDFileToPMString(folder);
    }
    // A negative limit shows nothing rather than asking for more than the text holds.
    const int32 limit = maxChars < 0 ? 0 : maxChars;
    if (path.CharCount() > limit) path.Remove(0, path.CharCount() - limit);
    return path;
}

PMString LinkStatusText(IDataLink::StateType state) {
    switch (state) {
        case IDataLink::kLinkMissing: return Translated(kTWTGDatalinkMissingStringKey);
        case IDataLink::kLinkOutOfDate: return Translated(kTWTGDatalinkOutdatedStringKey);
        default: return PMString();
    }
}

// The link status before the file name with one separator: the status
// texts end with their own ": ".
PMString StatusPrefix(const PMString& status) {
    PMString prefix(status);
    int32 end = prefix.CharCount();
    while (end > 0 && prefix.GetChar(end - 1) == ' ') --end;
    if (end > 0 && prefix.GetChar(end - 1) == ':') {
        prefix.Remove(end, prefix.CharCount() - end);
        prefix.Append(" ");
    } else {
        prefix.Append(": ");
    }
    return prefix;
}

PMString DateText(uint64 modTime) { return twtg::LinkTimeText(modTime); }

PMReal Positive(PMReal v) { return v < -kTolerance ? -v : v; }

using twtg::WholePpi;

PMString ResolutionText(IDataLinkReference* image, const PMMatrix& matrix) {
    InterfacePtr<IImageAttributes> attributes(image, UseDefaultIID());
    if (!attributes) return PMString("Ppi: N/A");
    int32 xFixed = 0, yFixed = 0;
    if (!attributes->GetTag(IImageAttributes::kPMTagXResolution, &xFixed) ||
        !attributes->GetTag(IImageAttributes::kPMTagYResolution, &yFixed))
        return PMString();
    const PMReal xPpi = PMReal(xFixed) / 65536.0;
    const PMReal yPpi = PMReal(yFixed) / 65536.0;
    // A zero scale has no effective resolution: that number is left out.
    auto appendEffective = [](PMString& text, PMReal ppi, PMReal scale) {
        if (Positive(scale) < kTolerance) return;
        text.AppendNumber(WholePpi(Positive(ppi * (1.0 / scale))));
    };
    PMString text("Ppi: ");
    appendEffective(text, xPpi, matrix.GetXScale());
    text.Append("x");
    appendEffective(text, yPpi, matrix.GetYScale());
    text.Append(" (");
    // The file's own resolution as the report writes it: its 16.16 fact
    // reaches 32768 when rounded, which 16 bits would wrap.
    text.AppendNumber(WholePpi(xPpi));
    text.Append("x");
    text.AppendNumber(WholePpi(yPpi));
    text.Append(")");
    return text;
}

PMString ScaleText(const PMMatrix& matrix) {
    PMString text("Scale: ");
    text.AppendNumber(Positive(matrix.GetXScale()) * 100.0, 2, 1, 1);
    text.Append("% x ");
    text.AppendNumber(Positive(matrix.GetYScale()) * 100.0, 2, 1, 1);
    text.Append("%");
    return text;
}

PMString SizeText(IGeometry* geometry, const PMMatrix& matrix, const IPMUnknown* document) {
    const PMRect box = geometry->GetStrokeBoundingBox();
    const PMReal width = Positive((box.Right() - box.Left()) * matrix.GetXScale());
    const PMReal height = Positive((box.Bottom() - box.Top()) * matrix.GetYScale());
    PMString text("Size: ");
    text.Append(TWTGUtils::ConvertPointsToUnits(width, 1, document));
    text.Append(" x ");
    text.Append(TWTGUtils::ConvertPointsToUnits(height, 0, document));
    return text;
}

}  // namespace

bool16 TWTGTagwise::composeLabelContent(ITWTGPrefs* prefs, ITWTGLabelInfo* facts, IDataLink* link,
                                        IDataLinkReference* image, PMString fileName, LabelContent& content) {
    InterfacePtr<ITransform> transform(image, UseDefaultIID());
    InterfacePtr<IGeometry> geometry(image, UseDefaultIID());
    if (!transform || !geometry) return kFalse;

    // One look at the file gives its state and its time.
    uint64 modTime = 0;
    const IDataLink::StateType state = link->GetStoredState(nullptr, &modTime);
    const PMString status = LinkStatusText(state);
    // Scale, size and resolution as the image prints, its frame's and
    // groups' scaling included. Each line's text is made only when the
    // label shows that line.
    const PMMatrix printed = twtg::PrintedImageMatrix(image);

    PMString substring(fileName);
    if (TWTGUtils::getSubString(prefs, substring)) {
        if (prefs->GetUseBarcodeEncoding() && !prefs->getUseI25Barcode()) {
            PMString encoded;
            substring = TWTGUtils::getBarcodeEncodedString(substring, encoded) ? encoded : PMString();
        }
    } else {
        substring.Clear();
    }

    // A comment belongs to the image it was written for; one written before
    // the image's first label (no name stored yet) belongs to this image.
    PMString comment;
    const PMString storedName = facts->GetImageName();
    const PMString storedComment = facts->GetComment();
    if (!storedComment.IsEmpty() && (storedName == fileName || storedName.IsEmpty())) {
        comment = PMString("Comment: ");
        comment.Append(TWTGUtils::RemoveCRLF(storedComment, 1));
    }

    content = LabelContent();
    content.fFileName = fileName;
    content.fBarcodeDigits = substring;
    bool16 first = kTrue;
    auto addLine = [&](const PMString& key, const PMString& text) {
        PMString piece;
        if (!first) piece.AppendW(kLineSeparator);
        piece.Append(text);
        content.fText.Append(piece);
        content.fLines.push_back(piece);
        content.fKeys.push_back(key);
        first = kFalse;
    };

    const bool16 useSubString = prefs->GetUseSubString();
    const bool16 useI25 = prefs->getUseI25Barcode();
    // The line keys, made once rather than for every comparison of every label.
    static const PMString kFileName(kTWTGFileNameStringKey), kFilePath(kTWTGFilePathStringKey),
        kLastMod(kTWTGShowLastModKey), kResolution(kTWTGShowResKey), kScale(kTWTGShowScaleKey),
        kSize(kTWTGShowSizeKey), kBarcode(kTWTGUseBarcodeStringKey), kComment(kTWTGShowCommentKey);
    for (const PMString& key : prefs->getLabelStrings()) {
        if (key == kFileName) {
            if (!fShowFilename) continue;
            PMString line;
            if (fShowLinkStatus && !status.IsEmpty()) line = StatusPrefix(status);
            line.Append(fileName);
            addLine(key, line);
        } else if (key == kFilePath) {
            if (fShowPath) addLine(key, PathText(link, state, fMaxChars));
        } else if (key == kLastMod) {
            if (fShowLastMod) addLine(key, DateText(modTime));
        } else if (key == kResolution) {
            if (fShowResolution) addLine(key, ResolutionText(image, printed));
        } else if (key == kScale) {
            if (fShowScale) addLine(key, ScaleText(printed));
        } else if (key == kSize) {
            if (fShowSize) addLine(key, SizeText(geometry, printed, fDocument));
        } else if (key == kBarcode) {
            if (!useSubString || substring.IsEmpty()) continue;
            if (useI25) {
                addLine(key, PMString());
                content.fInlineBarcode = kTrue;
                content.fBarcodePosition = content.fText.CharCount();
            } else {
                addLine(key, substring);
            }
        } else if (key == kComment) {
            if (fShowComment && !comment.IsEmpty()) addLine(key, comment);
        }
    }
    return kTrue;
}
