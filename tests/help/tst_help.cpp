// The help command and the help window: no help configured, the program's
// help book with its links and history, a help file that cannot be read,
// and the command chosen again while the window is open.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

#include <vector>

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "tests/support/recordingmessageboxes.h"
#include "ui/help/helpcommand.h"
#include "ui/help/helpviewer.h"

namespace {

QString bookPage(const QString& name) {
    return QDir(QStringLiteral(MOVRANT_HELP_BOOK_DIR)).filePath(name);
}

QString pageName(const QTextBrowser* browser) {
    return QFileInfo(browser->source().toLocalFile()).fileName();
}

// Clicks the link whose text is `text` in the browser, as the user would.
bool clickLink(QTextBrowser* browser, const QString& text) {
    const QTextCursor found = browser->document()->find(text);
    if (found.isNull()) return false;
    QTextCursor middle(browser->document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    browser->setTextCursor(middle);
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(middle).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    return true;
}

// A main window with some state of its own that the command must leave alone.
class FakeMainWindow : public QWidget {
public:
    FakeMainWindow() : amount(QStringLiteral("100"), this) {
        setWindowTitle(QStringLiteral("Movrant"));
        resize(400, 300);
    }
    QLineEdit amount;
};

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void resolvesTheHelpFileSetting_data();
    void resolvesTheHelpFileSetting();
    void noHelpConfiguredShowsTheMessageOnly();
    void opensTheContentsPageOwnedByTheMainWindow();
    void linksBackAndForward();
    void chosenAgainBringsTheSameWindowToTheContents();
    void reopensAfterTheUserClosedIt();
    void closesWithKeys_data();
    void closesWithKeys();
    void fileThatCannotBeReadIsReportedInTheWindow_data();
    void fileThatCannotBeReadIsReportedInTheWindow();
    void viewerGoesWithTheMainWindow();
    void settingsPageShowsTheFileAsTheStoreWritesIt();

private:
    FakeMainWindow* mainWindow_ = nullptr;
    RecordingMessageBoxes messages_;
};

void HelpTest::init() {
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    messages_.shown.clear();
    mainWindow_ = new FakeMainWindow;
    mainWindow_->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow_));
}

void HelpTest::cleanup() {
    // Windows owned by another window go with it.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.emplace_back(window);
    for (const QPointer<QWidget>& window : windows) delete window.data();
    mainWindow_ = nullptr;
}

void HelpTest::resolvesTheHelpFileSetting_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("programDir");    // below the test folder
    QTest::addColumn<QString>("dataDir");       // relative to the program's folder
    QTest::addColumn<QStringList>("existing");  // files made below the test folder
    QTest::addColumn<QString>("expected");      // below the test folder; "" for none

    const QString page = QStringLiteral("help/index.html");
    const QString buildDir = QStringLiteral("build/app");
    const QString buildTree = QStringLiteral("build/app/help/index.html");
    const QString programDir = QStringLiteral("usr/lib/movrant");
    const QString dataDir = QStringLiteral("../../share/movrant");
    const QString beside = QStringLiteral("usr/lib/movrant/help/index.html");
    const QString installed = QStringLiteral("usr/share/movrant/help/index.html");
    QTest::newRow("empty: no help")
        << QString() << buildDir << dataDir << QStringList{buildTree} << QString();
    QTest::newRow("build tree: beside the program")
        << page << buildDir << dataDir << QStringList{buildTree} << buildTree;
    QTest::newRow("installed: the data folder")
        << page << programDir << dataDir << QStringList{installed} << installed;
    QTest::newRow("installed one level up")
        << page << QStringLiteral("opt/movrant/bin") << QStringLiteral("../share")
        << QStringList{QStringLiteral("opt/movrant/share/help/index.html")}
        << QStringLiteral("opt/movrant/share/help/index.html");
    QTest::newRow("data folder is the program's folder")
        << page << programDir << QStringLiteral(".") << QStringList{beside} << beside;
    QTest::newRow("both: beside the program wins")
        << page << programDir << dataDir << QStringList{beside, installed} << beside;
    QTest::newRow("neither: the path beside the program")
        << page << programDir << dataDir << QStringList{} << beside;
    QTest::newRow("a file elsewhere is not looked for")
        << page << programDir << dataDir
        << QStringList{QStringLiteral("usr/lib/share/movrant/help/index.html")} << beside;
    QTest::newRow("dots are tidied") << QStringLiteral("./help/../help/index.html") << programDir
                                     << dataDir << QStringList{installed} << installed;

    // This build's own layout: the data folder it was configured with,
    // reached from the installed program's folder.
    const QString builtProgramDir = QStringLiteral("prefix/" MOVRANT_TEST_INSTALL_PROGRAMDIR);
    const QString builtHelp =
        QDir::cleanPath(QStringLiteral("prefix/" MOVRANT_TEST_INSTALL_DATADIR "/") + page);
    QTest::newRow("this build's installed layout")
        << page << builtProgramDir << HelpCommand::installedDataDir() << QStringList{builtHelp}
        << builtHelp;
}

