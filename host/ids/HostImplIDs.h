/*
 * Gives implementations the numbers by which the object model ties classes to bosses. In the font
 * and graphics code a CREATE_PMINTERFACE or CREATE_PERSIST_PMINTERFACE line joins a number to a
 * class, and a DeclareClass or AddIn table then pairs it with an interface ID on a boss.
 * Persistent classes there also hand their number to host::Change in their setters. The blocks do
 * not stand in numeric order, so look through the whole block of an area before taking a new
 * number. Two constants with the same value would compile without complaint.
 */
#pragma once
// Implementation IDs of the host's own implementations; append per area.
#include "base/HostTypes.h"

// This first block has no range of its own in a heading; it runs from 0x7001 to 0x7008, below the
// command block that starts at 0x7100.
constexpr ImplementationID kSessionImpl = 0x7001;
constexpr ImplementationID kImplementationRegistryImpl = 0x7002;
constexpr ImplementationID kPlugInListImpl = 0x7003;
constexpr ImplementationID kWorkspaceImpl = 0x7004;
constexpr ImplementationID kDocumentImpl = 0x7005;
constexpr ImplementationID kLayoutUIUtilsImpl = 0x7006;
constexpr ImplementationID kTWAdminImpl = 0x7007;
constexpr ImplementationID kPalettePanelUtilsImpl = 0x7008;

// Selection and scripting (0x7600-0x76FF)
constexpr ImplementationID kIntegratorTargetImpl = 0x7600;
constexpr ImplementationID kLayoutTargetImpl = 0x7601;
constexpr ImplementationID kSelectionUtilsImpl = 0x7602;
// Scripting starts at 0x7610, apart from the selection numbers, which end at 0x7602.
constexpr ImplementationID kScriptImpl = 0x7610;
constexpr ImplementationID kScriptEventDataImpl = 0x7611;

// Core host services (0x7200-0x72FF)
constexpr ImplementationID kFontMgrImpl = 0x7200;
// Goes on from the font manager's 0x7200; the block is used up to 0x7203.
constexpr ImplementationID kMeasurementUnitListImpl = 0x7201;
constexpr ImplementationID kUnitPrefsImpl = 0x7202;
constexpr ImplementationID kUnitOfMeasureImpl = 0x7203;

// Text (0x7500-0x75FF)
constexpr ImplementationID kTextStoryImpl = 0x7500;
constexpr ImplementationID kTextAccessImpl = 0x7501;
constexpr ImplementationID kItemStrandImpl = 0x7502;
constexpr ImplementationID kFrameListImpl = 0x7503;
constexpr ImplementationID kTextComposeDataImpl = 0x7504;
constexpr ImplementationID kFrameListComposerImpl = 0x7505;
constexpr ImplementationID kTextRecomposerImpl = 0x7506;
constexpr ImplementationID kComposedTextImpl = 0x7507;
constexpr ImplementationID kStoryAttributesImpl = 0x7508;
constexpr ImplementationID kTextModelCmdsImpl = 0x7509;
// The numbers count in hexadecimal: 0x7509 is followed by 0x750A, and 0x750F further down by
// 0x7510.
constexpr ImplementationID kCharStyleTableImpl = 0x750A;
constexpr ImplementationID kParaStyleTableImpl = 0x750B;
constexpr ImplementationID kStyleInfoImpl = 0x750C;
constexpr ImplementationID kStyleAttributesImpl = 0x750D;
constexpr ImplementationID kDocFontListImpl = 0x750E;
constexpr ImplementationID kDocFontFamilyImpl = 0x750F;
constexpr ImplementationID kTextOptionsImpl = 0x7510;
constexpr ImplementationID kTextAttrUIDImpl = 0x7511;
constexpr ImplementationID kTextAttrRealNumberImpl = 0x7512;
constexpr ImplementationID kTextAttrAlignImpl = 0x7513;
constexpr ImplementationID kTextAttrFontStyleImpl = 0x7514;
constexpr ImplementationID kTextAttrInt16Impl = 0x7515;
constexpr ImplementationID kAttributeBossListImpl = 0x7516;
constexpr ImplementationID kTextAttrUtilsImpl = 0x7517;
constexpr ImplementationID kTextCmdDataImpl = 0x7518;
constexpr ImplementationID kInsertTextCmdImpl = 0x7519;
constexpr ImplementationID kDeleteTextCmdImpl = 0x751A;
constexpr ImplementationID kApplyTextStyleCmdImpl = 0x751B;
constexpr ImplementationID kApplyTextAttrCmdImpl = 0x751C;
constexpr ImplementationID kChangeToInlineCmdImpl = 0x751D;
// The highest number of the text block, so an addition goes on at 0x751F.
constexpr ImplementationID kTypographersQuotesCmdImpl = 0x751E;

