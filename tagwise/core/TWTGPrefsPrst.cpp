/*
 * Keeps the settings of the application or of one document and moves them to and from versioned
 * streams. A document starts as a copy of the application's values, while the application loads
 * its external file. Host streams and that file both go through ReadWrite, which settles the
 * version, lets TransferGroups move the fields and, after a read, has AfterRead rebuild lists that
 * old data lacks. fDataVersion remembers the version a document was read from and decides the form
 * of its next save.
 */
#include "TWTGPrefsPrst.h"

#include "TWTGStreamXfer.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "ids/HostClassIDs.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

TWTGPrefsPrst::TWTGPrefsPrst(IPMUnknown* boss) : CPMUnknown<ITWTGPrefs>(boss) {
    // Set first, because reset works only for a document and ReadWriteExternal only for the
    // application.
    fIsDocumentCopy = ::GetClass(this) == kDocWorkSpaceBoss ? kTrue : kFalse;
    if (fIsDocumentCopy) {
        reset();
    } else {
        // A read that opens a file also sets fLoaded, so a later host stream cannot replace the
        // values taken from it.
        ReadWriteExternal(0, 1);
        // Covers the case where no file opened and AfterRead never ran.
        TWTGUtils::getDefaultLabelStrings(&fLabelStrings);
    }
}

TWTGPrefsPrst::~TWTGPrefsPrst() = default;

void TWTGPrefsPrst::MarkDirty() { ::Dirty(this, kTWTGPrefsPrstImpl, kTrue); }

// For a document only the dirty mark takes effect; for the application the external file is
// overwritten even if it exists.
void TWTGPrefsPrst::Changed() {
    MarkDirty();
    ReadWriteExternal(1, 1);
}

void TWTGPrefsPrst::StoreColor(PMReal (&f)[4], const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) {
    if (PMRealEqual(f[0], c) && PMRealEqual(f[1], m) && PMRealEqual(f[2], y) && PMRealEqual(f[3], k)) return;
    f[0] = c;
    f[1] = m;
    f[2] = y;
    f[3] = k;
    Changed();
}

void TWTGPrefsPrst::resetDataVersion() {
    // With -1 no migration is pending, so the next save writes a single record of the current
    // version.
    fDataVersion = -1;
    MarkDirty();
}

void TWTGPrefsPrst::resetPrefs() {
    if (!fIsDocumentCopy) return;
    reset();
    MarkDirty();
}

// Sets no dirty mark, so the constructor can call it without marking the new object as changed;
// resetPrefs adds the mark itself.
void TWTGPrefsPrst::reset() {
    if (!fIsDocumentCopy) return;
    InterfacePtr<ITWTGPrefs> app(TWTGUtils::QueryPrefs(nullptr));
    if (!app || app.get() == this) return;
    CopyFrom(app);
}

// Plain assignments: no equality test, no dirty mark, no external file.
void TWTGPrefsPrst::CopyFrom(ITWTGPrefs* source) {
// fDataVersion is no table row, so a document keeps its own version and pending migration when it
// takes the application's values.
#define TWTG_PREFS_ASSIGN_VALUE(Name, Type, Get, Set, Flag, Param) f##Name = source->Get();
#define TWTG_PREFS_ASSIGN_STYLES TWTG_PREFS_ASSIGN_VALUE
#define TWTG_PREFS_ASSIGN_COLOR(Name, Type, Get, Set, Flag, Param) source->Get(f##Name[0], f##Name[1], f##Name[2], f##Name[3]);
#define TWTG_PREFS_ASSIGN(...) TWTG_PREFS_KIND(TWTG_PREFS_ASSIGN, __VA_ARGS__)
    TWTG_PREFS_FIELDS(TWTG_PREFS_ASSIGN)
#undef TWTG_PREFS_ASSIGN
#undef TWTG_PREFS_ASSIGN_VALUE
#undef TWTG_PREFS_ASSIGN_STYLES
#undef TWTG_PREFS_ASSIGN_COLOR
}

