/*
 * Supplies the numbers by which the dialog code finds a widget in its panel and tells which widget
 * sent a message. Each ID is a prefix plus an offset, and the widgets draw on two prefixes, so an
 * offset identifies a widget just together with its prefix. The dialogs share these number ranges,
 * and one dialog's IDs need not be consecutive. A changed value must be changed wherever the
 * dialog's widgets are laid out too, or the lookup returns nil.
 */
#pragma once
// IDs of the plug-in's dialogs: the classes of their panels (which carry
// each dialog's controller and observer) and their widgets.
#include "TWTGID.h"

// Dialog panel classes.
constexpr ClassID kTWTGSubStringDialogBoss = kTWTGPrefix + 40;
// The class offsets 40 to 43 lie above the widget offsets this header takes from the same prefix,
// which end at 26.
constexpr ClassID kTWTGRapportDialogBoss = kTWTGPrefix + 41;
constexpr ClassID kTWTGStyleDialogBoss = kTWTGPrefix + 42;
constexpr ClassID kTWTGCommentDialogBoss = kTWTGPrefix + 43;

// Label style dialog (resource 253).
constexpr WidgetID kTWTGStyleFontSizeWidgetID = kTWTGPrefix + 11;
constexpr WidgetID kTWTGStyleFontFamilyWidgetID = kTWTGPrefix + 13;
constexpr WidgetID kTWTGStyleFontStyleWidgetID = kTWTGPrefix + 14;
// The cyan, magenta, yellow and black IDs come in three runs in that order: 17 to 20 under the
// first prefix, then 21 to 24 and 30 to 33 under the second.
constexpr WidgetID kTWTGStyleBGColorCyanWidgetID = kTWTGPrefix + 17;
constexpr WidgetID kTWTGStyleBGColorMagentaWidgetID = kTWTGPrefix + 18;
constexpr WidgetID kTWTGStyleBGColorYellowWidgetID = kTWTGPrefix + 19;
constexpr WidgetID kTWTGStyleBGColorBlackWidgetID = kTWTGPrefix + 20;
constexpr WidgetID kTWTGStyleUseBGColorWidgetID = kTWTGPrefix + 26;
// From here on the widget IDs count from kTWTGPrefix2.
constexpr WidgetID kTWTGStyleStrokeColorCyanWidgetID = kTWTGPrefix2 + 21;
constexpr WidgetID kTWTGStyleStrokeColorMagentaWidgetID = kTWTGPrefix2 + 22;
constexpr WidgetID kTWTGStyleStrokeColorYellowWidgetID = kTWTGPrefix2 + 23;
constexpr WidgetID kTWTGStyleStrokeColorBlackWidgetID = kTWTGPrefix2 + 24;
// Offset 26 is also used by kTWTGStyleUseBGColorWidgetID, but under the first prefix, so the two
// do not clash as long as the prefixes differ.
constexpr WidgetID kTWTGStyleStrokeWeightWidgetID = kTWTGPrefix2 + 26;
constexpr WidgetID kTWTGStyleUseStrokeWidgetID = kTWTGPrefix2 + 27;
constexpr WidgetID kTWTGStyleColorCyanWidgetID = kTWTGPrefix2 + 30;
constexpr WidgetID kTWTGStyleColorMagentaWidgetID = kTWTGPrefix2 + 31;
constexpr WidgetID kTWTGStyleColorYellowWidgetID = kTWTGPrefix2 + 32;
constexpr WidgetID kTWTGStyleColorBlackWidgetID = kTWTGPrefix2 + 33;
constexpr WidgetID kTWTGStyleCenterContentWidgetID = kTWTGPrefix2 + 38;
constexpr WidgetID kTWTGStyleLineListWidgetID = kTWTGPrefix2 + 67;
constexpr WidgetID kTWTGStyleLineNameWidgetID = kTWTGPrefix2 + 69;
constexpr WidgetID kTWTGStyleUseDefaultWidgetID = kTWTGPrefix2 + 71;
constexpr WidgetID kTWTGStyleUseTextStyleWidgetID = kTWTGPrefix2 + 72;
constexpr WidgetID kTWTGStyleTextStyleWidgetID = kTWTGPrefix2 + 74;
constexpr WidgetID kTWTGStyleLineSummaryWidgetID = kTWTGPrefix2 + 76;
constexpr WidgetID kTWTGStyleMoveUpWidgetID = kTWTGPrefix2 + 77;
constexpr WidgetID kTWTGStyleMoveDownWidgetID = kTWTGPrefix2 + 78;
constexpr WidgetID kTWTGStyleResetWidgetID = kTWTGPrefix2 + 79;

