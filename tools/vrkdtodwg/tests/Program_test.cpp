// The program as Vorkanda runs it: arguments, exit status, error output, output file.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The tests are file-local as their fixture is: a unity build includes this file in its batch, where
// a test class of the global namespace built on a file-local fixture would warn as in a header.
namespace {

namespace fs = std::filesystem;

struct Ran {
    int status;
    std::string error;
};

struct ProgramTest : ::testing::Test {
    fs::path folder;
    void SetUp() override
    {
        folder = fs::temp_directory_path()
            / ("vrkdtodwg_test_" + std::to_string(::getpid()) + "_"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void write(const std::string& name, const std::string& contents)
    {
        std::ofstream(folder / name, std::ios::binary) << contents;
    }
    std::string read(const std::string& name)
    {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    Ran run(const std::string& arguments)
    {
        return runCommand(std::string("\"") + VRKD_PROGRAM + "\" " + arguments);
    }
    // A command line for the shell, its error output kept.
    Ran runCommand(const std::string& commandLine)
    {
        const fs::path error = folder / "stderr.txt";
        const std::string command = commandLine + " 2>\"" + error.string() + "\"";
        const int status = std::system(command.c_str());
        return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("stderr.txt") };
    }
    std::string path(const std::string& name) { return "\"" + (folder / name).string() + "\""; }
};

TEST_F(ProgramTest, ADxfFileBecomesAnR12File)
{
    write("in.dxf",
        "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n5\n2A\n71\n1\n10\n0\n20\n0\n10\n4\n20\n2\n0\nENDSEC\n0\nEOF\n");
    const Ran r = run(path("in.dxf") + " " + path("out.dxf") + " ACAD12 DXF");
    EXPECT_EQ(r.status, 0) << r.error;
    const std::string out = read("out.dxf");
    EXPECT_NE(out.find("AC1009"), std::string::npos);
    EXPECT_NE(out.find("999\r\nVRKD 2A\r\n0\r\nPOLYLINE\r\n"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 8), "0\r\nEOF\r\n");
}

TEST_F(ProgramTest, WhatItCannotDoEndsWithAStatusAndASentence)
{
    write("drawing.dwg", std::string("AC1015") + std::string(100, '\0'));
    write("in.dxf", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    write("garbage.dxf", "not\na\ndrawing\n");
    // Files that are no DWG drawing: empty, of zeros, and one whose first bytes are damaged.
    write("empty.dwg", "");
    write("zeros.dwg", std::string(4096, '\0'));
    write("magic.dwg", std::string("AC1x15") + std::string(100, '\0'));
    ASSERT_EQ(::mkfifo((folder / "pipe.dxf").c_str(), 0600), 0);
    struct Case {
        std::string arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        { path("drawing.dwg") + " " + path("out.dxf") + " ACAD2000 DXF", 3, "is damaged" },
        { path("in.dxf") + " " + path("out.dwg") + " ACAD2000 DWG", 3, "DWG files cannot be written here." },
        { path("in.dxf") + " " + path("out.dxf") + " ACAD2000 DXF", 3, "version ACAD12 only" },
        { path("empty.dwg") + " " + path("out.dxf") + " ACAD2000 DXF", 3, "empty.dwg is not a DWG drawing." },
        { path("zeros.dwg") + " " + path("out.dxf") + " ACAD2000 DXF", 3, "zeros.dwg is not a DWG drawing." },
        { path("magic.dwg") + " " + path("out.dxf") + " ACAD2000 DXF", 3, "magic.dwg is not a DWG drawing." },
        { path("missing.dxf") + " " + path("out.dxf") + " ACAD12 DXF", 3, "cannot be read" },
        { path("garbage.dxf") + " " + path("out.dxf") + " ACAD12 DXF", 3, "cannot be converted" },
        // A pipe without a writer, which would be read for ever.
        { path("pipe.dxf") + " " + path("out.dxf") + " ACAD12 DXF", 3, "no regular file" },
        { "/dev/zero " + path("out.dxf") + " ACAD12 DXF", 3, "no regular file" },
        { path("in.dxf") + " ACAD12 DXF", 2, "usage" },
    };
    for (const Case& c : cases) {
        const Ran r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.arguments << ": " << r.error;
        EXPECT_FALSE(fs::exists(folder / "out.dxf")) << c.arguments;
    }
}

// The DWG drawings written by tests/data/dwg/make_dwg_fixtures.py, one drawing in the versions
// R2000 and R14, read by the program's Node.js script: its tables, block and model space
// entities in the DXF file, the same for both versions.
TEST_F(ProgramTest, ADwgDrawingBecomesTheDxfFileTheImportReads)
{
    std::string out;
    for (const char* version : { "plan.dwg", "plan_r14.dwg" }) {
        const std::string plan = std::string("\"") + VRKD_DWG_FIXTURES + "/" + version + "\"";
        const Ran r = run(plan + " " + path(version + std::string(".dxf")) + " ACAD2000 DXF");
        ASSERT_EQ(r.status, 0) << version << ": " << r.error;
        if (out.empty())
            out = read(version + std::string(".dxf"));
        else
            EXPECT_EQ(read(version + std::string(".dxf")), out) << version;
    }
    for (const char* part : {
             "0\r\nLAYER\r\n2\r\nWALLS\r\n70\r\n0\r\n62\r\n1\r\n6\r\nDASHED\r\n",
             "0\r\nLAYER\r\n2\r\nDOORS\r\n70\r\n0\r\n62\r\n-3\r\n",
             "49\r\n12.7\r\n49\r\n-6.35\r\n",
             "0\r\nBLOCK\r\n8\r\n0\r\n2\r\nDOOR\r\n",
             "0\r\nLINE\r\n5\r\n30\r\n8\r\nWALLS\r\n10\r\n100\r\n20\r\n50\r\n30\r\n0\r\n11\r\n300\r\n21\r\n-"
             "20\r\n",
             "0\r\nCIRCLE\r\n5\r\n31\r\n8\r\nWALLS\r\n62\r\n5\r\n10\r\n50\r\n20\r\n50\r\n30\r\n0\r\n40\r\n25"
             "\r\n",
             "40\r\n30\r\n50\r\n0\r\n51\r\n90\r\n",
             "0\r\nPOLYLINE\r\n5\r\n33\r\n8\r\n0\r\n66\r\n1\r\n10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n70\r\n1\r\n",
             "10\r\n40\r\n20\r\n0\r\n30\r\n0\r\n42\r\n0.5\r\n",
             "1\r\nPlan 1\r\n",
             "0\r\nINSERT\r\n5\r\n35\r\n8\r\nDOORS\r\n2\r\nDOOR\r\n10\r\n120\r\n20\r\n40\r\n",
             "0\r\nHATCH\r\n5\r\n36\r\n8\r\nWALLS\r\n",
             "2\r\nSOLID\r\n70\r\n1\r\n71\r\n0\r\n91\r\n2\r\n92\r\n3\r\n72\r\n0\r\n73\r\n1\r\n93\r\n4\r\n",
             "72\r\n2\r\n10\r\n240\r\n20\r\n0\r\n40\r\n10\r\n50\r\n0\r\n51\r\n180\r\n73\r\n1\r\n",
         })
        EXPECT_NE(out.find(part), std::string::npos) << part;
    EXPECT_EQ(out.substr(out.size() - 8), "0\r\nEOF\r\n");
}

// A dimension names its picture block, which the BLOCKS section holds.
TEST_F(ProgramTest, ADwgDimensionComesWithItsPictureBlock)
{
    const std::string drawing = std::string("\"") + VRKD_DWG_FIXTURES + "/dimension.dwg\"";
    const Ran r = run(drawing + " " + path("out.dxf") + " ACAD2000 DXF");
    ASSERT_EQ(r.status, 0) << r.error;
    const std::string out = read("out.dxf");
    const size_t block = out.find("0\r\nBLOCK\r\n8\r\n0\r\n2\r\n*D1\r\n");
    ASSERT_NE(block, std::string::npos);
    const size_t end = out.find("0\r\nENDBLK\r\n", block);
    size_t lines = 0;
    for (size_t at = out.find("0\r\nLINE\r\n", block); at < end; at = out.find("0\r\nLINE\r\n", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u);
    EXPECT_NE(
        out.find("0\r\nDIMENSION\r\n5\r\n37\r\n8\r\n0\r\n2\r\n*D1\r\n10\r\n40\r\n20\r\n-10\r\n30\r\n0\r\n"
                 "11\r\n20\r\n21\r\n-8\r\n"),
        std::string::npos);
    EXPECT_NE(out.find("13\r\n0\r\n23\r\n0\r\n33\r\n0\r\n14\r\n40\r\n24\r\n0\r\n"), std::string::npos);
}

// What a DWG drawing's conversion leaves out is listed on the error output, one line per kind and
// place, for the program to read although the conversion ended well: kinds that the DXF writing
// has no writer for (RAY, XLINE) and kinds that the DWG reading package drops (TRACE).
TEST_F(ProgramTest, ADwgDrawingsKindsLeftOutAreListedOnTheErrorOutput)
{
    const std::string drawing = std::string("\"") + VRKD_DWG_FIXTURES + "/left_out.dwg\"";
    const Ran r = run(drawing + " " + path("out.dxf") + " ACAD2000 DXF");
    ASSERT_EQ(r.status, 0) << r.error;
    EXPECT_EQ(r.error,
        "left out: 2 RAY in model space\nleft out: 1 XLINE in model space\nleft out: 1 TRACE in model space\n");
    const std::string out = read("out.dxf");
    EXPECT_NE(out.find("0\r\nLINE\r\n5\r\n30\r\n8\r\nWALLS\r\n"), std::string::npos)
        << "the rest is converted";
    EXPECT_EQ(out.find("RAY"), std::string::npos);
}

TEST_F(ProgramTest, ADwgDrawingThatCannotBeReadLeavesNoFileAndSaysWhy)
{
    const std::string damaged = std::string("\"") + VRKD_DWG_FIXTURES + "/damaged.dwg\"";
    // plan.dwg with a few bytes changed, on which the reading loops on, taking 40 MB more every
    // second: it is ended at its memory limit, after some 25 s, where it went on to 4 GB.
    const std::string runaway = std::string("\"") + VRKD_DWG_FIXTURES + "/runaway.dwg\"";
    const std::string plan = std::string("\"") + VRKD_DWG_FIXTURES + "/plan.dwg\"";
    // Copies of the program where nothing of its DWG reading lies beside it, and where its
    // script lies beside it without the package.
    fs::create_directories(folder / "alone");
    fs::copy_file(VRKD_PROGRAM, folder / "alone" / "VRKDtoDWG");
    const std::string alone = "\"" + (folder / "alone" / "VRKDtoDWG").string() + "\"";
    const fs::path scripts = fs::path(VRKD_PROGRAM).parent_path() / "vrkdtodwg-dwg";
    fs::create_directories(folder / "bare" / "vrkdtodwg-dwg");
    fs::copy_file(VRKD_PROGRAM, folder / "bare" / "VRKDtoDWG");
    for (const char* script : { "dwg2dxf.mjs", "dxfWriter.mjs" })
        fs::copy_file(scripts / script, folder / "bare" / "vrkdtodwg-dwg" / script);
    const std::string bare = "\"" + (folder / "bare" / "VRKDtoDWG").string() + "\"";
    struct Case {
        std::string command;
        int status;
        const char* says;
    };
    const Case cases[] = {
        { "\"" VRKD_PROGRAM "\" " + damaged, 3, "is damaged" },
        { "\"" VRKD_PROGRAM "\" " + runaway, 3, "its reading took more than 1024 MB of memory" },
        { "PATH=" + folder.string() + " \"" VRKD_PROGRAM "\" " + plan, 4,
            "DWG files cannot be read here: Node.js (the program node) is not installed." },
        { alone + " " + plan, 4, "its DWG reading (vrkdtodwg-dwg/dwg2dxf.mjs) is not installed" },
        { bare + " " + plan, 4, "the DWG reading module (@mlightcad/libredwg-web) is not installed." },
    };
    for (const Case& c : cases) {
        const Ran r = runCommand(c.command + " " + path("out.dxf") + " ACAD2000 DXF");
        EXPECT_EQ(r.status, c.status) << c.command;
        EXPECT_NE(r.error.find("VRKDtoDWG: "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.command << ": " << r.error;
        EXPECT_FALSE(fs::exists(folder / "out.dxf")) << c.command;
    }
}

// A DWG drawing whose reading runs out of memory, node's heap bounded by its option or the
// script under a limit of its address space: the user reads that it could not be converted for
// lack of memory, not what node or the WebAssembly module says of itself.
TEST_F(ProgramTest, ADwgDrawingReadWithoutMemoryEnoughSaysSo)
{
    const std::string plan = std::string("\"") + VRKD_DWG_FIXTURES + "/plan.dwg\"";
    const fs::path script = fs::path(VRKD_PROGRAM).parent_path() / "vrkdtodwg-dwg" / "dwg2dxf.mjs";
    const struct {
        const char* what;
        std::string command;
    } cases[] = {
        { "its heap", "NODE_OPTIONS=--max-old-space-size=4 \"" VRKD_PROGRAM "\" " + plan + " " + path("out.dxf")
                + " ACAD2000 DXF" },
        { "its address space", "ulimit -v 2000000 && node \"" + script.string() + "\" " + plan + " " + path("out.dxf") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ran r = runCommand(c.command);
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.error, "VRKDtoDWG: the drawing could not be converted: there was not enough memory to read it.\n");
        EXPECT_FALSE(fs::exists(folder / "out.dxf"));
    }
}

// A DXF file whose conversion would pass what a file of its size may make is refused whole.
TEST_F(ProgramTest, ADxfFileThatWouldMakeTooMuchIsRefused)
{
    std::string layer(2000, 'W');
    write("grid.dxf",
        "0\nSECTION\n2\nENTITIES\n0\nHATCH\n5\n60\n8\n" + layer
            + "\n2\nANSI31\n70\n0\n71\n0\n91\n1\n92\n7\n72\n0\n73\n1\n93\n4\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10"
              "\n20\n100000.5\n10\n0\n20\n100000.5\n97\n0\n75\n0\n76\n1\n78\n1\n53\n0\n43\n0\n44\n0\n45\n0\n46\n1\n79"
              "\n0\n98\n0\n0\nENDSEC\n0\nEOF\n");
    const Ran r = run(path("grid.dxf") + " " + path("out.dxf") + " ACAD12 DXF");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.error.find("cannot be converted: what it makes would pass 64 MB"), std::string::npos) << r.error;
    EXPECT_FALSE(fs::exists(folder / "out.dxf"));
}

} // namespace
