// The substring and barcode dialog: filled from the preferences of the
// dialog's document, the enable rules, the two validation rules with their
// alerts and focus, OK as one undo step on that one document, Cancel.
#include <cmath>

#include "DialogTestSupport.h"
#include "ui/FrontDocument.h"

namespace dialogtest {
namespace {
// These are the widgets expected to switch on and off as one with the Interleaved 2 of 5 box.
// GroupEnabled checks nothing beyond this list, so a control that joins the group in the dialog
// has to be added here as well.
const WidgetID kBarcodeGroup[] = {kTWTGI25CheckDigitWidgetID,      kTWTGBarcodeHeightWidgetID,
                                  kTWTGBarcodeNarrowWidthWidgetID, kTWTGBarcodeRatioWidgetID,
                                  kTWTGI25ExtraAWidgetID,          kTWTGI25ExtraBWidgetID,
                                  kTWTGI25ExtraCWidgetID};

// Puts a box in the state by clicking it when needed.
void SetBox(WidgetID box, bool on) {
    // A click toggles, so it is made only when the box is not yet in the wanted state. Any state
    // other than kSelected counts as off.
    if ((State(box) == ITriStateControlData::kSelected) != on) {
        EXPECT_TRUE(ui::Click(box));
    }
}

// True only when every widget of the group is in the asked state. GroupEnabled(false) is therefore
// not the opposite of GroupEnabled(true): a half-enabled group fails both.
bool GroupEnabled(bool enabled) {
    for (WidgetID w : kBarcodeGroup)
        if (Enabled(w) != enabled) return false;
    return true;
}

class SubStringDialog : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        fDoc = Open();
        StartRecording();
    }
    IDocument* fDoc = nullptr;
};

