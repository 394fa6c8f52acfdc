/*
 * Builds a text report on a document's linked graphics by walking its spreads and pages.
 * collectDataForReport writes the header line and hands the same string to getLabels, which takes,
 * for each page, the items of its master page first and then the page's own. One getLabelInfo
 * overload finds the linked graphics inside an item and calls itself for items anchored in text;
 * the other turns one graphic into one row. Trouble on the way costs rows and raises no error,
 * since both overloads answer kSuccess throughout.
 */
#include "TWTGRapporter.h"

#include <cmath>

#include "ITWTGLabelInfo.h"
#include "ITWTGPrefs.h"
#include "TWTGImageGeometry.h"
#include "TWTGLinkTime.h"
#include "TWTGRapportColumns.h"
#include "TWTGShownInlines.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "base/PMMatrix.h"
#include "document/IDocument.h"
#include "files/FileUtils.h"
#include "ids/HostClassIDs.h"
#include "layout/IGeometry.h"
#include "layout/IHierarchy.h"
#include "layout/IMasterPage.h"
#include "layout/IMasterSpread.h"
#include "layout/IPageList.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "layout/ITextFrame.h"
#include "layout/ITransform.h"
#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "links/IImageAttributes.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/UIDList.h"

namespace {
const char* const kFile = "TWTGRapporter";
constexpr PMReal kFixedOne = 65536.0;  // resolution tags are 16.16 fixed point

// The values of one graphic's row: x (or the only value) and y per column.
struct RowValues {
    // Both arrays are indexed by a column's fValue, not by its place in the report, so a row can
    // be filled without regard to which columns are chosen or in what order.
    PMString fX[twtg::kRapportValueCount];
    PMString fY[twtg::kRapportValueCount];
};


PMString Number(int32 n) {
    PMString s;
    s.SetTranslatable(kFalse);
    s.AppendNumber(n);
    return s;
}

PMString Translated(const char* key) {
    PMString s(key, PMString::kTranslateLater);
    s.Translate();
    return s;
}

// The link's folder when the file and its folder exist, else its full name.
PMString FilePath(IDataLink* link) {
    PMString path;
    (void)link->GetFullName(&path);  // fails only for a link with no name, which stays empty
    IDFile file = FileUtils::PMStringToIDFile(path);
    IDFile parent;
    if (FileUtils::DoesFileExist(file) && FileUtils::GetParentDirectory(file, parent) &&
        FileUtils::DoesFileExist(parent))
        path = FileUtils::IDFileToPMString(parent);
    return path;
}

PMString LinkStatus(IDataLink* link) {
    // Only the returned state is wanted here; the modification time is read by a second call when
    // the row is filled. A state other than missing or out of date reads as OK.
    switch (link->GetStoredState(nullptr, nullptr)) {
        case IDataLink::kLinkMissing:
            return Translated(kTWTGDatalinkMissingStringKey);
        case IDataLink::kLinkOutOfDate:
            return Translated(kTWTGDatalinkOutdatedStringKey);
        default:
            return PMString("OK", PMString::kNoTranslate);
    }
}

PMString Percentage(PMReal scale) {
    PMString s;
    s.SetTranslatable(kFalse);
    // The absolute value drops the sign that a flipped image gives its scale: -0.5 is reported as
    // 50 percent, just like 0.5.
    s.AppendNumber(std::fabs(scale) * 100.0, 2, 1, 1);
    s.Append("%");
    return s;
}

// Actual and effective resolution: N/A without image attributes, empty
// without a resolution tag (the row needs the geometry and transform anyway).
void Resolution(const IPMUnknown* graphic, const PMMatrix& m, RowValues& v) {
    InterfacePtr<IImageAttributes> attrs(graphic, UseDefaultIID());
    if (!attrs) {
        for (int i : {twtg::kRapportActualPPI, twtg::kRapportEffectivePPI})
            v.fX[i] = v.fY[i] = PMString("N/A", PMString::kNoTranslate);
        return;
    }
    int32 xTag = 0, yTag = 0;
    // Both tags are needed: with only one of them, all four resolution values stay empty.
    if (!attrs->GetTag(IImageAttributes::kPMTagXResolution, &xTag) ||
        !attrs->GetTag(IImageAttributes::kPMTagYResolution, &yTag))
        return;
    // The division is in floating point and keeps fractions: a tag of 4751360 gives 72.5, one of
    // 19660800 gives 300.
    PMReal ax = xTag / kFixedOne, ay = yTag / kFixedOne;
    v.fX[twtg::kRapportActualPPI] = Number(twtg::WholePpi(ax));
    v.fY[twtg::kRapportActualPPI] = Number(twtg::WholePpi(ay));
    // The printed scale divides the actual resolution: 300 ppi at a scale of 0.5 prints at 600, at
    // 2 it prints at 150. A scale of 0 leaves that axis empty, so nothing is divided by it.
    PMReal sx = m.GetXScale(), sy = m.GetYScale();
    // A degenerate matrix has no effective resolution to speak of.
    v.fX[twtg::kRapportEffectivePPI] = sx != 0 ? Number(twtg::WholePpi(std::fabs(ax / sx))) : PMString();
    v.fY[twtg::kRapportEffectivePPI] = sy != 0 ? Number(twtg::WholePpi(std::fabs(ay / sy))) : PMString();
}
}  // namespace

