#include "ui/main/mainmenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddEntry(QMenu* menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut = {}) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(QString::fromLatin1(name));
    entry->setShortcut(shortcut);
    return entry;
}

QAction* AddCheckEntry(QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut) {
    QAction* entry = AddEntry(menu, name, caption, shortcut);
    entry->setCheckable(true);
    return entry;
}

void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

}  // namespace

MainMenu::MainMenu(QMenuBar* bar) {
    mnufile = AddMenu(bar, "mnufile", QStringLiteral("&File"));
    mnuexit = AddEntry(mnufile, "mnuexit", QStringLiteral("E&xit"));

    mnutools = AddMenu(bar, "mnutools", QStringLiteral("&Tools"));
    EditMenu = AddEntry(mnutools, "EditMenu", QStringLiteral("&Edit Mode"),
                        QKeySequence(Qt::CTRL | Qt::Key_E));
    NormalMenu = AddEntry(mnutools, "NormalMenu", QStringLiteral("&Normal Mode"),
                          QKeySequence(Qt::CTRL | Qt::Key_N));
    AddSeparator(mnutools, "sep1");
    IntegerMenu = AddCheckEntry(mnutools, "IntegerMenu", QStringLiteral("&Integers Only"),
                                QKeySequence(Qt::CTRL | Qt::Key_I));
    OneMenu = AddCheckEntry(mnutools, "OneMenu", QStringLiteral("&1 Decimal"),
                            QKeySequence(Qt::Key_F11));
    TwoMenu = AddCheckEntry(mnutools, "TwoMenu", QStringLiteral("&2 Decimals"),
                            QKeySequence(Qt::Key_F12));
    AddSeparator(mnutools, "sep2");
    MnuSwit = AddCheckEntry(mnutools, "MnuSwit", QStringLiteral("Switch to &US Dollar Base"),
                            QKeySequence(Qt::CTRL | Qt::Key_U));

    mnuhelp = AddMenu(bar, "mnuhelp", QStringLiteral("&Help"));
    mnuh = AddEntry(mnuhelp, "mnuh", QStringLiteral("&Movrant Help..."),
                    QKeySequence(Qt::Key_F1));
    mnuabout = AddEntry(mnuhelp, "mnuabout", QStringLiteral("&About Movrant..."));

    // Normal mode at load; two decimals marked until the store says otherwise.
    NormalMenu->setEnabled(false);
    TwoMenu->setChecked(true);
}

QList<QAction*> MainMenu::ShortcutEntries() const {
    return {EditMenu, NormalMenu, IntegerMenu, OneMenu, TwoMenu, MnuSwit, mnuh};
}
