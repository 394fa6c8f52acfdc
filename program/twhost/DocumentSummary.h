#pragma once
// A plain-text summary of a document for the host program.
#include <cstdio>
#include <string>
#include <vector>

class IDocument;

// Prints spreads, pages, layers and the linked images with their state.
void PrintDocumentSummary(IDocument* doc, FILE* out);

// What labelling did to a document's images, as the labelling job tells it:
// every linked image, on the pages and on master pages, labelled or not and
// why not, and how the report's rows come from them.

struct LabellingSummary {
    struct Unlabelled {
        std::string image;  // the linked file's name
        std::string why;
    };
    int linked = 0;    // linked images, each master-page image once
    int labelled = 0;  // of them, with a label
    std::vector<Unlabelled> unlabelled;
    // The rows a report of the document holds: one for each image the pages
    // show, and one for each master-page image on every page based on its
    // master page; an image whose label the user hid has none, and so has
    // one in overset text (no page shows it).
    int pageRows = 0;
    int masterRows = 0;
    int hiddenLayerRows = 0;  // of the page rows, images on hidden layers
    int hiddenLabels = 0;     // images whose label the user hid
};
LabellingSummary SummarizeLabelling(IDocument* doc);
// "9 row(s): ..." for the report written to the file: its rows counted,
// those of master-page images told apart by its master column (when it has
// one), and what the document tells of them only where the rows bear it out.
std::string ReportRowsText(const LabellingSummary& summary, const std::string& reportFile);
