// The host's widget, panel and dialog classes. Every widget class derives
// from kWidgetBoss, so each has a view and a layout tip.
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "ids/HostInterfaceIDs.h"
#include "object/ObjectModel.h"

namespace {
// Base classes are declared ahead of those derived from them. The interfaces listed for a class
// also decide which parts of a layout take effect, since ApplyLayout queries for them one by one.
host::ClassDeclarer gWidgetClasses([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kWidgetBoss, kInvalidClass, {{IID_ICONTROLVIEW, kControlViewImpl}, {IID_ITIP, kLayoutTipImpl}});
    // Serves groups, list rows and row containers alike.
    m.DeclareClass(kGroupWidgetBoss, kWidgetBoss, {{IID_IPANELCONTROLDATA, kPanelControlDataImpl}});
    m.DeclareClass(kCheckBoxWidgetBoss, kWidgetBoss,
                   {{IID_ISUBJECT, kSubjectImpl}, {IID_ITRISTATECONTROLDATA, kTriStateControlDataImpl}});
    m.DeclareClass(kButtonWidgetBoss, kWidgetBoss, {{IID_ISUBJECT, kSubjectImpl}});
    // The text value keeps no text of its own but works through the text data beside it, so the
    // two belong together.
    m.DeclareClass(kTextEditWidgetBoss, kWidgetBoss,
                   {{IID_ISUBJECT, kSubjectImpl},
                    {IID_ITEXTCONTROLDATA, kTextControlDataImpl},
                    {IID_ITEXTVALUE, kTextValueImpl}});
    // The string list and the controller query each other on the same object: the list resets the
    // selection, the controller asks for the length.
    m.DeclareClass(kDropDownWidgetBoss, kWidgetBoss,
                   {{IID_ISUBJECT, kSubjectImpl},
                    {IID_ISTRINGLISTCONTROLDATA, kStringListControlDataImpl},
                    {IID_IDROPDOWNLISTCONTROLLER, kDropDownListControllerImpl}});
    m.DeclareClass(kListBoxWidgetBoss, kWidgetBoss,
                   {{IID_ISUBJECT, kSubjectImpl},
                    {IID_IPANELCONTROLDATA, kPanelControlDataImpl},
                    {IID_ILISTBOXCONTROLLER, kListBoxControllerImpl}});
    // Has no subject, so a text change here notifies nobody.
    m.DeclareClass(kStaticTextWidgetBoss, kWidgetBoss,
                   {{IID_ITEXTCONTROLDATA, kTextControlDataImpl}, {IID_IWIDGETSTRINGDATA, kStringDataImpl}});
    // Names the view interface again to put the palette's view in place of the one from
    // kWidgetBoss.
    m.DeclareClass(kPalettePanelBoss, kWidgetBoss,
                   {{IID_ICONTROLVIEW, kPalettePanelViewImpl},
                    {IID_IPANELCONTROLDATA, kPanelControlDataImpl},
                    {IID_ISUBJECT, kSubjectImpl}});
    m.DeclareClass(kDialogPanelBoss, kWidgetBoss,
                   {{IID_IPANELCONTROLDATA, kPanelControlDataImpl},
                    {IID_ISUBJECT, kSubjectImpl},
                    {IID_IBOOLDATA, kBoolDataImpl}});
    // Adds the default controller and observer to the dialog base, for dialogs whose layout names
    // no class.
    m.DeclareClass(kHostDialogPanelBoss, kDialogPanelBoss,
                   {{IID_IDIALOGCONTROLLER, kDialogControllerImpl}, {IID_IOBSERVER, kDialogObserverImpl}});
});
}  // namespace
