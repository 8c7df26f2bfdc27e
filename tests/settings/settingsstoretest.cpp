#include "settings/settingsstore.h"

#include "settings/inikeycount.h"
#include "settings/pathkind.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Every (section, key) the program reads at load.
QList<std::pair<QString, QString>> ProgramKeys() {
    QList<std::pair<QString, QString>> keys{
        {QStringLiteral("Startup"), QStringLiteral("USDollarBase")},
        {QStringLiteral("DP"), QStringLiteral("DP")}};
    for (int slot = 0; slot <= 22; ++slot)
        keys.append({QStringLiteral("Values"), QStringLiteral("Text3(%1)").arg(slot)});
    for (int slot = 0; slot <= 23; ++slot) {
        if (slot != 22)
            keys.append({QStringLiteral("Values"), QStringLiteral("Text6(%1)").arg(slot)});
    }
    return keys;
}

QString DefaultFor(const std::pair<QString, QString>& sectionKey) {
    return QStringLiteral("default of ") + sectionKey.first + u'/' + sectionKey.second;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts something of the kind at path: "fifo", "socket", "directory",
// "link to fifo", "link to device", "link loop", "file".
bool MakeOddThing(const QString& path, const QString& kind) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1StringView("fifo")) return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1StringView("directory")) return QDir().mkdir(path);
    if (kind == QLatin1StringView("file")) return WriteFile(path, "odd\n");
    if (kind == QLatin1StringView("socket")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
        std::copy(name.cbegin(), name.cend(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) ::close(fd);
        return bound;
    }
    if (kind == QLatin1StringView("link to fifo"))
        return ::mkfifo(QFile::encodeName(path + QStringLiteral(".fifo")).constData(), 0600) == 0
               && QFile::link(path + QStringLiteral(".fifo"), path);
    if (kind == QLatin1StringView("link to device"))
        return QFile::link(QStringLiteral("/dev/null"), path);
    if (kind == QLatin1StringView("link loop"))
        return QFile::link(path + QStringLiteral(".loop"), path)
               && QFile::link(path, path + QStringLiteral(".loop"));
    return false;
}

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Records what the store reports.
struct ReportedProblems {
    QStringList texts;
    SettingsStore::ProblemReporter reporter() {
        return [this](const QString& text) { texts.append(text); };
    }
};

const QByteArray kSmallStore("[DP]\nDP=\"###,##0\"\n\n[Values]\nText3%285%29=1.5\n");

}  // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private:
    // Each test has a folder of its own; the store file is Movrant.conf in it.
    std::unique_ptr<QTemporaryDir> dir_;
    int copies_ = 0;

    QString StorePath() const { return dir_->filePath(QStringLiteral("Movrant.conf")); }

    // Reads section/key as a later run would find it on disk. QSettings
    // shares parsed files between its objects within a process, so the test
    // reads a fresh copy of the file under a name never opened before.
    QString ReadFromDisk(const QString& section, const QString& key, const QString& defaultText) {
        const QString copy = dir_->filePath(QStringLiteral("copy%1.conf").arg(++copies_));
        if (!QFile::copy(StorePath(), copy)) return QStringLiteral("<no store file>");
        SettingsStore store(copy);
        QString text = store.value(section, key, defaultText);
        QFile::remove(copy);
        return text;
    }

    QProcess* StartWriter(const QStringList& arguments) {
        auto* process = new QProcess(this);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(MOVRANT_SETTINGS_WRITER), arguments);
        return process;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void everyProgramKeyRoundTrips();
    void emptyStoreGivesDefaultsAndStaysUntouched_data();
    void emptyStoreGivesDefaultsAndStaysUntouched();
    void truthValue_data();
    void truthValue();
    void handWrittenFile_data();
    void handWrittenFile();
    void garbageFile_data();
    void garbageFile();
    void unwritableStore_data();
    void unwritableStore();
    void twoProcessesSaveAtOnce_data();
    void twoProcessesSaveAtOnce();
    void unusablePathAtStart_data();
    void unusablePathAtStart();
    void unusablePathBeforeSave_data();
    void unusablePathBeforeSave();
    void symbolicLinkToAFileStaysALink_data();
    void symbolicLinkToAFileStaysALink();
    void lockHeldByAnotherProcess();
    void staleLockIsTakenOver();
    void leftoverLockIsTakenOverAtOnce_data();
    void leftoverLockIsTakenOverAtOnce();
    void choiceMadeWhileLockedIsSavedWhenTheLockFrees();
    void leftoverCopiesAreRemovedAtStart_data();
    void leftoverCopiesAreRemovedAtStart();
    void unwritableFolder();
    void failedWriteLeavesStoreAsItWas();
    void fullDiskLeavesStoreAsItWas_data();
    void fullDiskLeavesStoreAsItWas();
    void damagedStoreIsCopiedFirst_data();
    void damagedStoreIsCopiedFirst();
    void storeWrittenByItselfIsNotDamaged();
    void batchSaveIsOneRewrite();
    void saveSurvivesKill_data();
    void saveSurvivesKill();
    void userStoreLivesInConfigLocation();
};

void SettingsStoreTest::initTestCase() {
    // Before any QSettings exists: Qt takes the per-user folder once, and in
    // test mode it is a folder of its own, not the user's real settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QFileInfo::exists(QStringLiteral(MOVRANT_SETTINGS_WRITER)));
}

void SettingsStoreTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void SettingsStoreTest::cleanup() { dir_.reset(); }

void SettingsStoreTest::roundTrip_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    const QString values = QStringLiteral("Values");
    const QString rate = QStringLiteral("Text3(5)");
    QString kilobytes;
    while (kilobytes.size() < 8192) kilobytes += QStringLiteral(" a=b;c #,%\"\\ @x Ä€😀\t");

    QTest::newRow("rate") << values << rate << QStringLiteral("1.80306");
    QTest::newRow("empty") << values << rate << QString();
    QTest::newRow("blanks around") << values << rate << QStringLiteral("  1.80306 ");
    QTest::newRow("only blanks") << values << rate << QStringLiteral("   ");
    QTest::newRow("equals and semicolon") << values << rate << QStringLiteral("a=b;c ; d");
    QTest::newRow("hash") << values << rate << QStringLiteral("#comment?");
    QTest::newRow("percent escapes") << values << rate << QStringLiteral("%20%U0041%");
    QTest::newRow("quotes") << values << rate << QStringLiteral("\"quoted\" 'single' \"");
    QTest::newRow("backslashes") << values << rate << QStringLiteral("C:\\x41\\n\\");
    QTest::newRow("at variant") << values << rate << QStringLiteral("@Variant(\\0\\0\\0\\x2)");
    QTest::newRow("at byte array") << values << rate << QStringLiteral("@ByteArray(x)");
    QTest::newRow("at point") << values << rate << QStringLiteral("@Point(1 2)");
    QTest::newRow("double at") << values << rate << QStringLiteral("@@");
    QTest::newRow("format with commas")
        << QStringLiteral("DP") << QStringLiteral("DP") << QStringLiteral("###,##0.0");
    QTest::newRow("commas and blanks") << values << rate << QStringLiteral("a, b ,c,");
    QTest::newRow("section injection") << values << rate << QStringLiteral("x\n[DP]\nDP=evil\n");
    QTest::newRow("control characters") << values << rate << QStringLiteral("\t\r\n\x01\x1f\x7f");
    QTest::newRow("NUL") << values << rate << (QString(QChar(0)) + QStringLiteral("x") + QChar(0));
    QTest::newRow("non-ASCII") << values << rate << QStringLiteral("Ä€漢字😀\u00a0\u200b");
    QTest::newRow("kilobytes") << values << rate << kilobytes;
    QTest::newRow("truth text") << QStringLiteral("Startup") << QStringLiteral("USDollarBase")
                                << QStringLiteral("True");
}

