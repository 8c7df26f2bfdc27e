#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/common/messageboxes.h"

// Records the messages and questions instead of showing dialogs.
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

    // Questions are recorded too, with the question icon, and answered
    // with `answer`.
    bool ask(QWidget* parent, const QString& question) override {
        shown.append({parent, question, QMessageBox::Question});
        return answer;
    }

    QList<Message> shown;
    bool answer = true;
};
