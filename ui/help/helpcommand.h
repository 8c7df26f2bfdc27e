#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class HelpViewer;
class MessageBoxes;
class QWidget;

// The main window's help command (helpAction, F1): opens the help book's contents
// page in the help window, or, with no help file configured, says so in a
// message. The main window's state is never touched.
class HelpCommand {
    Q_DECLARE_TR_FUNCTIONS(HelpCommand)

public:
    // helpFile: the contents page to open; empty means no help.
    HelpCommand(QString helpFile, MessageBoxes& messages);

    // The help file this build names (the MOVRANT_HELP_FILE setting),
    // resolved against the running program's folder and the installed data
    // folder this build was configured with (movranthelpfile.h).
    static QString buildHelpFile();

    // The installed data folder relative to the installed program's folder,
    // as configured at build time (e.g. "../../share/movrant" for a program
    // in lib/movrant/ and its data in share/movrant/).
    static QString installedDataDir();

    // Resolves a help file setting: empty stays empty; an absolute path is
    // taken as it is; a relative one is looked for beside the program
    // (programDir/name, the build tree) and in the installed data folder
    // (programDir/installedDataDir/name), the first that exists winning. If
    // neither exists, the path beside the program, so the help window can
    // name the file it could not open.
    static QString resolveHelpFile(const QString& setting, const QString& programDir,
                                   const QString& installedDataDir);

    // With no help file: the information message "Unable to display Help
    // Contents. ..." and nothing else. Otherwise the help window, owned by
    // mainWindow, on the contents page; when it is open already, the same
    // window comes forward on the contents page.
    void run(QWidget* mainWindow);

    const QString& helpFile() const { return helpFile_; }
    HelpViewer* viewer() const;  // the help window, while it exists

    static QString noHelpText();

private:
    QString helpFile_;
    MessageBoxes& messages_;
    QPointer<HelpViewer> viewer_;  // owned by the main window
};
