// The Velkaro menu group: its items, the escaping of their commands, and the files written.
#include "setup/menu_group.h"
#include "tests/setup/temp_dir.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using setup::GroupItem;

TEST(MenuGroup, ItemsNamesTitlesIconPositionsAndWorkingDirectories) {
    // Both directories end in a slash, so for the root d + "readme.txt" gives "/readme.txt", with
    // no doubled slash.
    for (const std::string d : {"/home/ayu/dravonel/", "/"}) {
        const std::vector<GroupItem> items = setup::GroupItems(d);
        ASSERT_EQ(items.size(), 3u);
        const struct {
            const char* file;
            const char* title;
            int x;
            std::vector<std::string> command;
        } want[] = {
            {"readme.txt", "Velkaroの説明", 210, {"xdg-open", d + "readme.txt"}},
            {"dravnel.hlp", "VelkaroのHELP", 120, {d + "dravonel", "--help-viewer"}},
            {"dravonel", "Velkaro", 35, {d + "dravonel"}},
        };
        // Items come in the order notes, help, game, each at y 10 and run in the directory exactly
        // as given.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(items[i].fileName, want[i].file) << i;
            EXPECT_EQ(items[i].title, want[i].title) << i;
            EXPECT_EQ(items[i].x, want[i].x) << i;
            EXPECT_EQ(items[i].y, 10) << i;
            EXPECT_EQ(items[i].command, want[i].command) << i;
            EXPECT_EQ(items[i].workingDir, d) << i;
        }
    }
}

// The menu file read as XML: each element's path ("Menu/Menu/Layout/Filename") with its text.
std::vector<std::pair<std::string, std::string>> MenuElements(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    std::vector<std::string> path;
    // Keeps a stack of open element names: a start pushes, an end pops, and non-blank text is
    // recorded under the joined stack.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: path.push_back(xml.name().toString().toStdString()); break;
        case QXmlStreamReader::EndElement: path.pop_back(); break;
        case QXmlStreamReader::Characters:
            // Whitespace between elements is indentation, not content, so it is skipped.
            if (!xml.isWhitespace()) {
                std::string joined;
                // The stack Menu, Menu, Layout, Filename gives "Menu/Menu/Layout/Filename".
                for (const std::string& p : path) joined += (joined.empty() ? "" : "/") + p;
                out.emplace_back(joined, xml.text().toString().toStdString());
            }
            break;
        default: break;
        }
    }
    // A parse error fails the test while the pairs read so far are still returned for comparison.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

TEST(MenuGroup, TheMenuListsTheItemsAsTheirIconsStoodLeftToRight) {
    const std::vector<std::pair<std::string, std::string>> want = {
        {"Menu/Name", "Applications"},
        {"Menu/Menu/Name", "Velkaro"},
        {"Menu/Menu/Directory", "velkaro.directory"},
        // Added as the notes, the help, the game ...
        {"Menu/Menu/Include/Filename", "velkaro-readme.desktop"},
        {"Menu/Menu/Include/Filename", "velkaro-help.desktop"},
        {"Menu/Menu/Include/Filename", "velkaro.desktop"},
        // ... and listed as their icons stood: the game at 35, the help at 120, the notes at 210.
        {"Menu/Menu/Layout/Filename", "velkaro.desktop"},
        {"Menu/Menu/Layout/Filename", "velkaro-help.desktop"},
        {"Menu/Menu/Layout/Filename", "velkaro-readme.desktop"},
    };
    // The menu file must hold nothing but these elements, so the directory given to GroupItems
    // does not appear in it.
    EXPECT_EQ(MenuElements(setup::MenuFileText(setup::GroupItems("/g/"))), want);
}

