#pragma once

#include "ui/common/messageboxes.h"

// Messages as real modal QMessageBox dialogs.
class DialogMessageBoxes : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& text, QMessageBox::Icon icon) override;
    bool ask(QWidget* parent, const QString& question) override;
};
