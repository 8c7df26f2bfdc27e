// The status line under the grid tells the store's trouble: a store that
// cannot be read or saved, a damaged file copied aside; a later save that
// goes through ends it.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/converter/statusline.h"

namespace {

// How the store's file is spoiled before the window opens.
enum class Spoil { FolderAtPath, PathThroughFile, StrayQuote };

}  // namespace

Q_DECLARE_METATYPE(Spoil)

class ConverterWindowStatusLineTest : public WindowTest {
    Q_OBJECT

    // A fresh store at path, in place of the fixture's, before the window.
    void useStoreAt(const QString& path) { fx_->store = std::make_unique<RecordingStore>(path); }

private slots:
    void theStoresTroubleShowsInRed_data() {
        QTest::addColumn<Spoil>("spoil");
        QTest::addColumn<bool>("atStart");      // shown as the window opens
        QTest::addColumn<QString>("expected");  // %1: the store's folder
        QTest::addColumn<bool>("laterSaveEndsIt");
        QTest::newRow("a folder at the store's path")
            << Spoil::FolderAtPath << true
            << QStringLiteral("Settings can't be read: %1/Movrant.ini is a directory") << false;
        QTest::newRow("the store's folder is a file")
            << Spoil::PathThroughFile << false
            << QStringLiteral("Settings can't be saved: folder %1/file is not writable") << false;
        QTest::newRow("an open quote copied aside")
            << Spoil::StrayQuote << false
            << QStringLiteral("Damaged settings file copied to %1/Movrant.ini.damaged") << true;
    }
    void theStoresTroubleShowsInRed() {
        QFETCH(Spoil, spoil);
        QFETCH(bool, atStart);
        QFETCH(QString, expected);
        QFETCH(bool, laterSaveEndsIt);
        const QString folder = fx_->dir.path();
        const QString store = folder + QStringLiteral("/Movrant.ini");
        switch (spoil) {
        case Spoil::FolderAtPath:
            QVERIFY(QDir(folder).mkdir(QStringLiteral("Movrant.ini")));
            useStoreAt(store);
            break;
        case Spoil::PathThroughFile: {
            QFile file(folder + QStringLiteral("/file"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            useStoreAt(folder + QStringLiteral("/file/Movrant.ini"));
            break;
        }
        case Spoil::StrayQuote: {
            QFile file(store);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[DP]\nDP=\"###,##0.00\n[Startup]\nUSDollarBase=False\n");
            file.close();
            useStoreAt(store);
            break;
        }
        }
        expected = expected.arg(folder);

        ConverterWindow& window = fx_->loadWindow();
        StatusLine* line = window.statusLine();
        QCOMPARE(line->objectName(), QStringLiteral("statusLine"));
        QCOMPARE(line->text() == expected, atStart);
        QCOMPARE(line->isAlert(), atStart);

        fx_->action(QStringLiteral("OneMenu"))->trigger();
        QCOMPARE(line->text(), expected);
        QVERIFY(line->isAlert());

        // Told once, the trouble stays shown while it lasts.
        fx_->action(QStringLiteral("MnuSwit"))->trigger();
        QCOMPARE(line->text() == expected, !laterSaveEndsIt);
        QCOMPARE(line->isAlert(), !laterSaveEndsIt);
        if (laterSaveEndsIt) QCOMPARE(line->text(), QStringLiteral("Built-in rates"));
    }

    void aRefusedRateComesBeforeTheStoresTroubleWhileItLasts() {
        const QString folder = fx_->dir.path();
        QVERIFY(QDir(folder).mkdir(QStringLiteral("Movrant.ini")));
        useStoreAt(folder + QStringLiteral("/Movrant.ini"));
        const QString storeProblem =
            QStringLiteral("Settings can't be read: %1/Movrant.ini is a directory").arg(folder);
        ConverterWindow& window = fx_->loadWindow();
        QCOMPARE(window.statusLine()->text(), storeProblem);
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        fx_->box(QStringLiteral("Text3(4)"))->setText(QStringLiteral("0"));

        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QCOMPARE(window.statusLine()->text(),
                 QStringLiteral("China Renminbi rate per euro: 0 is not a positive rate"));

        fx_->box(QStringLiteral("Text3(4)"))->setText(QStringLiteral("5"));
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(!window.inEditMode());
        QCOMPARE(window.statusLine()->text(), storeProblem);
        QVERIFY(window.statusLine()->isAlert());
    }

    void aWorkingStoreSaysWhereTheRatesComeFrom() {
        ConverterWindow& window = fx_->loadWindow();
        fx_->action(QStringLiteral("OneMenu"))->trigger();
        QCOMPARE(window.statusLine()->text(), QStringLiteral("Built-in rates"));
        QVERIFY(!window.statusLine()->isAlert());
    }
};

QTEST_MAIN(ConverterWindowStatusLineTest)
#include "tst_converterwindow_statusline.moc"
