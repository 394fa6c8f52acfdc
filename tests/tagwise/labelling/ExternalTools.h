#pragma once
// Ghostscript and ZBar as independent judges of the written EPS files: the
// renderer draws a file onto a page with a margin (the quiet zone the
// decoder needs), the decoder reads the symbol back. Missing tools fail the
// test with the package to install.
#include <gtest/gtest.h>

#include <string>

namespace twtest {

struct ToolRun {
    int fStatus = -1;     // exit status, -1 when it could not run
    std::string fOutput;  // standard output and error together
};

ToolRun RunTool(const std::string& command);

// Success when gs (package ghostscript) and zbarimg (package zbar-tools) can run.
::testing::AssertionResult RenderToolsAvailable();

// The integers of the first "%%BoundingBox:" line.
struct EPSBox {
    int fLeft = 0, fBottom = 0, fRight = 0, fTop = 0;
};
bool ReadBoundingBox(const std::string& epsText, EPSBox* box);

// Renders the file at 300 dpi in grey onto a page of its box grown by the
// margin (points) on every side.
ToolRun RenderWithMargin(const std::string& epsPath, const EPSBox& box, const std::string& pngPath, int margin);
// Renders with -dEPSCrop: the page is the file's own box.
ToolRun RenderCropped(const std::string& epsPath, const std::string& pngPath);
// Width and height of a PNG image in pixels.
bool PNGSize(const std::string& pngPath, int* width, int* height);
// The digits that zbarimg reads from an Interleaved 2 of 5 symbol of two or more digits.
ToolRun DecodeI25(const std::string& pngPath);

// Ghostscript's bbox device on the file: the box of the ink in the file's
// own coordinates, and whether the file left the operand and dictionary
// stacks as it found them.
struct InkBox {
    double fLeft = 0, fBottom = 0, fRight = 0, fTop = 0;
    bool fStacksBalanced = false;
};
ToolRun MeasureInk(const std::string& epsPath, const EPSBox& box, InkBox* ink);

std::string ReadTextFile(const std::string& path);

}  // namespace twtest