TEST(MenuGroup, CommandsAreQuotedAndEscapedAsTheEntryFormatAsks) {
    const struct {
        std::vector<std::string> command;
        std::string exec;
    } cases[] = {
        {{"/home/ayu/dravonel/dravonel"}, "/home/ayu/dravonel/dravonel"},
        {{"/home/ayu/my games/dravonel", "--help-viewer"}, "\"/home/ayu/my games/dravonel\" --help-viewer"},
        // Inside quotes " ` $ \ take a backslash; the value's own escaping doubles backslashes.
        {{"/x/a\"b$c`d\\e"}, "\"/x/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e\""},
        {{"/x/100%/dravonel"}, "/x/100%%/dravonel"},
    };
    // A lone argument without spaces stays bare, one with a space is quoted whole, and a percent
    // sign is doubled.
    for (const auto& c : cases) EXPECT_EQ(setup::ExecValue(c.command), c.exec) << c.command[0];
    // A plain string value only doubles backslashes; it gets no quotes.
    EXPECT_EQ(setup::StringValue("/x/a\\b"), "/x/a\\\\b");
}

TEST(MenuGroup, WrittenEntriesAreValidAndASecondRunReplacesThem) {
    setup_test::TempDir tmp;
    // Both runs write to the same locations, the second with another directory and other icon
    // bytes.
    const setup::MenuLocations where = setup::MenuLocationsFor(tmp / "config", tmp / "data");
    ASSERT_TRUE(setup::WriteMenuGroup("/first/", where, "icon"));
    ASSERT_TRUE(setup::WriteMenuGroup("/opt/my games/dravonel/", where, "PNG"));

    EXPECT_EQ(where.menuFile, tmp / "config/menus/applications-merged/velkaro.menu");
    // The icon holds the second run's bytes: it is rewritten, not kept.
    EXPECT_EQ(setup_test::ReadBytes(where.iconFile), "PNG");
    int entries = 0;
    for (const auto& e : fs::directory_iterator(where.applicationsDir)) {
        ++entries;
        const std::string text = setup_test::ReadBytes(e.path());
        EXPECT_EQ(text.find("/first/"), std::string::npos) << e.path();
        // Path is written as it stands, space and all, unlike Exec, which quotes the program.
        EXPECT_NE(text.find("\nPath=/opt/my games/dravonel/\n"), std::string::npos) << e.path();
        EXPECT_NE(text.find("\nIcon=" + where.iconFile + "\n"), std::string::npos) << e.path();
    }
    // Three entries in all: the second run replaced the first's files rather than adding to them.
    EXPECT_EQ(entries, 3);
    const std::string game = setup_test::ReadBytes(where.applicationsDir + "/velkaro.desktop");
    EXPECT_NE(game.find("\nName=Velkaro\n"), std::string::npos);
    EXPECT_NE(game.find("\nExec=\"/opt/my games/dravonel/dravonel\"\n"), std::string::npos);

    // The checks above have already counted when the test is skipped for want of the validator.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no desktop-file-validate";
    for (const std::string& file :
         {where.applicationsDir + "/velkaro-readme.desktop", where.applicationsDir + "/velkaro-help.desktop",
          where.applicationsDir + "/velkaro.desktop", where.directoryEntry}) {
        // Output goes through 2>&1, and both a zero exit and empty output are required, so
        // warnings fail the test as well as errors.
        const std::string command = "desktop-file-validate '" + file + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        // pclose gives the wait status, which is 0 only when the validator exited with status 0.
        EXPECT_EQ(pclose(pipe), 0) << file << "\n" << output;
        EXPECT_EQ(output, "") << file;
    }
}

TEST(MenuGroup, AFileThatCannotBeWrittenIsReported) {
    setup_test::TempDir tmp;
    // A plain file where the data directory belongs keeps the entries from being written, and
    // WriteMenuGroup answers false.
    setup_test::WriteBytes(tmp / "data", "a file where the data directory should be");
    EXPECT_FALSE(setup::WriteMenuGroup("/d/", setup::MenuLocationsFor(tmp / "config", tmp / "data"), "PNG"));
}

} // namespace
