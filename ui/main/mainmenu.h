#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

// The converter window's menu bar: File, Tools and Help with their entries,
// captions, shortcuts and initial check marks and enabled flags. The entries
// are named as the window's handlers know them (objectName "EditMenu" etc.).
class MainMenu {
public:
    // Builds the menus into the bar; the actions belong to the menus.
    explicit MainMenu(QMenuBar* bar);

    // Every entry that carries a shortcut.
    QList<QAction*> ShortcutEntries() const;

    QMenu* mnufile = nullptr;
    QMenu* mnutools = nullptr;
    QMenu* mnuhelp = nullptr;

    QAction* mnuexit = nullptr;
    QAction* EditMenu = nullptr;
    QAction* NormalMenu = nullptr;
    QAction* IntegerMenu = nullptr;
    QAction* OneMenu = nullptr;
    QAction* TwoMenu = nullptr;
    QAction* MnuSwit = nullptr;
    QAction* mnuh = nullptr;
    QAction* mnuabout = nullptr;
};
