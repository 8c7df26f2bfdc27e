#include "tests/support/modalwatchdog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

ModalWatchdog::ModalWatchdog(QObject* parent) : QObject(parent) {
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::check);
    timer_.start();
}

void ModalWatchdog::check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    QString what = QString::fromLatin1(modal->metaObject()->className());
    if (auto* box = qobject_cast<QMessageBox*>(modal)) what += QStringLiteral(": ") + box->text();
    failures_.append(QStringLiteral("a modal window was left open (%1)").arg(what));
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}