// Substring and barcode dialog (resource 250).
constexpr WidgetID kTWTGSubStringUseMaxLengthWidgetID = kTWTGPrefix2 + 7;
// A "Use" ID and the ID of its value lie 5 apart in this group, as 8 and 13 do for the minimum
// length. The prefix and suffix pairs further down lie 2 apart: 34 and 36, 35 and 37.
constexpr WidgetID kTWTGSubStringUseMinLengthWidgetID = kTWTGPrefix2 + 8;
constexpr WidgetID kTWTGSubStringUseStartIndexWidgetID = kTWTGPrefix2 + 9;
constexpr WidgetID kTWTGSubStringUseDelimeterWidgetID = kTWTGPrefix2 + 10;
constexpr WidgetID kTWTGSubStringNumbersOnlyWidgetID = kTWTGPrefix2 + 11;
constexpr WidgetID kTWTGSubStringMaxLengthWidgetID = kTWTGPrefix2 + 12;
constexpr WidgetID kTWTGSubStringMinLengthWidgetID = kTWTGPrefix2 + 13;
constexpr WidgetID kTWTGSubStringStartIndexWidgetID = kTWTGPrefix2 + 14;
constexpr WidgetID kTWTGSubStringDelimeterWidgetID = kTWTGPrefix2 + 15;
constexpr WidgetID kTWTGSubStringUsePrefixWidgetID = kTWTGPrefix2 + 34;
constexpr WidgetID kTWTGSubStringUseSuffixWidgetID = kTWTGPrefix2 + 35;
constexpr WidgetID kTWTGSubStringPrefixWidgetID = kTWTGPrefix2 + 36;
constexpr WidgetID kTWTGSubStringSuffixWidgetID = kTWTGPrefix2 + 37;
constexpr WidgetID kTWTGUseBarcodeEncodingWidgetID = kTWTGPrefix2 + 42;
// Offsets 80 to 87 carry on directly after 79, the reset widget of the style dialog.
constexpr WidgetID kTWTGUseI25BarcodeWidgetID = kTWTGPrefix2 + 80;
constexpr WidgetID kTWTGI25CheckDigitWidgetID = kTWTGPrefix2 + 81;
constexpr WidgetID kTWTGBarcodeHeightWidgetID = kTWTGPrefix2 + 82;
constexpr WidgetID kTWTGBarcodeNarrowWidthWidgetID = kTWTGPrefix2 + 83;
constexpr WidgetID kTWTGBarcodeRatioWidgetID = kTWTGPrefix2 + 84;
constexpr WidgetID kTWTGI25ExtraAWidgetID = kTWTGPrefix2 + 85;
constexpr WidgetID kTWTGI25ExtraBWidgetID = kTWTGPrefix2 + 86;
constexpr WidgetID kTWTGI25ExtraCWidgetID = kTWTGPrefix2 + 87;

// Report columns dialog (resource 251).
constexpr WidgetID kTWTGRapportPageWidgetID = kTWTGPrefix2 + 49;
constexpr WidgetID kTWTGRapportMasterWidgetID = kTWTGPrefix2 + 50;
constexpr WidgetID kTWTGRapportFileNameWidgetID = kTWTGPrefix2 + 51;
constexpr WidgetID kTWTGRapportFilePathWidgetID = kTWTGPrefix2 + 52;
constexpr WidgetID kTWTGRapportLinkStatusWidgetID = kTWTGPrefix2 + 53;
constexpr WidgetID kTWTGRapportLastModWidgetID = kTWTGPrefix2 + 54;
constexpr WidgetID kTWTGRapportSizeWidgetID = kTWTGPrefix2 + 55;
constexpr WidgetID kTWTGRapportScaleWidgetID = kTWTGPrefix2 + 56;
constexpr WidgetID kTWTGRapportActualPPIWidgetID = kTWTGPrefix2 + 57;
constexpr WidgetID kTWTGRapportEffectivePPIWidgetID = kTWTGPrefix2 + 58;
constexpr WidgetID kTWTGRapportSubStringWidgetID = kTWTGPrefix2 + 59;
// The list box itself; offset 62 below is the text widget inside each of its rows, which the
// observer names when it adds a row.
constexpr WidgetID kTWTGRapportListWidgetID = kTWTGPrefix2 + 60;
constexpr WidgetID kTWTGRapportListElementTextWidgetID = kTWTGPrefix2 + 62;
constexpr WidgetID kTWTGRapportMoveUpWidgetID = kTWTGPrefix2 + 63;
constexpr WidgetID kTWTGRapportMoveDownWidgetID = kTWTGPrefix2 + 64;
// A column check box like 49 to 59 but outside their run, so a loop that counted IDs upward would
// miss it. The table in TWTGRapportDialogColumns.cpp lists the boxes one by one instead.
constexpr WidgetID kTWTGRapportCommentWidgetID = kTWTGPrefix2 + 102;

// Comment dialog (resource 256).
constexpr WidgetID kTWTGCommentTextWidgetID = kTWTGPrefix2 + 95;
// The highest offset this header takes from the second prefix.
constexpr WidgetID kTWTGCommentClearButtonWidgetID = kTWTGPrefix2 + 103;
