// The converter window on every hostile store of hostilestores.sh, in this
// process (offscreen): the window loads without writing to the store, a
// decimal-places choice (F11) is stored where the store can be written, the
// file keeps what the case promises, and the status line tells the store's
// trouble and no other store sentence. faultruns.sh runs a few of the same
// cases through the real program on a real display.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>

#include <memory>

#include "tests/support/windowfixture.h"
#include "ui/converter/statusline.h"

namespace {

struct ShellResult {
    bool succeeded = false;
    QString output;
};

// Runs one function of hostilestores.sh with the given arguments.
ShellResult hostileStores(const QString& function, const QStringList& arguments) {
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("bash"),
                QStringList{QStringLiteral("-c"), QStringLiteral(". \"$0\" && \"$@\""),
                            QStringLiteral(MOVRANT_HOSTILE_STORES), function}
                    + arguments);
    if (!shell.waitForFinished(60000)) return {false, QStringLiteral("no end after 60 s")};
    const bool succeeded = shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
    return {succeeded, QString::fromUtf8(shell.readAll())};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class HostileStoresTest : public QObject {
    Q_OBJECT

private slots:
    void startsAndStoresAChoice_data() {
        QTest::addColumn<QString>("name");
        const ShellResult names = hostileStores(QStringLiteral("hostile_store_names"), {});
        QVERIFY2(names.succeeded, qPrintable(names.output));
        for (const QString& name : names.output.split(u'\n', Qt::SkipEmptyParts))
            QTest::newRow(qPrintable(name)) << name;
    }

    void startsAndStoresAChoice() {
        QFETCH(QString, name);
        WindowFixture fx;
        const QString store = fx.dir.filePath(QStringLiteral("Movrant/Movrant.conf"));
        const QString original = fx.dir.filePath(QStringLiteral("original.conf"));
        const ShellResult made = hostileStores(QStringLiteral("make_hostile_store"), {name, store});
        // Undone before the fixture's folder goes (an immutable folder stays).
        const auto release = qScopeGuard([&] {
            hostileStores(QStringLiteral("release_hostile_store"), {name, store});
        });
        QVERIFY2(made.succeeded, qPrintable(made.output));
        const bool storeIsAFile = QFileInfo(store).isFile() && !QFileInfo(store).isSymLink();
        if (storeIsAFile) QVERIFY(QFile::copy(store, original));

        fx.store = std::make_unique<RecordingStore>(store);
        ConverterWindow& window = fx.window();
        QStringList lines;
        connect(window.statusLine(), &StatusLine::lineChanged, this,
                [&lines](const QString& line) { lines.append(line); });
        fx.loadWindow();
        lines.prepend(window.statusLine()->text());
        QVERIFY(window.isVisible());
        QVERIFY(fx.activeAfterLoad);
        if (storeIsAFile) QVERIFY2(fileBytes(store) == fileBytes(original), "written at start-up");

        QTest::keyClick(&window, Qt::Key_F11);
        QCOMPARE(window.displayFormat(), QStringLiteral("###,##0.0"));
        if (hostileStores(QStringLiteral("hostile_store_writable"), {name}).succeeded) {
            QTRY_VERIFY2(fileBytes(store).split('\n').contains("DP=\"###,##0.0\""),
                         fileBytes(store).left(200).constData());
        }
        const ShellResult promise =
            hostileStores(QStringLiteral("hostile_store_check"), {name, store, original});
        QVERIFY2(promise.succeeded, qPrintable(promise.output));

        const QString problem =
            hostileStores(QStringLiteral("hostile_store_problem"), {name, store}).output.trimmed();
        if (!problem.isEmpty())
            QTRY_VERIFY2(lines.contains(problem), qPrintable(lines.join(u'\n')));
        static const QRegularExpression storeSentence(
            QStringLiteral("^(Settings can.t be|Damaged settings file)"));
        for (const QString& line : lines) {
            if (line != problem && storeSentence.match(line).hasMatch())
                QFAIL(qPrintable(QStringLiteral("the status line showed \"%1\"").arg(line)));
        }
    }
};

QTEST_MAIN(HostileStoresTest)
#include "tst_hostilestores.moc"
