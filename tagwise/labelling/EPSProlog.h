#pragma once
// The fixed part of every EPS file between the bounding boxes and the
// drawing: the rest of the document comments, the Illustrator 7 procsets,
// the setup that initialises them, and the opening of the one layer, set to
// stroke in process black. Lines end in line feeds.
extern const char kEPSTemplate2[];
