// The program in each of its languages: every text the converter, About,
// splash and help windows show is translated (only currency codes, numbers
// and the program's name stay as in English, and the few words a language
// shares with English), every caption and prompt fits its box, and the
// language changes neither the numbers, the store nor the object names.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <memory>

#include "core/currencycatalogue.h"
#include "core/currencytable.h"
#include "i18n/currencytexts.h"
#include "i18n/translations.h"
#include "rates/ratesreader.h"
#include "settings/ratesource.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "tests/support/windowfixture.h"
#include "ui/about/aboutwindow.h"
#include "ui/common/appinfo.h"
#include "ui/common/labelfitter.h"
#include "ui/common/textfitting.h"
#include "ui/converter/currencygrid.h"
#include "ui/help/helpcommand.h"
#include "ui/help/helpviewer.h"
#include "ui/splash/splashwindow.h"

using movrant::CurrencyTable;
using movrant::RateSetKind;
using movrant::SlotCount;

namespace {

constexpr int GermanMarkButton = 10;

// What a window shows, by where it shows it ("Label1/text after DEM").
using Texts = QMap<QString, QString>;

// A caption or prompt may shrink to fit its box, but no further than this
// share of its design size, as far as a number box may shrink: below it a
// text is too small to read.
constexpr qreal ReadableShare = TextFitting::NumberBoxFloor;

// Whole texts that are the same word in the language as in English.
const QMap<QString, QSet<QString>>& sharedWords() {
    static const QMap<QString, QSet<QString>> words{
        {QStringLiteral("de"), {"Euro", "OK", "Version", "Version 2.0"}},
        {QStringLiteral("fr"), {"Euro", "OK", "Version", "Version 2.0", "Animations"}},
        {QStringLiteral("it"), {"Euro", "OK", "&File", "File"}},
        {QStringLiteral("es"), {"Euro"}},
        {QStringLiteral("nl"), {"Euro", "OK", "&Help", "Help"}},
        {QStringLiteral("pt"), {"Euro", "OK"}},
    };
    return words;
}

// A text with nothing to translate: currency codes, numbers, punctuation and
// the program's name.
bool languageNeutral(QString text) {
    for (const movrant::CurrencySlot& slot : CurrencyTable::allSlots()) {
        text.remove(
            QString::fromLatin1(slot.isoCode.data(), static_cast<qsizetype>(slot.isoCode.size())));
    }
    text.remove(QStringLiteral("Movrant"));
    static const QRegularExpression noWords(QStringLiteral("^[\\d\\s\\p{P}\\p{S}]*$"));
    return noWords.match(text).hasMatch();
}

// Qt's own helpers, such as the menu bar's overflow button and its menu:
// they show the program's texts only as copies of what their owners show.
bool isQtInternal(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // A scroll area's viewport is Qt's, what it shows is not.
        if (w->objectName().startsWith(QLatin1String("qt_"))
            && w->objectName() != QLatin1String("qt_scrollarea_viewport")) {
            return true;
        }
        const auto* bar = qobject_cast<const QMenuBar*>(w->parentWidget());
        if (bar && qobject_cast<const QToolButton*>(w)) return true;
        const auto* menu = qobject_cast<const QMenu*>(w);
        if (bar && menu && !bar->actions().contains(menu->menuAction())) return true;
    }
    return false;
}

// An amount longer than any box takes.
QString tooLongAmount() { return QString(CurrencyGrid::NumberTextLimit + 1, u'1'); }

void add(Texts& texts, const QString& where, const QString& text) {
    if (!text.isEmpty()) texts.insert(where, text);
}

