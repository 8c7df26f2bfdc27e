#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/common/messageboxes.h"

// Records the messages instead of showing dialogs.
class RecordingMessageBoxes : public MessageBoxes {
public:
    struct Message {
        QPointer<QWidget> parent;
        QString text;
        QMessageBox::Icon icon;
    };

    void show(QWidget* parent, const QString& text, QMessageBox::Icon icon) override {
        shown.append({parent, text, icon});
    }

    QList<Message> shown;
};