// Document model (0x7300-0x74FF)
constexpr ImplementationID kHierarchyImpl = 0x7300;
// The document model spans two hundreds: its objects and utilities have 0x73xx, its commands and
// their data 0x74xx.
constexpr ImplementationID kGeometryImpl = 0x7301;
constexpr ImplementationID kTransformImpl = 0x7302;
constexpr ImplementationID kLockPositionImpl = 0x7303;
constexpr ImplementationID kTextInsetImpl = 0x7304;          // persistent, on frames
constexpr ImplementationID kTextInsetCmdDataImpl = 0x7305;
constexpr ImplementationID kTextFrameOptionImpl = 0x7306;    // persistent, on frames
constexpr ImplementationID kTextFrameOptionCmdDataImpl = 0x7307;
constexpr ImplementationID kTextFrameImpl = 0x7308;
constexpr ImplementationID kGraphicFrameDataImpl = 0x7309;
constexpr ImplementationID kStandOffImpl = 0x730A;           // persistent, on page items
// Bound to IID_ISTANDOFF on the text wrap command, which reads the wanted mode from it through the
// same interface that page items have.
constexpr ImplementationID kStandOffCmdDataImpl = 0x730B;
// The persistent attributes of an item; not to be confused with kGraphicAttrListImpl, the list a
// command carries.
constexpr ImplementationID kGraphicAttributesImpl = 0x730C;
constexpr ImplementationID kInlineTransformImpl = 0x730D;     // an inline graphic's place in its text
// Starts a new run at 0x7310, after 0x730D.
constexpr ImplementationID kSpreadImpl = 0x7310;
constexpr ImplementationID kSpreadListImpl = 0x7311;
constexpr ImplementationID kMasterSpreadListImpl = 0x7312;
constexpr ImplementationID kMasterSpreadImpl = 0x7313;
constexpr ImplementationID kPageImpl = 0x7314;
constexpr ImplementationID kMasterPageImpl = 0x7315;
constexpr ImplementationID kPageListImpl = 0x7316;
constexpr ImplementationID kLayerListImpl = 0x7317;
constexpr ImplementationID kDocumentLayerImpl = 0x7318;
constexpr ImplementationID kSpreadLayerImpl = 0x7319;
constexpr ImplementationID kDocumentPageItemsImpl = 0x731A;
constexpr ImplementationID kCollectionUtilsImpl = 0x7320;
constexpr ImplementationID kResizeUtilsImpl = 0x7321;
constexpr ImplementationID kFrameGraphicsUtilsImpl = 0x7322;
// This and the next are plain implementations, added to the utilities boss and without stored
// data.
constexpr ImplementationID kColorUtilsImpl = 0x7323;
constexpr ImplementationID kGraphicAttrUtilsImpl = 0x7324;
// The three from here to 0x7332 are persistent. The colour data has a class of its own, while the
// list and the page setup are added to the document workspace.
constexpr ImplementationID kColorDataImpl = 0x7330;
constexpr ImplementationID kColorListImpl = 0x7331;
constexpr ImplementationID kPageSetupPrefsImpl = 0x7332;
constexpr ImplementationID kDataLinkImpl = 0x7340;
constexpr ImplementationID kLinkStateImpl = 0x7341;
constexpr ImplementationID kDataLinkReferenceImpl = 0x7342;
constexpr ImplementationID kLinkObjectReferenceImpl = 0x7343;
constexpr ImplementationID kLinksManagerImpl = 0x7344;
constexpr ImplementationID kImageAttributesImpl = 0x7345;
constexpr ImplementationID kImageDataAccessImpl = 0x7346;
constexpr ImplementationID kSignalMgrImpl = 0x7350;
constexpr ImplementationID kDocumentSignalDataImpl = 0x7351;
// Document model commands and their data
constexpr ImplementationID kPageItemCreationDataImpl = 0x7400;
// Command data fills 0x7400 to 0x7406; the commands themselves begin at 0x7410.
constexpr ImplementationID kPointListDataImpl = 0x7401;
constexpr ImplementationID kTextColumnDataImpl = 0x7402;
constexpr ImplementationID kStoryOutputImpl = 0x7403;
// Sits on the apply-attributes command beside the command implementation and is not streamed.
constexpr ImplementationID kGraphicAttrListImpl = 0x7404;
constexpr ImplementationID kNewLayerCmdDataImpl = 0x7405;
constexpr ImplementationID kImportCmdDataImpl = 0x7406;
constexpr ImplementationID kCreateTextFrameCmdImpl = 0x7410;
constexpr ImplementationID kTextFrameOptionCmdImpl = 0x7411;
// Bound to IID_ICOMMAND on its command boss, as is kTextWrapCmdImpl.
constexpr ImplementationID kApplyGraphicAttrsCmdImpl = 0x7412;
constexpr ImplementationID kSetTextInsetCmdImpl = 0x7413;
constexpr ImplementationID kTextWrapCmdImpl = 0x7414;
constexpr ImplementationID kLockPositionCmdImpl = 0x7415;
constexpr ImplementationID kDeletePageItemsCmdImpl = 0x7416;
constexpr ImplementationID kMoveAbsoluteCmdImpl = 0x7417;
constexpr ImplementationID kMoveRelativeCmdImpl = 0x7418;
constexpr ImplementationID kResizeItemsCmdImpl = 0x7419;
constexpr ImplementationID kLockLayerCmdImpl = 0x741A;
constexpr ImplementationID kNewLayerCmdImpl = 0x741B;
constexpr ImplementationID kDeleteLayerCmdImpl = 0x741C;
constexpr ImplementationID kImportCmdImpl = 0x741D;
constexpr ImplementationID kMakeIndependentCmdImpl = 0x741E;
constexpr ImplementationID kGenericItemCmdImpl = 0x741F;
// The command run has gone past 0x741F and goes on at 0x7420.
constexpr ImplementationID kShowLayerCmdImpl = 0x7420;

