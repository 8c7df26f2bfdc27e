// The click sound and the help book that come with the program.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QtEndian>

namespace {

const QString SoundFile = QStringLiteral(MOVRANT_SOUND_FILE);
const QString HelpDir = QStringLiteral(MOVRANT_HELP_DIR);

quint32 le32(const QByteArray& data, int at) {
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 le16(const QByteArray& data, int at) {
    return qFromLittleEndian<quint16>(data.constData() + at);
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void soundIsAShortMonoClick() {
        QFile file(SoundFile);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(SoundFile));
        const QByteArray wave = file.readAll();
        QVERIFY(wave.size() > 44);
        QCOMPARE(wave.left(4), QByteArray("RIFF"));
        QCOMPARE(le32(wave, 4), quint32(wave.size() - 8));
        QCOMPARE(wave.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(le16(wave, 20), quint16(1));  // PCM
        QCOMPARE(le16(wave, 22), quint16(1));  // mono
        const quint32 rate = le32(wave, 24);
        QCOMPARE(rate, quint32(44100));
        QCOMPARE(le16(wave, 34), quint16(16));  // bits per sample
        QCOMPARE(wave.mid(36, 4), QByteArray("data"));
        const quint32 dataBytes = le32(wave, 40);
        QCOMPARE(qsizetype(dataBytes), wave.size() - 44);
        const double seconds = double(dataBytes) / 2 / rate;
        QVERIFY2(seconds > 0.01 && seconds < 0.2, qPrintable(QString::number(seconds)));

        // Audible, and starting and ending at silence.
        int loudest = 0;
        for (quint32 at = 44; at + 1 < quint32(wave.size()); at += 2) {
            loudest = qMax(loudest, qAbs(int(qFromLittleEndian<qint16>(wave.constData() + at))));
        }
        QVERIFY(loudest > 8000);
        QVERIFY(qAbs(int(qFromLittleEndian<qint16>(wave.constData() + 44))) < 100);
        QVERIFY(qAbs(int(qFromLittleEndian<qint16>(wave.constData() + wave.size() - 2))) < 100);
    }

    void helpBookHasItsPages_data() {
        QTest::addColumn<QString>("page");
        for (const char* page :
             {"index.html", "converting.html", "decimals.html", "rates.html", "updating.html",
              "inspection.html", "settings.html", "shortcuts.html"}) {
            QTest::newRow(page) << QString::fromLatin1(page);
        }
    }

    void helpBookHasItsPages() {
        QFETCH(QString, page);
        const QString html = readText(QDir(HelpDir).filePath(page));
        QVERIFY2(!html.isEmpty(), qPrintable(page));
        QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        QTextDocument document;
        document.setHtml(html);
        QVERIFY(!document.metaInformation(QTextDocument::DocumentTitle).isEmpty());
        QVERIFY(document.toPlainText().size() > 200);
    }

    void contentsPageReachesEveryPage() {
        const QString index = readText(QDir(HelpDir).filePath(QStringLiteral("index.html")));
        const QDir dir(HelpDir);
        for (const QString& page : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            if (page == QLatin1String("index.html")) continue;
            QVERIFY2(index.contains(QStringLiteral("href=\"%1\"").arg(page)), qPrintable(page));
        }
    }

    void everyLinkLeadsToAFileOfTheBook() {
        const QDir dir(HelpDir);
        const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        int links = 0;
        for (const QString& page : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            const QString html = readText(dir.filePath(page));
            for (const QRegularExpressionMatch& match : reference.globalMatch(html)) {
                const QString target = match.captured(1).section(QLatin1Char('#'), 0, 0);
                QVERIFY2(!target.contains(QLatin1Char(':')) && !target.startsWith(QLatin1Char('/')),
                         qPrintable(page + QStringLiteral(" links outside the book: ") + target));
                QVERIFY2(QFileInfo::exists(dir.filePath(target)),
                         qPrintable(page + QStringLiteral(" -> ") + target));
                ++links;
            }
        }
        QVERIFY(links > 20);
    }

    void navigationLinksNameTheirPages() {
        // "Previous: <title>" and "Next: <title>", each naming the heading of
        // the page it leads to, in the order of the contents.
        const QDir dir(HelpDir);
        const QRegularExpression heading(QStringLiteral("<h1>([^<]*)</h1>"));
        const QRegularExpression link(
            QStringLiteral("<a href=\"([^\"]*)\">(Previous|Next)(: ([^<]*))?</a>"));
        const QStringList order = {"index.html",    "converting.html", "decimals.html",
                                   "rates.html",    "updating.html",   "inspection.html",
                                   "settings.html", "shortcuts.html"};
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QString html = readText(dir.filePath(order[i]));
            int previous = 0, next = 0;
            for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
                const QString target = match.captured(1);
                const bool isNext = match.captured(2) == QLatin1String("Next");
                const QString where = order[i] + QStringLiteral(" -> ") + match.captured(0);
                QCOMPARE(target, isNext ? order.value(i + 1) : order.value(i - 1));
                const QString title = heading.match(readText(dir.filePath(target))).captured(1);
                QVERIFY2(!title.isEmpty() && match.captured(4) == title, qPrintable(where));
                ++(isNext ? next : previous);
            }
            // The first page after the contents goes back to the contents only.
            QCOMPARE(previous > 0, i > 1);
            QCOMPARE(next > 0, i + 1 < order.size());
        }
    }
};

QTEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
