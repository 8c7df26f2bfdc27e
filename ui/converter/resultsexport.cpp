#include "ui/converter/resultsexport.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include "core/currencytable.h"
#include "results/resultstable.h"
#include "ui/common/messageboxes.h"
#include "ui/converter/currencygrid.h"
#include "ui/converter/statusline.h"

ResultsExport::ResultsExport(QWidget* window, const CurrencyGrid& grid, StatusLine& statusLine,
                             MessageBoxes& messages)
    : window_(window), grid_(grid), statusLine_(statusLine), messages_(messages) {}

ResultsTable ResultsExport::table(const QString& amount, int slot) const {
    QStringList shown;
    for (const int id : grid_.currencies()) shown.append(grid_.resultBox(id)->text());
    const QString rates = statusLine_.ratesInForce();
    return ResultsTable(ResultsTable::headingFor(amount, slot, rates), grid_.currencies(), shown);
}

void ResultsExport::copy(const QString& amount, int slot) {
    const ResultsTable results = table(amount, slot);
    auto* mime = new QMimeData;
    mime->setText(results.toPlainText());
    mime->setHtml(results.toHtml());
    QGuiApplication::clipboard()->setMimeData(mime);
    statusLine_.showNotice(tr("Results copied"));
}

void ResultsExport::save(const QString& amount, int slot) {
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("movrant-results.csv"));
    QString path = saveFileChooser_->chooseSaveFile(window_, tr("Save Results As"), suggested,
                                                    tr("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    // A name typed without an extension is a CSV file.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    // A FIFO, a device or a folder is never written to or replaced.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        refuse(path, tr("it is not a regular file"));
        return;
    }
    // Written beside the target and renamed over it: a failure leaves any
    // file already there as it was. The explicit flush catches a short
    // write (a full disk, a file size limit) that commit() alone lets pass.
    const QByteArray csv = table(amount, slot).toCsv();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.flush()
        && file.commit()) {
        statusLine_.showNotice(tr("Saved to %1").arg(target.fileName()));
        return;
    }
    const QString why = file.errorString();
    file.cancelWriting();
    refuse(path, why);
}

void ResultsExport::refuse(const QString& path, const QString& why) {
    messages_.show(
        window_,
        tr("The results could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), why),
        QMessageBox::Warning);
}
