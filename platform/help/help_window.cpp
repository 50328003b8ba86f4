// The game's one help window: contents, index and search beside the page, back and forward.
#include "platform/help/help_window.h"

#include <QCloseEvent>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace platform::help {
namespace {

// A context number is the identifier "context.N" of a keyword in the help project.
QString ContextIdentifier(int context) { return QStringLiteral("context.%1").arg(context); }

// Pages come out of the compressed help file, not from the disk.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
        setOpenLinks(true);
        setOpenExternalLinks(false);
    }
    // Links to the qthelp scheme are answered from the help engine's stored pages, images
    // included; any other scheme falls back to the browser's own lookup.
    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == QLatin1String("qthelp")) return engine_.fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine& engine_;
};

// Takes the first title element, non-greedy and across line breaks, trimmed: "<title>\n 遊び方
// </title>" gives "遊び方". Gives an empty string when the page has none.
QString TitleOf(const QString& html) {
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const auto m = title.match(html);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

} // namespace

HelpWindow::HelpWindow(QHelpEngine* engine, QWidget* parent) : QWidget(parent, Qt::Window), engine_(engine) {
    // Reparenting hands ownership to the window, so the engine is deleted with it when CloseHelp
    // destroys the window.
    engine_->setParent(this);
    setWindowTitle(QStringLiteral("Velkaro ヘルプ"));
    // Closing the help never ends the game; the standalone viewer listens to Closed instead.
    setAttribute(Qt::WA_QuitOnClose, false);

    const QStringList spaces = engine_->registeredDocumentations();
    if (!spaces.isEmpty()) {
        // Only the first registered documentation's html files are taken. Sorting them by path is
        // what makes search results come out in file-name order.
        for (const QUrl& u : engine_->files(spaces.first(), QString(), QStringLiteral("html"))) pages_.push_back(u);
        std::sort(pages_.begin(), pages_.end(), [](const QUrl& a, const QUrl& b) { return a.path() < b.path(); });
    }
    // Falls back to the first page by name when context 0 has no topic. With no pages at all
    // contents_ stays invalid, and ShowContext then does nothing, because ShowPage ignores invalid
    // urls.
    contents_ = ContextPage(0);
    if (!contents_.isValid() && !pages_.isEmpty()) contents_ = pages_.first();

    browser_ = new HelpBrowser(*engine_, this);

    auto* bar = new QToolBar(this);
    QAction* back = bar->addAction(QStringLiteral("◀ 戻る"), browser_, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QStringLiteral("進む ▶"), browser_, &QTextBrowser::forward);
    bar->addAction(QStringLiteral("目次"), this, [this] { ShowContext(0); });
    // Both actions start disabled; the browser's availability signals enable them once its history
    // has somewhere to go.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(QStringLiteral("Velkaro ヘルプ - ") + CurrentTitle()); });

    tabs_ = new QTabWidget(this);
    QHelpContentWidget* contents = engine_->contentWidget();
    tabs_->addTab(contents, QStringLiteral("目次"));
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::ShowPage);
    // The tree shows where the page stands, once it is built and whenever the page changes.
    auto markPage = [this, contents] {
        const QModelIndex at = contents->indexOf(browser_->source());
        if (at.isValid()) contents->setCurrentIndex(at);
    };
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, contents, [contents, markPage] {
        contents->expandAll();
        markPage();
    });
    connect(browser_, &QTextBrowser::sourceChanged, contents, markPage);

    auto* indexPage = new QWidget(tabs_);
    auto* indexEdit = new QLineEdit(indexPage);
    indexEdit->setPlaceholderText(QStringLiteral("キーワードを入力"));
    QHelpIndexWidget* index = engine_->indexWidget();
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(indexEdit);
    indexLayout->addWidget(index);
    tabs_->addTab(indexPage, QStringLiteral("索引"));
    connect(indexEdit, &QLineEdit::textChanged, index, [index](const QString& t) { index->filterIndices(t); });
    connect(indexEdit, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this, [this](const QHelpLink& link) { ShowPage(link.url); });
    // When a keyword names several pages, the first of them is shown.
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink>& links) {
        if (!links.isEmpty()) ShowPage(links.first().url);
    });

    auto* searchPage = new QWidget(tabs_);
    searchEdit_ = new QLineEdit(searchPage);
    searchEdit_->setPlaceholderText(QStringLiteral("探す言葉を入力して Enter"));
    searchResults_ = new QListWidget(searchPage);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(searchEdit_);
    searchLayout->addWidget(searchResults_);
    tabs_->addTab(searchPage, QStringLiteral("検索"));
    connect(searchEdit_, &QLineEdit::returnPressed, this, [this] { Search(searchEdit_->text()); });
    connect(searchResults_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toUrl()); });
    // Connecting itemClicked as well means a single click opens a result. The "not found" row
    // carries no url, so toUrl gives an invalid one and ShowPage ignores it.
    connect(searchResults_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toUrl()); });

    auto* split = new QSplitter(this);
    split->addWidget(tabs_);
    split->addWidget(browser_);
    // Extra width goes to the page, while the tabs keep their 240-pixel start.
    split->setStretchFactor(1, 1);
    split->setSizes({240, 500});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(split);
    resize(760, 600);

    // setupData runs last, after contentsCreated is connected, so the contents tree gets expanded
    // and marked once it is built.
    engine_->setupData();
}

