#pragma once
// The save-file dialog. Headless: showing it never blocks. The driver
// registers beforehand how the user answers the next one (a file, or
// cancelled); a dialog nobody answers is cancelled. Every dialog shown is
// recorded with its title, proposed name and filters.
#include <vector>

#include "base/PMString.h"
#include "files/IDFile.h"

class SDKFileSaveChooser {
public:
    SDKFileSaveChooser() = default;

    void SetTitle(const PMString& title);
    // The name proposed to the user; an empty name proposes the translated "Untitled".
    void SetFilename(const PMString& name);
    // One entry of the dialog's type menu.
    void AddFilter(uint32 macFileType, uint32 macCreator, const PMString& extension, const PMString& description);
    // Runs the dialog; afterwards IsChosen tells whether the user chose a file.
    void ShowDialog();
    bool16 IsChosen() const { return fChosen; }
    // The chosen file; empty unless a file was chosen.
    IDFile GetIDFile() const { return fChosen ? fFile : IDFile(); }
    PMString GetPath() const;

    struct Filter {
        uint32 fType = 0;
        uint32 fCreator = 0;
        PMString fExtension;
        PMString fDescription;
    };

private:
    PMString fTitle;
    PMString fName;
    std::vector<Filter> fFilters;
    bool16 fChosen = kFalse;
    IDFile fFile;
};
