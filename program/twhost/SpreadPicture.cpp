#include "SpreadPicture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "DocumentItems.h"
#include "ImageRaster.h"
#include "base/Failure.h"
#include "document/IDocument.h"
#include "graphics/IColorData.h"
#include "graphics/IGraphicAttributes.h"
#include "graphics/IPageSetupPrefs.h"
#include "ids/HostClassIDs.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/IMasterPage.h"
#include "layout/IPage.h"
#include "layout/ISpread.h"
#include "layout/ISpreadLayer.h"
#include "layout/ISpreadList.h"
#include "layout/ITextFrame.h"
#include "layout/TransformUtils.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "links/IImageDataAccess.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "streams/ReplacingFile.h"
#include "text/IComposedText.h"
#include "text/IFrameList.h"
#include "text/IItemStrand.h"
#include "text/IStoryAttributes.h"
#include "text/ITextAccess.h"
#include "text/ITextModel.h"
#include "text/TextAttrValue.h"
#include "text/StoryImpl.h"
#include "text/TextComposer.h"
#include "text/WideString.h"

namespace {
// Room around the slug, so the pasteboard shows.
constexpr double kPasteboardMargin = 36;
// Guides: thin and light, so that no guide reads as a bar of a barcode beside them.
constexpr double kGuideWidth = 0.25;
const char* const kPageEdge = "#b4b4b4";
const char* const kBleedGuide = "#eba4a4";
const char* const kSlugGuide = "#9cbcec";
// These two characters stand in the story's text but are not to be drawn: one ends a paragraph,
// the other holds the place of an inline item.
constexpr uint32 kParagraphEnd = 0x0D;
constexpr uint32 kAnchorChar = 0xFFFC;

std::string Num(double v, int decimals = 3) {
    char b[48];
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    std::string s = b;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Escapes the quote as well, because the result is used both as element text and inside
// double-quoted attributes. Each source character is handled once, so the & of an inserted entity
// is not escaped again.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// A turn's sines and cosines to a millionth, so that a turned frame's scale
// and size read from the picture are the document's to a hundredth.
std::string Matrix(const PMMatrix& m) {
    return "matrix(" + Num(m.A(), 6) + " " + Num(m.B(), 6) + " " + Num(m.C(), 6) + " " + Num(m.D(), 6) + " " +
           Num(m.Tx()) + " " + Num(m.Ty()) + ")";
}

std::string RectAttrs(const PMRect& r) {
    return "x=\"" + Num(r.Left()) + "\" y=\"" + Num(r.Top()) + "\" width=\"" + Num(r.Width()) + "\" height=\"" +
           Num(r.Height()) + "\"";
}

// A CMYK colour (components 0 to 1) as the screen shows it.
std::string Rgb(IDataBase* db, UID color) {
    InterfacePtr<IColorData> c(db, color, UseDefaultIID());
    // "none" is a valid SVG paint, so it can be written as a fill as it is. Callers also compare
    // against it: a frame then skips its stroke, and text stays black.
    if (!c || c->IsNoneSwatch()) return "none";
    PMReal cy = 0, m = 0, y = 0, k = 0;
    c->GetCMYK(&cy, &m, &y, &k);
    auto channel = [k](PMReal v) {
        // Clamping keeps a channel within 0 to 255 and so within two hex digits. With cyan 1,
        // black 0.5 and the rest 0, red is 255 * 0 * 0.5 = 0, and green and blue are 127.5, which
        // the added half turns into 128: "#008080".
        double x = 255 * (1 - std::min(std::max(v, 0.0), 1.0)) * (1 - std::min(std::max(k, 0.0), 1.0));
        return static_cast<int>(x + 0.5);
    };
    char b[16];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", channel(cy), channel(m), channel(y));
    return b;
}

std::string Utf8(const WideString& w) {
    std::u16string u;
    for (int32 i = 0; i < w.Length(); ++i) {
        uint32 c = w[i];
        if (c != kParagraphEnd && c != kAnchorChar && c != '\n') u.push_back(static_cast<char16_t>(c));
    }
    return PMString(u).GetUTF8String();
}

// Draws a spread; when `collecting`, it only tells the images which EPS
// graphics the spread shows, so that they are drawn together beforehand.
class Painter {
public:
    Painter(IDocument* doc, std::ostream& out, PictureImages& images, const std::map<UID, std::string>& labels,
            const std::map<UID, std::string>& imageNames, bool collecting)
        : fDB(doc->GetDocumentDataBase()),
          fDoc(doc),
          fTarget(out),
          fImages(images),
          fCollecting(collecting),
          fLabels(labels),
          fImageNames(imageNames) {}

    // Filled while collecting, in drawing order; a file shown twice is listed twice.
    const std::vector<std::string>& Files() const { return fFiles; }

    bool Spread(int32 index) {
        InterfacePtr<ISpreadList> spreads(fDoc, UseDefaultIID());
        if (!spreads || index < 0 || index >= spreads->GetSpreadCount()) return false;
        InterfacePtr<ISpread> spread(fDB, spreads->GetNthSpreadUID(index), UseDefaultIID());
        if (!spread) return false;
        PMReal bl = 0, bt = 0, br = 0, bb = 0, sl = 0, st = 0, sr = 0, sb = 0;
        InterfacePtr<IPageSetupPrefs> setup(fDoc->GetDocWorkSpace(), UseDefaultIID());
        if (setup) {
            setup->GetBleed(&bl, &bt, &br, &bb);
            setup->GetSlug(&sl, &st, &sr, &sb);
        }
        PMRect pages = spread->GetPagesBounds();
        PMRect slug(pages.Left() - sl, pages.Top() - st, pages.Right() + sr, pages.Bottom() + sb);
        PMRect bleed(pages.Left() - bl, pages.Top() - bt, pages.Right() + br, pages.Bottom() + bb);
        // The pages and their slug with some pasteboard round them, grown to
        // take in whatever the spread holds: a label may lie anywhere on it.
        fView = PMRect(slug.Left() - kPasteboardMargin, slug.Top() - kPasteboardMargin, slug.Right() + kPasteboardMargin,
                       slug.Bottom() + kPasteboardMargin);
        InterfacePtr<IGeometry> spreadGeometry(spread, UseDefaultIID());
        fSpreadBox = spreadGeometry ? ::PasteboardBounds(spreadGeometry) : fView;

        // The pages, then the guides as a layout program's screen shows
        // them: thin, light and beneath every item, bleed and slug round the
        // spread's pages, so that none touches what is on the page.
        fOut.str(std::string());
        std::ostringstream names;
        for (int32 p = 0; p < spread->GetNumPages(); ++p) {
            InterfacePtr<IGeometry> page(fDB, spread->GetNthPageUID(p), UseDefaultIID());
            if (!page) continue;
            PMRect box = ::PasteboardBounds(page);
            InterfacePtr<IPage> pageData(page, UseDefaultIID());
            std::string name = pageData ? pageData->GetName().GetUTF8String() : std::string();
            fOut << "<rect class=\"page\" " << RectAttrs(box) << " fill=\"#ffffff\" stroke=\"" << kPageEdge
                 << "\" stroke-width=\"" << Num(kGuideWidth) << "\"/>\n";
            names << "<text class=\"page-name\" x=\"" << Num(box.Left() + box.Width() / 2) << "\" y=\""
                  << Num(slug.Bottom() + 14) << "\" font-family=\"sans-serif\" font-size=\"10\" text-anchor=\"middle\">"
                  << Escape(name) << "</text>\n";
        }
        fOut << "<rect class=\"slug\" " << RectAttrs(slug) << " fill=\"none\" stroke=\"" << kSlugGuide
             << "\" stroke-width=\"" << Num(kGuideWidth) << "\" stroke-dasharray=\"4 2\"/>\n"
             << "<rect class=\"bleed\" " << RectAttrs(bleed) << " fill=\"none\" stroke=\"" << kBleedGuide
             << "\" stroke-width=\"" << Num(kGuideWidth) << "\" stroke-dasharray=\"2 2\"/>\n"
             << names.str();
        for (int32 p = 0; p < spread->GetNumPages(); ++p) MasterItems(spread->GetNthPageUID(p));
        for (int32 l = 0; l < spread->GetNumLayers(); ++l) {
            InterfacePtr<ISpreadLayer> layer(fDB, spread->GetNthLayerUID(l), UseDefaultIID());
            if (!layer || !layer->IsVisible()) continue;
            InterfacePtr<IHierarchy> h(layer, UseDefaultIID());
            for (int32 i = 0; h && i < h->GetChildCount(); ++i) Item(h->GetChildUID(i));
        }
        fTarget << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
             << Num(fView.Width()) << "pt\" height=\"" << Num(fView.Height()) << "pt\" viewBox=\"" << Num(fView.Left())
             << " " << Num(fView.Top()) << " " << Num(fView.Width()) << " " << Num(fView.Height()) << "\">\n"
             << "<rect class=\"pasteboard\" " << RectAttrs(fView) << " fill=\"#dcdcdc\"/>\n"
             << fOut.str() << "</svg>\n";
        return true;
    }

private:
    // The items of the page's master page, moved onto the page, below the spread's own.
    void MasterItems(UID page) {
        InterfacePtr<IMasterPage> master(fDB, page, UseDefaultIID());
        InterfacePtr<ISpread> ms(fDB, master ? master->GetMasterSpreadUID() : kInvalidUID, UseDefaultIID());
        if (!ms) return;
        int32 index = master->GetMasterSpreadPageIndex();
        InterfacePtr<IGeometry> masterPage(fDB, index >= 0 && index < ms->GetNumPages() ? ms->GetNthPageUID(index) : kInvalidUID,
                                           UseDefaultIID());
        InterfacePtr<IGeometry> own(fDB, page, UseDefaultIID());
        if (!masterPage || !own) return;
        PMRect from = ::PasteboardBounds(masterPage), to = ::PasteboardBounds(own);
        UIDList items(fDB);
        ms->GetItemsOnPage(index, &items);
        fOut << "<g class=\"master\" transform=\"translate(" << Num(to.Left() - from.Left()) << " "
             << Num(to.Top() - from.Top()) << ")\">\n";
        fShift = PMMatrix(1, 0, 0, 1, to.Left() - from.Left(), to.Top() - from.Top());
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<IHierarchy> h(fDB, items[i], UseDefaultIID());
            InterfacePtr<ISpreadLayer> layer(fDB, h ? h->GetLayerUID() : kInvalidUID, UseDefaultIID());
            if (layer && layer->IsVisible()) Item(items[i]);
        }
        fShift = PMMatrix();
        fOut << "</g>\n";
    }

    // An item, drawn at its place on the pasteboard; inside the group of an
    // item drawn already (`outer`, that item's inner-to-pasteboard matrix) for
    // an item anchored in its text.
    void Item(UID uid, const PMMatrix* outer = nullptr) {
        ClassID cls = fDB->GetClass(uid);
        InterfacePtr<IHierarchy> h(fDB, uid, UseDefaultIID());
        if (!h) return;
        // The SVG group gets no transform, since the matrices of its children already lead to the
        // pasteboard. For the same reason `outer` is handed on unchanged: a group anchored in text
        // has children that are still relative to the frame around it.
        if (cls == kGroupItemBoss) {
            fOut << "<g class=\"group\">\n";
            for (int32 i = 0; i < h->GetChildCount(); ++i) Item(h->GetChildUID(i), outer);
            fOut << "</g>\n";
            return;
        }
        // Items that are neither a group nor a spline item draw nothing here; images and text
        // columns are reached through the frame that holds them.
        if (cls != kSplineItemBoss) return;
        Frame(uid, h, outer);
    }

    // A frame: its box with fill and stroke, then what it holds and the
    // frames anchored in its text. An anchored frame is an "inline" one.
    void Frame(UID uid, IHierarchy* h, const PMMatrix* outer) {
        InterfacePtr<IGeometry> geo(h, UseDefaultIID());
        if (!geo) return;
        PMMatrix m = ::InnerToPasteboardMatrix(geo);
        PMRect box = geo->GetStrokeBoundingBox();
        InterfacePtr<IGraphicAttributes> attrs(h, UseDefaultIID());
        std::string fill = attrs ? Rgb(fDB, attrs->GetFillColor()) : "none";
        std::string stroke = attrs ? Rgb(fDB, attrs->GetStrokeColor()) : "none";
        double weight = attrs ? attrs->GetStrokeWeight() : 0;
        PMRect stroked = box;
        if (stroke != "none" && weight > 0) stroked.Inset(-weight / 2, -weight / 2);
        Take(m.TransformRect(stroked));
        auto label = fLabels.find(uid);
        bool isLabel = label != fLabels.end();
        // The label being drawn names the graphics inline in it.
        std::string outerLabel = fInLabel;
        if (isLabel) fInLabel = label->second;
        else if (!outer) fInLabel.clear();
        auto image = fImageNames.find(uid);
        std::string id = "item" + std::to_string(uid);
        fOut << "<g id=\"" << id << "\" class=\"" << (isLabel ? "label" : outer ? "inline" : "frame") << "\" transform=\""
             << Matrix(outer ? Relative(*outer, m) : m) << "\"";
        if (isLabel)
            fOut << " data-fill=\"" << fill << "\" data-image=\"" << Escape(label->second) << "\"><title>label of "
                 << Escape(label->second) << "</title";
        else if (image != fImageNames.end())
            fOut << " data-image=\"" << Escape(image->second) << "\"";
        fOut << ">\n"
             << "<clipPath id=\"clip-" << id << "\"><rect " << RectAttrs(box) << "/></clipPath>\n"
             << "<rect " << RectAttrs(box) << " fill=\"" << fill << "\"/>\n";
        for (int32 i = 0; i < h->GetChildCount(); ++i) {
            UID child = h->GetChildUID(i);
            ClassID cls = fDB->GetClass(child);
            if (cls == kImageItemBoss) Image(child, m, box, id);
            else if (cls == kMultiColumnItemBoss) Text(child, m);
        }
        if (stroke != "none" && weight > 0)
            fOut << "<rect " << RectAttrs(box) << " fill=\"none\" stroke=\"" << stroke << "\" stroke-width=\""
                 << Num(weight) << "\"/>\n";
        // Each where the text leaves room for it, above the text.
        for (int32 i = 0; i < h->GetChildCount(); ++i)
            if (fDB->GetClass(h->GetChildUID(i)) == kMultiColumnItemBoss) InlineFrames(h->GetChildUID(i), m);
        fOut << "</g>\n";
        fInLabel = outerLabel;
    }

    // The inline graphics in the text the column shows, in the group of its
    // frame (whose inner-to-pasteboard matrix is `frameMatrix`): each frame of
    // a thread draws those of its own lines; overset ones are drawn nowhere.
    void InlineFrames(UID column, const PMMatrix& frameMatrix) {
        InterfacePtr<ITextFrame> tf(fDB, column, UseDefaultIID());
        InterfacePtr<IItemStrand> owned(fDB, tf ? tf->GetTextModelUID() : kInvalidUID, UseDefaultIID());
        if (!owned || tf->TextSpan() <= 0) return;
        OwnedItemDataList items;
        owned->CollectOwnedItems(tf->TextStart(), tf->TextSpan(), &items);
        for (const OwnedItemData& o : items) {
            InterfacePtr<IHierarchy> anchor(fDB, o.fUID, UseDefaultIID());
            for (int32 c = 0; anchor && c < anchor->GetChildCount(); ++c) Item(anchor->GetChildUID(c), &frameMatrix);
        }
    }

    // An image in the frame's coordinates, cropped to the frame; a crossed
    // box with the file's name when the file cannot be drawn.
    void Image(UID image, const PMMatrix& frameMatrix, const PMRect& frameBox, const std::string& id) {
        InterfacePtr<IGeometry> geo(fDB, image, UseDefaultIID());
        if (!geo) return;
        InterfacePtr<IDataLinkReference> ref(geo, UseDefaultIID());
        InterfacePtr<IDataLink> link(fDB, ref ? ref->GetUID() : kInvalidUID, UseDefaultIID());
        std::string file = link && link->GetFullName() ? link->GetFullName()->GetUTF8String() : std::string();
        std::string uri;
        // A link takes precedence: embedded data is looked at just when the image has no link.
        // While collecting, the file is both recorded for this spread and asked for, and nothing
        // is drawn.
        if (link) {
            if (fCollecting) {
                fFiles.push_back(file);
                return fImages.WantFile(file);
            }
            uri = fImages.FileUri(file);
        } else if (InterfacePtr<IImageDataAccess> data{geo, UseDefaultIID()}) {
            // Embedded data has no file name, so this text describes it to the images. It is built
            // the same way in both walks, and fInLabel is what ties an inline graphic to its
            // label.
            std::string shownAs = fInLabel.empty() ? "an embedded graphic" : "the inline graphic in the label of " + fInLabel;
            if (fCollecting) {
                if (data->IsEmbedded()) fImages.WantEps(data->GetEmbeddedBytes(), shownAs);
                return;
            }
            if (data->IsEmbedded()) uri = fImages.EpsUri(data->GetEmbeddedBytes(), shownAs);
        }
        if (fCollecting) return;
        // An empty URI covers a file that could not be drawn, embedded data that could not be
        // drawn and an image with neither. Without a slash the search gives npos, and npos + 1 is
        // 0, so the whole string is the name; with no file at all the box says "(no file)".
        if (uri.empty()) {
            std::string name = file.substr(file.find_last_of('/') + 1);
            PMRect b = frameBox;
            fOut << "<g class=\"missing\"><rect " << RectAttrs(b) << " fill=\"#ffffff\" stroke=\"#cc0000\" stroke-width=\"1\"/>"
                 << "<path d=\"M" << Num(b.Left()) << " " << Num(b.Top()) << "L" << Num(b.Right()) << " " << Num(b.Bottom())
                 << "M" << Num(b.Right()) << " " << Num(b.Top()) << "L" << Num(b.Left()) << " " << Num(b.Bottom())
                 << "\" stroke=\"#cc0000\" stroke-width=\"1\"/>"
                 << "<text x=\"" << Num(b.Left() + 4) << "\" y=\"" << Num(b.Top() + 12)
                 << "\" font-family=\"sans-serif\" font-size=\"9\" fill=\"#cc0000\">" << Escape(name.empty() ? "(no file)" : name)
                 << "</text></g>\n";
            return;
        }
        // The image's own matrix relative to its frame.
        PMMatrix im = ::InnerToPasteboardMatrix(geo);
        PMMatrix rel = Relative(frameMatrix, im);
        // The clip sits on a group around the image and not on the image itself. The clip
        // rectangle is in the frame's coordinates, and on the image it would be moved by the
        // image's own transform. The aspect ratio is not preserved, so the picture fills its box
        // exactly.
        fOut << "<g clip-path=\"url(#clip-" << id << ")\"><image " << RectAttrs(geo->GetStrokeBoundingBox())
             << " preserveAspectRatio=\"none\" transform=\"" << Matrix(rel) << "\" xlink:href=\"" << uri
             << "\"/></g>\n";
    }

    // inverse(outer) * inner: inner's coordinates in outer's.
    static PMMatrix Relative(const PMMatrix& outer, const PMMatrix& inner) {
        // Inverts the outer matrix and multiplies it with the inner one. With an outer scale of 2
        // and shift (10, 20), and an inner shift of (30, 40), ia and id are 0.5, itx is -5 and ity
        // is -10. The result has scale 0.5 and shift (10, 10), and the outer matrix takes (10, 10)
        // back to (30, 40).
        double det = outer.A() * outer.D() - outer.B() * outer.C();
        // A matrix that flattens everything to a line or a point has no inverse; the identity is
        // returned instead of dividing by zero.
        if (std::fabs(det) < 1e-12) return PMMatrix(1, 0, 0, 1, 0, 0);
        double ia = outer.D() / det, ib = -outer.B() / det, ic = -outer.C() / det, id = outer.A() / det;
        double itx = -(ia * outer.Tx() + ic * outer.Ty()), ity = -(ib * outer.Tx() + id * outer.Ty());
        return PMMatrix(ia * inner.A() + ic * inner.B(), ib * inner.A() + id * inner.B(), ia * inner.C() + ic * inner.D(),
                        ib * inner.C() + id * inner.D(), ia * inner.Tx() + ic * inner.Ty() + itx,
                        ib * inner.Tx() + id * inner.Ty() + ity);
    }

    // The lines the column shows of its story, as the stand-in composed
    // them, each at its place below the column's top.
    void Text(UID column, const PMMatrix& frameMatrix) {
        InterfacePtr<ITextFrame> tf(fDB, column, UseDefaultIID());
        InterfacePtr<IGeometry> colGeo(tf, UseDefaultIID());
        if (!tf || !colGeo) return;
        UID story = tf->GetTextModelUID();
        InterfacePtr<ITextAccess> access(fDB, story, UseDefaultIID());
        InterfacePtr<IStoryAttributes> attrs(fDB, story, UseDefaultIID());
        InterfacePtr<IItemStrand> owned(fDB, story, UseDefaultIID());
        const host::text::StoryImpl* storyData = host::text::StoryOf(fDB, story);
        const host::text::StoryFlow* flow = storyData ? host::text::ComposedFlow(fDB, story) : nullptr;
        const int32 frame = storyData ? host::text::ThreadIndexOf(fDB, *storyData, column) : -1;
        if (!access || !flow || frame < 0) return;
        PMRect col = tf->GetColumnBounds();
        const PMMatrix colMatrix = ::InnerToPasteboardMatrix(colGeo);
        PMMatrix rel = Relative(frameMatrix, colMatrix);
        fOut << "<g class=\"text\" transform=\"" << Matrix(rel) << "\">\n";
        for (const host::text::FlowedLine& flowed : flow->fLines) {
            if (flowed.fFrame != frame) continue;
            const ComposedLine* line = &flowed.fLine;
            const double y = col.Top() + flowed.fTop;
            Take(colMatrix.TransformRect(PMRect(col.Left(), y, col.Left() + std::max(line->GetWidth(), 1.0), y + line->GetHeight())));
            int32 start = line->GetTextStart();
            double size = host::text::kDefaultPointSize;
            std::string color = "#000000";
            host::text::AttrValue v;
            if (attrs && attrs->GetEffective(start, kTextAttrPointSizeBoss, &v) && v.fReal > 0) size = v.fReal;
            if (attrs && attrs->GetEffective(start, kTextAttrColorBoss, &v)) {
                std::string c = Rgb(fDB, v.fUID);
                if (c != "none") color = c;
            }
            WideString chars;
            access->CopyText(start, line->GetCharCount(), &chars);
            double height = line->GetHeight();
            double baseline = y + height - (height - size) / 2 - size * 0.2;
            // The line's text in pieces: after an inline graphic the text goes on
            // where the composer put the graphic's right edge.
            double x = col.Left();
            int32 from = 0;
            auto piece = [&](int32 to) {
                std::string text = Utf8(WideString(chars.GetUTF16().substr(static_cast<size_t>(from), static_cast<size_t>(to - from))));
                if (!text.empty())
                    fOut << "<text x=\"" << Num(x) << "\" y=\"" << Num(baseline)
                         << "\" font-family=\"Arial, Helvetica, sans-serif\" font-size=\"" << Num(size) << "\" fill=\""
                         << color << "\" xml:space=\"preserve\">" << Escape(text) << "</text>\n";
            };
            for (int32 i = 0; i < chars.Length(); ++i) {
                PMPoint at;
                UID anchor = chars[i] == kAnchorChar && owned ? owned->GetOwnedUID(start + i) : kInvalidUID;
                if (anchor == kInvalidUID || !host::text::ComposedInlinePlace(fDB, story, start + i, &at)) continue;
                piece(i);
                x = col.Left() + at.X() + host::text::InlineFrameBox(fDB, anchor).Width();
                from = i + 1;
            }
            piece(chars.Length());
        }
        fOut << "</g>\n";
    }

    // Grows the view to take in the part of `r` (in pasteboard coordinates,
    // before the move onto the page of a master page's items) that lies on
    // the spread.
    void Take(const PMRect& r) {
        PMRect inside;
        if (Intersect(inside, fShift.TransformRect(r), fSpreadBox)) fView = Union(fView, inside);
    }

    IDataBase* fDB;
    IDocument* fDoc;
    std::ostream& fTarget;
    std::ostringstream fOut;  // the picture's body: its size is known once every item is in it
    PMRect fView;             // what the picture shows
    PMRect fSpreadBox;        // the spread's bounds: nothing is placed beyond them
    PMMatrix fShift;          // onto the page, for the items of its master page
    PictureImages& fImages;
    bool fCollecting;
    std::vector<std::string> fFiles;  // the linked files seen, when collecting
    const std::map<UID, std::string>& fLabels;      // label frame: the name of its image's file
    const std::map<UID, std::string>& fImageNames;  // frame of a linked image: the name of its file
    std::string fInLabel;                           // the label being drawn: its image's file name
};

// A fresh folder in the temporary folder, removed with this.
class TempFolder {
public:
    TempFolder() {
        const char* t = std::getenv("TMPDIR");
        std::string pattern = std::string(t && *t ? t : "/tmp") + "/twhost-eps-XXXXXX";
        // mkdtemp writes the chosen name into the buffer it is given, so it needs a writable copy
        // with a terminating zero. When it fails, the path stays empty.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data())) fPath = name.data();
    }
    ~TempFolder() {
        // With an error code remove_all reports a failure there instead of throwing a filesystem
        // error out of a destructor. The empty path of a folder that was never made is left alone.
        std::error_code ec;
        if (!fPath.empty()) std::filesystem::remove_all(fPath, ec);
    }
    const std::string& Path() const { return fPath; }

private:
    std::string fPath;
};
}  // namespace

