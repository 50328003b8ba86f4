// The document: "high.scr" read into the header and records, the program directory, the user
// level copy and the help command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "frame/kavrel_doc.h"
#include "tests/files/unreadable.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch tree: bin holds the program path and high.scr, config receives
// the settings copy, and elsewhere serves as an unrelated working directory.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name make the path unique, so separate tests and parallel
        // runs never share files; remove_all clears anything an interrupted earlier run left
        // behind.
        dir = fs::temp_directory_path() / ("velkaro_doc_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "bin");
        fs::create_directories(dir / "config");
        fs::create_directories(dir / "elsewhere");
        // Points the document's settings output into the scratch tree, where the user-level test
        // reads it back.
        setenv("VELKARO_CONFIG_DIR", (dir / "config").c_str(), 1);
        // Nothing is written at this path; the document takes from it the directory it searches
        // for high.scr.
        program = (dir / "bin" / "dravonel").string();
    }
    void TearDown() override {
        // Reading the document can move the working directory into bin, so the process steps out
        // of the tree before it is deleted.
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps each "\r\n" as exactly two bytes, which the byte offsets and the
        // 882-byte size below depend on.
        std::ofstream(dir / "bin" / name, std::ios::binary) << bytes;
    }
    // Eleven 5-character header fields, then 55 records of a 10-byte name and a 3-digit number.
    static std::string File(const std::string& header, std::string (*name)(int), std::string (*value)(int)) {
        // Sizes: 55 header bytes plus CRLF make 57, then each record takes 10 + 3 + 2 = 15 bytes,
        // so a full file is 57 + 55 * 15 = 882 bytes.
        std::string s = header + "\r\n";
        for (int r = 1; r <= 55; ++r) s += name(r) + value(r) + "\r\n";
        return s;
    }
    fs::path dir;
    std::string program;
};

std::string PlainName(int r) {
    char buf[11];
    // A buffer of 11 leaves room for the terminator after the 10 characters, e.g. "NAME07...." for
    // r = 7.
    std::snprintf(buf, sizeof buf, "NAME%02d....", r);
    return std::string(buf, 10);
}
std::string PlainValue(int r) {
    char buf[4];
    // r * 3 is at most 165, so the value always fills exactly three right-aligned characters.
    std::snprintf(buf, sizeof buf, "%3d", r * 3);
    return buf;
}

TEST_F(DocumentTest, ReadsTheHeaderAndEveryRecord) {
    // Blanks then digits, digits then letters, all blanks, signs, leading zeros.
    const std::string header = "   12"
                               "12ab "
                               "     "
                               "-0042"
                               "+7   "
                               "00100"
                               "99999"
                               "  -3 "
                               "x1234"
                               "5 5 5"
                               "   00";
    Write("high.scr", File(header, PlainName, PlainValue));
    ASSERT_EQ(fs::file_size(dir / "bin" / "high.scr"), 882u);
    frame::CKavrelDoc doc(2, program);
    doc.OnNewDocument();
    EXPECT_TRUE(doc.RecordsRead());
    // Index 0 is unused because fields are numbered from 1. The values follow atoi-style reading:
    // leading blanks skipped, an optional sign, digits up to the first other character, and 0 when
    // no digit comes first, as with "x1234" or all blanks.
    const int expected[12] = {0, 12, 12, 0, -42, 7, 100, 99999, -3, 0, 5, 0};
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(doc.Records.ResultHeader[i], expected[i]) << "field " << i;
    for (int r = 1; r <= 55; ++r) {
        EXPECT_EQ(std::string(doc.Records.RecordName[r].data()), PlainName(r)) << r;
        EXPECT_EQ(doc.Records.RecordValue[r], r * 3) << r;
    }
    // Slot 56 exists, but the file holds only 55 records, so reading must leave it untouched.
    EXPECT_EQ(doc.Records.RecordName[56][0], 0) << "slots past 55 stay empty";
}

TEST_F(DocumentTest, NamesKeepTheirFillerAndAFullNameIsStillTerminated) {
    std::string s = File(std::string(55, '0'), PlainName, PlainValue);
    // Offset 57 is record 1's name, whose embedded zero bytes and trailing bytes must come through
    // unchanged; offset 72 = 57 + 15 below is record 2's name.
    std::memcpy(&s[57], "ABC\0\0\0\0xyz", 10); // a short name with whatever followed it in the file
    // Five double-byte characters (Shift-JIS), exactly 10 bytes.
    std::memcpy(&s[57 + 15], "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b", 10);
    Write("high.scr", s);
    frame::CKavrelDoc doc(2, program);
    doc.OnNewDocument();
    EXPECT_EQ(std::string(doc.Records.RecordName[1].data(), 10), std::string("ABC\0\0\0\0xyz", 10));
    // The name buffer has an eleventh byte, which is zero even when all ten file bytes are data.
    EXPECT_EQ(doc.Records.RecordName[1][10], 0);
    EXPECT_EQ(std::string(doc.Records.RecordName[2].data()), "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b");
    // The three digits after a name with no zero byte still parse: 2 * 3 = 6.
    EXPECT_EQ(doc.Records.RecordValue[2], 6);
}