void HelpTest::resolvesTheHelpFileSetting() {
    QFETCH(QString, setting);
    QFETCH(QString, programDir);
    QFETCH(QString, dataDir);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString& file : existing) {
        QVERIFY(QDir(root.path()).mkpath(QFileInfo(root.filePath(file)).path()));
        QFile made(root.filePath(file));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(root.path()).mkpath(programDir));
    const QString resolved =
        HelpCommand::resolveHelpFile(setting, root.filePath(programDir), dataDir);
    QCOMPARE(resolved, expected.isEmpty() ? QString() : QDir::cleanPath(root.filePath(expected)));
}

void HelpTest::noHelpConfiguredShowsTheMessageOnly() {
    HelpCommand command(QString(), messages_);
    const QWidgetList before = QApplication::topLevelWidgets();
    command.run(mainWindow_);

    QCOMPARE(messages_.shown.size(), qsizetype{1});
    QCOMPARE(messages_.shown[0].text,
             QStringLiteral("Unable to display Help Contents. There is no Help associated "
                            "with this project."));
    QCOMPARE(messages_.shown[0].icon, QMessageBox::Information);
    QCOMPARE(messages_.shown[0].parent.data(), mainWindow_);
    // Nothing else: no help window, the main window as it was.
    QVERIFY(!command.viewer());
    QCOMPARE(QApplication::topLevelWidgets(), before);
    QVERIFY(mainWindow_->findChildren<HelpViewer*>().isEmpty());
    QCOMPARE(mainWindow_->amount.text(), QStringLiteral("100"));
}

void HelpTest::opensTheContentsPageOwnedByTheMainWindow() {
    const QString contents = bookPage(QStringLiteral("index.html"));
    QVERIFY2(QFileInfo::exists(contents), qPrintable(contents));
    HelpCommand command(contents, messages_);
    const QRect mainGeometry = mainWindow_->geometry();
    command.run(mainWindow_);

    HelpViewer* viewer = command.viewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->parentWidget(), mainWindow_);
    QVERIFY(viewer->isWindow());
    QVERIFY(!viewer->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    QCOMPARE(browser, viewer->browser());
    QCOMPARE(browser->source(), QUrl::fromLocalFile(QFileInfo(contents).absoluteFilePath()));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Movrant Help"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Converting an amount")));
    QVERIFY(!viewer->backButton()->isEnabled());
    QVERIFY(!viewer->forwardButton()->isEnabled());

    // The main window's state is untouched.
    QVERIFY(messages_.shown.isEmpty());
    QVERIFY(mainWindow_->isVisible());
    QCOMPARE(mainWindow_->geometry(), mainGeometry);
    QCOMPARE(mainWindow_->amount.text(), QStringLiteral("100"));
}

void HelpTest::linksBackAndForward() {
    HelpCommand command(bookPage(QStringLiteral("index.html")), messages_);
    command.run(mainWindow_);
    HelpViewer* viewer = command.viewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTextBrowser* browser = viewer->browser();

    QVERIFY(clickLink(browser, QStringLiteral("Keyboard shortcuts")));
    QTRY_COMPARE(pageName(browser), QStringLiteral("shortcuts.html"));
    QVERIFY(viewer->backButton()->isEnabled());
    QVERIFY(!viewer->forwardButton()->isEnabled());

    // A link on the second page, relative to that page.
    QVERIFY(clickLink(browser, QStringLiteral("Previous")));
    QTRY_COMPARE(pageName(browser), QStringLiteral("settings.html"));

    QTest::mouseClick(viewer->backButton(), Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("shortcuts.html"));
    QTest::mouseClick(viewer->backButton(), Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("index.html"));
    QVERIFY(!viewer->backButton()->isEnabled());
    QVERIFY(viewer->forwardButton()->isEnabled());
    QTest::mouseClick(viewer->forwardButton(), Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("shortcuts.html"));

    QTest::mouseClick(viewer->contentsButton(), Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("index.html"));
}

