// The game's one help window: contents, index and search beside the page, back and forward.
#pragma once
#include <QHash>
#include <QList>
#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace platform::help {

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    // Takes over `engine`, already set up on the contents file.
    explicit HelpWindow(QHelpEngine* engine, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // The page of a context number: contents for 0, an invalid url for a number without a topic.
    QUrl ContextPage(int context) const;
    // Shows the page of `context`, or the contents when the number has no topic.
    void ShowContext(int context);
    void ShowPage(const QUrl& url);
    QUrl CurrentPage() const;
    QString CurrentTitle() const;

    // Pages whose text holds every blank-separated word of `words`, by file name; the
    // search tab lists them too.
    QList<QUrl> Search(const QString& words);

    QHelpEngine& Engine() { return *engine_; }
    QTabWidget& Tabs() { return *tabs_; }

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPageTexts();

    QHelpEngine* engine_;
    QUrl contents_;
    QTabWidget* tabs_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QListWidget* searchResults_ = nullptr;
    QList<QUrl> pages_;          // every page of the help file, sorted by name
    QHash<QUrl, QString> texts_; // their plain text, read on the first search
    QHash<QUrl, QString> titles_;
};

} // namespace platform::help