HelpWindow::~HelpWindow() = default;

QUrl HelpWindow::ContextPage(int context) const {
    // Takes the first page registered under "context.N"; an empty list gives an invalid url.
    const QList<QHelpLink> links = engine_->documentsForIdentifier(ContextIdentifier(context));
    return links.isEmpty() ? QUrl() : links.first().url;
}

void HelpWindow::ShowContext(int context) {
    const QUrl page = ContextPage(context);
    ShowPage(page.isValid() ? page : contents_);
}

void HelpWindow::ShowPage(const QUrl& url) {
    if (!url.isValid()) return;
    // Asking for the page already shown is skipped, so it is neither reloaded nor entered twice in
    // the back history.
    if (browser_->source() == url) return;
    browser_->setSource(url, QTextDocument::HtmlResource);
}

QUrl HelpWindow::CurrentPage() const { return browser_->source(); }

QString HelpWindow::CurrentTitle() const { return browser_->documentTitle(); }

void HelpWindow::BuildPageTexts() {
    // The pages are read and reduced to plain text only once; later searches reuse texts_ and
    // titles_.
    if (!texts_.isEmpty()) return;
    for (const QUrl& page : pages_) {
        const QString html = QString::fromUtf8(engine_->fileData(page));
        titles_.insert(page, TitleOf(html));
        texts_.insert(page, QTextDocumentFragment::fromHtml(html).toPlainText());
    }
}

QList<QUrl> HelpWindow::Search(const QString& words) {
    // A plain substring search: Japanese runs no blanks between words, so a word index would
    // see a whole sentence as one word and never find the word the player typed.
    BuildPageTexts();
    // Splits on runs of blanks and drops empty parts, so "  赤 玉 " is searched as 赤 and 玉. A page
    // is listed only if every part appears in it, ignoring case. With no words at all nothing is
    // found and no "not found" row is added.
    const QStringList wanted = words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QList<QUrl> found;
    if (!wanted.isEmpty()) {
        for (const QUrl& page : pages_) {
            const QString& text = texts_[page];
            const bool all = std::all_of(wanted.begin(), wanted.end(),
                                         [&text](const QString& w) { return text.contains(w, Qt::CaseInsensitive); });
            if (all) found.push_back(page);
        }
    }
    // When Search is called from code, the edit is updated to show the words; when the call comes
    // from Enter, the text is already equal and is left untouched.
    if (searchEdit_->text() != words) searchEdit_->setText(words);
    searchResults_->clear();
    for (const QUrl& page : found) {
        auto* item = new QListWidgetItem(titles_.value(page), searchResults_);
        item->setData(Qt::UserRole, page);
    }
    if (!wanted.isEmpty() && found.isEmpty())
        new QListWidgetItem(QStringLiteral("見つかりませんでした"), searchResults_);
    return found;
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // The base handler accepts the close. Closed is then emitted on every close; since
    // WA_QuitOnClose is off, only the standalone viewer ends the application, through this signal.
    QWidget::closeEvent(event);
    emit Closed();
}

} // namespace platform::help
