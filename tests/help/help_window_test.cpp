// The help window over the built help files: where it opens, one window, every context number,
// a missing file, search, and nothing written beside the files.
#include "frame/command_ids.h"
#include "frame/command_table.h"
#include "frame/frame_metrics.h"
#include "frame/main_frame.h"
#include "platform/help/help_files.h"
#include "platform/help/help_window.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace {

namespace help = platform::help;

// Only the last path segment is compared, so the checks do not depend on the scheme or namespace
// of the help engine's URLs.
QString Page(const QUrl& url) { return url.fileName(); }

// The built help directory comes from the environment; SetUp fails every test when it is unset or
// lacks the help file.
QString BuiltDirectory() { return qEnvironmentVariable("VELKARO_HELP_DIR"); }

// Every file of `dir` with a hash of its bytes.
std::map<QString, QByteArray> Snapshot(const QString& dir) {
    std::map<QString, QByteArray> out;
    // Hidden entries are listed too, so any file written beside the help files, dotted or not,
    // changes the map.
    for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(f.absoluteFilePath());
        file.open(QIODevice::ReadOnly);
        // A SHA-1 of each file's bytes also catches a file rewritten in place.
        out[f.fileName()] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    }
    return out;
}

// TearDown closes the help window after each test, since OpenHelp reuses one window and it would
// otherwise carry over into the next test.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(BuiltDirectory().isEmpty());
        ASSERT_TRUE(QFile::exists(BuiltDirectory() + "/dravnel.hlp"));
    }
    void TearDown() override { help::CloseHelp(); }

    // Message boxes go to the scripted recorder, so a test can check what the player would have
    // been told.
    help::HelpWindow* Open(int context, const QString& dir = BuiltDirectory()) {
        return help::OpenHelp(context, help::HelpFiles{dir}, boxes);
    }

    platform::ScriptedMessageBoxes boxes;
};

TEST_F(HelpTest, F1AndTheContentsItemOpenTheContents) {
    frame::CommandTable commands;
    frame::CMainFrame window(commands);
    frame::FrameMetrics metrics;
    ASSERT_EQ(window.Create(metrics), 0);

    // F1 on the main frame goes through the frame's own help command.
    QTest::keyClick(&window, Qt::Key_F1);
    help::HelpWindow* shown = help::OpenWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(Page(shown->CurrentPage()), "index.html");
    EXPECT_EQ(shown->CurrentTitle(), "目次");

    // Moving away from the contents first shows that the index command below really navigates
    // back, in the same window.
    shown->ShowContext(6);
    ASSERT_TRUE(commands.Dispatch(frame::kCmdHelpIndex));
    EXPECT_EQ(help::OpenWindow(), shown);
    EXPECT_EQ(Page(shown->CurrentPage()), "index.html");
}

TEST_F(HelpTest, TheGamesContextNumbersOpenTheirPages) {
    const struct {
        int context;
        const char* page;
        const char* title;
    } cases[] = {
        {0, "index.html", "目次"},
        {4, "sounds.html", "自分のサウンドファイルを使う"},
        {6, "protips.html", "ビリヤードプロの必殺技"},
        {999, "index.html", "目次"}, // no topic: the contents
        {-1, "index.html", "目次"},
    };
    // Each case starts from a closed window, so every context number opens afresh.
    for (const auto& c : cases) {
        help::CloseHelp();
        help::HelpWindow* w = Open(c.context);
        ASSERT_NE(w, nullptr) << c.context;
        EXPECT_EQ(Page(w->CurrentPage()), c.page) << c.context;
        EXPECT_EQ(w->CurrentTitle(), QString::fromUtf8(c.title)) << c.context;
    }
    // Unknown and negative numbers fall back to the contents without any message.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(HelpTest, ASecondRequestBringsTheSameWindowForwardAtTheNewPage) {
    help::HelpWindow* first = Open(4);
    ASSERT_NE(first, nullptr);
    // Closing only hides the window, so the next request must reuse it.
    first->close(); // the player closed it, or it went behind the game
    ASSERT_FALSE(first->isVisible());
    help::HelpWindow* second = Open(6);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(Page(second->CurrentPage()), "protips.html");
    // Both the widget count and the type scan show that one help window exists, not two.
    EXPECT_EQ(QApplication::topLevelWidgets().count(second), 1);
    int helpWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<help::HelpWindow*>(w)) ++helpWindows;
    EXPECT_EQ(helpWindows, 1);
}

