#pragma once
// A plain-text summary of a document for the host program.
#include <cstdio>

class IDocument;

// Prints spreads, pages, layers and the linked images with their state.
void PrintDocumentSummary(IDocument* doc, FILE* out);
