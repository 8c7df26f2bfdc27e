#include "tests/support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QToolButton>

#include "settings/storedchoices.h"
#include "ui/converter/inspectionaids.h"

WindowFixture::WindowFixture()
    : store(std::make_unique<RecordingStore>(dir.filePath(QStringLiteral("Movrant.ini")))) {}

WindowFixture::~WindowFixture() = default;

ConverterWindow& WindowFixture::window() {
    if (!window_) {
        window_ = std::make_unique<ConverterWindow>(*store, sound, messages, fetcher);
        window_->setSaveFileChooser(saveChooser);
    }
    return *window_;
}

ConverterWindow& WindowFixture::loadWindow() {
    ConverterWindow& converter = window();
    converter.load();
    converter.activateWindow();
    activeAfterLoad = QTest::qWaitForWindowActive(&converter);
    return converter;
}

void WindowFixture::destroyWindow() { window_.reset(); }

void WindowFixture::seedShownCurrencies(const movrant::CurrencyList& shown) {
    const SettingsStore::Entry entry = StoredChoices::shownCurrenciesEntry(*store, shown);
    store->seed(entry.section, entry.key, entry.text);
}

QAction* WindowFixture::action(const QString& name) { return window().findChild<QAction*>(name); }

QToolButton* WindowFixture::button(int index) {
    return window().findChild<QToolButton*>(QStringLiteral("Cmd1(%1)").arg(index));
}

QLineEdit* WindowFixture::box(const QString& name) { return window().findChild<QLineEdit*>(name); }

QString WindowFixture::result(int slot) {
    QLineEdit* found = resultBox(slot);
    return found ? found->text() : QStringLiteral("<no box>");
}

QLineEdit* WindowFixture::resultBox(int slot) { return box(QStringLiteral("Text2(%1)").arg(slot)); }

QLineEdit* WindowFixture::rateBox(movrant::RateSetKind set, int slot) {
    const bool perEuro = set == movrant::RateSetKind::PerEuro;
    return box((perEuro ? QStringLiteral("Text3(%1)") : QStringLiteral("Text6(%1)")).arg(slot));
}

QStringList WindowFixture::rateTexts() {
    QStringList texts;
    for (const auto set : {movrant::RateSetKind::PerEuro, movrant::RateSetKind::PerDollar}) {
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            QLineEdit* found = rateBox(set, slot);
            texts.append(found ? found->text() : QStringLiteral("<no box>"));
        }
    }
    return texts;
}

QLabel* WindowFixture::magnifierPicture() {
    return window().findChild<QLabel*>(QStringLiteral("Image1"));
}

QLabel* WindowFixture::promptLabel() {
    return window().findChild<QLabel*>(QStringLiteral("Label1"));
}

InspectionAids* WindowFixture::aids() { return window().findChild<InspectionAids*>(); }

void WindowFixture::setDollarBase(bool dollarBase) {
    action(QStringLiteral("MnuSwit"))->setChecked(dollarBase);
}

QImage WindowFixture::buttonPicture(int index) {
    return button(index)
        ->icon()
        .pixmap(QSize(32, 32))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QImage WindowFixture::shownPicture() {
    return magnifierPicture()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

void WindowFixture::convert(const QString& amount, int buttonIndex) {
    box(QStringLiteral("Text1"))->setText(amount);
    QTest::mouseClick(button(buttonIndex), Qt::LeftButton);
}

QImage WindowFixture::face(const QPixmap& picture) {
    QImage face(picture.size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(window().palette().color(QPalette::Window));
    QPainter painter(&face);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return face;
}

bool WindowFixture::sameImage(const QImage& a, const QImage& b) {
    return !a.isNull()
           && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}
