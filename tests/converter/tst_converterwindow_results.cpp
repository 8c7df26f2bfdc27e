// The results of a conversion out of the window: File > Copy Results puts
// them on the clipboard as tab-separated text and as an HTML table, File >
// Save Results As writes them as a CSV file, whole or not at all. Both wait
// for a conversion and rest in edit mode.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "core/currencytable.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/converter/statusline.h"

namespace {

using Records = QList<QStringList>;

// RFC 4180 records: fields split at commas outside quotes, "" inside quotes
// for a quote, records ended by CRLF. A bare LF outside quotes, or anything
// after a closing quote but a comma or the line end, is an error.
std::optional<Records> readCsv(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    Records records;
    QStringList record;
    QString field;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == u',') {
            record.append(field);
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else if (c == u'\n' || c == u'\r' || wasQuoted) {
            return std::nullopt;
        } else {
            field += c;
        }
    }
    if (quoted || !record.isEmpty() || !field.isEmpty()) return std::nullopt;  // no final CRLF
    return records;
}

// The caption and the cells of each row of an HTML table, read as XML.
struct HtmlTable {
    QString caption;
    Records rows;
};
std::optional<HtmlTable> readHtmlTable(const QString& html) {
    QXmlStreamReader xml(html);
    HtmlTable table;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"caption") table.caption = xml.readElementText();
        if (xml.name() == u"tr") table.rows.append(QStringList());
        if (xml.name() == u"td" && !table.rows.isEmpty())
            table.rows.last().append(xml.readElementText());
    }
    if (xml.hasError()) return std::nullopt;
    return table;
}

QString rateSourceLine(const QString& kind, const QDate& date) {
    if (kind == u"ecb")
        return QStringLiteral("ECB reference rates of ") + QLocale().toString(date, "d MMM yyyy");
    return QStringLiteral("Built-in rates");
}

constexpr int FrenchFranc = 8;

}  // namespace

class ConverterWindowResultsTest : public WindowTest {
    Q_OBJECT

private:
    QAction* copyAction() { return fx_->action(QStringLiteral("mnuCopyResults")); }
    QAction* saveAction() { return fx_->action(QStringLiteral("mnuSaveResults")); }

