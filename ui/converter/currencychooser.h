#pragma once

#include <QDialog>

#include "core/currencycatalogue.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Tools > Choose Currencies...: which currencies the converter shows, and
// in which order. The whole catalogue is listed in three groups (the euro,
// the currencies the euro replaced with the year it did, the ECB's
// reference currencies), each row with its flag, code and name and a check
// box for "shown"; a filter narrows the groups to the codes and names (in
// the interface language) that hold its text. The currencies checked form
// the list beside them, in the order the grid shows them: Move Up and Move
// Down or dragging set it, a newly checked currency comes last. Restore
// Defaults brings back the window's 24 in their order. One currency at
// least stays shown. The dialog changes nothing itself: its owner takes
// chosen() when it is accepted.
class CurrencyChooser : public QDialog {
    Q_OBJECT
public:
    CurrencyChooser(const movrant::CurrencyList& shown, QWidget* parent = nullptr);

    // The currencies checked, in the order of the list.
    [[nodiscard]] movrant::CurrencyList chosen() const;

    // Checks or unchecks a currency as a click on its check box does.
    void setShown(int id, bool shown);
    void restoreDefaults();
    // Moves the current currency of the list one place up or down.
    void moveUp();
    void moveDown();

    QLineEdit* filterBox() const { return filter_; }
    QTreeWidget* catalogueTree() const { return tree_; }
    QListWidget* shownList() const { return list_; }

private:
    void buildTree();
    void applyFilter(const QString& text);
    void onItemChanged(QTreeWidgetItem* item, int column);
    void moveBy(int step);
    void showList(const movrant::CurrencyList& shown);
    QListWidgetItem* listItem(int id) const;
    QTreeWidgetItem* treeItem(int id) const;
    void updateButtons();

    QLineEdit* filter_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
    bool syncing_ = false;  // the dialog itself is changing the check marks
};
