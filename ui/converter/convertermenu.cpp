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

QAction* addAction(QMenu* menu, const char* name, const QString& caption,
                   const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

QAction* addCheckableAction(QMenu* menu, const char* name, const QString& caption,
                            const QKeySequence& shortcut) {
    QAction* action = addAction(menu, name, caption, shortcut);
    action->setCheckable(true);
    return action;
}

void addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

}  // namespace

ConverterMenu::ConverterMenu(QMenuBar* bar) {
    fileMenu = addMenu(bar, "mnufile", tr("&File"));
    importRatesAction = addAction(fileMenu, "mnuImportRates", tr("&Import Rates File..."));
    addSeparator(fileMenu, "sepRates");
    copyResultsAction = addAction(fileMenu, "mnuCopyResults", tr("&Copy Results"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    saveResultsAction = addAction(fileMenu, "mnuSaveResults", tr("&Save Results As..."),
                                  QKeySequence(Qt::CTRL | Qt::Key_S));
    addSeparator(fileMenu, "sepFile");
    exitAction = addAction(fileMenu, "mnuexit", tr("E&xit"));

    toolsMenu = addMenu(bar, "mnutools", tr("&Tools"));
    editModeAction =
        addAction(toolsMenu, "EditMenu", tr("&Edit Mode"), QKeySequence(Qt::CTRL | Qt::Key_E));
    normalModeAction =
        addAction(toolsMenu, "NormalMenu", tr("&Normal Mode"), QKeySequence(Qt::CTRL | Qt::Key_N));
    cancelEditAction = addAction(toolsMenu, "CancelEditMenu", tr("&Cancel Edit Mode"),
                                 QKeySequence(Qt::Key_Escape));
    addSeparator(toolsMenu, "sep1");
    integersAction = addCheckableAction(toolsMenu, "IntegerMenu", tr("&Integers Only"),
                                        QKeySequence(Qt::CTRL | Qt::Key_I));
    oneDecimalAction =
        addCheckableAction(toolsMenu, "OneMenu", tr("&1 Decimal"), QKeySequence(Qt::Key_F11));
    twoDecimalsAction =
        addCheckableAction(toolsMenu, "TwoMenu", tr("&2 Decimals"), QKeySequence(Qt::Key_F12));
    addSeparator(toolsMenu, "sep2");
    dollarBaseAction = addCheckableAction(toolsMenu, "MnuSwit", tr("Switch to &US Dollar Base"),
                                          QKeySequence(Qt::CTRL | Qt::Key_U));
    addSeparator(toolsMenu, "sep3");
    chooseCurrenciesAction =
        addAction(toolsMenu, "mnuChooseCurrencies", tr("Choose &Currencies..."));
    updateRatesAction = addAction(toolsMenu, "mnuUpdateRates", tr("&Update Rates from the ECB"),
                                  QKeySequence(Qt::Key_F5));
    resetRatesAction = addAction(toolsMenu, "mnuResetRates", tr("Reset to &Built-in Rates"));
    pastDayAction = addAction(toolsMenu, "mnuPastDay", tr("Rates of a &Past Day..."));
    currentRatesAction = addAction(toolsMenu, "mnuCurrentRates", tr("Back to &Current Rates"));
    addSeparator(toolsMenu, "sep4");
    animationsAction = addCheckableAction(toolsMenu, "mnuAnimations", tr("&Animations"), {});
    animationsAction->setChecked(true);

    helpMenu = addMenu(bar, "mnuhelp", tr("&Help"));
    helpAction = addAction(helpMenu, "mnuh", tr("&Movrant Help..."), QKeySequence(Qt::Key_F1));
    aboutAction = addAction(helpMenu, "mnuabout", tr("&About Movrant..."));

    // Normal mode at load; two decimals marked until the store says otherwise.
    normalModeAction->setEnabled(false);
    cancelEditAction->setEnabled(false);
    currentRatesAction->setEnabled(false);
    // No results to copy or save before the first conversion.
    copyResultsAction->setEnabled(false);
    saveResultsAction->setEnabled(false);
    decimalsGroup = new QActionGroup(toolsMenu);
    decimalsGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* action : {integersAction, oneDecimalAction, twoDecimalsAction}) {
        decimalsGroup->addAction(action);
    }
    twoDecimalsAction->setChecked(true);
}

QList<QAction*> ConverterMenu::shortcutActions() const {
    return {copyResultsAction, saveResultsAction, editModeAction,   normalModeAction,
            cancelEditAction,  integersAction,    oneDecimalAction, twoDecimalsAction,
            dollarBaseAction,  updateRatesAction, helpAction};
}