void SettingsStoreTest::roundTrip() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);

    SettingsStore store(StorePath());
    QVERIFY(store.save(section, key, text));
    QCOMPARE(store.value(section, key, QStringLiteral("default")), text);
    QCOMPARE(ReadFromDisk(section, key, QStringLiteral("default")), text);
    if (key != QLatin1StringView("DP"))
        QCOMPARE(ReadFromDisk(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("unset")),
                 QStringLiteral("unset"));
    // Nothing but the store is left behind: no lock file, no temporary file.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Movrant.conf")});
}

void SettingsStoreTest::everyProgramKeyRoundTrips() {
    const auto keys = ProgramKeys();
    {
        SettingsStore store(StorePath());
        for (const auto& [section, key] : keys)
            QVERIFY(store.save(section, key, QStringLiteral("first ") + key));
        for (const auto& [section, key] : keys)
            QVERIFY(store.save(section, key, key + QStringLiteral(" in ") + section));
    }
    for (const auto& [section, key] : keys)
        QCOMPARE(ReadFromDisk(section, key, QStringLiteral("default")),
                 key + QStringLiteral(" in ") + section);
    // The parentheses are escaped in the file, and each key is there once.
    const QByteArray file = ReadFile(StorePath());
    QCOMPARE(file.count("Text3%285%29="), 1);
    QVERIFY(!QRegularExpression(QStringLiteral("^Text[36]\\("), QRegularExpression::MultilineOption)
                 .match(QString::fromUtf8(file))
                 .hasMatch());
}

void SettingsStoreTest::emptyStoreGivesDefaultsAndStaysUntouched_data() {
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("no file") << false << QByteArray();
    QTest::newRow("empty file") << true << QByteArray();
    QTest::newRow("other keys only") << true << QByteArray("[Other]\nDP=1\n[DP]\nFormat=x\n");
}

void SettingsStoreTest::emptyStoreGivesDefaultsAndStaysUntouched() {
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    if (fileExists) QVERIFY(WriteFile(StorePath(), content));

    {
        SettingsStore store(StorePath());
        QCOMPARE(store.fileName(), StorePath());
        for (const auto& sectionKey : ProgramKeys())
            QCOMPARE(store.value(sectionKey.first, sectionKey.second, DefaultFor(sectionKey)),
                     DefaultFor(sectionKey));
    }

    QCOMPARE(QFileInfo::exists(StorePath()), fileExists);
    if (fileExists) QCOMPARE(ReadFile(StorePath()), content);
    QCOMPARE(QDir(dir_->path())
                 .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot)
                 .size(),
             fileExists ? 1 : 0);
}

void SettingsStoreTest::truthValue_data() {
    // -1: no truth value; 0: false; 1: true.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("True") << QStringLiteral("True") << 1;
    QTest::newRow("true") << QStringLiteral("true") << 1;
    QTest::newRow("TRUE") << QStringLiteral("TRUE") << 1;
    QTest::newRow("tRuE") << QStringLiteral("tRuE") << 1;
    QTest::newRow("False") << QStringLiteral("False") << 0;
    QTest::newRow("false") << QStringLiteral("false") << 0;
    QTest::newRow("FALSE") << QStringLiteral("FALSE") << 0;
    QTest::newRow("1") << QStringLiteral("1") << 1;
    QTest::newRow("-1") << QStringLiteral("-1") << 1;
    QTest::newRow("0") << QStringLiteral("0") << 0;
    QTest::newRow("-0") << QStringLiteral("-0") << 0;
    QTest::newRow("0.000") << QStringLiteral("0.000") << 0;
    QTest::newRow("0e5") << QStringLiteral("0e5") << 0;
    QTest::newRow(".5") << QStringLiteral(".5") << 1;
    QTest::newRow("5.") << QStringLiteral("5.") << 1;
    QTest::newRow("1.5E-3") << QStringLiteral("1.5E-3") << 1;
    QTest::newRow("+2") << QStringLiteral("+2") << 1;
    QTest::newRow("blanks around number") << QStringLiteral(" \t1 ") << 1;
    QTest::newRow("blanks around zero") << QStringLiteral("  0  ") << 0;
    QTest::newRow("digit groups") << QStringLiteral("1,000") << 1;
    QTest::newRow("zero in groups") << QStringLiteral("0,000.0") << 0;
    QTest::newRow("no") << QStringLiteral("no") << -1;
    QTest::newRow("yes") << QStringLiteral("yes") << -1;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("blanks") << QStringLiteral("  ") << -1;
    QTest::newRow("word with blank") << QStringLiteral("True ") << -1;
    QTest::newRow("Truth") << QStringLiteral("Truth") << -1;
    QTest::newRow("sign only") << QStringLiteral("-") << -1;
    QTest::newRow("point only") << QStringLiteral(".") << -1;
    QTest::newRow("two points") << QStringLiteral("1.2.3") << -1;
    QTest::newRow("bad groups") << QStringLiteral("12,34") << -1;
    QTest::newRow("hex") << QStringLiteral("0x1") << -1;
    QTest::newRow("exponent without digits") << QStringLiteral("1e") << -1;
    QTest::newRow("overflow") << QStringLiteral("1e999") << -1;
    QTest::newRow("inf") << QStringLiteral("inf") << -1;
    QTest::newRow("nan") << QStringLiteral("nan") << -1;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0661") << -1;
}

void SettingsStoreTest::truthValue() {
    QFETCH(QString, text);
    QFETCH(int, expected);

    const std::optional<bool> value = truthValueFromText(text);
    QCOMPARE(value.has_value() ? int(*value) : -1, expected);
}

