#pragma once

#include <QCoreApplication>
#include <QString>

#include "ui/common/dialogsavefilechooser.h"

class CurrencyGrid;
class MessageBoxes;
class QWidget;
class ResultsTable;
class SaveFileChooser;
class StatusLine;

// File > Copy Results and Save Results As: the results of the last
// conversion, as the result boxes show them, under a heading that names the
// amount, the currency and the rates in force. Copy puts plain text and an
// HTML table on the clipboard; Save writes CSV to a regular file, whole or
// not at all. The status line confirms either for a few seconds; a failed
// save is a message that says why.
class ResultsExport {
    Q_DECLARE_TR_FUNCTIONS(ResultsExport)

public:
    ResultsExport(QWidget* window, const CurrencyGrid& grid, StatusLine& statusLine,
                  MessageBoxes& messages);

    // The amount text and the currency (catalogue id) of the conversion whose
    // results are shown.
    void copy(const QString& amount, int slot);
    void save(const QString& amount, int slot);

    // The question where to save; a real dialog unless given another
    // chooser, which must outlive this.
    void setSaveFileChooser(SaveFileChooser& chooser) { saveFileChooser_ = &chooser; }

private:
    [[nodiscard]] ResultsTable table(const QString& amount, int slot) const;
    void refuse(const QString& path, const QString& why);

    QWidget* window_;
    const CurrencyGrid& grid_;
    StatusLine& statusLine_;
    MessageBoxes& messages_;
    DialogSaveFileChooser dialogSaveFileChooser_;
    SaveFileChooser* saveFileChooser_ = &dialogSaveFileChooser_;
};
