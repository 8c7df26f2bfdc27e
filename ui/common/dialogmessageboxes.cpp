#include "ui/common/dialogmessageboxes.h"

void DialogMessageBoxes::show(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, QStringLiteral("Movrant"), text, QMessageBox::Ok, parent);
    box.exec();
}
