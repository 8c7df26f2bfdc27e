#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's modal messages: an OK button, the title "Movrant", and the
// given icon (QMessageBox::NoIcon for none); and its yes-or-no questions.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(QWidget* parent, const QString& text, QMessageBox::Icon icon) = 0;
    // A question with Yes and No, the question icon, No the default: true
    // for Yes.
    [[nodiscard]] virtual bool ask(QWidget* parent, const QString& question) = 0;

protected:
    MessageBoxes() = default;
    MessageBoxes(const MessageBoxes&) = default;
    MessageBoxes& operator=(const MessageBoxes&) = default;
};
