// The palette panel and its widgets, driven as a user would.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "application/UtilsBoss.h"
#include "commands/ISubject.h"
#include "commands/SubjectCounts.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/IDropDownListController.h"
#include "ui/IPalettePanelUtils.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"
#include "ui/driver/UIDriver.h"

namespace uitest {
namespace {
namespace ui = host::ui;
using Heards = std::vector<Heard>;

class UiPanelTest : public UiFixture {
protected:
    // The record is emptied after the panel is shown, so the exact lists compared in the tests
    // hold just what the test itself caused.
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(ui::ShowPanel(kPanel));
        PanelHeard().clear();
    }
    // The result can be empty, for a widget that is not there or has no such interface, so tests
    // check it before use.
    template <typename T>
    InterfacePtr<T> Data(WidgetID id) {
        return InterfacePtr<T>(ui::FindWidget(id), UseDefaultIID());
    }
};

TEST_F(UiPanelTest, ShowAttachesAndRegistersHideUndoesBoth) {
    InterfacePtr<IPalettePanelUtils> utils(QueryUtils<IPalettePanelUtils>());
    ASSERT_TRUE(utils);
    InterfacePtr<IPMUnknown> found(utils->QueryPanelByWidgetID(kPanel));
    EXPECT_TRUE(found);
    // Taken while the panel is shown, as the number a second show must leave alone and a hide
    // followed by a show must reach again.
    int32 attached = host::LiveAttachmentCount();
    EXPECT_GT(attached, 0);
    EXPECT_TRUE(ui::ShowPanel(kPanel));  // already shown: attaches nothing more
    EXPECT_EQ(host::LiveAttachmentCount(), attached);

    // Hiding must bring the count to zero: the observer's detach has to undo each attachment its
    // attach made, the document list's included.
    ASSERT_TRUE(ui::HidePanel(kPanel));
    EXPECT_EQ(host::LiveAttachmentCount(), 0);
    InterfacePtr<IPMUnknown> gone(utils->QueryPanelByWidgetID(kPanel));
    EXPECT_FALSE(gone);
    EXPECT_FALSE(ui::Click(kBox));  // a hidden panel takes no clicks
    EXPECT_TRUE(PanelHeard().empty());

    // Shown again, it keeps its widgets' states and listens again.
    ASSERT_TRUE(ui::ShowPanel(kPanel));
    EXPECT_EQ(host::LiveAttachmentCount(), attached);
    // Closing goes further than hiding: the panel's view itself is gone afterwards.
    ui::ClosePanel(kPanel);
    EXPECT_EQ(ui::PanelView(kPanel), nullptr);
    EXPECT_FALSE(ui::ShowPanel(0x7E6FF));  // no layout
}

TEST_F(UiPanelTest, CheckBoxClicksChangeStateFirstThenNotify) {
    InterfacePtr<ITriStateControlData> box = Data<ITriStateControlData>(kBox);
    ASSERT_TRUE(box);
    std::vector<int16> statesSeen;
    // The hook runs inside the observer's Update, so the state it reads is the one an observer
    // would see during delivery. It reads kBox whichever widget sent the message.
    PanelHook() = [&](const Heard&) { statesSeen.push_back(box->GetState()); };
    EXPECT_TRUE(ui::Click(kBox));
    EXPECT_TRUE(ui::Click(kBox));
    EXPECT_TRUE(ui::Click(kMixedBox));  // mixed becomes selected
    EXPECT_EQ(PanelHeard(), (Heards{{kTrueStateMessage, kBox, IID_ITRISTATECONTROLDATA},
                                    {kFalseStateMessage, kBox, IID_ITRISTATECONTROLDATA},
                                    {kTrueStateMessage, kMixedBox, IID_ITRISTATECONTROLDATA}}));
    // The first click has already set 2 when its message arrives and the second has set 0. The
    // third click goes to the mixed box, so kBox still reads 0.
    EXPECT_EQ(statesSeen, (std::vector<int16>{2, 0, 0}));  // the third is the mixed box's own
    EXPECT_EQ(Data<ITriStateControlData>(kMixedBox)->GetState(), ITriStateControlData::kSelected);
}

TEST_F(UiPanelTest, SettersNotifyOnlyWithNotifyAndBeforeTheyReturn) {
    InterfacePtr<ITriStateControlData> box = Data<ITriStateControlData>(kBox);
    InterfacePtr<ITextValue> count = Data<ITextValue>(kCount);
    InterfacePtr<IDropDownListController> choice = Data<IDropDownListController>(kChoice);
    ASSERT_TRUE(box && count && choice);
    // The last argument is the notify flag. With it off the new state is set silently, which keeps
    // the record empty until the check below.
    box->SetState(ITriStateControlData::kSelected, kTrue, kFalse);
    box->SetState(ITriStateControlData::kUnknown, kTrue, kTrue);  // a mixed state never notifies
    count->SetTextFromValue(7, kTrue, kFalse);
    choice->Select(2, kTrue, kFalse);
    EXPECT_TRUE(PanelHeard().empty());

    box->Select(kTrue, kTrue);
    EXPECT_EQ(PanelHeard().size(), 1u);  // delivered before the setter returned
    // Setters do not compare old and new values, so an observer must cope with a message that
    // brings no change.
    box->Select(kTrue, kTrue);           // unchanged, notified again
    count->SetTextFromValue(8, kTrue, kTrue);
    choice->Select(1, kTrue, kTrue);
    // Text set through ITextValue is announced under the text data protocol, and a choice made
    // through the controller under the string list protocol. An observer attached for the setter's
    // own interface would hear neither.
    EXPECT_EQ(PanelHeard(), (Heards{{kTrueStateMessage, kBox, IID_ITRISTATECONTROLDATA},
                                    {kTrueStateMessage, kBox, IID_ITRISTATECONTROLDATA},
                                    {kTextChangeStateMessage, kCount, IID_ITEXTCONTROLDATA},
                                    {kPopupChangeStateMessage, kChoice, IID_ISTRINGLISTCONTROLDATA}}));
}

TEST_F(UiPanelTest, NestedNotificationArrivesInsideTheHandler) {
    // The observer answers the box by writing the field with notify, as the
    // panel's paired check boxes do; the field's message comes back nested.
    std::vector<std::string> order;
    // The write below calls this same hook again before it returns. Telling the widgets apart ends
    // the recursion: the field's message takes the other branch and writes nothing.
    PanelHook() = [&](const Heard& h) {
        if (h.fWidget == kBox) {
            order.push_back("box begins");
            Data<ITextValue>(kCount)->SetTextFromValue(5, kTrue, kTrue);
            order.push_back("box ends");
        } else {
            order.push_back("field");
        }
    };
    ASSERT_TRUE(ui::Click(kBox));
    // Queued delivery would give "box begins", "box ends", "field" instead.
    EXPECT_EQ(order, (std::vector<std::string>{"box begins", "field", "box ends"}));
}

TEST_F(UiPanelTest, DisabledOrHiddenWidgetsAndWidgetsInDisabledGroupsTakeNoInput) {
    struct Case {
        const char* what;
        WidgetID widget;
    } cases[] = {{"disabled box", kOffBox}, {"hidden box", kHiddenBox}, {"box in a disabled group", kInGroup},
                 {"missing widget", 0x7E6FE}};
    for (const Case& c : cases) {
        EXPECT_FALSE(ui::Click(c.widget)) << c.what;
        InterfacePtr<ITriStateControlData> box = Data<ITriStateControlData>(c.widget);
        // The missing widget yields no box to look at; the other three must still be in state 0
        // after the refused click.
        if (box) {
            EXPECT_EQ(box->GetState(), 0) << c.what;
        }
    }
    InterfacePtr<IControlView> field(ui::FindWidget(kCount), UseDefaultIID());
    // The layout leaves this field enabled, so the test disables it to cover typing as well as
    // clicking.
    field->Disable(kFalse);
    EXPECT_FALSE(ui::Type(kCount, "3"));
    EXPECT_TRUE(PanelHeard().empty());

    // Enabling the group makes its box clickable.
    ui::FindWidget(kGroup)->Enable(kTrue, kTrue);
    EXPECT_TRUE(ui::Click(kInGroup));
    // The box was itself enabled and held back by its group alone. A single entry here also shows
    // that the refused input above sent nothing.
    EXPECT_EQ(PanelHeard(), (Heards{{kTrueStateMessage, kInGroup, IID_ITRISTATECONTROLDATA}}));
}

// One press is heard twice because the recording observer attaches for both protocols, the
// tri-state message coming first. An observer attached for both has to act on one of them, or it
// acts twice.
TEST_F(UiPanelTest, ButtonPressReachesObserversOfBothButtonProtocols) {
    ASSERT_TRUE(ui::Click(kButton));
    EXPECT_EQ(PanelHeard(), (Heards{{kTrueStateMessage, kButton, IID_ITRISTATECONTROLDATA},
                                    {kTrueStateMessage, kButton, IID_IBOOLEANCONTROLDATA}}));
}

TEST_F(UiPanelTest, TypedTextIsKeptAsTypedAndReadClampedToTheFieldRange) {
    InterfacePtr<ITextValue> count = Data<ITextValue>(kCount);
    InterfacePtr<ITextControlData> countText = Data<ITextControlData>(kCount);
    InterfacePtr<ITextValue> height = Data<ITextValue>(kHeight);
    ASSERT_TRUE(count && countText && height);
    EXPECT_DOUBLE_EQ(count->GetTextAsValue(), 12);  // the layout's value
    struct Case {
        WidgetID field;
        const char* typed;
        // Heights are in points whatever unit is typed: 15 mm is 15 * 72 / 25.4, about 42.52.
        double value;
        // Tells whether the text could be read as a number. Clamping does not make it false:
        // "40000" gives 32767 and true, while "abc" gives 0 and false.
        bool valid;
    } cases[] = {
        {kCount, "40000", 32767, true},   // beyond the range: its bound
        {kCount, "99999999999999999999999999999999999999", 32767, true},
        {kCount, "-3.7", 0, true},
        {kCount, "12.9", 12.9, true},
        {kCount, "abc", 0, false},
        {kCount, "15mm", 0, false},       // a count takes no unit
        {kCount, "37%", 37, true},
        {kHeight, "15mm", 15 * 72 / 25.4, true},
        {kHeight, "15", 15 * 72 / 25.4, true},  // the field's own unit
        {kHeight, " 10 pt ", 10, true},
        {kHeight, "1e3", 0, false},
    };
    for (const Case& c : cases) {
        // Typing succeeds even for "abc" or "1e3"; text that makes no number shows up when the
        // value is read.
        ASSERT_TRUE(ui::Type(c.field, c.typed)) << c.typed;
        InterfacePtr<ITextValue> v = Data<ITextValue>(c.field);
        // Starts false, so the valid cases also prove that the call sets it.
        bool16 valid = kFalse;
        EXPECT_NEAR(v->GetTextAsValue(nullptr, &valid), c.value, 1e-9) << c.typed;
        EXPECT_EQ(valid != kFalse, c.valid) << c.typed;
    }
    ASSERT_TRUE(ui::Type(kCount, "40000"));
    // The clamp is applied on reading and the stored text is untouched: the value reads 32767
    // while the text is still "40000".
    EXPECT_EQ(countText->GetString().GetUTF8String(), "40000");
    // Typed text is not a string key, so it must not be swapped for a translation if it happens to
    // match one.
    EXPECT_FALSE(countText->GetString().IsTranslatable());

    // A value written in points shows in millimetres and reads back the same.
    height->SetTextFromValue(42.5, kFalse, kFalse);
    // 42.5 points are about 14.9931 mm. Rounded to 14.99 the value would read back as about
    // 42.491, so the tolerance demands that precision is kept.
    EXPECT_NEAR(height->GetTextAsValue(), 42.5, 1e-9);
}

TEST_F(UiPanelTest, DropDownChoiceOutsideTheListChoosesNothingAndClearingForgetsTheChoice) {
    InterfacePtr<IDropDownListController> choice = Data<IDropDownListController>(kChoice);
    InterfacePtr<IStringListControlData> items = Data<IStringListControlData>(kChoice);
    ASSERT_TRUE(choice && items);
    EXPECT_EQ(choice->GetSelected(), 0);
    EXPECT_EQ(items->GetIndex(PMString("Two")), 1);
    // The lookup minds case and answers -1 when no entry matches.
    EXPECT_EQ(items->GetIndex(PMString("two")), -1);
    ASSERT_TRUE(ui::Choose(kChoice, 2));
    EXPECT_EQ(choice->GetSelected(), 2);
    // Emptied first, so the one diagnostic counted below belongs to the bad choice.
    ui::ClearDiagnostics();
    // The list has entries 0 to 2. Choosing 7 is still carried out: it leaves nothing selected,
    // records a diagnostic and notifies like a good choice.
    ASSERT_TRUE(ui::Choose(kChoice, 7));
    EXPECT_EQ(choice->GetSelected(), -1);
    EXPECT_EQ(ui::Diagnostics().size(), 1u);
    EXPECT_EQ(PanelHeard().size(), 2u);  // both choices were notified

    // Selects a real entry again; the choice is already -1 at this point, so without this the
    // check after clearing would prove nothing.
    choice->Select(1, kFalse, kFalse);
    items->Clear(kFalse, kFalse);
    EXPECT_EQ(choice->GetSelected(), -1);
    EXPECT_EQ(items->Length(), 0);
    EXPECT_EQ(PanelHeard().size(), 2u);
}

TEST_F(UiPanelTest, HoverShowsTheTipTranslatedAndNothingOnHiddenWidgets) {
    ui::Tip tip = ui::Hover(kCaption);
    EXPECT_TRUE(tip.fShown);
    // The tip carries the key, and its translation separately. The pair comes from the string
    // table that the fixture fills from the resource file.
    EXPECT_EQ(tip.fText.GetUTF8String(), "kUiTestTipKey");
    EXPECT_EQ(tip.fDisplayed, "Tip shown");
    ui::FindWidget(kCaption)->Hide();
    EXPECT_FALSE(ui::Hover(kCaption).fShown);
    // The caption's own text is stored as the key and shown translated.
    InterfacePtr<ITextControlData> caption = Data<ITextControlData>(kCaption);
    EXPECT_EQ(caption->GetString().GetUTF8String(), "kUiTestCaptionKey");
    EXPECT_EQ(ui::ShownText(kCaption), "Caption shown");
    // The same characters as the key, but marked as not translatable, so they are shown as they
    // stand.
    PMString literal("kUiTestCaptionKey");
    literal.SetTranslatable(kFalse);
    caption->SetString(literal, kFalse, kFalse, kTrue);
    EXPECT_EQ(ui::ShownText(kCaption), "kUiTestCaptionKey");
    // A drop-down shows the text of its selected entry, here entry 0.
    EXPECT_EQ(ui::ShownText(kChoice), "One");
}

TEST_F(UiPanelTest, ResizePassesThroughThePanelViewsConstraint) {
    EXPECT_EQ(ui::ResizePanel(kPanel, PMPoint(300, 500)), PMPoint(300, 500));  // the host's view takes any size
    ASSERT_TRUE(ui::ShowPanel(kConstrainedPanel));
    EXPECT_EQ(ui::PanelView(kConstrainedPanel)->GetFrameDimensions(), PMPoint(207, 383));  // already at show
    // The view answers any proposal with 207 by 383, and the resize reports the size the panel
    // got, not the one asked for.
    EXPECT_EQ(ui::ResizePanel(kConstrainedPanel, PMPoint(100, 100)), PMPoint(207, 383));
}

TEST_F(UiPanelTest, RawMessagesReachTheObserverWhateverTheWidgetState) {
    IControlView* off = ui::FindWidget(kOffBox);
    ASSERT_NE(off, nullptr);
    // Sent straight through the widget's subject, this skips the enabled and visible checks that
    // make a click on the same disabled box fail.
    ui::SendMessage(off, kFalseStateMessage, IID_ITRISTATECONTROLDATA);
    EXPECT_EQ(PanelHeard(), (Heards{{kFalseStateMessage, kOffBox, IID_ITRISTATECONTROLDATA}}));
}
}  // namespace
}  // namespace uitest
