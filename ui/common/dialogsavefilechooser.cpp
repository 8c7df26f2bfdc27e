#include "ui/common/dialogsavefilechooser.h"

#include <QFileDialog>
#include <QFileInfo>

QString DialogSaveFileChooser::chooseSaveFile(QWidget* parent, const QString& caption,
                                              const QString& suggestedPath, const QString& filter) {
    QFileDialog dialog(parent, caption, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension takes that of the file suggested,
    // before the dialog asks whether to replace a file of that name.
    dialog.setDefaultSuffix(QFileInfo(suggestedPath).suffix());
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
