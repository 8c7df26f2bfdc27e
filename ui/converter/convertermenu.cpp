#include "ui/converter/convertermenu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* addEntry(QMenu* menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut = {}) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(QString::fromLatin1(name));
    entry->setShortcut(shortcut);
    return entry;
}

QAction* addCheckEntry(QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut) {
    QAction* entry = addEntry(menu, name, caption, shortcut);
    entry->setCheckable(true);
    return entry;
}

void addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

}  // namespace

ConverterMenu::ConverterMenu(QMenuBar* bar) {
    fileMenu = addMenu(bar, "mnufile", QStringLiteral("&File"));
    exitAction = addEntry(fileMenu, "mnuexit", QStringLiteral("E&xit"));

    toolsMenu = addMenu(bar, "mnutools", QStringLiteral("&Tools"));
    editModeAction = addEntry(toolsMenu, "EditMenu", QStringLiteral("&Edit Mode"),
                        QKeySequence(Qt::CTRL | Qt::Key_E));
    normalModeAction = addEntry(toolsMenu, "NormalMenu", QStringLiteral("&Normal Mode"),
                          QKeySequence(Qt::CTRL | Qt::Key_N));
    addSeparator(toolsMenu, "sep1");
    integersAction = addCheckEntry(toolsMenu, "IntegerMenu", QStringLiteral("&Integers Only"),
                                QKeySequence(Qt::CTRL | Qt::Key_I));
    oneDecimalAction = addCheckEntry(toolsMenu, "OneMenu", QStringLiteral("&1 Decimal"),
                            QKeySequence(Qt::Key_F11));
    twoDecimalsAction = addCheckEntry(toolsMenu, "TwoMenu", QStringLiteral("&2 Decimals"),
                            QKeySequence(Qt::Key_F12));
    addSeparator(toolsMenu, "sep2");
    dollarBaseAction = addCheckEntry(toolsMenu, "MnuSwit", QStringLiteral("Switch to &US Dollar Base"),
                            QKeySequence(Qt::CTRL | Qt::Key_U));

    helpMenu = addMenu(bar, "mnuhelp", QStringLiteral("&Help"));
    helpAction = addEntry(helpMenu, "mnuh", QStringLiteral("&Movrant Help..."),
                    QKeySequence(Qt::Key_F1));
    aboutAction = addEntry(helpMenu, "mnuabout", QStringLiteral("&About Movrant..."));

    // Normal mode at load; two decimals marked until the store says otherwise.
    normalModeAction->setEnabled(false);
    decimalsGroup = new QActionGroup(toolsMenu);
    decimalsGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* action : {integersAction, oneDecimalAction, twoDecimalsAction}) {
        decimalsGroup->addAction(action);
    }
    twoDecimalsAction->setChecked(true);
}

QList<QAction*> ConverterMenu::shortcutActions() const {
    return {editModeAction,    normalModeAction, integersAction, oneDecimalAction,
            twoDecimalsAction, dollarBaseAction, helpAction};
}