void TWTGPrefsPrst::ReadWrite(IPMStream* s, ImplementationID) {
    if (!s) return;
    int16 version = kTWTGPrefsDataVersion;
    const bool16 reading = s->IsReading();
    // The application takes values from its first read only; a later read skips this block but
    // still runs AfterRead, with the current version.
    if (fIsDocumentCopy || !reading || !fLoaded) {
        fLoaded = kTrue;
        // A document read from an old version keeps its pending migration
        // across a save: the record is first the record of that old version
        // (what every reader takes, and then migrates), followed by the whole
        // current record, which a reader that knows of it takes as well.
        const bool16 pending = fIsDocumentCopy && fDataVersion >= 1 && fDataVersion < kTWTGPrefsDataVersion;
        // For example, a document read at version 12 writes 12, the fields up to
        // fSubStringFontSize, then the current version number and the fields of that version.
        int16 stored = !reading && pending ? fDataVersion : version;
        s->XferInt16(stored);
        if (!reading) {
            TransferGroups(s, stored);
            if (pending) {
                s->XferInt16(version);
                TransferGroups(s, version);
            }
        } else if (twtg::StreamGood(s)) {
            version = stored;
            // Keeps the old number even if the full record below is taken, so that the migration
            // is still pending at the next save.
            fDataVersion = stored;
            TransferGroups(s, version);
            if (version >= 1 && version < kTWTGPrefsDataVersion && twtg::StreamGood(s) && s->BytesLeft() >= 2) {
                int16 current = 0;
                s->XferInt16(current);
                // A newer record is taken too, as far as the groups known here; with a lower
                // number the values and version of the first record stand.
                if (twtg::StreamGood(s) && current >= kTWTGPrefsDataVersion) {
                    version = kTWTGPrefsDataVersion;
                    TransferGroups(s, version);
                }
            }
        }
        // A record cut inside its version holds nothing: the values stay and
        // the steps after the read see the current version.
    }
    if (reading) AfterRead(version);
}

// One routine serves both directions, so the order of the calls is the stored format. It follows
// the versions, not the settings table: fShowFilename is slot 0 but comes with version 28. A new
// field belongs at the end under a higher version, or older data would be read out of step.
// Version 2, for example, ends after fShowLinkStatus; later fields keep the values they had.
void TWTGPrefsPrst::TransferGroups(IPMStream* s, int16 version) {
    twtg::XferBool(s, fShowPath);
    twtg::XferInt16(s, fMaxChars);
    twtg::XferReal(s, fFontSize);
    twtg::XferPoint(s, fDisPlacement);
    twtg::XferBool(s, fLabelOnText);
    twtg::XferInt16(s, fRelativeTo);
    twtg::XferString(s, fFontFamilyName);
    twtg::XferString(s, fFontStyleName);
    twtg::XferColor(s, fBGColor);
    twtg::XferBool(s, fUpdateOnSave);
    if (version < 1) return;
    twtg::XferBool(s, fUseMargin);
    twtg::XferReal(s, fMargin);
    if (version < 2) return;
    twtg::XferBool(s, fShowLinkStatus);
    if (version < 3) return;
    twtg::XferBool(s, fNoBGColor);
    if (version < 4) return;
    twtg::XferBool(s, fOmitMasterPages);
    if (version < 5) return;
    twtg::XferBool(s, fShowLastMod);
    twtg::XferBool(s, fShowResolution);
    if (version < 6) return;
    twtg::XferBool(s, fShowScale);
    if (version < 7) return;
    twtg::XferBool(s, fShowSize);
    if (version < 8) return;
    twtg::XferBool(s, fUsePictureLayers);
    if (version < 9) return;
    twtg::XferBool(s, fUseMaxLabelWidth);
    twtg::XferReal(s, fMaxLabelWidth);
    if (version < 10) return;
    twtg::XferBool(s, fUseSubString);
    twtg::XferBool(s, fUseSubStringDelimeter);
    twtg::XferBool(s, fUseSubStringMaxLength);
    twtg::XferInt32(s, fSubStringMaxLength);
    twtg::XferString(s, fSubStringDelimeter);
    if (version < 11) return;
    twtg::XferBool(s, fUseSubStringMinLength);
    twtg::XferBool(s, fUseSubStringStartIndex);
    twtg::XferInt32(s, fSubStringMinLength);
    twtg::XferInt32(s, fSubStringStartIndex);
    if (version < 12) return;
    twtg::XferBool(s, fUseSubStringNumbersOnly);
    twtg::XferBool(s, fUseDefaultTagwiseFont);
    twtg::XferString(s, fSubStringFontFamilyName);
    twtg::XferString(s, fSubStringFontStyleName);
    twtg::XferReal(s, fSubStringFontSize);
    if (version < 13) return;
    twtg::XferColor(s, fStrokeColor);
    twtg::XferReal(s, fStrokeWeight);
    twtg::XferBool(s, fUseNoStrokeColor);
    if (version < 14) return;
    twtg::XferBool(s, fUseBleed);
    twtg::XferBool(s, fUseSlug);
    if (version < 15) return;
    twtg::XferColor(s, fFontColor);
    if (version < 16) return;
    twtg::XferBool(s, fUseSubStringPrefix);
    twtg::XferBool(s, fUseSubStringSuffix);
    twtg::XferString(s, fSubStringPrefix);
    twtg::XferString(s, fSubStringSuffix);
    if (version < 17) return;
    twtg::XferBool(s, fCenterContent);
    twtg::XferBool(s, fUseInnerMargin);
    twtg::XferReal(s, fInnerMargin);
    if (version < 18) return;
    twtg::XferBool(s, fUsePageMargin);
    if (version < 19) return;
    twtg::XferBool(s, fUseBarcodeEncoding);
    twtg::XferBool(s, fPlaceOnTop);
    if (version < 20) return;
    twtg::XferString(s, fLayerName);
    if (version < 21) return;
    twtg::XferBool(s, fUseRapportPage);
    twtg::XferBool(s, fUseRapportMasterPage);
    twtg::XferBool(s, fUseRapportFileName);
    twtg::XferBool(s, fUseRapportFilePath);
    twtg::XferBool(s, fUseRapportSize);
    twtg::XferBool(s, fUseRapportScale);
    twtg::XferBool(s, fUseRapportActualPPI);
    twtg::XferBool(s, fUseRapportEffectivePPI);
    twtg::XferBool(s, fUseRapportSubString);
    twtg::XferBool(s, fUseRapportLastModified);
    twtg::XferBool(s, fUseRapportLinkStatus);
    if (version < 22) return;
    twtg::XferStringList(s, fRapportStrings);
    if (version < 23) return;
    twtg::XferBool(s, fSpare1);
    if (version < 24) return;
    TWTGLabelStyle::ReadWriteList(s, fLabelStyles);
    if (version < 25) return;
    twtg::XferStringList(s, fLabelStrings);
    if (s->IsReading()) TWTGUtils::getDefaultLabelStrings(&fLabelStrings);
    if (version < 26) return;
    twtg::XferBool(s, fUseI25Barcode);
    twtg::XferBool(s, fUseI25BarcodeCheckDigit);
    twtg::XferReal(s, fBarcodeHeight);
    twtg::XferReal(s, fBarcodeNarrowWidth);
    if (version < 27) return;
    twtg::XferReal(s, fBarcodeRatio);
    if (version < 28) return;
    twtg::XferBool(s, fShowFilename);
    if (version < 29) return;
    twtg::XferBool(s, fShowComment);
    twtg::XferBool(s, fUseRapportComment);
    if (version < 30) return;
    twtg::XferBool(s, fSpare2);
    twtg::XferBool(s, fSpare3);
}

