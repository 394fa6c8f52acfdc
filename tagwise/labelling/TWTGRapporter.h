#pragma once
// Collects the text of the report of one document: a header line of column
// captions, then one tab-separated row for every linked graphic on every page
// (a master page's graphics once for each page based on it), each row followed
// by an empty line. Columns and their order come from the application
// preferences, the substring settings from the document's. Reads only.
#include "base/PMString.h"

class IDataBase;
class IDataLinkReference;
class IDocument;
class IHierarchy;
class IPMUnknown;

class TWTGRapporter {
public:
    explicit TWTGRapporter(IDocument* document);
    virtual ~TWTGRapporter();

    // The whole report; empty when the application preferences cannot be had.
    PMString collectDataForReport();

    // Appends the rows of all pages.
    void getLabels(PMString& report);
    // Appends the rows of every linked graphic inside the item (also those
    // anchored inline in its text); always 0.
    ErrorCode getLabelInfo(IDataBase* db, IHierarchy* item, PMString& report, PMString pageName, int16 isMaster,
                           PMString masterName);
    // Appends the row of one linked graphic, or nothing when its facts are
    // incomplete or its label is hidden; always 0.
    ErrorCode getLabelInfo(IDataBase* db, IPMUnknown const* pageItem, IDataLinkReference* linkRef, PMString& report,
                           PMString pageName, int16 isMaster, PMString masterName);

private:
    TWTGRapporter(const TWTGRapporter&) = delete;
    TWTGRapporter& operator=(const TWTGRapporter&) = delete;

    IDocument* fDocument;  // not owned
};
