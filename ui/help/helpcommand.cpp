/*
 * Decides which help file the help command opens, and shows it. resolveHelpFile turns the build's
 * setting into a path. run either reports that there is no help, or reuses or makes a HelpViewer
 * and brings it forward on the contents page. The viewer is held through a QPointer, so once it
 * has been deleted, run makes a new one.
 */
#include "ui/help/helpcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

#include "movranthelpfile.h"
#include "ui/common/messageboxes.h"
#include "ui/help/helpviewer.h"

HelpCommand::HelpCommand(QString helpFile, MessageBoxes& messages)
    : helpFile_(std::move(helpFile)), messages_(messages) {}

HelpViewer* HelpCommand::viewer() const { return viewer_.data(); }

QString HelpCommand::noHelpText() {
    return tr("Unable to display Help Contents. There is no Help associated with this project.");
}

QString HelpCommand::buildHelpFile() {
    return resolveHelpFile(QString::fromUtf8(MovrantHelpFile::Setting),
                           QCoreApplication::applicationDirPath(), installedDataDir());
}

QString HelpCommand::installedDataDir() {
    return QString::fromUtf8(MovrantHelpFile::InstalledDataDir);
}

QString HelpCommand::resolveHelpFile(const QString& setting, const QString& programDir,
                                     const QString& installedDataDir) {
    if (setting.isEmpty()) return {};
    if (QDir::isAbsolutePath(setting)) return QDir::cleanPath(setting);
    const QDir program(programDir);
    QString beside = QDir::cleanPath(program.filePath(setting));
    const QString installed =
        QDir::cleanPath(QDir(program.filePath(installedDataDir)).filePath(setting));
    // The path beside the program is tried first, so a build-tree copy wins over an installed one.
    // Example: setting "help/index.html", program dir /opt/m/bin and data dir ../share give
    // /opt/m/bin/help/index.html first, then /opt/m/share/help/index.html.
    for (const QString& candidate : {beside, installed}) {
        if (QFileInfo::exists(candidate)) return candidate;
    }
    return beside;
}

void HelpCommand::run(QWidget* mainWindow) {
    if (helpFile_.isEmpty()) {
        messages_.show(mainWindow, noHelpText(), QMessageBox::Information);
        return;
    }
    // A new viewer is made when none exists, or when the old one belongs to a different main
    // window.
    if (!viewer_ || viewer_->parentWidget() != mainWindow) {
        viewer_ = new HelpViewer(mainWindow);
        // Without a main window to own it, the help window owns itself.
        if (!mainWindow) viewer_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // showContents runs even when the window is already open, so repeating the command returns it
    // to the contents page.
    viewer_->showContents(helpFile_);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}
