/*
 * Builds the help window around a QTextBrowser and keeps its buttons in step with the browser.
 * Back and Forward follow the browser's history signals, and Contents reruns showContents with the
 * last file asked for. showContents first checks that the file really opens; if not, it shows the
 * problem text in the browser. Otherwise it loads, reloads or scrolls to the top, depending on
 * what the browser already shows and whether the problem text is up.
 */
#include "ui/help/helpviewer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

bool readable(const QString& file) {
    if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
    QFile probe(file);
    // Opening the file, not just checking that it is a regular file, also rejects a file that
    // exists but cannot be read; the probe closes when it goes out of scope.
    return probe.open(QIODevice::ReadOnly);
}

}  // namespace

HelpViewer::HelpViewer(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(tr("Movrant Help"));

    back_ = new QPushButton(tr("&Back"), this);
    back_->setObjectName(QStringLiteral("helpBack"));
    // Both buttons start disabled because the browser has no history yet; the backwardAvailable
    // and forwardAvailable connections below turn them on.
    back_->setEnabled(false);
    forward_ = new QPushButton(tr("&Forward"), this);
    forward_->setObjectName(QStringLiteral("helpForward"));
    forward_->setEnabled(false);
    contents_ = new QPushButton(tr("&Contents"), this);
    contents_->setObjectName(QStringLiteral("helpContents"));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);  // web addresses go to the desktop's browser

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, &HelpViewer::goToContents);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);

    // Esc and Ctrl+W close the window wherever its focus is.
    close_ = new QAction(tr("Close"), this);
    close_->setObjectName(QStringLiteral("helpClose"));
    close_->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close_->setShortcutContext(Qt::WindowShortcut);
    addAction(close_);
    connect(close_, &QAction::triggered, this, &QWidget::close);

    resize(640, 480);
}

QString HelpViewer::cannotOpenText(const QString& file) {
    return tr("The help file %1 could not be opened.").arg(QDir::toNativeSeparators(file));
}

bool HelpViewer::showContents(const QString& file) {
    // The file is stored even when it cannot be read, so the Contents button retries the same file
    // later.
    contentsFile_ = file;
    if (!readable(file)) {
        // The history is cleared so that Back and Forward have nothing left to go to while the
        // problem text is shown.
        browser_->clearHistory();
        browser_->setPlainText(cannotOpenText(file));
        showingProblem_ = true;
        return false;
    }
    const QUrl page = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    // Three cases. A different page is loaded. The same URL after the problem text is reloaded,
    // because setPlainText replaced the content and setSource alone would not bring the page back.
    // A page that is already shown well is only scrolled to its top.
    if (browser_->source() != page) {
        browser_->setSource(page);
    } else if (showingProblem_) {
        browser_->reload();  // the same page, readable again
    } else {
        browser_->verticalScrollBar()->setValue(0);  // already there: back to its top
    }
    showingProblem_ = false;
    return true;
}

void HelpViewer::goToContents() { showContents(contentsFile_); }