void SettingsStoreTest::handWrittenFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString dp = QStringLiteral("DP");
    const QString values = QStringLiteral("Values");
    const QString rate = QStringLiteral("Text3(5)");
    const QString deflt = QStringLiteral("default");

    QTest::newRow("format, no quotes")
        << QByteArray("[DP]\nDP=###,##0.0\n") << dp << dp << QStringLiteral("###,##0.0");
    QTest::newRow("integer format, no quotes")
        << QByteArray("[DP]\r\nDP=###,##0\r\n") << dp << dp << QStringLiteral("###,##0");
    QTest::newRow("format in quotes")
        << QByteArray("[DP]\nDP=\"###,##0.00\"\n") << dp << dp << QStringLiteral("###,##0.00");
    QTest::newRow("blanks around '='")
        << QByteArray("[DP]\nDP = ###,##0.0\n") << dp << dp << QStringLiteral("###,##0.0");
    QTest::newRow("empty items kept")
        << QByteArray("[DP]\nDP=,a,,b,\n") << dp << dp << QStringLiteral(",a,,b,");
    // Qt trims blanks next to the commas; they cannot be recovered.
    QTest::newRow("blanks after commas")
        << QByteArray("[DP]\nDP=1, 2 ,3\n") << dp << dp << QStringLiteral("1,2,3");
    QTest::newRow("plain parentheses")
        << QByteArray("[Values]\nText3(5)=abc\n") << values << rate << QStringLiteral("abc");
    QTest::newRow("escaped parentheses")
        << QByteArray("[Values]\nText3%285%29=2.5\n") << values << rate << QStringLiteral("2.5");
    QTest::newRow("number") << QByteArray("[Values]\nText3(5)=1.80306\n") << values << rate
                            << QStringLiteral("1.80306");
    QTest::newRow("integer") << QByteArray("[Values]\nText3(5)=12\n") << values << rate
                             << QStringLiteral("12");
    QTest::newRow("truth word") << QByteArray("[Startup]\nUSDollarBase=true\n")
                                << QStringLiteral("Startup") << QStringLiteral("USDollarBase")
                                << QStringLiteral("true");
    QTest::newRow("byte array") << QByteArray("[Values]\nText3(5)=@ByteArray(1.5)\n") << values
                                << rate << QStringLiteral("1.5");
    QTest::newRow("string") << QByteArray("[Values]\nText3(5)=@String(1.5)\n") << values << rate
                            << QStringLiteral("1.5");
    // Split at the comma, neither half is a complete "@" form: kept as text.
    QTest::newRow("comma inside an @ form") << QByteArray("[Values]\nText3(5)=@String(a,b)\n")
                                            << values << rate << QStringLiteral("@String(a,b)");
    QTest::newRow("variant int") << QByteArray(
        "[Values]\nText3(5)=@Variant(\\0\\0\\0\\x2\\0\\0\\0*)\n")
                                 << values << rate << QStringLiteral("42");
    QTest::newRow("variant date") << QByteArray(
        "[Values]\nText3(5)=@Variant(\\0\\0\\0\\xe\\0%i\\xc7)\n")
                                  << values << rate << QStringLiteral("2001-01-01");
    QTest::newRow("point") << QByteArray("[Values]\nText3(5)=@Point(1 2)\n") << values << rate
                           << deflt;
    QTest::newRow("rect") << QByteArray("[Values]\nText3(5)=@Rect(1 2 3 4)\n") << values << rate
                          << deflt;
    QTest::newRow("invalid") << QByteArray("[Values]\nText3(5)=@Invalid()\n") << values << rate
                             << deflt;
    QTest::newRow("list with a point")
        << QByteArray("[Values]\nText3(5)=a,@Point(1 2)\n") << values << rate << deflt;
    QTest::newRow("list with byte arrays") << QByteArray("[Values]\nText3(5)=@ByteArray(a),b\n")
                                           << values << rate << QStringLiteral("a,b");
    // ";" starts a comment for Qt's reader.
    QTest::newRow("comment after value")
        << QByteArray("[Values]\nText3(5)=1.5 ; note\n") << values << rate << QStringLiteral("1.5");
    QTest::newRow("empty value") << QByteArray("[Values]\nText3(5)=\n") << values << rate
                                 << QString();
    QTest::newRow("key in other case")
        << QByteArray("[Values]\ntext3(5)=1\n") << values << rate << deflt;
    QTest::newRow("section in other case") << QByteArray("[dp]\nDP=###,##0\n") << dp << dp << deflt;
    QTest::newRow("last of repeated keys") << QByteArray("[DP]\nDP=###,##0\nDP=###,##0.0\n") << dp
                                           << dp << QStringLiteral("###,##0.0");
    QTest::newRow("section given twice")
        << QByteArray("[Values]\nText3(4)=1\n[DP]\nDP=x\n[Values]\nText3(5)=7\n") << values << rate
        << QStringLiteral("7");
}

void SettingsStoreTest::handWrittenFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QVERIFY(WriteFile(StorePath(), content));
    SettingsStore store(StorePath());
    QCOMPARE(store.value(section, key, QStringLiteral("default")), expected);
}

void SettingsStoreTest::garbageFile_data() {
    // answered: "Section/Key=Text" for each program key the file still
    // answers; every other program key must give its default.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("answered");

    QRandomGenerator random(20020101);
    QByteArray noise(4096, '\0');
    for (char& byte : noise) byte = char(random.bounded(256));

    QTest::newRow("random bytes") << noise << QStringList();
    QTest::newRow("random bytes after a section")
        << (QByteArray("[Startup]\nUSDollarBase=True\n[Values]\n") + noise)
        << QStringList{QStringLiteral("Startup/USDollarBase=True")};
    QTest::newRow("NUL bytes") << (QByteArray("[DP]") + QByteArray(64, '\0')
                                   + QByteArray("\n[Values]\nText3(1)=2\n"))
                               << QStringList{QStringLiteral("Values/Text3(1)=2")};
    QTest::newRow("truncated quoted value")
        << QByteArray("[Startup]\nUSDollarBase=True\n[DP]\nDP=\"###,##")
        << QStringList{QStringLiteral("Startup/USDollarBase=True"), QStringLiteral("DP/DP=###,##")};
    QTest::newRow("truncated section header") << QByteArray("[Values]\nText3(0)=2\n[DP")
                                              << QStringList{QStringLiteral("Values/Text3(0)=2")};
    QTest::newRow("huge line without '='")
        << (QByteArray("[DP]\nDP=###,##0\n") + QByteArray(4 << 20, 'x')
            + QByteArray("\n[Values]\nText6(0)=3\n"))
        << QStringList{QStringLiteral("DP/DP=###,##0"), QStringLiteral("Values/Text6(0)=3")};
    QTest::newRow("huge value") << (QByteArray("[Values]\nText6(1)=") + QByteArray(4 << 20, '7')
                                    + '\n')
                                << QStringList{QStringLiteral("Values/Text6(1)=")
                                               + QString(4 << 20, u'7')};
    QTest::newRow("keys without value")
        << QByteArray("[Values]\nText3(3)\n=\n=x\nText3(4)=\nText3(5)=5\n")
        << QStringList{QStringLiteral("Values/Text3(4)="), QStringLiteral("Values/Text3(5)=5")};
    QTest::newRow("wrong sections") << QByteArray(
        "[Values]\nDP=###,##0\nUSDollarBase=True\n[DP]\nText3(0)=3\n[startup]\nUSDollarBase=1\n"
        "[]\nText3(1)=4\nText3(2)=5\n")
                                    << QStringList();
    QTest::newRow("invalid UTF-8")
        << QByteArray("[Values\xff]\nText3(0)=1\n[Values]\n\xfe\xff=2\nText3(1)=2.5\n")
        << QStringList{QStringLiteral("Values/Text3(1)=2.5")};
}