// Every text of a window and its children: captions, tooltips, accessible
// names and descriptions, titles, menus and their actions. The texts in
// number boxes are the user's numbers, the same in every language.
void collect(Texts& texts, QWidget* root, const QString& moment) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    int unnamed = 0;
    for (QWidget* widget : widgets) {
        if (isQtInternal(widget)) continue;
        const QString name =
            widget->objectName().isEmpty()
                ? QStringLiteral("%1#%2").arg(widget->metaObject()->className()).arg(unnamed++)
                : widget->objectName();
        const QString where = root->objectName() + u'/' + name + u'/';
        const QString when = u' ' + moment;
        add(texts, where + QStringLiteral("toolTip") + when, widget->toolTip());
        add(texts, where + QStringLiteral("accessibleName") + when, widget->accessibleName());
        add(texts, where + QStringLiteral("accessibleDescription") + when,
            widget->accessibleDescription());
        add(texts, where + QStringLiteral("whatsThis") + when, widget->whatsThis());
        add(texts, where + QStringLiteral("statusTip") + when, widget->statusTip());
        if (widget->isWindow())
            add(texts, where + QStringLiteral("title") + when, widget->windowTitle());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(texts, where + QStringLiteral("text") + when, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(texts, where + QStringLiteral("text") + when, button->text());
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            add(texts, where + QStringLiteral("placeholder") + when, box->placeholderText());
        } else if (auto* browser = qobject_cast<QTextBrowser*>(widget)) {
            add(texts, where + QStringLiteral("text") + when, browser->toPlainText());
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            add(texts, where + QStringLiteral("title") + when, menu->title());
        }
        const QList<QAction*> actions = widget->actions();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            QAction* action = actions[i];
            const QString at =
                where + QStringLiteral("action %1 %2/").arg(i).arg(action->objectName());
            add(texts, at + QStringLiteral("text") + when, action->text());
            add(texts, at + QStringLiteral("toolTip") + when, action->toolTip());
            add(texts, at + QStringLiteral("statusTip") + when, action->statusTip());
        }
    }
}

// The language of one test: the program's translation and Qt's, and the
// locale that dates are written in; none for English.
class Language {
public:
    explicit Language(const QString& language) : saved_(QLocale()) {
        if (language.isEmpty()) return;
        QLocale::setDefault(QLocale(language));
        translations_ = std::make_unique<Translations>(QLocale(language));
    }
    ~Language() { QLocale::setDefault(saved_); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    const Translations* translations() const { return translations_.get(); }

private:
    QLocale saved_;
    std::unique_ptr<Translations> translations_;
};

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private:
    // The main window through a day's use, and the other windows.
    Texts survey() {
        Texts texts;
        {
            WindowFixture fx;
            ConverterWindow& window = fx.loadWindow();
            collect(texts, &window, QStringLiteral("at start"));
            for (int index = 1; index <= SlotCount; ++index) {
                QTest::mouseMove(fx.button(index));
            }
            collect(texts, &window, QStringLiteral("hovering, euro base"));
            fx.convert(QStringLiteral("100"), GermanMarkButton);
            collect(texts, &window, QStringLiteral("after 100 DEM"));
            fx.convert(QStringLiteral("abc"), GermanMarkButton);
            collect(texts, &window, QStringLiteral("after a refused amount"));
            fx.convert(tooLongAmount(), GermanMarkButton);
            collect(texts, &window, QStringLiteral("after a too long amount"));
            fx.action(QStringLiteral("MnuSwit"))->trigger();
            for (int index = 1; index <= SlotCount; ++index) {
                QTest::mouseMove(fx.button(index));
            }
            collect(texts, &window, QStringLiteral("hovering, dollar base"));
            fx.action(QStringLiteral("EditMenu"))->trigger();
            fx.box(SettingsKeys::rateKey(RateSetKind::PerDollar, 9))->setText(QStringLiteral("x"));
            fx.action(QStringLiteral("NormalMenu"))->trigger();
            window.close();
            collect(texts, &window, QStringLiteral("in edit mode"));
            for (int i = 0; i < fx.messages.shown.size(); ++i) {
                add(texts, QStringLiteral("message %1").arg(i), fx.messages.shown[i].text);
            }
        }
        {
            WindowFixture fx;
            fx.store->seed(SettingsKeys::ratesSection,
                           SettingsKeys::rateKey(RateSetKind::PerEuro, 9), QStringLiteral("x"));
            ConverterWindow& window = fx.loadWindow();
            fx.convert(QStringLiteral("1"), GermanMarkButton);
            collect(texts, &window, QStringLiteral("after a bad rate"));
        }
        const QDate day(2026, 12, 1);
        const QDate today(2026, 12, 13);
        for (const auto kind :
             {RateSource::Kind::BuiltIn, RateSource::Kind::Ecb, RateSource::Kind::Hand}) {
            RateSource source;
            source.kind = kind;
            source.date = day;
            add(texts, QStringLiteral("rate source %1").arg(static_cast<int>(kind)),
                source.description(today));
        }
        {
            AboutWindow about(AppInfo::build());
            collect(texts, &about, QStringLiteral("before load"));
            about.load();
            collect(texts, &about, QStringLiteral("after load"));
            about.reject();
        }
        {
            SplashWindow splash(AppInfo::build());
            collect(texts, &splash, QStringLiteral("before load"));
            splash.load();
            collect(texts, &splash, QStringLiteral("after load"));
            splash.unload();
        }
        {
            HelpViewer help(nullptr);
            help.showContents(QStringLiteral("/nonexistent/movrant/index.html"));
            collect(texts, &help, QStringLiteral("without its file"));
        }
        add(texts, QStringLiteral("no help"), HelpCommand::noHelpText());
        {
            // A store that is a folder says so in the status line.
            QTemporaryDir folder;
            SettingsStore store(folder.path());
            (void)store.save(SettingsKeys::formatSection, SettingsKeys::formatKey,
                             QStringLiteral("###,##0"));
            add(texts, QStringLiteral("store problem"), store.problem());
        }
        // Why a rates file is refused, as the rates commands show it.
        const QList<QByteArray> ratesFiles{
            "",
            "<html><body>Not found</body></html>",
            QByteArray("<gesmes:Envelope><Cube><Cube time=\"2026-12-11\"><Cube currency=\"USD\" "
                       "rate=\"1.08\"/></Cube></Cube></gesmes:Envelope>"),
            "<gesmes:Envelope><Cube><Cube time=\"2099-01-01\"></Cube></Cube></gesmes:Envelope>",
            "Date,USD,\n11 December 2026,1.08,1.2,\n",
        };
        for (qsizetype i = 0; i < ratesFiles.size(); ++i) {
            add(texts, QStringLiteral("rates file %1").arg(i),
                movrant::RatesReader::read(ratesFiles[i], QDate(2026, 12, 13)).refusal.detail);
        }
        return texts;
    }