// Commands, undo, subjects and command data (0x7100-0x71FF)
constexpr ImplementationID kSubjectImpl = 0x7100;
// Each of these five data kinds has a persistent variant at its own number plus 0x10: 0x7101 here,
// 0x7111 there. A new kind that keeps to this pattern would take 0x7106 and 0x7116.
constexpr ImplementationID kIntDataImpl = 0x7101;
constexpr ImplementationID kBoolDataImpl = 0x7102;
constexpr ImplementationID kUIDDataImpl = 0x7103;
constexpr ImplementationID kRangeDataImpl = 0x7104;
constexpr ImplementationID kStringDataImpl = 0x7105;
// Persistent variants (streamed, and marked dirty by their setters).
constexpr ImplementationID kPersistIntDataImpl = 0x7111;
// A boss whose value must be stored needs the number from this group; the plain one has the same
// kind of data without the streaming.
constexpr ImplementationID kPersistBoolDataImpl = 0x7112;
constexpr ImplementationID kPersistUIDDataImpl = 0x7113;
constexpr ImplementationID kPersistRangeDataImpl = 0x7114;
constexpr ImplementationID kPersistStringDataImpl = 0x7115;

// User interface (0x7A00-0x7AFF)
constexpr ImplementationID kControlViewImpl = 0x7A00;
// The user interface block runs without gaps from 0x7A00 to 0x7A11.
constexpr ImplementationID kPanelControlDataImpl = 0x7A01;
constexpr ImplementationID kTriStateControlDataImpl = 0x7A02;
constexpr ImplementationID kTextControlDataImpl = 0x7A03;
constexpr ImplementationID kTextValueImpl = 0x7A04;
constexpr ImplementationID kDropDownListControllerImpl = 0x7A05;
constexpr ImplementationID kStringListControlDataImpl = 0x7A06;
constexpr ImplementationID kListBoxControllerImpl = 0x7A07;
constexpr ImplementationID kLayoutTipImpl = 0x7A08;
constexpr ImplementationID kPalettePanelViewImpl = 0x7A09;
constexpr ImplementationID kDialogImpl = 0x7A0A;
constexpr ImplementationID kWindowImpl = 0x7A0B;
constexpr ImplementationID kDialogMgrImpl = 0x7A0C;
constexpr ImplementationID kDialogControllerImpl = 0x7A0D;  // the base controller, for host dialogs
constexpr ImplementationID kDialogObserverImpl = 0x7A0E;    // the base observer, for host dialogs
constexpr ImplementationID kActiveContextImpl = 0x7A0F;
// Follows 0x7A0F, again by hexadecimal counting.
constexpr ImplementationID kApplicationImpl = 0x7A10;
constexpr ImplementationID kDocumentListImpl = 0x7A11;
