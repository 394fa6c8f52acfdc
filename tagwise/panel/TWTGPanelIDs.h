/*
 * Ties the panel's controls to the code that serves them: the observer finds a widget by its ID,
 * listens to it, and compares the ID of a message's sender with these constants to choose a
 * handler. Each ID is a fixed offset from one of two plug-in prefixes, and no widget offset occurs
 * twice under the same prefix. That matters because the observer uses the IDs as case labels and
 * as table keys, where a repeat would not compile or would pick the wrong row.
 */
#pragma once
// IDs of the palette panel, its widgets, the menu actions and the panel's icons.
#include "TWTGID.h"

// Classes: the panel (view and observers), its comment text (tip), and the
// object that carries the menu action component.
constexpr ClassID kTWTGPanelBoss = kTWTGPrefix + 44;
constexpr ClassID kTWTGPanelCommentWidgetBoss = kTWTGPrefix + 45;
constexpr ClassID kTWTGActionComponentBoss = kTWTGPrefix + 46;

// Preference controls.
constexpr WidgetID kTWTGShowResolutionWidgetID = kTWTGPrefix + 1;
constexpr WidgetID kTWTGShowPathWidgetID = kTWTGPrefix + 2;
constexpr WidgetID kTWTGMaxCharsWidgetID = kTWTGPrefix + 5;
constexpr WidgetID kTWTGDisplacementXWidgetID = kTWTGPrefix + 7;
constexpr WidgetID kTWTGDisplacementYWidgetID = kTWTGPrefix + 8;
constexpr WidgetID kTWTGRelativeToWidgetID = kTWTGPrefix + 10;
constexpr WidgetID kTWTGUseMarginWidgetID = kTWTGPrefix + 21;
constexpr WidgetID kTWTGMarginWidgetID = kTWTGPrefix + 22;
constexpr WidgetID kTWTGShowLinkStatusWidgetID = kTWTGPrefix + 23;
constexpr WidgetID kTWTGShowLastModWidgetID = kTWTGPrefix + 27;
constexpr WidgetID kTWTGShowFilenameWidgetID = kTWTGPrefix + 28;
// Offsets start again at 0 here because they count from the second prefix; a new ID has to differ
// from the others of its own prefix.
constexpr WidgetID kTWTGShowScaleWidgetID = kTWTGPrefix2 + 0;
constexpr WidgetID kTWTGShowSizeWidgetID = kTWTGPrefix2 + 1;
constexpr WidgetID kTWTGMaxLabelWidthWidgetID = kTWTGPrefix2 + 3;
constexpr WidgetID kTWTGUseMaxLabelWidthWidgetID = kTWTGPrefix2 + 4;
constexpr WidgetID kTWTGUseSubStringWidgetID = kTWTGPrefix2 + 5;
// Bleed, slug and page margin are alternatives: ticking one makes the observer store the other two
// as off.
constexpr WidgetID kTWTGUseBleedWidgetID = kTWTGPrefix2 + 28;
constexpr WidgetID kTWTGUseSlugWidgetID = kTWTGPrefix2 + 29;
constexpr WidgetID kTWTGUseInnerMarginWidgetID = kTWTGPrefix2 + 39;
constexpr WidgetID kTWTGInnerMarginWidgetID = kTWTGPrefix2 + 40;
constexpr WidgetID kTWTGUsePageMarginWidgetID = kTWTGPrefix2 + 41;
constexpr WidgetID kTWTGLayerWidgetID = kTWTGPrefix2 + 48;
constexpr WidgetID kTWTGShowCommentWidgetID = kTWTGPrefix2 + 93;

// Buttons.
constexpr WidgetID kTWTGLabellingToggleWidgetID = kTWTGPrefix + 30;
constexpr WidgetID kTWTGSmartDisableWidgetID = kTWTGPrefix + 31;
constexpr WidgetID kTWTGSubStringDialogWidgetID = kTWTGPrefix2 + 6;
constexpr WidgetID kTWTGReportWidgetID = kTWTGPrefix2 + 44;
constexpr WidgetID kTWTGStyleDialogWidgetID = kTWTGPrefix2 + 66;
constexpr WidgetID kTWTGResetPrefsWidgetID = kTWTGPrefix2 + 104;

// Per-label controls and the comment of the selection.
constexpr WidgetID kTWTGResetLabelWidgetID = kTWTGPrefix2 + 89;
constexpr WidgetID kTWTGShowLabelWidgetID = kTWTGPrefix2 + 90;
constexpr WidgetID kTWTGLockLabelWidgetID = kTWTGPrefix2 + 91;
// The observer enables this group only while a document is open and its labelling is on.
constexpr WidgetID kTWTGOptionsGroupWidgetID = kTWTGPrefix2 + 92;
constexpr WidgetID kTWTGCommentDialogWidgetID = kTWTGPrefix2 + 94;
constexpr WidgetID kTWTGLabelCaptionWidgetID = kTWTGPrefix2 + 98;
constexpr WidgetID kTWTGPanelCommentWidgetID = kTWTGPrefix2 + 99;
constexpr WidgetID kTWTGMixedCommentWidgetID = kTWTGPrefix2 + 100;

// Icons of the labelling toggle.
constexpr int32 kTWTGLabellingOnIconRsrcID = 1200;
// Also shown when no document is open, whatever the stored labelling state says.
constexpr int32 kTWTGLabellingOffIconRsrcID = 1201;

// Menu actions.
constexpr ActionID kTWTGAboutActionID = kTWTGPrefix + 0;
constexpr ActionID kTWTGAboutMenuActionID = kTWTGPrefix + 3;
constexpr ActionID kTWTGOmitMasterPagesActionID = kTWTGPrefix + 4;
