#include "ui/common/dialogmessageboxes.h"

void DialogMessageBoxes::show(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, QStringLiteral("Movrant"), text, QMessageBox::Ok, parent);
    box.exec();
}

bool DialogMessageBoxes::ask(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Movrant"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
