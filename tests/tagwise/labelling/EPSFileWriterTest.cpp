// The EPS writer: file layout, bounding boxes, number form, and the one
// writer on the utilities object.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "DrawingReader.h"
#include "EPSTestWriting.h"
#include "HostFixture.h"
#include "application/UtilsBoss.h"
#include "object/InterfacePtr.h"
#include "streams/BufferStream.h"
#include "streams/StreamUtil.h"
#include "labelling/EPSFileWriter.h"
#include "labelling/TWTGI25BarcodeGenerator.h"

namespace {

using twtest::BoundingBoxLine;
using twtest::WriteEPS;

// Draws one vertical line with the width in force; it sets none itself. For 0.5, 0 and 45 the file
// gets "0.5 0 m 0.5 45 L  S".
void Line(IEPSFileWriter* w, double x, double y0, double y1) {
    w->MoveTo(x, y0);
    w->LineTo(x, y1);
    w->Stroke();
}

bool EndsWith(const std::string& s, const std::string& tail) {
    // The length is tested first because the subtraction is unsigned: for a shorter string it
    // would wrap round and compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(EPSFileWriter, FileIsHeaderBoxesPrologDrawingTrailer) {
    EPSFileWriter writer(nullptr);
    std::string eps = WriteEPS(&writer, [](IEPSFileWriter* w) {
        w->SetWidth(1);
        Line(w, 0.5, 0, 45);
    });
    // Marked as encapsulated, so readers crop it to its box.
    EXPECT_EQ(eps.rfind("%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: Adobe Illustrator(TM) 7.0\n", 0), 0u);
    EXPECT_TRUE(EndsWith(eps, "Adobe_level2_AI5 /terminate get exec\n%%EOF\n"));

    // Every piece in its place, once.
    const char* pieces[] = {"%%CreationDate: 2/3/2004 6:49 AM\n%%BoundingBox: ",
                            "\n%%HiResBoundingBox: ",
                            "%%DocumentProcessColors: Black\n",
                            "%AI5_ArtSize: 841.8898 595.2756\n",
                            "%AI5_NumLayers: 1\n",
                            "%%EndComments\n%%BeginProlog\n",
                            "%%BeginResource: procset Adobe_level2_AI5 1.2 0\n",
                            "%%BeginResource: procset AGM_Gradient_Sep 1.0 0\n",
                            "%%BeginResource: procset AGM_Gradient 1.0 0\n",
                            "%%BeginResource: procset Adobe_ColorImage_AI6 1.2 0\n",
                            "%%BeginResource: procset Adobe_Illustrator_AI5 1.2 0\n",
                            "%%BeginResource: procset Adobe_pattern_AI5 1.1 0\n",
                            "%%BeginResource: procset Adobe_cshow 2.0 8\n",
                            "%%EndProlog\n%%BeginSetup\n",
                            "%%EndSetup\n%AI5_BeginLayer\n1 1 1 1 0 0 0 79 128 255 Lb\n(Lag 1) Ln\n0 A\n0 R\n0 0 0 1 K\n"
                            "1 w 0.5 0 m 0.5 45 L  S\n"
                            "LB\n%AI5_EndLayer--\n%%PageTrailer\ngsave annotatepage grestore showpage\n%%Trailer\n"};
    // Each search begins where the previous piece was found, so a piece out of order is reported
    // as missing. The second search, from one character further on, catches a repeat.
    size_t at = 0;
    for (const char* piece : pieces) {
        size_t found = eps.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece;
        EXPECT_EQ(eps.find(piece, found + 1), std::string::npos) << piece;
        at = found;
    }
    // The supplied procsets, as the comments name them.
    for (const char* set : {"Adobe_level2_AI5 1.2 0", "AGM_Gradient 1.0 0", "Adobe_ColorImage_AI6 1.2 0",
                            "Adobe_Illustrator_AI5 1.2 0", "Adobe_pattern_AI5 1.1 0", "Adobe_cshow 2.0 8"})
        EXPECT_NE(eps.find(std::string("procset ") + set + "\n"), std::string::npos) << set;
    // Each procset resource carries its version and is a dictionary that can
    // be initialised and terminated.
    for (size_t begin = eps.find("%%BeginResource: procset "); begin != std::string::npos;
         begin = eps.find("%%BeginResource: procset ", begin + 1)) {
        size_t nameAt = begin + std::strlen("%%BeginResource: procset ");
        std::string name = eps.substr(nameAt, eps.find(' ', nameAt) - nameAt);
        // The version runs from after the first space to the end of the line. In "Adobe_cshow 2.0
        // 8" the space is at 11 and the newline at 17 from the name, so the length is 17 - 11 - 1
        // = 5, giving "2.0 8".
        std::string version = eps.substr(eps.find(' ', nameAt) + 1, eps.find('\n', nameAt) - eps.find(' ', nameAt) - 1);
        // Ends at the resource's own closing line, so that a match in a later procset cannot stand
        // in for a missing one.
        std::string body = eps.substr(begin, eps.find("%%EndResource\n", begin) - begin);
        EXPECT_NE(body.find("\n%%Version: " + version + "\n"), std::string::npos) << name;
        // The space after the name matters: without it AGM_Gradient would also match
        // AGM_Gradient_Sep.
        EXPECT_NE(body.find("userdict /" + name + " "), std::string::npos) << name;
        EXPECT_NE(body.find("\n/initialize {"), std::string::npos) << name;
        EXPECT_NE(body.find("\n/terminate {"), std::string::npos) << name;
    }
    // Lines end in a bare newline, which the searches above rely on.
    EXPECT_EQ(eps.find('\r'), std::string::npos);
}

TEST(EPSFileWriter, BoundingBoxHoldsTheInkOfEveryLine) {
    struct Case {
        const char* what;
        std::function<void(IEPSFileWriter*)> draw;
        const char* box;
    };
    const Case cases[] = {
        {"no width set: a hairline, the centre line and 1 % of the height",
         [](IEPSFileWriter* w) { Line(w, 0.5, 0, 45); }, "-1 -1 1 46"},
        {"a 1-point line reaches 1",
         [](IEPSFileWriter* w) {
             // Half the width lies on each side of the centre, so the ink reaches 0.5 + 0.5 = 1,
             // and the expected edge is one whole unit further out, at 2.
             w->SetWidth(1);
             Line(w, 0.5, 0, 45);
         },
         "-1 -1 2 46"},
        {"the digits 12, narrow 1, ratio 2.5",
         [](IEPSFileWriter* w) {
             TWTGI25BarcodeGenerator gen{PMString("12")};
             TWTGI25BarcodeGenerator::drawElements(w, gen.getEncodedString(kFalse), 1, 2.5);
         },
         "-1 -1 25 46"},
        // The last bar's ink reaches 73.5; a box of the centre lines would end at 73.
        {"the digits 12, narrow 3",
         [](IEPSFileWriter* w) {
             TWTGI25BarcodeGenerator gen{PMString("12")};
             TWTGI25BarcodeGenerator::drawElements(w, gen.getEncodedString(kFalse), 3, 7.5);
         },
         "-1 -1 75 46"},
        {"negative coordinates truncate towards zero",
         [](IEPSFileWriter* w) {
             // Nothing is stroked here, so the points of the path alone must widen the box. Each
             // side moves out by one: -10 and -20 become -11 and -21, 10 and 20 become 11 and 21.
             w->SetWidth(0);
             w->MoveTo(-10, -20);
             w->LineTo(10, 20);
         },
         "-11 -21 11 21"},
        // Settings from a damaged preferences file still give a box of integers.
        {"a width beyond any page",
         [](IEPSFileWriter* w) {
             // The edges stop at 2000000000 and then move out by one, which still fits a signed
             // 32-bit integer. The height is unaffected and stays at 46.
             w->SetWidth(1e300);
             Line(w, 0, 0, 45);
         },
         "-2000000001 -1 2000000001 46"},
        {"not a number",
         [](IEPSFileWriter* w) {
             // Both the width and the position are not numbers. The box must come out as if the
             // line stood at 0, from -1 to 1, with the height still taken from the valid
             // coordinates.
             w->SetWidth(std::nan(""));
             Line(w, std::nan(""), 0, 45);
         },
         "-1 -1 1 46"},
    };
    for (const Case& c : cases) {
        // A new writer for each case keeps the extent of one drawing out of the next box.
        EPSFileWriter writer(nullptr);
        std::string eps = WriteEPS(&writer, c.draw);
        EXPECT_EQ(BoundingBoxLine(eps, "%%BoundingBox"), c.box) << c.what;
        // The high-resolution line carries the same whole numbers, not finer ones.
        EXPECT_EQ(BoundingBoxLine(eps, "%%HiResBoundingBox"), c.box) << c.what;
    }
}

TEST(EPSFileWriter, SecondFileStartsAfresh) {
    EPSFileWriter writer(nullptr);
    WriteEPS(&writer, [](IEPSFileWriter* w) {
        // Width, position and height are all larger than in the second file, so anything carried
        // over would show there as a "4 w" operator or as a box reaching 200 or 300.
        w->SetWidth(4);
        Line(w, 200, 0, 300);
    });
    std::string second = WriteEPS(&writer, [](IEPSFileWriter* w) { Line(w, 0.5, 0, 45); });
    twtest::Drawing drawing;
    ASSERT_TRUE(twtest::ReadDrawing(second, &drawing));
    EXPECT_EQ(drawing.fText, "0.5 0 m 0.5 45 L  S\n");
    EXPECT_EQ(BoundingBoxLine(second, "%%BoundingBox"), "-1 -1 1 46");
}

TEST(EPSFileWriter, WithoutAWritingStreamNothingIsWritten) {
    EPSFileWriter writer(nullptr);
    InterfacePtr<IPMStream> reader(StreamUtil::CreateMemoryStreamRead("abc", 3));
    // The cast gives both list elements the same type, which the braced list needs to be deduced.
    // A null stream and one open for reading have to be treated alike.
    for (IPMStream* stream : {static_cast<IPMStream*>(nullptr), reader.get()}) {
        writer.SetStream(stream);
        // No later drawing uses x = 100, so "100 0 m" in the next file could only come from here.
        Line(&writer, 100, 0, 10);
        writer.Close();
    }
    EXPECT_EQ(reader->BytesLeft(), 3u);
    // The drawing was dropped with the file.
    std::string eps = WriteEPS(&writer, [](IEPSFileWriter* w) { Line(w, 1, 0, 1); });
    EXPECT_EQ(eps.find("100 0 m"), std::string::npos);

    // Closing again after a finished file touches no stream.
    writer.Close();
}

TEST(EPSFileWriter, NumbersArePlainDecimals) {
    EPSFileWriter writer(nullptr);
    std::string eps = WriteEPS(&writer, [](IEPSFileWriter* w) {
        // In doubles this sum is not 0.3 but 0.30000000000000004, and the file must keep all those
        // digits. The other values check that negative zero loses its sign and that neither 1e7
        // nor 1e-7 is written with an exponent.
        w->SetWidth(0.1 + 0.2);
        w->MoveTo(-0.0, 1e7);
        w->LineTo(1e-7, -2.25);
        // The parentheses belong to the caller's text; the writer passes them on as they are and
        // adds the operator.
        w->DrawString(PMString("(Hi)"));
    });
    twtest::Drawing drawing;
    ASSERT_TRUE(twtest::ReadDrawing(eps, &drawing));
    EXPECT_EQ(drawing.fText, "0.30000000000000004 w 0 10000000 m 0.0000001 -2.25 L  (Hi) Tx\n");
}

// The tests above make their own writer and need no host. This one asks the utilities object for
// it, which the host fixture provides.
class EPSFileWriterOnHost : public twtest::HostFixture {};

TEST_F(EPSFileWriterOnHost, OneWriterOnTheUtilitiesKeepsItsState) {
    // Held by the test for its whole length, so the bytes can still be read after the writer has
    // closed.
    InterfacePtr<IPMStream> stream(StreamUtil::CreateMemoryStreamWrite());
    {
        // Each block queries the writer anew and gives its reference back at the end. The stream
        // set here, the line drawn next and the final Close only add up to one file if all three
        // reach the same object.
        InterfacePtr<IEPSFileWriter> w(static_cast<IEPSFileWriter*>(UtilsBoss::QueryUtils(IID_IEPSFILEWRITER)));
        ASSERT_TRUE(w);
        w->SetStream(stream);
    }
    {
        InterfacePtr<IEPSFileWriter> w(static_cast<IEPSFileWriter*>(UtilsBoss::QueryUtils(IID_IEPSFILEWRITER)));
        w->SetWidth(2);
        Line(w, 3, 0, 45);
    }
    {
        InterfacePtr<IEPSFileWriter> w(static_cast<IEPSFileWriter*>(UtilsBoss::QueryUtils(IID_IEPSFILEWRITER)));
        w->Close();
    }
    // Read only after Close: the box stands before the drawing in the file but depends on every
    // line drawn, so the text is not complete any earlier.
    const auto& bytes = static_cast<host::BufferStream*>(stream.get())->Bytes();
    std::string eps(bytes.begin(), bytes.end());
    EXPECT_NE(eps.find("2 w 3 0 m 3 45 L  S\n"), std::string::npos);
    EXPECT_TRUE(EndsWith(eps, "%%EOF\n"));
}

}  // namespace