// Without a document the list of spread files stays empty, and Write later reports that there is
// no spread to draw. The name maps are filled before the walk, because the painter uses them to
// tell which label an inline graphic belongs to.
SpreadPictures::SpreadPictures(IDocument* doc, const std::string& workFolder, OutsideLimits limits)
    : fDoc(doc), fImages(workFolder, limits) {
    if (!doc) return;
    for (const LinkedImage& li : LinkedImages(doc)) {
        std::string name = li.file.substr(li.file.find_last_of('/') + 1);
        fImageNames[li.frame] = name;
        if (li.label != kInvalidUID) fLabels[li.label] = name;
    }
    InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
    std::ostringstream ignored;
    for (int32 s = 0; spreads && s < spreads->GetSpreadCount(); ++s) {
        // A new painter for each spread keeps its list of files apart from the others. The list is
        // stored even when nothing was drawn, so its position always equals the spread's index.
        Painter collect(doc, ignored, fImages, fLabels, fImageNames, true);
        collect.Spread(s);
        fSpreadFiles.push_back(collect.Files());
        // Empties the unused SVG text, which would otherwise grow with every spread.
        ignored.str(std::string());
    }
    // Comes after the loop, when the wishes of all spreads are known, so that one rendering serves
    // them all.
    fImages.RenderWanted();
}

