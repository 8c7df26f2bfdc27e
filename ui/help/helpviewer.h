#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QPushButton;
class QTextBrowser;

// The program's help window: the HTML help book in a browser with Back,
// Forward and Contents buttons; links between the book's pages work.
// It is a window of its own, owned by the main window (its parent, with the
// Qt::window flag), and not modal. A help file that cannot be read is
// reported in the window itself, never in a message box. Esc and Ctrl+W
// close it.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* mainWindow);

    // Shows the book's contents page, `file` a local path. Returns false and
    // shows "The help file <path> could not be opened." when the file does
    // not exist or cannot be read.
    bool showContents(const QString& file);

    // The contents page last asked for.
    const QString& contentsFile() const { return contentsFile_; }

    QTextBrowser* browser() const { return browser_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* forwardButton() const { return forward_; }
    QPushButton* contentsButton() const { return contents_; }
    QAction* closeAction() const { return close_; }  // Esc, Ctrl+W

    static QString cannotOpenText(const QString& file);

private:
    void goToContents();

    QString contentsFile_;
    bool showingProblem_ = false;  // the browser shows the could-not-open text
    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* contents_ = nullptr;
    QAction* close_ = nullptr;
};
