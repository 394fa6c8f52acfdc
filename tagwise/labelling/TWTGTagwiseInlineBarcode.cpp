// The inline barcode of one label: its graphic made, anchored in the label's
// story and given its barcode image.
#include "TWTGTagwise.h"

#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/ICommand.h"
#include "files/FileUtils.h"
#include "ids/HostClassIDs.h"
#include "layout/IHierarchy.h"
#include "layout/IResizeUtils.h"
#include "links/IImageDataAccess.h"
#include "object/InterfacePtr.h"
#include "object/UIDList.h"
#include "text/IItemStrand.h"
#include "text/ITextModel.h"
#include "ITWTGPrefs.h"
#include "TWTGBarcodeUtils.h"
#include "TWTGHostCommands.h"
#include "TWTGUtils.h"

namespace {
// The item of a placed graphic that holds its image data: the graphic itself,
// else its only child.
UID ImageItemOf(const UIDRef& graphic) {
    InterfacePtr<IImageDataAccess> own(graphic, UseDefaultIID());
    // A graphic that carries the image data itself is taken as it stands; its children are looked
    // at only when this fails.
    if (own && graphic.GetUID() != kInvalidUID) return graphic.GetUID();
    InterfacePtr<IHierarchy> hierarchy(graphic, UseDefaultIID());
    // With no child or with two or more there is no single candidate, so the result is kInvalidUID
    // and finishInlineBarcode skips its image command.
    if (!hierarchy || hierarchy->GetChildCount() != 1) return kInvalidUID;
    UID child = hierarchy->GetChildUID(0);
    InterfacePtr<IImageDataAccess> childData(graphic.GetDataBase(), child, UseDefaultIID());
    return childData ? child : kInvalidUID;
}
}  // namespace

// Gives back a graphic that is not yet anchored, or gNull when the barcode file or its frame could
// not be had; buildNewLabel then goes on without a barcode. The caller must pass non-null prefs.
UIDRef TWTGTagwise::makeInlineBarcode(const UIDRef& story, const PMString& digits, ITWTGPrefs* prefs) {
    PMString path;
    TWTGBarcodeUtils::writeBarcode(digits, 0, &path, fDocument);
    const IDFile barcodeFile = FileUtils::PMStringToIDFile(path);
    // The path and the file on disk are the only signs looked at here that the barcode was
    // written.
    if (path.IsEmpty() || !FileUtils::DoesFileExist(barcodeFile)) return UIDRef::gNull;
    UIDRef placed;
    TWTGUtils::CreateImageFrame(story.GetDataBase(), placed, barcodeFile);
    if (placed == UIDRef::gNull) return UIDRef::gNull;
    InterfacePtr<IResizeUtils> resizeUtils(QueryUtils<IResizeUtils>());
    // The preference is in millimetres but the resize takes points: 10 mm gives about 28.3.
    const PMReal height = TWTGUtils::ConvertMillimetersToPoint(prefs->getBarcodeHeight());
    // Without the resize interface the graphic keeps its placed height and is still returned.
    InterfacePtr<ICommand> resize(resizeUtils ? resizeUtils->CreateResizeHeightCmd(UIDList(placed), height, 0, 1, 0)
                                              : nullptr);
    // A failure stays in the global error code, where the run stops.
    if (resize) (void)CmdUtils::ProcessCommand(resize);
    return placed;
}

// The position indexes the story's text as it stands at the call, so text inserted earlier in the
// story would shift the anchor.
void TWTGTagwise::anchorInlineBarcode(ITextModel* story, const UIDRef& storyRef, int32 position,
                                      const UIDRef& barcode) {
    InterfacePtr<IItemStrand> strand(
        static_cast<IItemStrand*>(story->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
    // The strand serves only as a check that the story can hold owned items.
    if (strand) TWTGUtils::ChangeToInline(storyRef, position, barcode);
}

// A failure here becomes buildNewLabel's result, yet the label is still recorded. Having no
// command or no image item counts as success.
ErrorCode TWTGTagwise::finishInlineBarcode(IDataBase* db, const UIDRef& barcode) {
    ErrorCode status = kSuccess;
    InterfacePtr<ICommand> barcodeCmd(CmdUtils::CreateCommand(kTWTGBarcodeImageCmdClass));
    UIDList imageItems(db);
    const UID imageItem = ImageItemOf(barcode);
    if (imageItem != kInvalidUID) imageItems.Append(imageItem);
    if (barcodeCmd && !imageItems.IsEmpty()) {
        barcodeCmd->SetItemList(imageItems);
        status = CmdUtils::ProcessCommand(barcodeCmd);
    }
    // The graphic is locked whatever the image command returned.
    lockPosition(barcode);
    return status;
}
