/*
 * Builds shell command lines for Ghostscript and zbarimg, runs them through one popen helper and
 * turns their output and exit status into results a test can compare. A caller first reads the
 * bounding box from the EPS text, then passes it to the render and ink functions, which size the
 * page from it and move the drawing onto that page. The PNG written by a render is the input of
 * the decoder and the size reader.
 */
#include "ExternalTools.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include <sys/wait.h>

namespace twtest {
namespace {
const char kGS[] = "gs -q -dSAFER -dBATCH -dNOPAUSE ";

// Wraps the text in single quotes for the shell. A quote inside it closes the string, adds an
// escaped quote and reopens it, so a'b becomes 'a'\''b'.
std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Page of the box grown by the margin, the file moved onto it.
std::string PageFor(const EPSBox& box, int margin) {
    std::ostringstream o;
    // A box of 0 0 68 45 with margin 36 gives a page of 68 + 72 = 140 by 45 + 72 = 117 points.
    o << "-dDEVICEWIDTHPOINTS=" << (box.fRight - box.fLeft + 2 * margin)
      << " -dDEVICEHEIGHTPOINTS=" << (box.fTop - box.fBottom + 2 * margin) << " -dFIXEDMEDIA ";
    return o.str();
}

std::string Shift(const EPSBox& box, int margin) {
    std::ostringstream o;
    // Puts the box's lower left corner at (margin, margin): with fLeft 10 and margin 36 the
    // drawing moves by 26.
    o << (margin - box.fLeft) << " " << (margin - box.fBottom) << " translate";
    return o.str();
}
}  // namespace

ToolRun RunTool(const std::string& command) {
    ToolRun run;
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return run;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) run.fOutput.append(buf, n);
    int status = ::pclose(p);
    // A failed pclose or a death by signal gives -1. The shell itself exits with 127 when it
    // cannot find the program, so a missing tool is nonzero too.
    run.fStatus = (status >= 0 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return run;
}

::testing::AssertionResult RenderToolsAvailable() {
    static const bool gs = RunTool("gs --version").fStatus == 0;
    static const bool zbar = RunTool("zbarimg --version").fStatus == 0;
    if (!gs)
        return ::testing::AssertionFailure()
               << "Ghostscript (gs) cannot run: install the Debian package ghostscript";
    if (!zbar)
        return ::testing::AssertionFailure() << "ZBar (zbarimg) cannot run: install the Debian package zbar-tools";
    return ::testing::AssertionSuccess();
}

bool ReadBoundingBox(const std::string& epsText, EPSBox* box) {
    std::istringstream in(epsText);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("%%BoundingBox:", 0) != 0) continue;
        // 14 is the length of "%%BoundingBox:". The first such line decides: a value without four
        // integers, such as (atend), returns false and later lines are not tried.
        std::istringstream v(line.substr(14));
        return static_cast<bool>(v >> box->fLeft >> box->fBottom >> box->fRight >> box->fTop);
    }
    return false;
}

ToolRun RenderWithMargin(const std::string& epsPath, const EPSBox& box, const std::string& pngPath, int margin) {
    return RunTool(std::string(kGS) + "-sDEVICE=pnggray -r300 " + PageFor(box, margin) +
                   "-sOutputFile=" + Quoted(pngPath) + " -c " + Quoted(Shift(box, margin)) + " -f " +
                   Quoted(epsPath));
}

ToolRun RenderCropped(const std::string& epsPath, const std::string& pngPath) {
    return RunTool(std::string(kGS) + "-dEPSCrop -sDEVICE=pnggray -r300 -sOutputFile=" + Quoted(pngPath) + " " +
                   Quoted(epsPath));
}

bool PNGSize(const std::string& pngPath, int* width, int* height) {
    std::ifstream in(pngPath, std::ios::binary);
    unsigned char h[24];
    // 24 bytes reach to the end of the height: an 8 byte signature, the chunk length, the type
    // IHDR at 12, the width at 16 and the height at 20.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    if (h[1] != 'P' || h[2] != 'N' || h[3] != 'G' || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
        return false;
    // PNG stores integers with the high byte first: 0 0 2 71 is 2 * 256 + 71 = 583.
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    *width = be(16);
    *height = be(20);
    return true;
}

ToolRun DecodeI25(const std::string& pngPath) {
    return RunTool("zbarimg --nodbus --raw -q -Sdisable -Si25.enable -Si25.min-length=2 " + Quoted(pngPath));
}

ToolRun MeasureInk(const std::string& epsPath, const EPSBox& box, InkBox* ink) {
    const int margin = 20;
    // The stack depths before and after the file, printed around it.
    const std::string depths = Quoted("count = countdictstack =");
    ToolRun run = RunTool(std::string(kGS) + "-sDEVICE=bbox " + PageFor(box, margin) + "-c " + depths + " -c " +
                          Quoted(Shift(box, margin)) + " -f " + Quoted(epsPath) + " -c " + depths);
    std::istringstream in(run.fOutput);
    std::string line;
    std::vector<int> numbers;
    bool found = false;
    while (std::getline(in, line)) {
        if (line.rfind("%%HiResBoundingBox:", 0) == 0) {
            std::istringstream v(line.substr(19));
            found = static_cast<bool>(v >> ink->fLeft >> ink->fBottom >> ink->fRight >> ink->fTop);
        } else if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
            numbers.push_back(std::stoi(line));
        }
    }
    // Without a box the numbers in ink mean nothing, so even a run that exited with 0 is reported
    // as failed.
    if (!found) run.fStatus = run.fStatus == 0 ? -1 : run.fStatus;
    // Back into the file's coordinates.
    double dx = margin - box.fLeft, dy = margin - box.fBottom;
    ink->fLeft -= dx;
    ink->fRight -= dx;
    ink->fBottom -= dy;
    ink->fTop -= dy;
    // Each depth print gives two numbers, operands then dictionaries, so 0 pairs with 2 and 1 with
    // 3. Any other count of numbers is taken as unbalanced.
    ink->fStacksBalanced = numbers.size() == 4 && numbers[0] == numbers[2] && numbers[1] == numbers[3];
    return run;
}

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

}  // namespace twtest
