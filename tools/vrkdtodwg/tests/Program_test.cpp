// The program as Vorkanda runs it: arguments, exit status, error output, output file.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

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
        const fs::path error = folder / "stderr.txt";
        const std::string command
            = std::string("\"") + VRKD_PROGRAM + "\" " + arguments + " 2>\"" + error.string() + "\"";
        const int status = std::system(command.c_str());
        return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("stderr.txt") };
    }
    std::string path(const std::string& name) { return "\"" + (folder / name).string() + "\""; }
};

} // namespace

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
    struct Case {
        std::string arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        { path("drawing.dwg") + " " + path("out.dxf") + " ACAD2000 DXF", 3,
            "DWG files cannot be read here." },
        { path("in.dxf") + " " + path("out.dwg") + " ACAD2000 DWG", 3, "DWG files cannot be written here." },
        { path("in.dxf") + " " + path("out.dxf") + " ACAD2000 DXF", 3, "version ACAD12 only" },
        { path("missing.dxf") + " " + path("out.dxf") + " ACAD12 DXF", 3, "cannot be read" },
        { path("garbage.dxf") + " " + path("out.dxf") + " ACAD12 DXF", 3, "cannot be converted" },
        { path("in.dxf") + " ACAD12 DXF", 2, "usage" },
    };
    for (const Case& c : cases) {
        const Ran r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.arguments << ": " << r.error;
        EXPECT_FALSE(fs::exists(folder / "out.dxf")) << c.arguments;
    }
}
