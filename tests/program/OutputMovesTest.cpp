// The renames that put a job's outputs in place: a rename that fails puts
// back those done, and a killed job's renames are completed only when its
// first was made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "OutputMoves.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {
class OutputMovesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "output-moves-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        fRoot = pattern;
        fs::create_directories(fRoot + "/stage");
        // Two outputs there already, one new; the new files in the stage.
        for (const char* name : {"a.txt", "b.txt"}) twtest::WriteFile(fRoot, name, std::string("old ") + name);
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            twtest::WriteFile(fRoot + "/stage", name, std::string("new ") + name);
    }
    void TearDown() override { fs::remove_all(fRoot); }

    std::vector<OutputMove> Plan(const std::vector<std::string>& names) {
        std::vector<OutputMove> moves;
        for (const std::string& n : names) {
            OutputMove m;
            EXPECT_TRUE(PlanMove(fRoot + "/stage/" + n, fRoot + "/" + n, &m)) << n;
            moves.push_back(m);
        }
        return moves;
    }
    std::string At(const std::string& name) { return twtest::ReadText(fRoot + "/" + name); }

    std::string fRoot;
};

TEST_F(OutputMovesTest, AMoveThatFailsPutsBackEveryOneDone) {
    std::vector<OutputMove> moves = Plan({"a.txt", "c.txt", "b.txt"});
    // The last cannot be made: its folder is gone.
    moves.back().to = fRoot + "/gone/b.txt";
    std::string error;
    int first = 0;
    EXPECT_FALSE(ApplyMoves(moves, &error, &first));
    EXPECT_EQ(error, fRoot + "/gone/b.txt: cannot be written (No such file or directory)");
    EXPECT_EQ(first, 0) << "the first move was made";
    EXPECT_EQ(At("a.txt"), "old a.txt");
    EXPECT_FALSE(fs::exists(fRoot + "/c.txt"));
    EXPECT_EQ(At("stage/a.txt"), "new a.txt");
    EXPECT_EQ(At("stage/c.txt"), "new c.txt");
}

TEST_F(OutputMovesTest, AKilledJobsMovesAreWrittenDownAndCompletedOnlyWhenItsFirstWasMade) {
    std::vector<OutputMove> moves = Plan({"a.txt", "b.txt", "c.txt"});
    std::string error;
    ASSERT_TRUE(WriteMoves(fRoot + "/stage/moves", moves, &error)) << error;
    std::vector<OutputMove> read;
    ASSERT_TRUE(ReadMoves(fRoot + "/stage/moves", &read));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].to, fRoot + "/c.txt");
    EXPECT_EQ(read[2].ino, moves[2].ino);

    FinishMoves(read);  // none was made: the old set stays
    EXPECT_EQ(At("a.txt"), "old a.txt");
    EXPECT_FALSE(fs::exists(fRoot + "/c.txt"));

    // Killed after the first move: the rest are made, and the first not again.
    ASSERT_TRUE(ApplyMoves({read[0]}, &error)) << error;
    FinishMoves(read);
    EXPECT_EQ(At("a.txt"), "new a.txt");
    EXPECT_EQ(At("b.txt"), "new b.txt");
    EXPECT_EQ(At("c.txt"), "new c.txt");
    EXPECT_EQ(At("stage/a.txt"), "old a.txt") << "the old file waits in the stage to be removed with it";
}
}  // namespace