void TWTGPrefsPrst::AfterRead(int16 version) {
    // Data before version 24 holds no styles, so the list may still be the application's copy. It
    // is rebuilt from the single font settings, label style first, substring style second.
    if (version < 24 || fLabelStyles.empty()) {
        fLabelStyles.clear();
        TWTGLabelStyle label;
        label.setFontFamily(fFontFamilyName);
        label.setFontStyle(fFontStyleName);
        label.fSize = fFontSize;
        label.setFontColor(fFontColor[0], fFontColor[1], fFontColor[2], fFontColor[3]);
        fLabelStyles.push_back(label);
        TWTGLabelStyle sub;
        sub.setFontFamily(fSubStringFontFamilyName);
        sub.setFontStyle(fSubStringFontStyleName);
        sub.fSize = fSubStringFontSize;
        sub.setFontColor(fFontColor[0], fFontColor[1], fFontColor[2], fFontColor[3]);
        sub.fKind = kUseOwnFont;
        fLabelStyles.push_back(sub);
    }
    if (version < 25 || fLabelStrings.empty()) {
        fLabelStrings.clear();
        // The order of the keys is the order of the label lines, so pushing this key alone puts
        // the substring line first.
        if (fPlaceOnTop) {
            fLabelStrings.push_back(PMString(kTWTGUseBarcodeStringKey));
        } else {
            fLabelStrings.push_back(PMString(kTWTGFileNameStringKey));
            fLabelStrings.push_back(PMString(kTWTGFilePathStringKey));
            fLabelStrings.push_back(PMString(kTWTGUseBarcodeStringKey));
        }
        TWTGUtils::getDefaultLabelStrings(&fLabelStrings);
    }
    // Comes last so that the file gets the rebuilt lists. It is written only if missing, and that
    // write does not return here, because AfterRead follows reads only.
    ReadWriteExternal(1, 0);
}

// Changes the version number but no values. A number from 1 to just below the current version
// makes a document's next save write both records again.
void TWTGPrefsPrst::RestoreDataVersion(int16 version) {
    if (fDataVersion == version) return;
    fDataVersion = version;
    MarkDirty();
}

CREATE_PERSIST_PMINTERFACE(TWTGPrefsPrst, kTWTGPrefsPrstImpl);