TEST_F(HelpTest, EveryContextNumberOfTheHelpProjectResolvesToItsOwnPage) {
    // The help project source lists each context number as id="context.N" ref="page".
    QFile project(qEnvironmentVariable("VELKARO_SOURCE_DIR") + "/help/dravnel.qhp");
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(project.readAll());
    // id="context.4" ref="sounds.html" captures 4 and sounds.html.
    static const QRegularExpression entry(R"re(id="context\.(\d+)" ref="([^"]+)")re");
    help::HelpWindow* w = Open(0);
    ASSERT_NE(w, nullptr);
    std::map<int, QString> pages;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const int context = m.captured(1).toInt();
        // A number listed twice in the project fails here.
        EXPECT_EQ(pages.count(context), 0u) << "context " << context << " twice";
        pages[context] = m.captured(2);
        const QUrl url = w->ContextPage(context);
        EXPECT_EQ(Page(url), m.captured(2)) << context;
        // The page must exist inside the built help, not only be named in the project.
        EXPECT_FALSE(w->Engine().fileData(url).isEmpty()) << context;
    }
    // The three numbers the game itself asks for must all be listed.
    for (int asked : {0, 4, 6}) EXPECT_EQ(pages.count(asked), 1u) << asked;
    EXPECT_GE(pages.size(), 12u);
    // Each page has its own number: two numbers never share a page.
    std::map<QString, int> seen;
    // emplace fails when a page was already seen, which would show two numbers pointing at one
    // page.
    for (const auto& [context, page] : pages) EXPECT_TRUE(seen.emplace(page, context).second) << page.toStdString();
}

TEST_F(HelpTest, AMissingOrUnreadableHelpFileGivesOneMessageAndNoWindow) {
    const QString built = BuiltDirectory();
    const struct {
        const char* name;
        bool copyHelp, copyContents, garbleHelp;
        const char* named;
    } cases[] = {
        {"no help file", false, true, false, "dravnel.hlp"},
        {"no contents file", true, false, false, "dravnel.cnt"},
        {"help file not a help file", true, true, true, "dravnel.hlp"},
    };
    // Each case builds a fresh temporary directory holding only the files it copies.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        if (c.copyHelp) {
            ASSERT_TRUE(QFile::copy(built + "/dravnel.hlp", dir.filePath("dravnel.hlp")));
        }
        if (c.copyContents) {
            ASSERT_TRUE(QFile::copy(built + "/dravnel.cnt", dir.filePath("dravnel.cnt")));
        }
        // Overwrites the copied help file with plain text, so the file exists but is not a help
        // file.
        if (c.garbleHelp) {
            QFile f(dir.filePath("dravnel.hlp"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("this is not a help file at all, only some words standing in its place");
        }
        boxes.shown.clear();
        // A failure yields no window now and none kept for later.
        EXPECT_EQ(Open(0, dir.path()), nullptr) << c.name;
        EXPECT_EQ(help::OpenWindow(), nullptr) << c.name;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
        const auto& box = boxes.shown.front();
        // Exactly one message names the file at fault and says it cannot be found, even when that
        // file exists but is garbled.
        EXPECT_NE(box.text.find(c.named), std::string::npos) << c.name << ": " << box.text;
        EXPECT_NE(box.text.find("見つからない"), std::string::npos) << c.name;
        EXPECT_EQ(box.caption, "Velkaro Ver1.20");
        EXPECT_EQ(box.type, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    }
}

TEST_F(HelpTest, SearchFindsPagesByAJapaneseWordInThem) {
    help::HelpWindow* w = Open(0);
    ASSERT_NE(w, nullptr);
    const struct {
        const char* words;
        const char* page; // a page that must be found, or nullptr for none at all
    } cases[] = {
        {"ゴーストボール", "protips.html"}, {"押し出す 右ボタン", "push.html"}, {"ラッキー", "fouls.html"},
        {"dravonel.ini", "sounds.html"},    {"存在しない言葉です", nullptr},
    };
    for (const auto& c : cases) {
        const QList<QUrl> found = w->Search(QString::fromUtf8(c.words));
        // A word found on no page must give an empty list.
        if (!c.page) {
            EXPECT_TRUE(found.isEmpty()) << c.words;
            continue;
        }
        QStringList names;
        for (const QUrl& u : found) names << Page(u);
        EXPECT_TRUE(names.contains(c.page)) << c.words << ": " << names.join(' ').toStdString();
    }
    // Every blank-separated word must stand in the page.
    for (const QUrl& u : w->Search(QStringLiteral("ゴーストボール 押し出す"))) EXPECT_NE(Page(u), "push.html");
}

TEST_F(HelpTest, NothingIsWrittenBesideTheHelpFiles) {
    // Copies into a temporary directory, so anything the help writes lands there and is caught by
    // the snapshot.
    QTemporaryDir dir;
    for (const char* name : {"dravnel.hlp", "dravnel.cnt"})
        ASSERT_TRUE(QFile::copy(BuiltDirectory() + "/" + name, dir.filePath(name)));
    const auto before = Snapshot(dir.path());
    help::HelpWindow* w = Open(4, dir.path());
    ASSERT_NE(w, nullptr);
    // Searching and opening a second context must not write either.
    w->Search(QStringLiteral("反則"));
    Open(6, dir.path());
    help::CloseHelp();
    EXPECT_EQ(Snapshot(dir.path()), before);
}

TEST_F(HelpTest, TheHelpCanBeUsedWhileAModalDialogIsOpenAndStaysAfterIt) {
    // The settings sheet is modal and opens the help from its buttons.
    QDialog sheet;
    sheet.setModal(true);
    sheet.show();
    // The dialog is the active modal widget before the help opens from it.
    ASSERT_EQ(QApplication::activeModalWidget(), &sheet);
    help::HelpWindow* w = Open(4);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QToolButton* contents = nullptr;
    for (QToolButton* b : w->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("目次")) contents = b;
    ASSERT_NE(contents, nullptr);
    // Through the window system, where a modal dialog holds back clicks on other windows.
    const QPoint at = contents->mapTo(w, contents->rect().center());
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    // The page starts at context 4, so reaching the contents proves the click got through despite
    // the modal dialog.
    EXPECT_EQ(Page(w->CurrentPage()), "index.html") << "the help window took no clicks";

    sheet.accept();
    QApplication::processEvents();
    // Once the dialog closes, the same help window is still open and visible.
    EXPECT_EQ(help::OpenWindow(), w);
    EXPECT_TRUE(w->isVisible());
    // No parent widget, so the help window is a top-level window of its own and does not close
    // with the dialog.
    EXPECT_EQ(w->parentWidget(), nullptr);
}

} // namespace
