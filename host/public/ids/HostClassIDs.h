#pragma once
// Class (boss) and message IDs of the host; append in the section of the area.
#include "base/HostTypes.h"

// Object model and application
constexpr ClassID kSessionBoss = 0x0101;
constexpr ClassID kWorkspaceBoss = 0x0102;     // the session workspace
constexpr ClassID kPMStreamBoss = 0x0103;
constexpr ClassID kUtilsBoss = 0x0105;
constexpr ClassID kDocWorkSpaceBoss = 0x2202;  // the document workspace
constexpr ClassID kDocBoss = 0x2201;

// Selection: the one abstract selection, and the layout selection, the
// concrete selection of page items
constexpr ClassID kAbstractSelectionBoss = 0x7600;
constexpr ClassID kLayoutSelectionBoss = 0x7601;
// Selection messages (change classes under IID_ISELECTIONMESSAGE)
constexpr ClassID kSelectionChangedMessage = 0x7602;
constexpr ClassID kSelectionAttributeChangedMessage = 0x7603;
// Scripting: the data object of one script event
constexpr ClassID kScriptEventDataBoss = 0x7610;

// Document model: layout objects. Every page-item class derives from
// kPageItemBoss, so an add-in there reaches every kind of page item.
constexpr ClassID kPageItemBoss = 0x6200;
constexpr ClassID kSplineItemBoss = 0x6201;       // graphic and text frames
constexpr ClassID kGroupItemBoss = 0x6202;
constexpr ClassID kMultiColumnItemBoss = 0x6203;  // a text frame's column, child of its frame
constexpr ClassID kImageItemBoss = 0x6204;        // a placed image (raster or EPS)
constexpr ClassID kInlineBoss = 0x0262;           // an inline graphic anchored in text
constexpr ClassID kSpreadBoss = 0x6210;
constexpr ClassID kMasterSpreadBoss = 0x6211;
constexpr ClassID kPageBoss = 0x6212;
constexpr ClassID kDocumentLayerBoss = 0x6213;
constexpr ClassID kSpreadLayerBoss = 0x6214;
constexpr ClassID kColorBoss = 0x6215;
constexpr ClassID kDataLinkBoss = 0x6216;
constexpr ClassID kDocumentSignalBoss = 0x6217;  // the signal manager of a document signal

// Document model commands
constexpr ClassID kCreateMultiColumnItemCmdBoss = 0x0264;  // create text frame
constexpr ClassID kTextFrameOptionCmdBoss = 0x3716;
constexpr ClassID kApplyGraphicAttrsCmdBoss = 0x6E4D;
constexpr ClassID kSetTextInsetCmdBoss = 0x370E;
constexpr ClassID kTextWrapCmdBoss = 0x3704;
constexpr ClassID kLockPositionCmdBoss = 0x2C21;
constexpr ClassID kDeleteCmdBoss = 0x0F02;
constexpr ClassID kMoveAbsoluteCmdBoss = 0x2C04;
constexpr ClassID kMoveRelativeCmdBoss = 0x2C03;
constexpr ClassID kResizeItemsCmdBoss = 0x2C06;
constexpr ClassID kLockLayerCmdBoss = 0x0307;
constexpr ClassID kShowLayerCmdBoss = 0x0308;
constexpr ClassID kNewLayerCmdBoss = 0x0304;
constexpr ClassID kDeleteLayerCmdBoss = 0x030B;
constexpr ClassID kImportCmdBoss = 0x730A;
constexpr ClassID kMakeIndependentCmdBoss = 0x8C1E;
// Further item commands of the host whose effect the stand-in does not model:
// each is processed, recorded and notified like any other (see GenericItemCommandClasses).
constexpr ClassID kGenericItemCmdClasses[] = {0x2C28, 0x2C13, 0x2C26, 0x0F03, 0x7313, 0x2C02, 0x2C2A, 0x2C2B,
                                              0x2C29, 0x7319, 0x2C24, 0x8C10, 0x8C0F, 0x0F05, 0x0309};

// Core host services: measurement unit classes (the unit list's entries)
constexpr ClassID kPointsBoss = 0x1204;
constexpr ClassID kMillimetersBoss = 0x1205;
constexpr ClassID kInchesBoss = 0x1206;
constexpr ClassID kCentimetersBoss = 0x1207;
constexpr ClassID kPicasBoss = 0x1208;