void SettingsStoreTest::garbageFile() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, answered);

    QVERIFY(WriteFile(StorePath(), content));
    QHash<QString, QString> expected;
    for (const QString& entry : answered) {
        const qsizetype equals = entry.indexOf(u'=');
        expected.insert(entry.left(equals), entry.mid(equals + 1));
    }

    SettingsStore store(StorePath());
    for (const auto& sectionKey : ProgramKeys()) {
        const QString name = sectionKey.first + u'/' + sectionKey.second;
        QCOMPARE(store.value(sectionKey.first, sectionKey.second, DefaultFor(sectionKey)),
                 expected.value(name, DefaultFor(sectionKey)));
    }

    // A later Save stores its key; what could be read is kept.
    QVERIFY(
        store.save(QStringLiteral("Values"), QStringLiteral("Text3(9)"), QStringLiteral("9.5")));
    QCOMPARE(ReadFromDisk(QStringLiteral("Values"), QStringLiteral("Text3(9)"),
                          QStringLiteral("default")),
             QStringLiteral("9.5"));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString section = it.key().section(u'/', 0, 0);
        const QString key = it.key().section(u'/', 1);
        QCOMPARE(ReadFromDisk(section, key, QStringLiteral("default")), it.value());
    }
}

void SettingsStoreTest::unwritableStore_data() {
    // Paths relative to the test folder, which holds a regular file "afile"
    // and a folder "adir".
    QTest::addColumn<QString>("relativePath");

    QTest::newRow("under a regular file") << QStringLiteral("afile/Movrant.conf");
    QTest::newRow("deeper under a regular file") << QStringLiteral("afile/sub/Movrant.conf");
    QTest::newRow("store is a folder") << QStringLiteral("adir");
}

void SettingsStoreTest::unwritableStore() {
    QFETCH(QString, relativePath);
    const QByteArray fileContent("not a folder\n");
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("afile")), fileContent));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("adir")));

    // The program reports nothing about the store: no message either.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    SettingsStore store(dir_->filePath(relativePath));
    QVERIFY(!store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0")));
    QVERIFY(!store.save(QStringLiteral("Values"), QStringLiteral("Text3(0)"), QStringLiteral("2")));
    // A failed Save leaves nothing behind for Get.
    QCOMPARE(store.value(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("default")),
             QStringLiteral("default"));
    QCOMPARE(ReadFile(dir_->filePath(QStringLiteral("afile"))), fileContent);
    QVERIFY(QDir(dir_->filePath(QStringLiteral("adir"))).isEmpty());
}

void SettingsStoreTest::twoProcessesSaveAtOnce_data() {
    // Milliseconds each writer pauses between two rounds of saves.
    QTest::addColumn<int>("pauseMs");

    QTest::newRow("back to back") << 0;
    QTest::newRow("1 ms apart") << 1;
}

void SettingsStoreTest::twoProcessesSaveAtOnce() {
    QFETCH(int, pauseMs);
    constexpr int kSaves = 200;
    const QString count = QString::number(kSaves);
    const QString pause = QString::number(pauseMs);
    QProcess* first =
        StartWriter({QStringLiteral("burst"), StorePath(), QStringLiteral("A"), count, pause});
    QProcess* second =
        StartWriter({QStringLiteral("burst"), StorePath(), QStringLiteral("B"), count, pause});
    QVERIFY(first->waitForStarted());
    QVERIFY(second->waitForStarted());
    first->write("go\n");
    second->write("go\n");
    QVERIFY(first->waitForFinished(60000));
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);

    QStringList written;
    for (const QString& prefix : {QStringLiteral("A"), QStringLiteral("B")}) {
        for (int i = 0; i < kSaves; ++i) {
            const QString text = prefix + u'-' + QString::number(i);
            written.append(text);
            QCOMPARE(ReadFromDisk(QStringLiteral("Values"), prefix + QString::number(i),
                                  QStringLiteral("lost")),
                     text);
        }
    }
    const QString shared =
        ReadFromDisk(QStringLiteral("Values"), QStringLiteral("Shared"), QStringLiteral("lost"));
    QVERIFY2(written.contains(shared), qPrintable(shared));
}

void SettingsStoreTest::saveSurvivesKill_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("text");

    QTest::newRow("new store") << QByteArray() << QStringLiteral("1.80306");
    QTest::newRow("replaces a text")
        << QByteArray("[Values]\nText3(5)=1.5\nText3(6)=keep\n") << QStringLiteral("2.25");
    QTest::newRow("hostile text") << QByteArray("[Values]\nText3(6)=keep\n")
                                  << QStringLiteral(" a=b;c,#%\"\\ @Ä€😀 ");
}