TEST_F(SubStringDialog, OKStoresEveryFieldInTheContextDocumentAndRelabelsItInOneStep) {
    SwitchLabellingOn(fDoc);
    // The context and the front document must differ here, otherwise the checks at the end could
    // not tell which of the two the dialog used. Both have labelling on, so the front document
    // staying unlabelled is not just a matter of its switch.
    IDocument* front = Open();  // another document in front; the context stays on fDoc
    SwitchLabellingOn(front);
    host::SetActiveContextDocument(fDoc);
    // Recording restarts after the preparation, so that the single undo step expected below is the
    // dialog's own.
    StartRecording();

    // The answer has to be registered before the dialog is invoked; it then plays the user while
    // the dialog is up.
    ui::AnswerNextDialog([](IDialog*) {
        EXPECT_EQ(State(kTWTGSubStringUseMaxLengthWidgetID), ITriStateControlData::kSelected);
        EXPECT_EQ(Text(kTWTGSubStringMaxLengthWidgetID), "10");
        EXPECT_TRUE(Enabled(kTWTGSubStringMaxLengthWidgetID));
        EXPECT_FALSE(Enabled(kTWTGSubStringMinLengthWidgetID));
        EXPECT_FALSE(Enabled(kTWTGSubStringDelimeterWidgetID));
        EXPECT_EQ(Text(kTWTGBarcodeHeightWidgetID), "15mm");
        EXPECT_TRUE(GroupEnabled(false)) << "the Interleaved 2 of 5 box is off";

        EXPECT_TRUE(ui::Click(kTWTGSubStringUseMinLengthWidgetID));
        EXPECT_TRUE(Enabled(kTWTGSubStringMinLengthWidgetID));
        // The length is stored as a whole number with the fraction cut off, not rounded: 3.9 is
        // read back as 3 below.
        EXPECT_TRUE(ui::Type(kTWTGSubStringMinLengthWidgetID, "3.9"));
        EXPECT_TRUE(ui::Click(kTWTGSubStringUseDelimeterWidgetID));
        EXPECT_TRUE(ui::Type(kTWTGSubStringDelimeterWidgetID, " "));  // a blank is a delimiter
        EXPECT_TRUE(ui::Click(kTWTGSubStringUsePrefixWidgetID));
        EXPECT_TRUE(ui::Type(kTWTGSubStringPrefixWidgetID, "P-"));
        EXPECT_TRUE(ui::Click(kTWTGUseI25BarcodeWidgetID));
        EXPECT_TRUE(GroupEnabled(true));
        EXPECT_TRUE(ui::Type(kTWTGBarcodeHeightWidgetID, "20mm"));
        EXPECT_TRUE(ui::Click(kTWTGI25CheckDigitWidgetID));
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::InvokeSubStringDialog();

    auto p = Prefs(fDoc);
    EXPECT_EQ(p->GetUseSubStringMinLength(), kTrue);
    EXPECT_EQ(p->GetSubStringMinLength(), 3);
    // Nothing was typed into this field. The 10 it opened with has to survive the way through the
    // dialog, as does the ratio of 2.5 further down.
    EXPECT_EQ(p->GetSubStringMaxLength(), 10);
    EXPECT_EQ(p->GetUseSubStringDelimeter(), kTrue);
    EXPECT_EQ(p->GetSubStringDelimeter().GetUTF8String(), " ");
    EXPECT_EQ(p->GetUseSubStringPrefix(), kTrue);
    EXPECT_EQ(p->GetSubStringPrefix().GetUTF8String(), "P-");
    EXPECT_EQ(p->getUseI25Barcode(), kTrue);
    EXPECT_EQ(p->getUseI25BarcodeCheckDigit(), kTrue);
    // The preference holds millimetres, so the typed 20mm comes back as 20, with a tolerance for
    // the unit conversion.
    EXPECT_NEAR(p->getBarcodeHeight(), 20, 1e-6);
    EXPECT_NEAR(p->getBarcodeRatio(), 2.5, 1e-9);

    // One document: the context's preferences and labels, not the front document's.
    EXPECT_EQ(Processed(kTWTGSetPrefsCmdBoss, front), 0);
    EXPECT_EQ(Prefs(front)->getUseI25Barcode(), kFalse);
    EXPECT_TRUE(Relabelled(fDoc));
    EXPECT_FALSE(Relabelled(front));

    EXPECT_EQ(UndoSteps(), 1);
    // One Undo has to take back all the fields together. The preferences are fetched anew
    // afterwards.
    EXPECT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_EQ(Prefs(fDoc)->GetUseSubStringMinLength(), kFalse);
    EXPECT_EQ(Prefs(fDoc)->getUseI25Barcode(), kFalse);
}

TEST_F(SubStringDialog, AFailedRuleShowsItsAlertFocusesItsFieldAndStoresNothing) {
    // Each case gives the final state of the boxes and the texts typed. A focus of 0 goes together
    // with a null alert and means that OK is accepted.
    struct Case {
        const char* what;
        bool delimiter;
        const char* delimiterText;
        bool useMax, useMin;
        const char* max;
        const char* min;
        WidgetID focus;  // 0: accepted
        const char* alert;
    } cases[] = {
        {"empty delimiter", true, "", false, false, "8", "0", kTWTGSubStringDelimeterWidgetID,
         "Please enter at least one delimiter character."},
        {"minimum above maximum", false, "", true, true, "8", "10", kTWTGSubStringMinLengthWidgetID,
         "The minimum length must not exceed the maximum length."},
        {"both broken: the delimiter's alert only", true, "", true, true, "8", "10",
         kTWTGSubStringDelimeterWidgetID, "Please enter at least one delimiter character."},
        {"compared as typed", false, "", true, true, "5.2", "5.5", kTWTGSubStringMinLengthWidgetID,
         "The minimum length must not exceed the maximum length."},
        {"minimum equal to maximum", false, "", true, true, "8", "8", 0, nullptr},
        {"only one length box", false, "", false, true, "8", "10", 0, nullptr},
        {"a delimiter given", true, ";", false, false, "8", "0", 0, nullptr},
    };
    for (const Case& c : cases) {
        // The cases share one document, and accepted ones store their values. The minimum is put
        // back to 1, a value that no case types, so a refused OK that stored something would show.
        Change(fDoc, [](ITWTGPrefs* p) { p->SetSubStringMinLength(1); });
        StartRecording();
        bool stayedOpen = false;
        WidgetID focus = 0;
        ui::AnswerNextDialog([&](IDialog* d) {
            SetBox(kTWTGSubStringUseDelimeterWidgetID, c.delimiter);
            // The field takes text only while its box is on.
            EXPECT_EQ(ui::Type(kTWTGSubStringDelimeterWidgetID, c.delimiterText), c.delimiter);
            // A length field takes text only while its box is on. Both boxes are therefore
            // switched on for typing and put into the state of the case afterwards. In "only one
            // length box" the maximum 8 is typed and its box then cleared, so the minimum 10 has
            // nothing to exceed.
            SetBox(kTWTGSubStringUseMaxLengthWidgetID, c.useMax);
            SetBox(kTWTGSubStringUseMinLengthWidgetID, c.useMin);
            SetBox(kTWTGSubStringUseMaxLengthWidgetID, true);
            EXPECT_TRUE(ui::Type(kTWTGSubStringMaxLengthWidgetID, c.max));
            SetBox(kTWTGSubStringUseMinLengthWidgetID, true);
            // The rule compares the typed numbers before they are truncated: 5.5 against 5.2 is
            // refused, although both would be stored as 5.
            EXPECT_TRUE(ui::Type(kTWTGSubStringMinLengthWidgetID, c.min));
            SetBox(kTWTGSubStringUseMaxLengthWidgetID, c.useMax);
            SetBox(kTWTGSubStringUseMinLengthWidgetID, c.useMin);
            EXPECT_TRUE(ui::PressOK());
            // State and focus are read straight after OK, before Cancel can change them. For an
            // accepted case the dialog is closed by now and the focus is expected to be 0.
            stayedOpen = d->IsOpen() == kTrue;
            focus = ui::FocusOf(d);
            if (stayedOpen) {
                // A refused OK leaves the dialog up, so the answer has to close it. Cancel stores
                // nothing, which leaves the checks below to judge the refused OK alone.
                EXPECT_TRUE(ui::PressCancel());
            }
        });
        TWTGUtils::InvokeSubStringDialog();
        EXPECT_EQ(stayedOpen, c.focus != 0) << c.what;
        EXPECT_EQ(focus, c.focus) << c.what;
        if (c.alert) {
            // The comparison is with a list of exactly one alert, so with both rules broken a
            // second message would fail the case.
            EXPECT_EQ(Alerts(), std::vector<std::string>{c.alert}) << c.what;
            EXPECT_EQ(Prefs(fDoc)->GetSubStringMinLength(), 1) << c.what;
            EXPECT_EQ(UndoSteps(), 0) << c.what;
        } else {
            EXPECT_TRUE(Alerts().empty()) << c.what;
            EXPECT_EQ(UndoSteps(), 1) << c.what;
        }
    }
}

TEST_F(SubStringDialog, TheBarcodeModesExcludeEachOtherAndTheGroupFollowsItsBoxFromTheStart) {
    ui::AnswerNextDialog([](IDialog*) {
        EXPECT_TRUE(GroupEnabled(false));
        // Clicking either mode clears the other, and the group follows the Interleaved 2 of 5 box
        // even when that box is cleared indirectly.
        EXPECT_TRUE(ui::Click(kTWTGUseBarcodeEncodingWidgetID));
        EXPECT_EQ(State(kTWTGUseI25BarcodeWidgetID), ITriStateControlData::kUnselected);
        EXPECT_TRUE(GroupEnabled(false));
        EXPECT_TRUE(ui::Click(kTWTGUseI25BarcodeWidgetID));
        EXPECT_EQ(State(kTWTGUseBarcodeEncodingWidgetID), ITriStateControlData::kUnselected);
        EXPECT_TRUE(GroupEnabled(true));
        EXPECT_TRUE(ui::Click(kTWTGSubStringNumbersOnlyWidgetID));  // switches nothing
        EXPECT_TRUE(ui::Click(kTWTGI25CheckDigitWidgetID));
        EXPECT_TRUE(GroupEnabled(true));
        EXPECT_TRUE(ui::Click(kTWTGUseBarcodeEncodingWidgetID));
        EXPECT_EQ(State(kTWTGUseI25BarcodeWidgetID), ITriStateControlData::kUnselected);
        EXPECT_TRUE(GroupEnabled(false));
        EXPECT_TRUE(ui::PressCancel());
    });
    TWTGUtils::InvokeSubStringDialog();

    // Both modes stored on: both boxes open checked, the group enabled.
    Change(fDoc, [](ITWTGPrefs* p) {
        // The modes exclude each other on a click only. A document that stores both keeps both:
        // the dialog shows them as they are, and OK without a click writes them back unchanged.
        p->setUseI25Barcode(kTrue);
        p->SetUseBarcodeEncoding(kTrue);
    });
    ui::AnswerNextDialog([](IDialog*) {
        EXPECT_EQ(State(kTWTGUseI25BarcodeWidgetID), ITriStateControlData::kSelected);
        EXPECT_EQ(State(kTWTGUseBarcodeEncodingWidgetID), ITriStateControlData::kSelected);
        EXPECT_TRUE(GroupEnabled(true));
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::InvokeSubStringDialog();
    EXPECT_EQ(Prefs(fDoc)->getUseI25Barcode(), kTrue);
    EXPECT_EQ(Prefs(fDoc)->GetUseBarcodeEncoding(), kTrue);
}

TEST_F(SubStringDialog, WholeNumbersAreTruncatedAndKeptInTheFieldsRange) {
    // The range runs from 0 to 9999: -2.5 is raised to 0, and 99999999999, too large for an int32,
    // ends at 9999 instead of wrapping round. Text without a number gives 0, and blanks around a
    // number are ignored.
    const std::pair<const char*, int32> cases[] = {
        {"7.9", 7}, {"-2.5", 0}, {"abc", 0}, {"", 0}, {"99999999999", 9999}, {" 12 ", 12}};
    for (const auto& c : cases) {
        ui::AnswerNextDialog([&](IDialog*) {
            // No click is needed first, because the maximum length box is on when the dialog
            // opens.
            EXPECT_TRUE(ui::Type(kTWTGSubStringMaxLengthWidgetID, c.first));
            EXPECT_TRUE(ui::PressOK());
        });
        TWTGUtils::InvokeSubStringDialog();
        EXPECT_EQ(Prefs(fDoc)->GetSubStringMaxLength(), c.second) << c.first;
    }
    // The height went through its field in millimetres on every OK and came back the same.
    EXPECT_NEAR(Prefs(fDoc)->getBarcodeHeight(), 15, 1e-6);
}

TEST_F(SubStringDialog, WithoutADocumentTheApplicationPreferencesAndCancelKeepsThem) {
    // With neither a context nor a front document the dialog falls back on the application's
    // preferences, which Prefs(nullptr) reads.
    host::SetActiveContextDocument(nullptr);
    host::SetFrontDocument(nullptr);
    ui::AnswerNextDialog([](IDialog*) {
        EXPECT_TRUE(ui::Click(kTWTGSubStringUseSuffixWidgetID));
        EXPECT_TRUE(ui::Type(kTWTGSubStringSuffixWidgetID, "-x"));
        EXPECT_TRUE(ui::PressCancel());
    });
    TWTGUtils::InvokeSubStringDialog();
    EXPECT_EQ(Prefs(nullptr)->GetUseSubStringSuffix(), kFalse);
    EXPECT_EQ(UndoSteps(), 0);

    ui::AnswerNextDialog([](IDialog*) {
        // The box is clicked again because the cancelled round left it off; had Cancel stored it,
        // this click would switch it off and the typing would fail.
        EXPECT_TRUE(ui::Click(kTWTGSubStringUseSuffixWidgetID));
        EXPECT_TRUE(ui::Type(kTWTGSubStringSuffixWidgetID, "-x"));
        EXPECT_TRUE(ui::PressOK());
    });
    TWTGUtils::InvokeSubStringDialog();
    EXPECT_EQ(Prefs(nullptr)->GetSubStringSuffix().GetUTF8String(), "-x");
    // The fixture's document is still open but is neither context nor front, so it must not
    // receive the suffix.
    EXPECT_EQ(Prefs(fDoc)->GetUseSubStringSuffix(), kFalse);
    EXPECT_EQ(Processed(kTWTGSetPrefsCmdBoss, fDoc), 0);
}

}  // namespace
}  // namespace dialogtest
