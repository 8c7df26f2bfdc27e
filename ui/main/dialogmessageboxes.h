#pragma once

#include "ui/main/messageboxes.h"

// Messages as real modal QMessageBox dialogs.
class DialogMessageBoxes : public MessageBoxes {
public:
    void Show(QWidget* parent, const QString& text, QMessageBox::Icon icon) override;
};