bool SpreadPictures::Write(int32_t spread, const std::string& path, std::string* error) {
    std::ostringstream svg;
    if (spread >= 0 && static_cast<size_t>(spread) < fSpreadFiles.size()) fImages.ReadRasters(fSpreadFiles[spread]);
    bool drawn = fDoc && Painter(fDoc, svg, fImages, fLabels, fImageNames, false).Spread(spread);
    fImages.ForgetRasters();
    if (!drawn) return host::FailWith(error, "no spread " + std::to_string(spread + 1) + " to draw");
    // The system's reason goes into the message ("No space left on device").
    host::ReplacingFile out(path);
    std::string text = svg.str(), reason;
    out.Write(reinterpret_cast<const uchar*>(text.data()), text.size());
    if (!out.Commit(&reason)) return host::FailWith(error, path + ": cannot be written (" + reason + ")");
    return true;
}

bool WriteSpreadPicture(IDocument* doc, int32_t spread, const std::string& path, std::string* error,
                        std::vector<std::string>* warnings) {
    // Declared before the pictures and so destroyed after them: the folder exists for as long as
    // they may use it.
    TempFolder work;
    SpreadPictures pictures(doc, work.Path());
    bool ok = pictures.Write(spread, path, error);
    // Taken whether or not the picture was written, and replaces what the caller's list held.
    if (warnings) *warnings = pictures.TakeWarnings();
    return ok;
}