TEST_F(DocumentTest, AShortFileReadsAsFarAsItGoes) {
    std::string header;
    // Pads every field to five digits: "00001" for field 1, "00010" for field 10.
    for (int i = 1; i <= 11; ++i) header += std::string(4 - (i >= 10), '0') + std::to_string(i);
    const std::string full = File(header, PlainName, PlainValue);
    frame::CKavrelDoc doc(2, program);
    Write("high.scr", full);
    // A full read comes first, so whatever the shorter read leaves alone stays visible.
    doc.OnNewDocument();
    // Cut inside record 3's name: its first four bytes are new, the rest stay from before.
    std::string cut = full.substr(0, 57 + 30 + 4);
    // 57 + 30 is record 3's name; keeping only four of its bytes ends the file mid-name, with no
    // value or line end for record 3.
    cut.replace(57 + 30, 4, "ZZZZ");
    Write("high.scr", cut);
    doc.OnNewDocument();
    EXPECT_EQ(doc.Records.ResultHeader[11], 11);
    EXPECT_EQ(std::string(doc.Records.RecordName[3].data()), "ZZZZ03....");
    // Record 3's number, absent from the file, reads as 0 instead of keeping the 9 from the full
    // read.
    EXPECT_EQ(doc.Records.RecordValue[3], 0);
    EXPECT_EQ(doc.Records.RecordValue[2], 6);
    // Records beyond the cut keep the names from the full read.
    EXPECT_EQ(std::string(doc.Records.RecordName[40].data()), PlainName(40));
}

// A file that cannot be read, whatever the reason, is a missing file.
TEST_F(DocumentTest, AMissingFileLeavesTheRecordsEmptyAndTheGameGoesOn) {
    const fs::path scores = dir / "bin" / "high.scr";
    const struct {
        const char* name;
        void (*make)(const fs::path&);
    } cases[] = {
        {"missing", [](const fs::path&) {}},
        {"directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"unreadable", [](const fs::path& p) { testfiles::WriteUnreadable(p, std::string(882, '7')); }},
        {"read error", [](const fs::path& p) { testfiles::LinkFailingFile(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame::CKavrelDoc doc(2, program);
        // Each case first reads a good file, so the failed read is seen to clear what was there.
        Write("high.scr", File(std::string(55, '7'), PlainName, PlainValue));
        doc.OnNewDocument();
        ASSERT_TRUE(doc.RecordsRead());
        // The good file goes before each case builds its own obstacle at the same path.
        fs::remove(scores);
        c.make(scores);
        testfiles::NoReadOverride asUser;
        doc.OnNewDocument();
        EXPECT_FALSE(doc.RecordsRead());
        // After a failed read, the header, names and values are all back to zero.
        EXPECT_EQ(doc.Records.ResultHeader[1], 0);
        EXPECT_EQ(doc.Records.RecordName[1][0], 0);
        EXPECT_EQ(doc.Records.RecordValue[1], 0);
        fs::remove(scores);
    }
}

TEST_F(DocumentTest, FindsTheFileBesideTheProgramFromAnotherDirectory) {
    // A header of 55 '1' characters gives field 1 the value 11111.
    Write("HIGH.SCR", File(std::string(55, '1'), PlainName, PlainValue)); // names match without case
    fs::current_path(dir / "elsewhere");
    frame::CKavrelDoc doc(2, program);
    doc.OnNewDocument();
    EXPECT_TRUE(doc.RecordsRead());
    EXPECT_EQ(doc.Records.ResultHeader[1], 11111);
    EXPECT_EQ(doc.ProgramDirectory(), (dir / "bin").string());
    // Reading the document leaves the working directory at the program's directory.
    EXPECT_EQ(fs::current_path(), dir / "bin");
}

TEST_F(DocumentTest, WritesTheUserLevelCopyAndOpensHelpAtTopicSix) {
    frame::CKavrelDoc doc(3, program);
    // The ini name is used exactly as the document writes it.
    std::ifstream in(dir / "config" / "dravonel.ini.INI");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("[User]"), std::string::npos) << text;
    EXPECT_NE(text.find("UserLevel=3"), std::string::npos) << text;

    std::string file;
    int context = 0;
    // The opener records the file and the context instead of starting any help viewer.
    doc.SetHelpOpener([&](const std::string& f, int c) { file = f, context = c; });
    doc.OnHelpTopic();
    EXPECT_EQ(file, "dravnel.HLP");
    EXPECT_EQ(context, 6);
}

} // namespace
