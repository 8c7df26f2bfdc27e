#pragma once

#include <QString>

class QWidget;

// Asks the user where to save a file.
class SaveFileChooser {
public:
    virtual ~SaveFileChooser() = default;
    // The chosen path, or an empty text when the user cancelled. caption
    // titles the question, suggestedPath is the path offered first and
    // filter names the file types offered ("CSV files (*.csv)").
    virtual QString chooseSaveFile(QWidget* parent, const QString& caption,
                                   const QString& suggestedPath, const QString& filter) = 0;

protected:
    SaveFileChooser() = default;
    SaveFileChooser(const SaveFileChooser&) = default;
    SaveFileChooser& operator=(const SaveFileChooser&) = default;
};