    // The files in the fixture's folder besides the store.
    QStringList filesBesideTheStore() {
        QStringList files = QDir(fx_->dir.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeIf([](const QString& name) { return name.startsWith(u"Movrant.ini"); });
        return files;
    }

    // Every row as a list of its four cells, as the result boxes show them now.
    Records shownRows() {
        Records rows;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            const movrant::CurrencySlot& c = movrant::CurrencyTable::slot(slot);
            QString shown = fx_->result(slot);
            QString plain = shown;
            plain.remove(u',');
            rows.append({QString::fromLatin1(c.isoCode.data(), qsizetype(c.isoCode.size())),
                         QString::fromLatin1(c.name.data(), qsizetype(c.name.size())), shown,
                         plain});
        }
        return rows;
    }

private slots:
    void theActionsWaitForAConversionAndRestInEditMode_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("at load") << QStringList{} << false;
        QTest::newRow("after a conversion") << QStringList{"convert"} << true;
        QTest::newRow("after a refused amount only") << QStringList{"refuse"} << false;
        QTest::newRow("a refused amount keeps the results")
            << QStringList{"convert", "refuse"} << true;
        QTest::newRow("in edit mode") << QStringList{"convert", "edit"} << false;
        QTest::newRow("back in normal mode") << QStringList{"convert", "edit", "normal"} << true;
        QTest::newRow("edit mode before any conversion") << QStringList{"edit", "normal"} << false;
    }
    void theActionsWaitForAConversionAndRestInEditMode() {
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        fx_->loadWindow();
        for (const QString& step : steps) {
            if (step == u"convert") fx_->convert(QStringLiteral("100"), 10);
            if (step == u"refuse") fx_->convert(QStringLiteral("1,5"), 10);
            if (step == u"edit") fx_->action(QStringLiteral("EditMenu"))->trigger();
            if (step == u"normal") fx_->action(QStringLiteral("NormalMenu"))->trigger();
        }
        QCOMPARE(copyAction()->isEnabled(), enabled);
        QCOMPARE(saveAction()->isEnabled(), enabled);

        // A disabled action's slot, reached anyway, leaves the clipboard and disk alone.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        fx_->saveChooser.answer = fx_->dir.filePath(QStringLiteral("out.csv"));
        fx_->window().copyResults();
        fx_->window().saveResults();
        QCOMPARE(QApplication::clipboard()->text() != u"before", enabled);
        QCOMPARE(QFile::exists(fx_->saveChooser.answer), enabled);
    }

    void theActionsSitAboveExitWithTheirShortcuts() {
        fx_->loadWindow();
        const QList<QAction*> file = fx_->window().menu().fileMenu->actions();
        QCOMPARE(file.size(), 6);
        QCOMPARE(file.at(2), copyAction());
        QCOMPARE(file.at(3), saveAction());
        QVERIFY(file.at(4)->isSeparator());
        QCOMPARE(file.at(5)->objectName(), QStringLiteral("mnuexit"));
        QCOMPARE(copyAction()->text(), QStringLiteral("&Copy Results"));
        QCOMPARE(saveAction()->text(), QStringLiteral("&Save Results As..."));
        QCOMPARE(copyAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(saveAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    }

    void copyPutsTextAndAnHtmlTable_data() {
        QTest::addColumn<bool>("dollarBase");
        QTest::addColumn<QString>("source");  // the stored kind of rates
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("brokenRateBox");  // a rate box made "abc", or none
        QTest::addColumn<QString>("what");           // the heading's start
        QTest::addColumn<QStringList>("someRows");   // rows known from worked examples

        QTest::newRow("100 German Mark, euro base, built-in rates")
            << false << "builtin"
            << "100" << 10 << QString() << "100 German Mark (DEM)"
            << QStringList{"DEM\tGerman Mark\t100.00\t100.00",
                           "ITL\tItalian Lira\t98,999.91\t98999.91", "EUR\tEuro\t51.13\t51.13"};
        QTest::newRow("1 Euro, dollar base, ECB rates")
            << true << "ecb"
            << "1" << 24 << QString() << "1 Euro (EUR)"
            << QStringList{"USD\tUS Dollar\t1.08\t1.08", "ITL\tItalian Lira\t1,936.27\t1936.27",
                           "EUR\tEuro\t1.00\t1.00"};
        QTest::newRow("1 US Dollar, euro base, a French Franc rate that is no number")
            << false << "builtin"
            << "1" << 23 << "Text3(8)"
            << "1 US Dollar (USD)"
            << QStringList{"FRF\tFrench Franc\t\t", "ITL\tItalian Lira\t1,788.70\t1788.70",
                           "EUR\tEuro\t0.92\t0.92"};
        QTest::newRow("grouped amount, dollar base, a French Franc rate that is no number")
            << true << "builtin"
            << "1,000" << 24 << "Text6(8)"
            << "1,000 Euro (EUR)"
            << QStringList{"FRF\tFrench Franc\t\t", "EUR\tEuro\t1,000.00\t1000.00"};
    }
    void copyPutsTextAndAnHtmlTable() {
        QFETCH(bool, dollarBase);
        QFETCH(QString, source);
        QFETCH(QString, amount);
        QFETCH(int, button);
        QFETCH(QString, brokenRateBox);
        QFETCH(QString, what);
        QFETCH(QStringList, someRows);
        const QDate referenceDay = QDate::currentDate().addDays(-2);
        fx_->store->seed(QStringLiteral("Rates"), QStringLiteral("Source"), source);
        fx_->store->seed(QStringLiteral("Rates"), QStringLiteral("Date"),
                         referenceDay.toString(Qt::ISODate));
        if (dollarBase)
            fx_->store->seed(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                             QStringLiteral("True"));
        fx_->loadWindow();
        if (!brokenRateBox.isEmpty()) fx_->box(brokenRateBox)->setText(QStringLiteral("abc"));
        fx_->convert(amount, button);
        QApplication::clipboard()->clear();

        copyAction()->trigger();

        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasText() && data->hasHtml());
        const QString heading = what + QStringLiteral(", ") + rateSourceLine(source, referenceDay);
        QVERIFY(data->text().endsWith(u'\n'));
        QStringList lines = data->text().split(u'\n');
        lines.removeLast();
        QCOMPARE(lines.size(), 1 + movrant::SlotCount);
        QCOMPARE(lines.first(), heading);
        for (const QString& row : someRows) QVERIFY2(lines.contains(row), qPrintable(row));
        const Records expected = shownRows();
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            QCOMPARE(lines.at(slot + 1).split(u'\t'), expected.at(slot));
        }
        if (!brokenRateBox.isEmpty()) QVERIFY(fx_->result(FrenchFranc).isEmpty());

        const std::optional<HtmlTable> table = readHtmlTable(data->html());
        QVERIFY2(table, qPrintable(data->html()));
        QCOMPARE(table->caption, heading);
        QCOMPARE(table->rows, expected);
    }

    void theHeadingNamesTheConversionNotLaterTyping() {
        fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        fx_->convert(QStringLiteral("abc"), 14);  // refused: the results stay
        fx_->amountBox()->setText(QStringLiteral("7"));
        copyAction()->trigger();
        QVERIFY(QApplication::clipboard()->text().startsWith(
            QStringLiteral("100 German Mark (DEM), Built-in rates\n")));
    }

    void ctrlCInABoxCopiesItsSelectionAndCtrlShiftCTheResults() {
        fx_->loadWindow();
        QVERIFY(fx_->activeAfterLoad);
        fx_->convert(QStringLiteral("250"), 10);
        QLineEdit* box = fx_->amountBox();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->selectAll();

        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("250"));

        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("250 German Mark")));
        QCOMPARE(box->text(), QStringLiteral("250"));
    }

    void resultBoxesTakeNoTypingButCopyTheirText() {
        fx_->loadWindow();
        QVERIFY(fx_->activeAfterLoad);
        fx_->convert(QStringLiteral("100"), 10);
        QLineEdit* euro = fx_->resultBox(movrant::EuroSlot);
        const QString shown = euro->text();
        euro->setFocus();
        QTRY_VERIFY(euro->hasFocus());

        QTest::keyClicks(euro, QStringLiteral("hello"));
        QTest::keyClick(euro, Qt::Key_Backspace);
        QCOMPARE(euro->text(), shown);

        QTest::keyClick(euro, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(euro->selectedText(), shown);
        QTest::keyClick(euro, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), shown);

        copyAction()->trigger();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(!copied.contains(QStringLiteral("hello")), qPrintable(copied));
        QVERIFY2(copied.contains(u'\t' + shown), qPrintable(copied));
    }

    void copyAndSaveAreConfirmedInTheStatusLine() {
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        const QString source = window.statusLine()->text();

        copyAction()->trigger();
        QTRY_COMPARE(window.statusLine()->text(), QStringLiteral("Results copied"));
        QTRY_COMPARE_WITH_TIMEOUT(window.statusLine()->text(), source, StatusLine::NoticeMs * 3);

        // A name typed without an extension is saved as CSV.
        fx_->saveChooser.answer = fx_->dir.filePath(QStringLiteral("results"));
        saveAction()->trigger();
        QVERIFY(fx_->messages.shown.isEmpty());
        QTRY_COMPARE(window.statusLine()->text(), QStringLiteral("Saved to results.csv"));
        QCOMPARE(filesBesideTheStore(), QStringList{QStringLiteral("results.csv")});
        QTRY_COMPARE_WITH_TIMEOUT(window.statusLine()->text(), source, StatusLine::NoticeMs * 3);
    }

    void saveRefusesAnythingButARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a link to a FIFO") << QStringLiteral("link");
    }
    void saveRefusesAnythingButARegularFile() {
        QFETCH(QString, kind);
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        const QString fifo = fx_->dir.filePath(QStringLiteral("pipe.csv"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QString path = fifo;
        if (kind == QStringLiteral("folder")) {
            path = fx_->dir.filePath(QStringLiteral("folder.csv"));
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QStringLiteral("link")) {
            path = fx_->dir.filePath(QStringLiteral("link.csv"));
            QVERIFY(QFile::link(fifo, path));
        }
        fx_->saveChooser.answer = path;
        const QString source = window.statusLine()->text();

        saveAction()->trigger();

        QCOMPARE(fx_->messages.shown.size(), 1);
        QCOMPARE(fx_->messages.shown[0].text, QStringLiteral("The results could not be saved to ")
                                                  + path
                                                  + QStringLiteral(": it is not a regular file"));
        QCOMPARE(fx_->messages.shown[0].icon, QMessageBox::Warning);
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QVERIFY(!QFileInfo(path).isFile());
        QCOMPARE(window.statusLine()->text(), source);
    }

    void saveWritesTheRowsAsCsv() {
        fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        const QString path = fx_->dir.filePath(QStringLiteral("results.csv"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file that is replaced\n");
        }
        fx_->saveChooser.answer = path;

        QTest::keyClick(fx_->amountBox(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(fx_->saveChooser.asked, 1);
        QVERIFY(fx_->saveChooser.lastSuggestedPath.endsWith(QStringLiteral(".csv")));
        QVERIFY(fx_->messages.shown.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("code,name,shown,value\r\n"));
        QVERIFY(bytes.contains("ITL,Italian Lira,\"98,999.91\",98999.91\r\n"));
        QVERIFY(!bytes.contains("\r\r") && bytes.count('\n') == bytes.count("\r\n"));
        const std::optional<Records> records = readCsv(bytes);
        QVERIFY(records);
        QCOMPARE(records->size(), 1 + movrant::SlotCount);
        QCOMPARE(records->first(), (QStringList{"code", "name", "shown", "value"}));
        QCOMPARE(records->mid(1), shownRows());
        QCOMPARE(filesBesideTheStore(), QStringList{QStringLiteral("results.csv")});
    }

    void aCancelledSaveWritesNothing() {
        fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        fx_->saveChooser.answer.clear();
        saveAction()->trigger();
        QCOMPARE(fx_->saveChooser.asked, 1);
        QVERIFY(fx_->messages.shown.isEmpty());
        QCOMPARE(filesBesideTheStore(), QStringList());
    }

    void aFailedSaveLeavesTheOldFileAndSaysWhy_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("sizeLimit");  // the process may write no file past 64 bytes
        QTest::newRow("a path under a regular file")
            << QStringLiteral("plain/results.csv") << false;
        QTest::newRow("a full write of an existing file") << QStringLiteral("results.csv") << true;
    }
    void aFailedSaveLeavesTheOldFileAndSaysWhy() {
        QFETCH(QString, target);
        QFETCH(bool, sizeLimit);
        fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        const QByteArray old = "the file as it was\n";
        for (const QString& name : {QStringLiteral("plain"), QStringLiteral("results.csv")}) {
            QFile file(fx_->dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        const QString path = fx_->dir.filePath(target);
        fx_->saveChooser.answer = path;

        rlimit before{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
        if (sizeLimit) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = before;
            small.rlim_cur = 64;
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        }
        saveAction()->trigger();
        QVERIFY(setrlimit(RLIMIT_FSIZE, &before) == 0);

        QCOMPARE(fx_->messages.shown.size(), 1);
        const auto& message = fx_->messages.shown.first();
        QCOMPARE(message.icon, QMessageBox::Warning);
        const QString start =
            QStringLiteral("The results could not be saved to ") + path + QStringLiteral(": ");
        QVERIFY2(message.text.startsWith(start) && message.text.size() > start.size(),
                 qPrintable(message.text));
        for (const QString& name : {QStringLiteral("plain"), QStringLiteral("results.csv")}) {
            QFile file(fx_->dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
        // No half-written file is left beside them.
        QCOMPARE(filesBesideTheStore(),
                 (QStringList{QStringLiteral("plain"), QStringLiteral("results.csv")}));
    }
};

QTEST_MAIN(ConverterWindowResultsTest)
#include "tst_converterwindow_results.moc"
