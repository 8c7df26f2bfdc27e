#include "ui/help/helpcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

#include "ui/help/helpviewer.h"
#include "ui/main/messageboxes.h"

#ifndef MOVRANT_HELP_FILE
#error "The build sets MOVRANT_HELP_FILE (empty for no help)"
#endif
#ifndef MOVRANT_INSTALLED_DATA_DIR
#error "The build sets MOVRANT_INSTALLED_DATA_DIR (relative to the installed program's folder)"
#endif

HelpCommand::HelpCommand(QString helpFile, MessageBoxes& messages)
    : helpFile_(std::move(helpFile)), messages_(messages) {}

HelpViewer* HelpCommand::Viewer() const { return viewer_.data(); }

QString HelpCommand::NoHelpText() {
    return QStringLiteral(
        "Unable to display Help Contents. There is no Help associated with this project.");
}

QString HelpCommand::BuildHelpFile() {
    return ResolveHelpFile(QString::fromUtf8(MOVRANT_HELP_FILE),
                           QCoreApplication::applicationDirPath(), InstalledDataDir());
}

QString HelpCommand::InstalledDataDir() { return QString::fromUtf8(MOVRANT_INSTALLED_DATA_DIR); }

QString HelpCommand::ResolveHelpFile(const QString& setting, const QString& programDir,
                                     const QString& installedDataDir) {
    if (setting.isEmpty()) return {};
    if (QDir::isAbsolutePath(setting)) return QDir::cleanPath(setting);
    const QDir program(programDir);
    const QString beside = QDir::cleanPath(program.filePath(setting));
    const QString installed =
        QDir::cleanPath(QDir(program.filePath(installedDataDir)).filePath(setting));
    for (const QString& candidate : {beside, installed}) {
        if (QFileInfo::exists(candidate)) return candidate;
    }
    return beside;
}

void HelpCommand::Run(QWidget* mainWindow) {
    if (helpFile_.isEmpty()) {
        messages_.Show(mainWindow, NoHelpText(), QMessageBox::Information);
        return;
    }
    if (!viewer_ || viewer_->parentWidget() != mainWindow) {
        viewer_ = new HelpViewer(mainWindow);
        // Without a main window to own it, the help window owns itself.
        if (!mainWindow) viewer_->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer_->ShowContents(helpFile_);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}