TWTGRapporter::TWTGRapporter(IDocument* document) : fDocument(document) {}

TWTGRapporter::~TWTGRapporter() = default;

PMString TWTGRapporter::collectDataForReport() {
    PMString report;
    report.SetTranslatable(kFalse);
    InterfacePtr<ITWTGPrefs> appPrefs(TWTGUtils::QueryPrefs(nullptr));
    if (!appPrefs) {
        TW_FAIL(kFile);
        return report;
    }
    // The captions are joined with nothing between them, so a separator has to be part of fHeader.
    // The rows choose their columns by the same call on the application preferences, which keeps
    // fields and captions in step.
    for (const twtg::RapportColumn* c : twtg::ChosenRapportColumns(appPrefs)) report.Append(c->fHeader);
    report.Append("\n");
    getLabels(report);
    return report;
}

void TWTGRapporter::getLabels(PMString& report) {
    InterfacePtr<ITWTGPrefs> docPrefs(TWTGUtils::QueryPrefs(fDocument));
    // The document's preferences serve only as a gate here; each row fetches them again. When
    // they, the document or its lists cannot be had, the report keeps just its header line.
    if (!docPrefs || !fDocument) return;
    IDataBase* db = fDocument->GetDocumentDataBase();
    InterfacePtr<ISpreadList> spreads(fDocument, UseDefaultIID());
    InterfacePtr<IPageList> pageList(fDocument, UseDefaultIID());
    if (!db || !spreads || !pageList) return;

    for (int32 s = 0; s < spreads->GetSpreadCount(); ++s) {
        InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(s), UseDefaultIID());
        if (!spread) {
            // This ends the walk for the whole document; the rows collected so far stay in the
            // report.
            TW_FAIL(kFile);
            return;
        }
        for (int32 p = 0; p < spread->GetNumPages(); ++p) {
            UID pageUID = spread->GetNthPageUID(p);
            PMString pageName;
            pageList->GetPageString(pageUID, &pageName, kTrue, kFalse, nullptr, kTrue);

            // The items of the page's master page, reported for this page.
            InterfacePtr<IHierarchy> pageHierarchy(db, pageUID, UseDefaultIID());
            InterfacePtr<IMasterPage> masterPage(pageHierarchy, UseDefaultIID());
            UID masterUID = masterPage ? masterPage->GetMasterSpreadUID() : kInvalidUID;
            InterfacePtr<ISpread> masterSpread(db, masterUID, UseDefaultIID());
            InterfacePtr<IMasterSpread> masterName(db, masterUID, UseDefaultIID());
            // A page whose master cannot be had loses only the master's rows; its own items are
            // still reported below.
            if (!masterSpread || !masterName) {
                TW_FAIL(kFile);
            } else {
                PMString master = masterName->GetName();
                UIDList items(db);
                // A master spread can hold several pages, so the index picks the one this page is
                // based on.
                masterSpread->GetItemsOnPage(masterPage->GetMasterSpreadPageIndex(), &items, kFalse, kFalse);
                for (int32 i = 0; i < items.Length(); ++i) {
                    InterfacePtr<IHierarchy> item(db, items[i], UseDefaultIID());
                    if (!item) {
                        TW_FAIL(kFile);
                        break;
                    }
                    getLabelInfo(db, item, report, pageName, 1, master);
                }
            }

            // The page's own items.
            UIDList items(db);
            spread->GetItemsOnPage(p, &items, kFalse, kFalse);
            for (int32 i = 0; i < items.Length(); ++i) {
                InterfacePtr<IHierarchy> item(db, items[i], UseDefaultIID());
                if (!item) {
                    TW_FAIL(kFile);
                    break;
                }
                getLabelInfo(db, item, report, pageName, 0, PMString());
            }
        }
    }
}

