#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's modal messages: an OK button, the title "Movrant", and the
// given icon (QMessageBox::NoIcon for none).
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(QWidget* parent, const QString& text, QMessageBox::Icon icon) = 0;

protected:
    MessageBoxes() = default;
    MessageBoxes(const MessageBoxes&) = default;
    MessageBoxes& operator=(const MessageBoxes&) = default;
};
