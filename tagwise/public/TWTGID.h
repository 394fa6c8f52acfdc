#pragma once
// The plug-in's IDs: two prefixes plus small numbers. Implementation,
// interface, class, widget and action IDs are separate spaces.
#include "base/HostTypes.h"
#include "ids/HostScriptIDs.h"
#include "ITWTGLabellingUtils.h"

constexpr uint32 kTWTGPrefix = 0x5E2A0;
constexpr uint32 kTWTGPrefix2 = 0x9A700;
constexpr uint32 kTWAdminPrefix = 0x5E560;

constexpr PluginID kTWTGPluginID = kTWTGPrefix + 0;
#define kTWTGPluginName "Tagwise"
// The label layer's name in the document: a literal, never translated.
constexpr const char* kTWTGLabelLayerName = "Tarnwick Tagwise";

// Implementation IDs.
constexpr ImplementationID kTWTGActionComponentImpl = kTWTGPrefix + 0;
constexpr ImplementationID kTWTGPrefsPrstImpl = kTWTGPrefix + 3;
constexpr ImplementationID kTWTGPrefsImpl = kTWTGPrefix + 4;
constexpr ImplementationID kTWTGSetPrefsCmdImpl = kTWTGPrefix + 5;
constexpr ImplementationID kTWTGPanelObserverImpl = kTWTGPrefix + 6;
constexpr ImplementationID kTWTGDocObserverImpl = kTWTGPrefix + 7;
constexpr ImplementationID kTWTGServiceProviderImpl = kTWTGPrefix + 8;
constexpr ImplementationID kTWTGDocResponderImpl = kTWTGPrefix + 9;
constexpr ImplementationID kTWTGDocPrefsImpl = kTWTGPrefix + 10;
constexpr ImplementationID kTWTGDocPrefsPrstImpl = kTWTGPrefix + 11;
constexpr ImplementationID kTWTGSetDocPrefsCmdImpl = kTWTGPrefix + 12;
constexpr ImplementationID kTWTGLabelImpl = kTWTGPrefix + 13;
constexpr ImplementationID kTWTGLabelPrstImpl = kTWTGPrefix + 14;
constexpr ImplementationID kTWTGSetLabelInfoCmdImpl = kTWTGPrefix + 15;
constexpr ImplementationID kTWTGSubStringDialogControllerImpl = kTWTGPrefix + 16;
constexpr ImplementationID kTWTGSubStringDialogObserverImpl = kTWTGPrefix + 17;
constexpr ImplementationID kTWTGRapportDialogControllerImpl = kTWTGPrefix + 18;
constexpr ImplementationID kTWTGRapportDialogObserverImpl = kTWTGPrefix + 19;
constexpr ImplementationID kTWTGStyleDialogControllerImpl = kTWTGPrefix + 20;
constexpr ImplementationID kTWTGStyleDialogObserverImpl = kTWTGPrefix + 21;
constexpr ImplementationID kTWTGPanelControlViewImpl = kTWTGPrefix + 23;
constexpr ImplementationID kEPSFileWriterImpl = kTWTGPrefix + 25;
constexpr ImplementationID kTWTGLabelInfoImpl = kTWTGPrefix + 26;
constexpr ImplementationID kTWTGSuiteASBImpl = kTWTGPrefix + 27;
constexpr ImplementationID kTWTGSuiteLayoutCSBImpl = kTWTGPrefix + 28;
constexpr ImplementationID kTWTGLabelInfoCmdDataImpl = kTWTGPrefix + 29;
constexpr ImplementationID kTWTGSetPageitemLabelInfoCmdImpl = kTWTGPrefix + 30;
constexpr ImplementationID kTWTGPanelSelectionObserverImpl = kTWTGPrefix + 31;
constexpr ImplementationID kTWTGCommentDialogControllerImpl = kTWTGPrefix2 + 0;
constexpr ImplementationID kTWTGCommentDialogObserverImpl = kTWTGPrefix2 + 1;
constexpr ImplementationID kTWTGTipImpl = kTWTGPrefix2 + 2;
constexpr ImplementationID kTWTGScriptProviderImpl = kTWTGPrefix2 + 3;