ErrorCode TWTGRapporter::getLabelInfo(IDataBase* db, IHierarchy* item, PMString& report, PMString pageName,
                                      int16 isMaster, PMString masterName) {
    if (!db || !item) return kSuccess;

    UIDList graphics(db);
    item->GetDescendents(&graphics, IID_IDATALINKREFERENCE, 0);
    for (int32 i = 0; i < graphics.Length(); ++i) {
        InterfacePtr<IDataLinkReference> linkRef(db, graphics[i], UseDefaultIID());
        if (!linkRef) {
            TW_FAIL(kFile);
            break;
        }
        // The page and master names are passed on unchanged, so a graphic deep inside groups or
        // text is still reported for the page where the walk met the outer item.
        getLabelInfo(db, item, linkRef, report, pageName, isMaster, masterName);
    }

    // Graphics anchored inline in the text the item's text frames show: each
    // frame of a threaded story reports the graphics of its own lines, on its
    // own page; overset text is on no page and has no rows.
    UIDList columns(db);
    item->GetDescendents(&columns, IID_ITEXTFRAME, 0);
    for (int32 i = 0; i < columns.Length(); ++i) {
        InterfacePtr<ITextFrame> column(db, columns[i], UseDefaultIID());
        OwnedItemDataList shown;
        if (!column) continue;
        if (!twtg::CollectShownInlines(db, column, &shown)) {
            TW_FAIL(kFile);
            // The item's remaining text frames are left out as well; rows already appended stay.
            return kSuccess;
        }
        for (const OwnedItemData& o : shown) {
            InterfacePtr<IHierarchy> inlineItem(db, o.fUID, UseDefaultIID());
            if (!inlineItem) {
                TW_FAIL(kFile);
                break;
            }
            // The recursion covers an inline item that holds linked graphics or text frames with
            // further inlines of their own.
            getLabelInfo(db, inlineItem, report, pageName, isMaster, masterName);
        }
    }
    return kSuccess;
}