// Document command notifications (change classes)
constexpr ClassID kBeforeDoMessage = 0x1005;
constexpr ClassID kAfterDoMessage = 0x1006;

// Text
constexpr ClassID kOwnedItemStrandBoss = 0x0208;     // names the owned-item strand of a story
constexpr ClassID kChangeToInlineCmdBoss = 0x020A;
constexpr ClassID kTypographersQuotesCmdBoss = 0x023D;
constexpr ClassID kTextAttrColorBoss = 0x1B01;
constexpr ClassID kTextAttrFontStyleBoss = 0x1B02;
constexpr ClassID kTextAttrPointSizeBoss = 0x1B03;
constexpr ClassID kTextAttrFontUIDBoss = 0x1B2B;
constexpr ClassID kTextAttrAlignmentBoss = 0x1B7E;
constexpr ClassID kTextAttrParaOptionBoss = 0x4266;  // an int16 paragraph option; stored, not composed
constexpr ClassID kTextStoryBoss = 0x7500;
constexpr ClassID kCharStyleBoss = 0x7501;
constexpr ClassID kParaStyleBoss = 0x7502;
constexpr ClassID kDocFontFamilyBoss = 0x7503;
constexpr ClassID kInsertTextCmdBoss = 0x7504;
constexpr ClassID kDeleteTextCmdBoss = 0x7505;
constexpr ClassID kApplyTextStyleCmdBoss = 0x7506;
constexpr ClassID kApplyTextAttrCmdBoss = 0x7507;
// Keys of the applied styles inside a story's attribute runs (not classes of objects).
constexpr ClassID kAppliedCharStyleAttr = 0x7508;
constexpr ClassID kAppliedParaStyleAttr = 0x7509;

// User interface: widget, panel and dialog classes. A layout names the class
// of each widget by its kind; a plug-in class derived from one of these adds
// its own interfaces (a tip, a controller, an observer).
constexpr ClassID kWidgetBoss = 0x0B00;            // a plain widget: a view only
constexpr ClassID kGroupWidgetBoss = 0x0B01;       // a group of widgets
constexpr ClassID kCheckBoxWidgetBoss = 0x0B02;    // tri-state check box
constexpr ClassID kButtonWidgetBoss = 0x0B03;      // push button, icon button
constexpr ClassID kTextEditWidgetBoss = 0x0B04;    // text, number and measurement fields
constexpr ClassID kDropDownWidgetBoss = 0x0B05;
constexpr ClassID kListBoxWidgetBoss = 0x0B06;
constexpr ClassID kStaticTextWidgetBoss = 0x0B07;  // text with string data (and a tip)
constexpr ClassID kPalettePanelBoss = 0x0B08;
constexpr ClassID kDialogPanelBoss = 0x0B09;       // the panel of a dialog (controller, observer, boolean data)
constexpr ClassID kDialogBoss = 0x0B0A;            // the dialog itself: its window
constexpr ClassID kDialogMgrBoss = 0x0B0B;
constexpr ClassID kActiveContextBoss = 0x0B0C;
constexpr ClassID kDocumentListBoss = 0x0B0D;
constexpr ClassID kHostDialogPanelBoss = 0x0B0E;   // a dialog panel with the base controller and observer

// User interface messages (change classes)
constexpr ClassID kTrueStateMessage = 0x0768;         // check box selected, button pressed
constexpr ClassID kFalseStateMessage = 0x0767;        // check box unselected
constexpr ClassID kPopupChangeStateMessage = 0x0775;  // drop-down choice, on protocol 0x637
constexpr ClassID kTextChangeStateMessage = 0x0770;   // text edited, on protocol 0x603
constexpr ClassID kListSelectionChangedMessage = 0x0771;  // list-box row selected, on protocol 0x604
constexpr ClassID kStringListChangedMessage = 0x0772;     // string list filled or cleared with notify
constexpr ClassID kDocumentAddedMessage = 0x0E0A;         // document list: a document was made or opened
constexpr ClassID kDocumentListChangedMessage = 0x0E06;   // document list: front changed, or a document closed