void SettingsStoreTest::saveSurvivesKill() {
    QFETCH(QByteArray, before);
    QFETCH(QString, text);
    if (!before.isEmpty()) QVERIFY(WriteFile(StorePath(), before));

    QProcess* writer = StartWriter({QStringLiteral("save-and-wait"), StorePath(),
                                    QStringLiteral("Values"), QStringLiteral("Text3(5)"), text});
    QVERIFY(writer->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(writer->canReadLine(), 30000);
    QCOMPARE(writer->readLine(), QByteArray("saved\n"));
    writer->kill();  // SIGKILL: no destructor, no exit handler runs
    QVERIFY(writer->waitForFinished());
    QCOMPARE(writer->exitStatus(), QProcess::CrashExit);

    SettingsStore store(StorePath());
    QCOMPARE(store.value(QStringLiteral("Values"), QStringLiteral("Text3(5)"),
                         QStringLiteral("default")),
             text);
    if (before.contains("Text3(6)"))
        QCOMPARE(store.value(QStringLiteral("Values"), QStringLiteral("Text3(6)"),
                             QStringLiteral("default")),
                 QStringLiteral("keep"));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Movrant.conf")});
}

void SettingsStoreTest::userStoreLivesInConfigLocation() {
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY(!configFolder.isEmpty());
    QVERIFY2(configFolder != QDir::home().filePath(QStringLiteral(".config")),
             qPrintable(configFolder));

    SettingsStore store;
    QCOMPARE(QFileInfo(store.fileName()).absoluteFilePath(),
             QDir(configFolder).filePath(QStringLiteral("Movrant/Movrant.conf")));
}

void SettingsStoreTest::unusablePathAtStart_data() {
    // oddName: what is odd, in the test folder; kind: what it is (see
    // MakeOddThing); phrase: how the problem text names it.
    QTest::addColumn<QString>("oddName");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("staleLock");

    const QString store = QStringLiteral("Movrant.conf");
    const QString lock = QStringLiteral("Movrant.conf.lock");
    const QString rmlock = QStringLiteral("Movrant.conf.lock.rmlock");
    const QString fifo = QStringLiteral("a FIFO");
    const QString directory = QStringLiteral("a directory");

    QTest::newRow("store is a FIFO") << store << QStringLiteral("fifo") << fifo << false;
    QTest::newRow("store is a link to a FIFO")
        << store << QStringLiteral("link to fifo") << fifo << false;
    QTest::newRow("store is a directory")
        << store << QStringLiteral("directory") << directory << false;
    QTest::newRow("store is a socket")
        << store << QStringLiteral("socket") << QStringLiteral("a socket") << false;
    QTest::newRow("store is a link to a device")
        << store << QStringLiteral("link to device") << QStringLiteral("a device") << false;
    QTest::newRow("store is a link loop")
        << store << QStringLiteral("link loop") << QStringLiteral("a symbolic link loop") << false;
    QTest::newRow("lock is a directory")
        << lock << QStringLiteral("directory") << directory << false;
    QTest::newRow("lock is a FIFO") << lock << QStringLiteral("fifo") << fifo << false;
    QTest::newRow("lock is a link to a FIFO")
        << lock << QStringLiteral("link to fifo") << fifo << false;
    QTest::newRow("lock is a socket")
        << lock << QStringLiteral("socket") << QStringLiteral("a socket") << false;
    QTest::newRow("stale lock with an rmlock directory")
        << rmlock << QStringLiteral("directory") << directory << true;
    QTest::newRow("stale lock with an rmlock FIFO")
        << rmlock << QStringLiteral("fifo") << fifo << true;
}

void SettingsStoreTest::unusablePathAtStart() {
    QFETCH(QString, oddName);
    QFETCH(QString, kind);
    QFETCH(QString, phrase);
    QFETCH(bool, staleLock);

    const QString oddPath = dir_->filePath(oddName);
    if (oddName != QLatin1StringView("Movrant.conf")) QVERIFY(WriteFile(StorePath(), kSmallStore));
    if (staleLock)
        QVERIFY(WriteFile(StorePath() + QStringLiteral(".lock"), "999999999\nmovrant\nnowhere\n"));
    QVERIFY(MakeOddThing(oddPath, kind));
    const PathKind oddKind = pathKind(oddPath);
    const QStringList entries = FolderEntries(dir_->path());

    // Never blocks: a FIFO is never opened, whatever is at the lock paths.
    SettingsStore store(StorePath());
    const QString readText =
        QStringLiteral("Settings can't be read: ") + oddPath + QStringLiteral(" is ") + phrase;
    QCOMPARE(store.problem(), readText);
    QVERIFY(!store.isUsable());
    // The defaults, although the store file may hold a text.
    QCOMPARE(store.value(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("default")),
             QStringLiteral("default"));

    ReportedProblems reported;
    store.setProblemReporter(reported.reporter());
    QCOMPARE(reported.texts, QStringList{readText});
    QVERIFY(!store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0")));
    QVERIFY(!store.saveBatch(
        {{QStringLiteral("Values"), QStringLiteral("Text3(0)"), QStringLiteral("2")}}));
    QCOMPARE(reported.texts, QStringList{readText});  // once per cause
    QCOMPARE(store.problem(), readText);
    QCOMPARE(store.value(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("default")),
             QStringLiteral("default"));

    // Nothing written, nothing replaced.
    QCOMPARE(pathKind(oddPath), oddKind);
    QCOMPARE(FolderEntries(dir_->path()), entries);
    if (oddName != QLatin1StringView("Movrant.conf")) QCOMPARE(ReadFile(StorePath()), kSmallStore);
}

void SettingsStoreTest::unusablePathBeforeSave_data() {
    QTest::addColumn<QString>("oddName");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("store replaced by a FIFO")
        << QStringLiteral("Movrant.conf") << QStringLiteral("fifo") << QStringLiteral("a FIFO");
    QTest::newRow("store replaced by a link to a device")
        << QStringLiteral("Movrant.conf") << QStringLiteral("link to device")
        << QStringLiteral("a device");
    QTest::newRow("lock directory") << QStringLiteral("Movrant.conf.lock")
                                    << QStringLiteral("directory") << QStringLiteral("a directory");
    QTest::newRow("lock FIFO") << QStringLiteral("Movrant.conf.lock") << QStringLiteral("fifo")
                               << QStringLiteral("a FIFO");
    QTest::newRow("rmlock directory")
        << QStringLiteral("Movrant.conf.lock.rmlock") << QStringLiteral("directory")
        << QStringLiteral("a directory");
}

void SettingsStoreTest::unusablePathBeforeSave() {
    QFETCH(QString, oddName);
    QFETCH(QString, kind);
    QFETCH(QString, phrase);

    QVERIFY(WriteFile(StorePath(), kSmallStore));
    SettingsStore store(StorePath());
    ReportedProblems reported;
    store.setProblemReporter(reported.reporter());
    QVERIFY(store.isUsable());
    QCOMPARE(store.problem(), QString());
    QVERIFY(reported.texts.isEmpty());
    QCOMPARE(store.value(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("default")),
             QStringLiteral("###,##0"));

    const QString oddPath = dir_->filePath(oddName);
    if (oddName == QLatin1StringView("Movrant.conf")) QVERIFY(QFile::remove(StorePath()));
    QVERIFY(MakeOddThing(oddPath, kind));
    const QString saveText =
        QStringLiteral("Settings can't be saved: ") + oddPath + QStringLiteral(" is ") + phrase;
    QVERIFY(!store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0")));
    QCOMPARE(store.problem(), saveText);
    QCOMPARE(reported.texts, QStringList{saveText});
    QVERIFY(pathKind(oddPath) != PathKind::RegularFile);
    // Unusable for the rest of the run, even when the odd thing goes.
    QVERIFY(QFile::remove(oddPath) || QDir(oddPath).removeRecursively());
    QVERIFY(!store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0")));
    QVERIFY(!store.isUsable());
    QCOMPARE(reported.texts, QStringList{saveText});
    // A failed save leaves the text read at the start.
    QCOMPARE(store.value(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("default")),
             QStringLiteral("###,##0"));
}

void SettingsStoreTest::symbolicLinkToAFileStaysALink_data() {
    QTest::addColumn<bool>("targetExists");

    QTest::newRow("link to a file") << true;
    QTest::newRow("link to nothing yet") << false;
}

void SettingsStoreTest::symbolicLinkToAFileStaysALink() {
    QFETCH(bool, targetExists);
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("real")));
    const QString target = dir_->filePath(QStringLiteral("real/store.conf"));
    if (targetExists) QVERIFY(WriteFile(target, kSmallStore));
    QVERIFY(QFile::link(target, StorePath()));

    SettingsStore store(StorePath());
    QVERIFY(store.isUsable());
    QVERIFY(
        store.save(QStringLiteral("Values"), QStringLiteral("Text3(9)"), QStringLiteral("9.5")));
    QVERIFY(QFileInfo(StorePath()).isSymLink());
    QCOMPARE(QFileInfo(StorePath()).symLinkTarget(), target);
    QCOMPARE(
        ReadFromDisk(QStringLiteral("Values"), QStringLiteral("Text3(9)"), QStringLiteral("lost")),
        QStringLiteral("9.5"));
    QCOMPARE(ReadFromDisk(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("none")),
             targetExists ? QStringLiteral("###,##0") : QStringLiteral("none"));
    QCOMPARE(FolderEntries(dir_->filePath(QStringLiteral("real"))),
             QStringList{QStringLiteral("store.conf")});
}

void SettingsStoreTest::lockHeldByAnotherProcess() {
    QVERIFY(WriteFile(StorePath(), kSmallStore));
    SettingsStore store(StorePath());
    ReportedProblems reported;
    store.setProblemReporter(reported.reporter());

    QProcess* holder = StartWriter({QStringLiteral("hold-lock"), StorePath()});
    QVERIFY(holder->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holder->canReadLine(), 30000);
    QCOMPARE(holder->readLine(), QByteArray("locked\n"));

    const QString lockedText = QStringLiteral("Settings can't be saved: ") + StorePath()
                               + QStringLiteral(" is locked by another program");
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0")));
    // It waited for the live holder before giving up.
    QVERIFY2(waited.elapsed() >= 1900, qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(store.problem(), lockedText);
    QVERIFY(!store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0")));
    QCOMPARE(reported.texts, QStringList{lockedText});
    QCOMPARE(ReadFile(StorePath()), kSmallStore);
    QVERIFY(store.isUsable());

    // Once the holder lets go, saves go through again.
    holder->closeWriteChannel();
    QVERIFY(holder->waitForFinished());
    QCOMPARE(holder->exitCode(), 0);
    QVERIFY(store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0")));
    QCOMPARE(store.problem(), QString());
    QCOMPARE(ReadFromDisk(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("lost")),
             QStringLiteral("###,##0.0"));
    QCOMPARE(reported.texts, QStringList{lockedText});
}

void SettingsStoreTest::staleLockIsTakenOver() {
    QVERIFY(WriteFile(StorePath(), kSmallStore));
    QProcess* holder = StartWriter({QStringLiteral("hold-lock"), StorePath()});
    QVERIFY(holder->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holder->canReadLine(), 30000);
    QCOMPARE(holder->readLine(), QByteArray("locked\n"));
    holder->kill();  // the lock file stays, naming a process that is gone
    QVERIFY(holder->waitForFinished());
    QVERIFY(QFileInfo(StorePath() + QStringLiteral(".lock")).isFile());

    SettingsStore store(StorePath());
    QVERIFY(store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0")));
    QCOMPARE(store.problem(), QString());
    QCOMPARE(ReadFromDisk(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("lost")),
             QStringLiteral("###,##0.0"));
    QCOMPARE(FolderEntries(dir_->path()), QStringList{QStringLiteral("Movrant.conf")});
}

void SettingsStoreTest::leftoverLockIsTakenOverAtOnce_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");  // how long ago the lock was last written
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    QTest::newRow("empty, left by a kill") << QByteArray() << 10;
    QTest::newRow("empty, a moment ago") << QByteArray() << 0;
    QTest::newRow("cut after the process id") << QByteArray("4242\n") << 10;
    QTest::newRow("not a process id") << QByteArray("\x01\x02garbage\n\n\n") << 10;
    QTest::newRow("another host's") << self + "\nmovrant\nanother-host\n" << 10;
    QTest::newRow("a process id another program uses now") << self + "\nmovrant\n" + here + "\n"
                                                           << 10;
}

void SettingsStoreTest::leftoverLockIsTakenOverAtOnce() {
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QVERIFY(WriteFile(StorePath(), kSmallStore));
    {
        QFile lock(StorePath() + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        QCOMPARE(lock.write(content), content.size());
        QVERIFY(lock.flush());
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
    }
    SettingsStore store(StorePath());
    ReportedProblems reported;
    store.setProblemReporter(reported.reporter());

    QVERIFY(store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0")));

    QCOMPARE(reported.texts, QStringList());
    QCOMPARE(ReadFromDisk(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("lost")),
             QStringLiteral("###,##0.0"));
    QCOMPARE(FolderEntries(dir_->path()), QStringList{QStringLiteral("Movrant.conf")});
}

void SettingsStoreTest::choiceMadeWhileLockedIsSavedWhenTheLockFrees() {
    QVERIFY(WriteFile(StorePath(), kSmallStore));
    SettingsStore store(StorePath());
    QProcess* holder = StartWriter({QStringLiteral("hold-lock"), StorePath()});
    QVERIFY(holder->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holder->canReadLine(), 30000);
    QCOMPARE(holder->readLine(), QByteArray("locked\n"));

    QVERIFY(!store.saveChoice(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                              QStringLiteral("True")));
    QVERIFY(store.hasWaiting());
    QCOMPARE(store.value(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                         QStringLiteral("False")),
             QStringLiteral("True"));
    QCOMPARE(ReadFile(StorePath()), kSmallStore);

    holder->closeWriteChannel();
    QVERIFY(holder->waitForFinished());
    QVERIFY(store.retryWaiting());
    QVERIFY(!store.hasWaiting());
    QCOMPARE(ReadFromDisk(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                          QStringLiteral("lost")),
             QStringLiteral("True"));
    QCOMPARE(store.problem(), QString());
}

void SettingsStoreTest::leftoverCopiesAreRemovedAtStart_data() {
    QTest::addColumn<bool>("storeExists");
    QTest::newRow("beside a store") << true;
    QTest::newRow("before the first store was written") << false;
}

void SettingsStoreTest::leftoverCopiesAreRemovedAtStart() {
    QFETCH(bool, storeExists);
    if (storeExists) QVERIFY(WriteFile(StorePath(), kSmallStore));
    // What a save killed before its rename leaves: the new file, its lock
    // and the file Qt's writer had begun.
    const QStringList old{QStringLiteral("Movrant.conf.new-00ab12cd34ef5678"),
                          QStringLiteral("Movrant.conf.new-00ab12cd34ef5678.lock"),
                          QStringLiteral("Movrant.conf.new-00ab12cd34ef5678.XyZ123")};
    for (const QString& name : old) {
        QFile file(dir_->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
    }
    // A save of another instance under way right now keeps its file.
    const QString live = QStringLiteral("Movrant.conf.new-7777777777777777");
    QVERIFY(WriteFile(dir_->filePath(live), kSmallStore));
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("Other.conf.new-1")), kSmallStore));

    SettingsStore store(StorePath());

    QStringList expected{live, QStringLiteral("Other.conf.new-1")};
    if (storeExists) expected.prepend(QStringLiteral("Movrant.conf"));
    QCOMPARE(FolderEntries(dir_->path()), expected);
}

void SettingsStoreTest::unwritableFolder() {
    // A store file that can be written in a folder that cannot: the new file
    // and the lock cannot be made beside it. Root ignores permissions but not
    // the immutable attribute.
    const QString folder = dir_->filePath(QStringLiteral("locked"));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("locked")));
    const QString path = folder + QStringLiteral("/Movrant.conf");
    QVERIFY(WriteFile(path, kSmallStore));
    bool immutable = false;
    if (::geteuid() == 0) {
        immutable =
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
        if (!immutable)
            QSKIP("root, and chattr +i does not work here: no way to make the folder unwritable");
    } else {
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const auto restore = qScopeGuard([&] {
        if (immutable) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    SettingsStore store(path);
    ReportedProblems reported;
    store.setProblemReporter(reported.reporter());
    QCOMPARE(store.value(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("default")),
             QStringLiteral("###,##0"));
    const QString text = QStringLiteral("Settings can't be saved: folder ") + folder
                         + QStringLiteral(" is not writable");
    QVERIFY(!store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0")));
    QCOMPARE(store.problem(), text);
    QVERIFY(!store.save(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                        QStringLiteral("True")));
    QCOMPARE(reported.texts, QStringList{text});
    QCOMPARE(ReadFile(path), kSmallStore);
    QCOMPARE(FolderEntries(folder), QStringList{QStringLiteral("Movrant.conf")});
}

void SettingsStoreTest::failedWriteLeavesStoreAsItWas() {
    // The writer limits its files to 64 KB and saves a text of 100,000
    // characters: the write stops short, as on a full disk.
    QVERIFY(WriteFile(StorePath(), kSmallStore));
    QProcess* writer = StartWriter({QStringLiteral("save-limited"), StorePath(),
                                    QStringLiteral("65536"), QStringLiteral("100000")});
    QVERIFY(writer->waitForFinished(30000));
    QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer->exitCode(), 0);  // the save failed
    const QString text = QString::fromLocal8Bit(writer->readAllStandardOutput()).trimmed();
    QCOMPARE(text, QStringLiteral("Settings can't be saved: writing ") + StorePath()
                       + QStringLiteral(" failed"));
    QCOMPARE(ReadFile(StorePath()), kSmallStore);
    QCOMPARE(FolderEntries(dir_->path()), QStringList{QStringLiteral("Movrant.conf")});
}

void SettingsStoreTest::fullDiskLeavesStoreAsItWas_data() {
    // Bytes left on the disk: the store is 20 KB.
    QTest::addColumn<int>("bytesLeft");

    QTest::newRow("no room for the lock file") << 0;
    QTest::newRow("room for the lock file only") << 8192;
}

void SettingsStoreTest::fullDiskLeavesStoreAsItWas() {
    QFETCH(int, bytesLeft);
    // The writer mounts a small tmpfs of its own on the folder (root only;
    // the mount goes with the writer) and fills it before saving.
    const QString folder = dir_->filePath(QStringLiteral("small"));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("small")));
    QProcess* writer =
        StartWriter({QStringLiteral("save-on-full-disk"), folder, QString::number(bytesLeft)});
    QVERIFY(writer->waitForFinished(30000));
    QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
    if (writer->exitCode() == 77)
        QSKIP("no small disk of its own can be mounted here (needs root)");
    const QString output = QString::fromLocal8Bit(writer->readAllStandardOutput());
    QCOMPARE(output, QStringLiteral("Settings can't be saved: disk full at ") + folder
                         + QStringLiteral("/Movrant.conf\n"));
    QCOMPARE(writer->exitCode(), 0);
    QVERIFY(QDir(folder).isEmpty());  // the mount went with the writer
}

void SettingsStoreTest::damagedStoreIsCopiedFirst_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");

    // A store as the program writes it, 53 lines.
    QByteArray full("[DP]\nDP=\"###,##0.00\"\n\n[Startup]\nUSDollarBase=False\n\n[Values]\n");
    for (int slot = 0; slot <= 22; ++slot)
        full += "Text3%28" + QByteArray::number(slot) + "%29=1.5\n";
    for (int slot = 0; slot <= 23; ++slot) {
        if (slot != 22) full += "Text6%28" + QByteArray::number(slot) + "%29=2.5\n";
    }
    QByteArray strayQuote = full;
    strayQuote.replace("Text3%285%29=1.5", "Text3%285%29=1\".5");

    QTest::newRow("stray quote") << strayQuote << true;
    QTest::newRow("stray quote in the first line")
        << QByteArray(full).replace("DP=\"###,##0.00\"", "DP=\"###,##0.00") << true;
    QTest::newRow("line without '='")
        << QByteArray("[DP]\nDP=###,##0\nlost line\n[Values]\nText3(1)=2\n") << true;
    QTest::newRow("as written by the program") << full << false;
    QTest::newRow("repeated key") << QByteArray("[DP]\nDP=###,##0\nDP=###,##0.0\n") << false;
    QTest::newRow("one key spelt two ways")
        << QByteArray("[Values]\nText3(5)=1\nText3%285%29=2\n") << false;
    QTest::newRow("comments") << QByteArray("; note\n[DP]\n  ; DP=x\nDP=###,##0 ; comment \"\n")
                              << false;
    // Qt's reader takes the next line into the value; that key is lost.
    QTest::newRow("value going on in the next line")
        << QByteArray("[Values]\nText3(1)=a\\\nText3(2)=b\n") << true;
    QTest::newRow("quoted value over two lines")
        << QByteArray("[Values]\nText3(1)=\"a\nText3(2)=b\"\n") << true;
    QTest::newRow("section given twice")
        << QByteArray("[Values]\nText3(4)=1\n[DP]\nDP=x\n[Values]\nText3(5)=7\n") << false;
    QTest::newRow("General section")
        << QByteArray("[General]\na=1\n[Values]\nText3(1)=2\n") << false;
}

void SettingsStoreTest::damagedStoreIsCopiedFirst() {
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);

    QVERIFY(WriteFile(StorePath(), content));
    SettingsStore store(StorePath());
    ReportedProblems reported;
    store.setProblemReporter(reported.reporter());
    // Nothing is written before the first save.
    QVERIFY(reported.texts.isEmpty());
    QCOMPARE(FolderEntries(dir_->path()), QStringList{QStringLiteral("Movrant.conf")});

    const QString copyPath = StorePath() + QStringLiteral(".damaged");
    QVERIFY(
        store.save(QStringLiteral("Values"), QStringLiteral("Text3(9)"), QStringLiteral("9.5")));
    QCOMPARE(
        ReadFromDisk(QStringLiteral("Values"), QStringLiteral("Text3(9)"), QStringLiteral("lost")),
        QStringLiteral("9.5"));
    if (!damaged) {
        QCOMPARE(store.problem(), QString());
        QVERIFY(reported.texts.isEmpty());
        QVERIFY(!QFileInfo::exists(copyPath));
        return;
    }
    const QString text = QStringLiteral("Damaged settings file copied to ") + copyPath;
    QCOMPARE(store.problem(), text);
    QCOMPARE(reported.texts, QStringList{text});
    QCOMPARE(ReadFile(copyPath), content);

    // The rewritten store reads back whole: no copy at the next save.
    QVERIFY(QFile::remove(copyPath));
    QVERIFY(
        store.save(QStringLiteral("Values"), QStringLiteral("Text3(10)"), QStringLiteral("10.5")));
    QCOMPARE(store.problem(), QString());
    QVERIFY(!QFileInfo::exists(copyPath));
    QCOMPARE(reported.texts, QStringList{text});
}

void SettingsStoreTest::storeWrittenByItselfIsNotDamaged() {
    // Every text of roundTrip, and every program key, in one store.
    QList<SettingsStore::Entry> entries;
    const QStringList texts{QStringLiteral("a=b;c ; d"),
                            QStringLiteral("#comment?"),
                            QStringLiteral("\"quoted\" 'single' \""),
                            QStringLiteral("C:\\x41\\n\\"),
                            QStringLiteral("@Variant(\\0\\0\\0\\x2)"),
                            QStringLiteral("a, b ,c,"),
                            QStringLiteral("x\n[DP]\nDP=evil\n"),
                            QStringLiteral("\t\r\n\x01\x1f\x7f"),
                            QString(QChar(0)) + QStringLiteral("x"),
                            QStringLiteral("Ä€漢字😀\u00a0\u200b"),
                            QStringLiteral("=\\\n\"")};
    for (qsizetype i = 0; i < texts.size(); ++i)
        entries.append(
            {QStringLiteral("Values"), QStringLiteral("Odd %1 [=;\"\\/]").arg(i), texts[i]});
    for (const auto& [section, key] : ProgramKeys())
        entries.append({section, key, key + QStringLiteral("=\";")});
    entries.append({QStringLiteral("General"), QStringLiteral("x"), QStringLiteral("y")});

    SettingsStore store(StorePath());
    QVERIFY(store.saveBatch(entries));
    QCOMPARE(iniKeyCount(ReadFile(StorePath())), entries.size());
    QCOMPARE(iniKeyLineCount(ReadFile(StorePath())), entries.size());
    SettingsStore again(StorePath());
    QVERIFY(again.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0")));
    QCOMPARE(again.problem(), QString());
    QCOMPARE(FolderEntries(dir_->path()), QStringList{QStringLiteral("Movrant.conf")});
    for (qsizetype i = 0; i < texts.size(); ++i)
        QCOMPARE(ReadFromDisk(QStringLiteral("Values"), QStringLiteral("Odd %1 [=;\"\\/]").arg(i),
                              QString()),
                 texts[i]);
}

void SettingsStoreTest::batchSaveIsOneRewrite() {
    QVERIFY(WriteFile(StorePath(), kSmallStore));
    SettingsStore store(StorePath());
    QList<SettingsStore::Entry> rates;
    for (int slot = 0; slot <= 22; ++slot)
        rates.append({QStringLiteral("Values"), QStringLiteral("Text3(%1)").arg(slot),
                      QString::number(slot) + QStringLiteral(".25")});
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(StorePath()).constData(), &before), 0);

    QVERIFY(store.saveBatch(rates));
    QCOMPARE(store.rewriteCount(), 1);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(StorePath()).constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino);
    for (const SettingsStore::Entry& entry : rates) {
        QCOMPARE(store.value(entry.section, entry.key, QString()), entry.text);
        QCOMPARE(ReadFromDisk(entry.section, entry.key, QString()), entry.text);
    }
    QCOMPARE(ReadFromDisk(QStringLiteral("DP"), QStringLiteral("DP"), QString()),
             QStringLiteral("###,##0"));

    // An empty batch writes nothing.
    QVERIFY(store.saveBatch({}));
    QCOMPARE(store.rewriteCount(), 1);
    // A single save is one rewrite too.
    QVERIFY(store.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0")));
    QCOMPARE(store.rewriteCount(), 2);

    // Keys are removed in the same rewrite as the others are written; an
    // empty text is stored as empty.
    const QString gone = QStringLiteral("gone");
    QVERIFY(store.saveBatch({{QStringLiteral("Values"), QStringLiteral("Text3(4)"), {}, true},
                             {QStringLiteral("Values"), QStringLiteral("Text3(5)"), {}},
                             {QStringLiteral("PerEuro"), QStringLiteral("CZK"), {}, true}}));
    QCOMPARE(store.rewriteCount(), 3);
    // Removing keys that are not there is no rewrite.
    QVERIFY(store.saveBatch({{QStringLiteral("PerEuro"), QStringLiteral("CZK"), {}, true}}));
    QCOMPARE(store.rewriteCount(), 3);
    QCOMPARE(store.problem(), QString());
    QCOMPARE(store.value(QStringLiteral("Values"), QStringLiteral("Text3(4)"), gone), gone);
    QCOMPARE(ReadFromDisk(QStringLiteral("Values"), QStringLiteral("Text3(4)"), gone), gone);
    QCOMPARE(ReadFromDisk(QStringLiteral("Values"), QStringLiteral("Text3(5)"), gone), QString());
    QCOMPARE(ReadFromDisk(QStringLiteral("Values"), QStringLiteral("Text3(6)"), gone),
             QStringLiteral("6.25"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settingsstoretest.moc"
