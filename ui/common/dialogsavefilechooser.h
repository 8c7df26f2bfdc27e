#pragma once

#include "ui/common/savefilechooser.h"

// Asks through the platform's modal save dialog (QFileDialog).
class DialogSaveFileChooser : public SaveFileChooser {
public:
    QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                           const QString& filter) override;
};
