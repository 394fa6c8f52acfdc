// The text area's classes: stories, styles, document font families,
// attribute objects, and its interfaces on workspaces and the utilities object.
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "ids/HostInterfaceIDs.h"
#include "object/ObjectModel.h"

namespace {
// Each pair ties an interface ID to the implementation that serves it on objects of that class.
// The implementation IDs must match those given to CREATE_PMINTERFACE where the implementing
// classes are defined.
host::ClassDeclarer gTextClasses([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kTextStoryBoss, kInvalidClass,
                   {{IID_ITEXTMODEL, kTextStoryImpl},
                    {IID_ITEXTACCESS, kTextAccessImpl},
                    {IID_IITEMSTRAND, kItemStrandImpl},
                    {IID_IFRAMELIST, kFrameListImpl},
                    {IID_ITEXTCOMPOSEDATA, kTextComposeDataImpl},
                    {IID_IFRAMELISTCOMPOSER, kFrameListComposerImpl},
                    {IID_ITEXTRECOMPOSER, kTextRecomposerImpl},
                    {IID_ICOMPOSEDTEXT, kComposedTextImpl},
                    {IID_ISTORYATTRIBUTES, kStoryAttributesImpl},
                    {IID_ITEXTMODELCMDS, kTextModelCmdsImpl}});
    // Character and paragraph styles are built from the same two implementations. Only the class
    // differs, and ApplyTextStyleCmd relies on it to refuse a style of the wrong kind.
    m.DeclareClass(kCharStyleBoss, kInvalidClass,
                   {{IID_ISTYLEINFO, kStyleInfoImpl}, {IID_ISTYLEATTRIBUTES, kStyleAttributesImpl}});
    m.DeclareClass(kParaStyleBoss, kInvalidClass,
                   {{IID_ISTYLEINFO, kStyleInfoImpl}, {IID_ISTYLEATTRIBUTES, kStyleAttributesImpl}});
    m.DeclareClass(kDocFontFamilyBoss, kInvalidClass, {{IID_IDOCFONTFAMILY, kDocFontFamilyImpl}});

    // Each attribute class carries just the one interface that AttrValueOf asks for under that
    // class. A new attribute needs an entry here and a case there, or it is dropped when a list
    // becomes a set.
    m.DeclareClass(kTextAttrFontUIDBoss, kInvalidClass, {{IID_ITEXTATTRUID, kTextAttrUIDImpl}});
    m.DeclareClass(kTextAttrColorBoss, kInvalidClass, {{IID_ITEXTATTRUID, kTextAttrUIDImpl}});
    m.DeclareClass(kTextAttrFontStyleBoss, kInvalidClass, {{IID_ITEXTATTRFONTSTYLE, kTextAttrFontStyleImpl}});
    m.DeclareClass(kTextAttrPointSizeBoss, kInvalidClass, {{IID_ITEXTATTRREALNUMBER, kTextAttrRealNumberImpl}});
    m.DeclareClass(kTextAttrAlignmentBoss, kInvalidClass, {{IID_ITEXTATTRALIGN, kTextAttrAlignImpl}});
    m.DeclareClass(kTextAttrParaOptionBoss, kInvalidClass, {{IID_ITEXTATTRINT16, kTextAttrInt16Impl}});

    // Both workspace classes get the same tables and options, so code can ask either kind of
    // workspace in the same way. AddIn extends a class instead of declaring it.
    const std::vector<std::pair<PMIID, ImplementationID>> workspaceText = {
        {IID_ICHARSTYLENAMETABLE, kCharStyleTableImpl},
        {IID_IPARASTYLENAMETABLE, kParaStyleTableImpl},
        {IID_IDOCFONTLIST, kDocFontListImpl},
        {IID_ITEXTOPTIONS, kTextOptionsImpl}};
    m.AddIn(kDocWorkSpaceBoss, workspaceText);
    m.AddIn(kWorkspaceBoss, workspaceText);
});
}  // namespace
