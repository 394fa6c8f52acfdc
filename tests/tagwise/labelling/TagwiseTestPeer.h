#pragma once
// The tests' one way into the labeller's state: the setting copies a run
// takes from the preferences (set here to compose or place one label without
// a run), its label maps and its busy flag.
#include "TWTGTagwise.h"

class TWTGTagwiseTestPeer {
public:
    // The show flags of the content lines, in the order of the settings.
    using Flag = bool16 TWTGTagwise::*;
    static constexpr Flag kShowFilename = &TWTGTagwise::fShowFilename;
    static constexpr Flag kShowPath = &TWTGTagwise::fShowPath;
    static constexpr Flag kShowLinkStatus = &TWTGTagwise::fShowLinkStatus;
    static constexpr Flag kShowLastMod = &TWTGTagwise::fShowLastMod;
    static constexpr Flag kShowResolution = &TWTGTagwise::fShowResolution;
    static constexpr Flag kShowScale = &TWTGTagwise::fShowScale;
    static constexpr Flag kShowSize = &TWTGTagwise::fShowSize;
    static constexpr Flag kShowComment = &TWTGTagwise::fShowComment;
    static constexpr Flag kShowFlags[] = {kShowFilename,   kShowPath,  kShowLinkStatus, kShowLastMod,
                                          kShowResolution, kShowScale, kShowSize,       kShowComment};

    static bool16& Shown(TWTGTagwise& labeller, Flag flag) { return labeller.*flag; }
    static int32& MaxChars(TWTGTagwise& labeller) { return labeller.fMaxChars; }
    static K2Vector<TWTGLabelStyle>& LabelStyles(TWTGTagwise& labeller) { return labeller.fLabelStyles; }
    static bool16& UseMargin(TWTGTagwise& labeller) { return labeller.fUseMargin; }
    static PMReal& Margin(TWTGTagwise& labeller) { return labeller.fMargin; }

    static IDocument* Document(const TWTGTagwise& labeller) { return labeller.fDocument; }
    static bool16 OwnsMutex(const TWTGTagwise& labeller) { return labeller.fOwnsMutex; }
    static const LabelMap& NewLabelMap(const TWTGTagwise& labeller) { return labeller.fNewLabelMap; }
    static const LabelMap& OldLabelMap(const TWTGTagwise& labeller) { return labeller.fOldLabelMap; }
};
