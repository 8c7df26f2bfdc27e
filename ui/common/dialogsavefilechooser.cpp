#include "ui/common/dialogsavefilechooser.h"

#include <QFileDialog>

QString DialogSaveFileChooser::chooseSaveFile(QWidget* parent, const QString& caption,
                                              const QString& suggestedPath, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}