void HelpTest::chosenAgainBringsTheSameWindowToTheContents() {
    HelpCommand command(bookPage(QStringLiteral("index.html")), messages_);
    command.run(mainWindow_);
    const QPointer<HelpViewer> first = command.viewer();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QVERIFY(clickLink(first->browser(), QStringLiteral("Converting an amount")));
    QTRY_COMPARE(pageName(first->browser()), QStringLiteral("converting.html"));

    // The user goes back to the main window and chooses the command again.
    mainWindow_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow_);
    command.run(mainWindow_);
    QCOMPARE(command.viewer(), first.data());
    QTRY_COMPARE(QApplication::activeWindow(), first.data());
    QCOMPARE(mainWindow_->findChildren<HelpViewer*>().size(), 1);
    QVERIFY(first->isVisible());
    QCOMPARE(pageName(first->browser()), QStringLiteral("index.html"));
    QVERIFY(messages_.shown.isEmpty());

    // Already on the contents page: stays there, at its top.
    first->resize(300, 200);
    QScrollBar* scroll = first->browser()->verticalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());
    command.run(mainWindow_);
    QCOMPARE(scroll->value(), 0);
    QCOMPARE(command.viewer(), first.data());
    QCOMPARE(pageName(first->browser()), QStringLiteral("index.html"));
}

void HelpTest::reopensAfterTheUserClosedIt() {
    HelpCommand command(bookPage(QStringLiteral("index.html")), messages_);
    command.run(mainWindow_);
    const QPointer<HelpViewer> first = command.viewer();
    QVERIFY(first);
    first->close();
    QVERIFY(!first->isVisible());
    command.run(mainWindow_);
    QCOMPARE(command.viewer(), first.data());
    QVERIFY(first->isVisible());
}

void HelpTest::closesWithKeys_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("focus");  // the object name of the control with the focus
    QTest::newRow("Esc in the page") << QKeySequence(Qt::Key_Escape) << "helpBrowser";
    QTest::newRow("Esc on a button") << QKeySequence(Qt::Key_Escape) << "helpContents";
    QTest::newRow("Ctrl+W in the page") << QKeySequence(Qt::CTRL | Qt::Key_W) << "helpBrowser";
    QTest::newRow("Ctrl+W on a button") << QKeySequence(Qt::CTRL | Qt::Key_W) << "helpContents";
}

void HelpTest::closesWithKeys() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, focus);
    HelpCommand command(bookPage(QStringLiteral("index.html")), messages_);
    command.run(mainWindow_);
    const QPointer<HelpViewer> viewer = command.viewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    viewer->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), viewer.data());
    auto* target = viewer->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QTest::keySequence(target, keys);
    QTRY_VERIFY(!viewer->isVisible());
    QVERIFY(viewer);  // closed, not destroyed: the command shows it again
    QVERIFY(mainWindow_->isVisible());
    command.run(mainWindow_);
    QCOMPARE(command.viewer(), viewer.data());
    QVERIFY(viewer->isVisible());
}

void HelpTest::fileThatCannotBeReadIsReportedInTheWindow_data() {
    QTest::addColumn<QString>("relative");  // below a temporary folder
    QTest::addColumn<bool>("makeFolder");
    QTest::addColumn<bool>("makeRegularFileAsParent");
    QTest::newRow("missing file") << "help/index.html" << false << false;
    QTest::newRow("a folder") << "help" << true << false;
    QTest::newRow("below a regular file") << "blocker/index.html" << false << true;
}