// Interface and protocol IDs.
constexpr PMIID IID_ITWTGPREFS = kTWTGPrefix + 0;
constexpr PMIID IID_ITWTGDOCOBSERVER = kTWTGPrefix + 1;
constexpr PMIID IID_ITWTGDOCPREFS = kTWTGPrefix + 2;
constexpr PMIID IID_ITWTGLABEL = kTWTGPrefix + 3;
constexpr PMIID IID_IEPSFILEWRITER = kTWTGPrefix + 5;
constexpr PMIID IID_ITWTGLABELINFO = kTWTGPrefix + 6;
constexpr PMIID IID_ITWTGSUITE = kTWTGPrefix + 7;
constexpr PMIID IID_ITWTGPANELOBSERVER = kTWTGPrefix + 8;
constexpr PMIID IID_ITWTGPANELSELECTIONOBSERVER = kTWTGPrefix + 9;
constexpr PMIID IID_ITWTGPANELREFRESH = kTWTGPrefix + 10;
// kTWTGPrefix + 12 is the labelling switch's interface, another maker's: its
// own header names the ID, and this table keeps the slot for it, so the ID
// the plug-in asks for and the interface it casts to cannot part.
static_assert(IID_ITWTGLABELLINGUTILS == kTWTGPrefix + 12, "the labelling switch's interface keeps its slot");

// Command classes and the panel refresh message.
constexpr ClassID kTWTGSetPrefsCmdBoss = kTWTGPrefix + 7;
constexpr ClassID kTWTGSetDocPrefsCmdBoss = kTWTGPrefix + 11;
constexpr ClassID kTWTGSetLabelInfoCmdBoss = kTWTGPrefix + 12;
constexpr ClassID kTWTGSetPageitemLabelInfoCmdBoss = kTWTGPrefix + 22;
constexpr ClassID kTWTGPanelRefreshMessage = kTWTGPrefix + 2;
// The class that carries the script provider.
constexpr ClassID kTWTGScriptProviderBoss = kTWTGPrefix2 + 3;

// Script events, on a document.
constexpr ScriptID kTWTGEnableLabellingScriptEvent = ScriptIDFromChars("TwLE");
constexpr ScriptID kTWTGDisableLabellingScriptEvent = ScriptIDFromChars("TwLD");
constexpr ScriptID kTWTGResetPrefsScriptEvent = ScriptIDFromChars("TwLR");
// The responder service (service provider and document responder).
constexpr ClassID kTWTGResponderServiceBoss = kTWTGPrefix + 30;

// Widget ID of the palette panel.
constexpr WidgetID kTWTGPanelWidgetID = kTWTGPrefix + 0;

// IDs of the administration plug-in.
constexpr PluginID kTWAdminPluginID = kTWAdminPrefix + 0;
constexpr WidgetID kTWTGAboutTextWidgetID = kTWAdminPrefix + 30;

// Dialog resources.
constexpr int32 kTWTGSubStringDialogResourceID = 250;
constexpr int32 kTWTGRapportDialogResourceID = 251;
constexpr int32 kTWTGStyleDialogResourceID = 253;
constexpr int32 kTWTGAboutDialogResourceID = 254;
constexpr int32 kTWTGCommentDialogResourceID = 256;

// Data versions of the persistent records.
constexpr int16 kTWTGPrefsDataVersion = 30;
// The data version of preferences no record has been read into yet.
constexpr int16 kTWTGPrefsNeverReadVersion = -2;
constexpr int16 kTWTGDocPrefsDataVersion = 1;
constexpr int16 kTWTGLabelInfoDataVersion = 3;
constexpr int16 kTWTGLabelDataVersion = 2;
constexpr int32 kTWTGLabelStyleDataVersion = 1;