    static void addLanguageRows(bool withEnglish = false) {
        QTest::addColumn<QString>("language");
        if (withEnglish) QTest::newRow("en") << QString();
        for (const QString& language : Translations::available()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    // Whether a label's text fits it in its fitted font (its own font when
    // nothing fits it), and the font is still readable.
    static QString labelProblem(QLabel* label) {
        if (!label || label->text().isEmpty()) return {};
        LabelFitter* fitter = LabelFitter::of(label);
        if (fitter) fitter->fit();
        const QFont design = fitter ? fitter->designFont() : label->font();
        const qreal share = label->font().pointSizeF() / design.pointSizeF();
        const int width = TextFitting::labelTextWidth(label);
        if (TextFitting::fitsWidth(label->font(), label->text(), width) && share >= ReadableShare) {
            return {};
        }
        return QStringLiteral("%1 \"%2\": %3 px of %4 px at %5 of its size")
            .arg(label->objectName(), label->text())
            .arg(TextFitting::requiredWidth(label->font(), label->text()))
            .arg(width)
            .arg(share);
    }

    static QString captionProblem(QToolButton* button) {
        const QFont fitted =
            TextFitting::fitFontToWidth(button->font(), button->text(), button->width());
        const qreal share = fitted.pointSizeF() / button->font().pointSizeF();
        if (TextFitting::fitsWidth(fitted, button->text(), button->width())
            && share >= ReadableShare) {
            return {};
        }
        return QStringLiteral("%1 \"%2\": %3 px of %4 px at %5 of its size")
            .arg(button->objectName(), button->text())
            .arg(TextFitting::requiredWidth(fitted, button->text()))
            .arg(button->width())
            .arg(share);
    }

private slots:
    void everyLanguageIsBuiltIn() {
        QCOMPARE(Translations::available(), QStringList({"de", "es", "fr", "it", "nl", "pt"}));
    }

    void localeChoosesTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        // clang-format off
        QTest::newRow("German, Germany") << "de_DE" << "de";
        QTest::newRow("German, Austria") << "de_AT" << "de";
        QTest::newRow("French, Belgium") << "fr_BE" << "fr";
        QTest::newRow("Italian, Italy") << "it_IT" << "it";
        QTest::newRow("Spanish, Spain") << "es_ES" << "es";
        QTest::newRow("Dutch, Belgium") << "nl_BE" << "nl";
        QTest::newRow("Portuguese, Portugal") << "pt_PT" << "pt";
        QTest::newRow("English: none") << "en_IE" << "";
        QTest::newRow("Finnish: English") << "fi_FI" << "";
        QTest::newRow("C locale: English") << "C" << "";
        // clang-format on
    }
    void localeChoosesTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        const QString english = CurrencyTexts::name(9);
        {
            const Translations translations{QLocale(locale)};
            QCOMPARE(translations.language(), language);
            QCOMPARE(translations.hasQtTexts(), !language.isEmpty());
            QCOMPARE(CurrencyTexts::name(9) == english, language.isEmpty());
        }
        // Gone with the object: English again.
        QCOMPARE(CurrencyTexts::name(9), english);
    }

