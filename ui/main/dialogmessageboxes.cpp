/*
 * Shows each message as a modal box titled Movrant with one OK button.
 */
#include "ui/main/dialogmessageboxes.h"

void DialogMessageBoxes::Show(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, QStringLiteral("Movrant"), text, QMessageBox::Ok, parent);
    box.exec();
}