// The checks all come before the first append to the report, so a graphic yields either a whole
// row or none. A hidden label, an invalid link UID or a link without a base name is passed over
// without a trace.
ErrorCode TWTGRapporter::getLabelInfo(IDataBase* db, IPMUnknown const* pageItem, IDataLinkReference* linkRef,
                                      PMString& report, PMString pageName, int16 isMaster, PMString masterName) {
    InterfacePtr<ITWTGPrefs> docPrefs(TWTGUtils::QueryPrefs(fDocument));
    if (!docPrefs) {
        TW_FAIL(kFile);
        return kSuccess;
    }
    if (!db || !linkRef) return kSuccess;
    UID linkUID = linkRef->GetUID();
    if (linkUID == kInvalidUID || !db->IsValidUID(linkUID)) return kSuccess;

    // The facts sit on the labelled frame, the graphic's parent.
    InterfacePtr<IHierarchy> graphic(linkRef, UseDefaultIID());
    InterfacePtr<ITWTGLabelInfo> facts(db, graphic ? graphic->GetParentUID() : kInvalidUID, UseDefaultIID());
    if (!facts) {
        TW_FAIL(kFile);
        return kSuccess;
    }
    if (facts->GetNoLabel()) return kSuccess;
    InterfacePtr<IDataLink> link(db, linkUID, UseDefaultIID());
    if (!link) {
        TW_FAIL(kFile);
        return kSuccess;
    }
    PMString baseName;
    if (link->GetBaseName(&baseName) != kSuccess) return kSuccess;
    InterfacePtr<ITransform> transform(linkRef, UseDefaultIID());
    InterfacePtr<IGeometry> geometry(linkRef, UseDefaultIID());
    if (!transform || !geometry) {
        TW_FAIL(kFile);
        return kSuccess;
    }
    InterfacePtr<ITWTGPrefs> appPrefs(TWTGUtils::QueryPrefs(nullptr));
    if (!appPrefs) {
        TW_FAIL(kFile);
        return kSuccess;
    }

    RowValues v;
    v.fX[twtg::kRapportPage] = pageName;
    v.fX[twtg::kRapportMaster] = masterName;
    v.fX[twtg::kRapportFileName] = baseName;
    v.fX[twtg::kRapportFilePath] = FilePath(link);
    v.fX[twtg::kRapportLinkStatus] = LinkStatus(link);
    uint64 modTime = 0;
    link->GetStoredState(nullptr, &modTime);
    v.fX[twtg::kRapportLastModified] = twtg::LinkTimeText(modTime);

    // As the image prints: its frame's and groups' scaling included.
    const PMMatrix m = twtg::PrintedImageMatrix(linkRef);
    Resolution(linkRef, m, v);
    v.fX[twtg::kRapportScale] = Percentage(m.GetXScale());
    v.fY[twtg::kRapportScale] = Percentage(m.GetYScale());

    // The box is scaled by the printed matrix to get the printed size: a box 400 points wide at a
    // scale of 0.25 gives 100 points.
    PMRect box = geometry->GetStrokeBoundingBox();
    PMReal w = std::fabs((box.Right() - box.Left()) * m.GetXScale());
    PMReal h = std::fabs((box.Bottom() - box.Top()) * m.GetYScale());
    v.fX[twtg::kRapportSize] = TWTGUtils::ConvertPointsToUnits(w, 1, fDocument);
    v.fY[twtg::kRapportSize] = TWTGUtils::ConvertPointsToUnits(h, 0, fDocument);

    PMString sub(baseName);
    // When getSubString finds nothing to show, the column stays empty and does not repeat the file
    // name.
    if (TWTGUtils::getSubString(docPrefs, sub)) v.fX[twtg::kRapportSubString] = sub;
    v.fX[twtg::kRapportComment] = TWTGUtils::RemoveCRLF(facts->GetComment(), 0);

    PMString row;
    row.SetTranslatable(kFalse);
    // Each field is closed by a tab, the last one too, and an empty value still gets its tab, so
    // later fields do not shift. A column with fFieldCount 2 holding 300 and 150 adds 300, tab,
    // 150, tab.
    for (const twtg::RapportColumn* c : twtg::ChosenRapportColumns(appPrefs)) {
        row.Append(twtg::RapportField(v.fX[c->fValue]));
        row.Append("\t");
        if (c->fFieldCount == 2) {
            row.Append(twtg::RapportField(v.fY[c->fValue]));
            row.Append("\t");
        }
    }
    row.Append("\n");
    report.Append(row);
    report.Append("\n");
    return kSuccess;
}