    void qtOwnTextsFollow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        // clang-format off
        QTest::newRow("de") << "de" << "Abbrechen";
        QTest::newRow("fr") << "fr" << "Annuler";
        QTest::newRow("it") << "it" << "Annulla";
        QTest::newRow("es") << "es" << "Cancelar";
        QTest::newRow("nl") << "nl" << "Annuleren";
        QTest::newRow("pt, from Qt's pt_BR") << "pt" << "Cancelar";
        // clang-format on
    }
    void qtOwnTextsFollow() {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        const Translations translations{QLocale(language)};
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    void englishNamesAreTheCoresOwn() {
        // Every currency of the catalogue, the window's 24 first.
        for (int id = 0; id < movrant::CurrencyCatalogue::Size; ++id) {
            const movrant::CatalogueCurrency& currency = movrant::CurrencyCatalogue::at(id);
            QCOMPARE(CurrencyTexts::name(id),
                     QString::fromUtf8(currency.name.data(),
                                       static_cast<qsizetype>(currency.name.size())));
            QCOMPARE(CurrencyTexts::caption(id),
                     QString::fromUtf8(currency.caption.data(),
                                       static_cast<qsizetype>(currency.caption.size())));
        }
        QCOMPARE(CurrencyTexts::name(movrant::CurrencyCatalogue::Size), QString());
    }

    void everyTextIsTranslated_data() { addLanguageRows(); }
    void everyTextIsTranslated() {
        QFETCH(QString, language);
        const Texts english = survey();
        QVERIFY(english.size() > 200);
        QVERIFY(english.contains(QStringLiteral("frmCurr/Cmd1(10)/toolTip hovering, dollar base")));
        QVERIFY(english.contains(QStringLiteral("store problem")));
        for (int i = 0; i < 5; ++i)
            QVERIFY(english.contains(QStringLiteral("rates file %1").arg(i)));
        const Language installed(language);
        const Texts translated = survey();
        for (const QString& key : translated.keys()) {
            if (!english.contains(key)) qWarning("only translated: %s", qPrintable(key));
        }
        for (const QString& key : english.keys()) {
            if (!translated.contains(key)) qWarning("only English: %s", qPrintable(key));
        }
        QCOMPARE(translated.keys(), english.keys());
        QStringList untranslated;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString text = translated.value(it.key());
            if (text != it.value() || languageNeutral(text)) continue;
            if (sharedWords().value(language).contains(text)) continue;
            untranslated.append(it.key() + QStringLiteral(": ") + text);
        }
        for (const QString& text : untranslated) qWarning("untranslated %s", qPrintable(text));
        QVERIFY2(untranslated.isEmpty(), "texts left in English (see above)");
    }

    void captionsAndPromptsFit_data() { addLanguageRows(true); }
    void captionsAndPromptsFit() {
        QFETCH(QString, language);
        const Language installed(language);
        QStringList problems;
        {
            WindowFixture fx;
            ConverterWindow& window = fx.loadWindow();
            // The menu titles fit the bar: none moves into its overflow menu.
            QMenuBar* bar = window.menuBar();
            for (QAction* menu : bar->actions()) {
                if (!bar->rect().contains(bar->actionGeometry(menu))) {
                    problems.append(QStringLiteral("menu %1 beyond the bar").arg(menu->text()));
                }
            }
            for (QToolButton* button : window.findChildren<QToolButton*>()) {
                if (isQtInternal(button)) continue;
                if (const QString problem = captionProblem(button); !problem.isEmpty()) {
                    problems.append(problem);
                }
            }
            QLabel* prompt = fx.promptLabel();
            for (int index = 1; index <= SlotCount; ++index) {
                fx.convert(QStringLiteral("1"), index);
                problems.append(labelProblem(prompt));
            }
            for (const QString& amount : {QStringLiteral("abc"), tooLongAmount()}) {
                fx.convert(amount, GermanMarkButton);
                problems.append(labelProblem(prompt));
            }
            // The status line: the built-in rates, stale ECB rates, the edit-mode guidance.
            auto* statusLine = window.findChild<QLabel*>(QStringLiteral("statusLine"));
            problems.append(labelProblem(statusLine));
            RateSource stale;
            stale.kind = RateSource::Kind::Ecb;
            stale.date = QDate(2026, 11, 2);
            statusLine->setText(stale.description(QDate(2026, 12, 13)));
            problems.append(labelProblem(statusLine));
            fx.action(QStringLiteral("EditMenu"))->trigger();
            problems.append(labelProblem(statusLine));
            // The longest reason a rate is refused, for the longest name.
            fx.box(SettingsKeys::rateKey(RateSetKind::PerEuro, 0))->setText(QStringLiteral("1,5"));
            fx.action(QStringLiteral("NormalMenu"))->trigger();
            QVERIFY(window.inEditMode());
            problems.append(labelProblem(statusLine));
        }
        {
            // Every rate not a number: each button asks to check its rate.
            WindowFixture fx;
            for (int slot = 0; slot < SlotCount; ++slot) {
                fx.store->seed(SettingsKeys::ratesSection,
                               SettingsKeys::rateKey(RateSetKind::PerEuro, slot),
                               QStringLiteral("x"));
            }
            fx.loadWindow();
            for (int index = 1; index < SlotCount; ++index) {
                fx.convert(QStringLiteral("1"), index);
                QVERIFY(fx.promptLabel()->text() != CurrencyTexts::name(index - 1));
                problems.append(labelProblem(fx.promptLabel()));
            }
        }
        {
            AboutWindow about(AppInfo::build());
            for (QLabel* label : about.findChildren<QLabel*>())
                problems.append(labelProblem(label));
            about.load();
            for (QLabel* label : about.findChildren<QLabel*>())
                problems.append(labelProblem(label));
            about.reject();
        }
        {
            SplashWindow splash(AppInfo::build());
            for (QLabel* label : splash.findChildren<QLabel*>())
                problems.append(labelProblem(label));
            splash.load();
            for (QLabel* label : splash.findChildren<QLabel*>())
                problems.append(labelProblem(label));
            splash.unload();
        }
        problems.removeAll(QString());
        for (const QString& problem : problems) qWarning("%s", qPrintable(problem));
        QVERIFY2(problems.isEmpty(), "captions or prompts do not fit (see above)");
    }

    // Numbers, the store and the object names are the same in every language.
    void languageChangesNoNumberKeyOrName_data() { addLanguageRows(); }
    void languageChangesNoNumberKeyOrName() {
        QFETCH(QString, language);
        const auto run = [](QStringList& results, QStringList& saves, QStringList& names) {
            WindowFixture fx;
            ConverterWindow& window = fx.loadWindow();
            fx.action(QStringLiteral("IntegerMenu"))->trigger();
            fx.action(QStringLiteral("OneMenu"))->trigger();
            fx.convert(QStringLiteral("1,234.5"), GermanMarkButton);
            fx.action(QStringLiteral("MnuSwit"))->trigger();
            fx.action(QStringLiteral("EditMenu"))->trigger();
            fx.box(SettingsKeys::rateKey(RateSetKind::PerDollar, 9))
                ->setText(QStringLiteral("1.8"));
            fx.action(QStringLiteral("NormalMenu"))->trigger();
            fx.convert(QStringLiteral("1,000"), 24);
            for (int slot = 0; slot < SlotCount; ++slot) results.append(fx.result(slot));
            results.append(fx.amountBox()->text());
            for (const RecordingStore::Call& save : fx.store->saves) {
                // The moment of the edit differs from run to run; its form must not.
                const bool moment =
                    save.key == SettingsKeys::rateUpdatedKey
                    && QDateTime::fromString(save.text, Qt::ISODateWithMs).isValid();
                saves.append(save.section + u'/' + save.key + u'='
                             + (moment ? QStringLiteral("<ISO date and time>") : save.text));
            }
            for (const QObject* object : window.findChildren<QObject*>()) {
                names.append(object->objectName());
            }
        };
        QStringList englishResults, englishSaves, englishNames;
        run(englishResults, englishSaves, englishNames);
        QCOMPARE(englishResults.at(9), QStringLiteral("1,948.5"));
        const Language installed(language);
        QVERIFY(installed.translations() && !installed.translations()->language().isEmpty());
        QStringList results, saves, names;
        run(results, saves, names);
        QCOMPARE(results, englishResults);
        QCOMPARE(saves, englishSaves);
        QCOMPARE(names, englishNames);
    }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
