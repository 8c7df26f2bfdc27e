#pragma once

#include <QCoreApplication>
#include <QList>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

// The converter window's menu bar: File, Tools and Help with their actions,
// captions, shortcuts and initial check marks and enabled flags. The three
// decimal-places actions form an exclusive group. The objectNames are those
// that tests and style sheets know.
class ConverterMenu {
    Q_DECLARE_TR_FUNCTIONS(ConverterMenu)

public:
    // Builds the menus into the bar; the actions belong to the menus.
    explicit ConverterMenu(QMenuBar* bar);

    // Every action that carries a shortcut.
    QList<QAction*> shortcutActions() const;

    QMenu* fileMenu = nullptr;
    QMenu* toolsMenu = nullptr;
    QMenu* helpMenu = nullptr;

    QAction* importRatesAction = nullptr;
    QAction* copyResultsAction = nullptr;  // File menu, above Exit
    QAction* saveResultsAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* editModeAction = nullptr;
    QAction* normalModeAction = nullptr;
    QAction* cancelEditAction = nullptr;  // leaves edit mode, the edits discarded
    QAction* integersAction = nullptr;
    QAction* oneDecimalAction = nullptr;
    QAction* twoDecimalsAction = nullptr;
    QActionGroup* decimalsGroup = nullptr;  // the three actions above
    QAction* dollarBaseAction = nullptr;
    QAction* chooseCurrenciesAction = nullptr;  // the currencies the grid shows
    QAction* updateRatesAction = nullptr;
    QAction* resetRatesAction = nullptr;
    QAction* pastDayAction = nullptr;       // Rates of a Past Day...
    QAction* currentRatesAction = nullptr;  // Back to Current Rates, while a past day is shown
    QAction* animationsAction = nullptr;    // checked: the coins turn, the About window blinks
    QAction* helpAction = nullptr;
    QAction* aboutAction = nullptr;
};