void HelpTest::fileThatCannotBeReadIsReportedInTheWindow() {
    QFETCH(QString, relative);
    QFETCH(bool, makeFolder);
    QFETCH(bool, makeRegularFileAsParent);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    if (makeFolder) QVERIFY(QDir(root.path()).mkpath(relative));
    if (makeRegularFileAsParent) {
        QFile blocker(root.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString file = root.filePath(relative);

    HelpCommand command(file, messages_);
    command.run(mainWindow_);
    HelpViewer* viewer = command.viewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->browser()->toPlainText(),
             QStringLiteral("The help file %1 could not be opened.")
                 .arg(QDir::toNativeSeparators(file)));
    QVERIFY(messages_.shown.isEmpty());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!viewer->backButton()->isEnabled());

    // Chosen again: the same window, saying the same.
    command.run(mainWindow_);
    QCOMPARE(command.viewer(), viewer);
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("could not be opened")));
}

void HelpTest::viewerGoesWithTheMainWindow() {
    HelpCommand command(bookPage(QStringLiteral("index.html")), messages_);
    command.run(mainWindow_);
    QVERIFY(command.viewer());
    delete mainWindow_;
    mainWindow_ = nullptr;
    QVERIFY(!command.viewer());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void HelpTest::settingsPageShowsTheFileAsTheStoreWritesIt() {
    // Every line the page quotes from the file is one the store writes for
    // that choice, and every key the page names for the rates is spelled as
    // the store spells it in the file.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SettingsStore store(folder.filePath(QStringLiteral("Movrant.conf")));
    using movrant::RateSetKind;
    const QList<SettingsStore::Entry> entries = {
        {SettingsKeys::formatSection, SettingsKeys::formatKey, QStringLiteral("###,##0.00")},
        {SettingsKeys::startupSection, SettingsKeys::dollarBaseKey, SettingsKeys::trueText},
        {SettingsKeys::ratesSection, SettingsKeys::rateKey(RateSetKind::PerEuro, 9),
         QStringLiteral("1.95583")},
        {SettingsKeys::ratesSection, SettingsKeys::rateKey(RateSetKind::PerEuro, 0), "1"},
        {SettingsKeys::ratesSection, SettingsKeys::rateKey(RateSetKind::PerEuro, 22), "1"},
        {SettingsKeys::ratesSection, SettingsKeys::rateKey(RateSetKind::PerDollar, 0), "1"},
        {SettingsKeys::ratesSection, SettingsKeys::rateKey(RateSetKind::PerDollar, 21), "1"},
        {SettingsKeys::ratesSection, SettingsKeys::rateKey(RateSetKind::PerDollar, 23), "1"},
    };
    QVERIFY(store.saveBatch(entries));
    QFile file(store.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));

    QFile pageFile(bookPage(QStringLiteral("settings.html")));
    QVERIFY(pageFile.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextDocument page;
    page.setHtml(QString::fromUtf8(pageFile.readAll()));
    const QString text = page.toPlainText();

    for (const QString& quoted :
         {QStringLiteral("DP=\"###,##0.00\""), QStringLiteral("USDollarBase=True"),
          QStringLiteral("Text3%289%29=1.95583")}) {
        QVERIFY2(lines.contains(quoted), qPrintable(quoted + QStringLiteral(": not in the file")));
        QVERIFY2(text.contains(quoted), qPrintable(quoted + QStringLiteral(": not on the page")));
    }
    // The key a line of the file holds for a key of the store.
    const auto fileKey = [&lines](const QString& key) -> QString {
        for (const QString& line : lines) {
            QString written = line.section(QLatin1Char('='), 0, 0);
            if (QUrl::fromPercentEncoding(written.toLatin1()) == key) return written;
        }
        return {};
    };
    for (const SettingsStore::Entry& entry : entries) {
        if (entry.section != SettingsKeys::ratesSection) continue;
        const QString written = fileKey(entry.key);
        QVERIFY2(!written.isEmpty() && written != entry.key, qPrintable(entry.key));
        QVERIFY2(text.contains(written), qPrintable(written + QStringLiteral(": not on the page")));
    }
    // The two fixed rates are named as never stored.
    QVERIFY(text.contains(QStringLiteral("never stored")));
    QVERIFY(text.contains(QStringLiteral("Text6(22)")));
    QVERIFY(text.contains(QStringLiteral("Text3(23)")));
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
