// Numbers and the prompt fitted to their boxes in the converter window: for
// result, rate and amount boxes, texts that fit, texts that need a smaller
// font and texts wider than the box even at its floor, at two font sizes,
// each reaching its box the way a user makes it: a conversion, the load,
// a base switch in edit mode, typing.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QtMath>

#include "settings/settingskeys.h"
#include "tests/support/applicationfontsize.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/common/numberboxfitter.h"
#include "ui/common/textfitting.h"

namespace {

constexpr int GermanMarkButton = 10, GermanMark = 9, ItalianLira = 13, EuroButton = 24;
constexpr int LuxembourgFranc = 14;

// The position of the first character drawn in a painted line edit.
int firstShownPosition(QLineEdit* box) {
    box->grab();  // a paint settles the line edit's scrolling
    const QRect text = TextFitting::lineEditTextRect(box);
    return box->cursorPositionAt(QPoint(text.left(), text.center().y()));
}

QString digits(int count) {
    QString text;
    for (int i = 0; i < count; ++i) text += QChar(u'1' + i % 9);
    return text;
}

}  // namespace

class ConverterWindowFittingTest : public WindowTest {
    Q_OBJECT

private:
    // The box shows the start of its text, its font is never below the floor,
    // and the row's case holds: the design font, a smaller one with the whole
    // text in sight, or the floor.
    void checkBox(QLineEdit* box, qreal points, const QString& expected) {
        QVERIFY(box);
        NumberBoxFitter* fitter = NumberBoxFitter::of(box);
        QVERIFY(fitter);
        QCOMPARE(fitter->designFont().pointSizeF(), points);
        const qreal size = box->font().pointSizeF();
        const QString why = QStringLiteral("\"%1\" at %2 pt needs %3 px of %4 px")
                                .arg(box->text())
                                .arg(size)
                                .arg(TextFitting::requiredWidth(box->font(), box->text(),
                                                                TextFitting::Measure::LineEdit))
                                .arg(TextFitting::lineEditTextWidth(box));
        QVERIFY2(size >= points * TextFitting::NumberBoxFloor - 1e-9, qPrintable(why));
        QVERIFY2(firstShownPosition(box) == 0, qPrintable(why));
        if (expected == QLatin1String("fits")) {
            QVERIFY2(box->font() == fitter->designFont(), qPrintable(why));
        } else if (expected == QLatin1String("shrinks")) {
            QVERIFY2(size < points && fitter->textFits(), qPrintable(why));
        } else {
            QVERIFY2(
                qFuzzyCompare(size, points * TextFitting::NumberBoxFloor) && !fitter->textFits(),
                qPrintable(why));
        }
    }

private slots:
    void numberBoxes_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Result boxes: the German Mark's box after a conversion from it.
        // The boxes grow with the font, and widen (the window with them) for
        // a result up to sixteen digits that would not fit at their floor.
        // clang-format off
        QTest::newRow("result, 9 pt, fits") << 9.0 << "conversion" << "1936.27" << "fits";
        QTest::newRow("result, 9 pt, shrinks") << 9.0 << "conversion" << "193627000" << "shrinks";
        QTest::newRow("result, 9 pt, box widens")
            << 9.0 << "conversion" << "2367630030660" << "shrinks";
        QTest::newRow("result, 9 pt, beyond the floor")
            << 9.0 << "conversion" << digits(41) << "floor";
        QTest::newRow("result, 13.5 pt, fits") << 13.5 << "conversion" << "1936.27" << "fits";
        QTest::newRow("result, 13.5 pt, shrinks")
            << 13.5 << "conversion" << "193627000" << "shrinks";
        QTest::newRow("result, 13.5 pt, box widens")
            << 13.5 << "conversion" << "2367630030660" << "shrinks";
        QTest::newRow("result, 13.5 pt, beyond the floor")
            << 13.5 << "conversion" << digits(41) << "floor";
        // The Italian Lira of a million euro: 1,936,270,000.00.
        QTest::newRow("result, 9 pt, lira of a million euro")
            << 9.0 << "million euro" << "1000000" << "shrinks";
        QTest::newRow("result, 13.5 pt, lira of a million euro")
            << 13.5 << "million euro" << "1000000" << "shrinks";
        // Rate boxes: the Italian Lira's rate per euro from the store, in edit mode.
        QTest::newRow("rate, 9 pt, fits") << 9.0 << "load" << "1.95583" << "fits";
        QTest::newRow("rate, 9 pt, shrinks") << 9.0 << "load" << "1936.270000" << "shrinks";
        QTest::newRow("rate, 9 pt, beyond the floor") << 9.0 << "load" << digits(23) << "floor";
        QTest::newRow("rate, 13.5 pt, fits") << 13.5 << "load" << "1.95583" << "fits";
        QTest::newRow("rate, 13.5 pt, shrinks") << 13.5 << "load" << "1936.270000" << "shrinks";
        QTest::newRow("rate, 13.5 pt, beyond the floor")
            << 13.5 << "load" << digits(23) << "floor";
        // The rate per US dollar, shown by a base switch in edit mode.
        QTest::newRow("rate, 9 pt, base switch, beyond the floor")
            << 9.0 << "base switch" << digits(23) << "floor";
        QTest::newRow("rate, 13.5 pt, base switch, beyond the floor")
            << 13.5 << "base switch" << digits(23) << "floor";
        // A rate typed in edit mode, then Tab.
        QTest::newRow("rate, 9 pt, typed, shrinks") << 9.0 << "rate typed" << "1936.270000"
                                                    << "shrinks";
        QTest::newRow("rate, 13.5 pt, typed, beyond the floor")
            << 13.5 << "rate typed" << digits(23) << "floor";
        // The amount box: typed, then a click on the German Mark.
        QTest::newRow("amount, 9 pt, fits") << 9.0 << "amount typed" << "1936.27" << "fits";
        QTest::newRow("amount, 9 pt, shrinks") << 9.0 << "amount typed" << digits(34) << "shrinks";
        QTest::newRow("amount, 9 pt, beyond the floor")
            << 9.0 << "amount typed" << digits(50) << "floor";
        QTest::newRow("amount, 13.5 pt, fits") << 13.5 << "amount typed" << digits(18) << "fits";
        QTest::newRow("amount, 13.5 pt, shrinks")
            << 13.5 << "amount typed" << digits(26) << "shrinks";
        QTest::newRow("amount, 13.5 pt, beyond the floor")
            << 13.5 << "amount typed" << digits(50) << "floor";
        // clang-format on
    }
    void numberBoxes() {
        QFETCH(qreal, points);
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const ApplicationFontSize font(points);
        const QString perEuro = SettingsKeys::rateKey(movrant::RateSetKind::PerEuro, ItalianLira);
        const QString perDollar =
            SettingsKeys::rateKey(movrant::RateSetKind::PerDollar, ItalianLira);
        if (way == QLatin1String("load"))
            fx_->store->seed(SettingsKeys::ratesSection, perEuro, text);
        if (way == QLatin1String("base switch")) {
            fx_->store->seed(SettingsKeys::ratesSection, perDollar, text);
        }
        ConverterWindow& window = fx_->loadWindow();
        QVERIFY(fx_->activeAfterLoad);

        if (way == QLatin1String("conversion")) {
            fx_->convert(text, GermanMarkButton);
            checkBox(fx_->resultBox(GermanMark), points, expected);
        } else if (way == QLatin1String("million euro")) {
            fx_->convert(text, EuroButton);
            QCOMPARE(fx_->result(ItalianLira), QStringLiteral("1,936,270,000.00"));
            checkBox(fx_->resultBox(ItalianLira), points, expected);
        } else if (way == QLatin1String("load")) {
            fx_->action(QStringLiteral("EditMenu"))->trigger();
            QVERIFY(window.inEditMode());
            checkBox(fx_->box(perEuro), points, expected);
        } else if (way == QLatin1String("base switch")) {
            fx_->action(QStringLiteral("EditMenu"))->trigger();
            fx_->action(QStringLiteral("MnuSwit"))->trigger();
            QVERIFY(fx_->action(QStringLiteral("MnuSwit"))->isChecked());
            QCOMPARE(fx_->box(perDollar)->text(), text);
            checkBox(fx_->box(perDollar), points, expected);
        } else if (way == QLatin1String("rate typed")) {
            fx_->action(QStringLiteral("EditMenu"))->trigger();
            QLineEdit* box = fx_->box(perEuro);
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            box->selectAll();
            QTest::keyClicks(box, text);
            QCOMPARE(box->text(), text);
            QTest::keyClick(box, Qt::Key_Tab);
            QTRY_VERIFY(!box->hasFocus());
            checkBox(box, points, expected);
        } else {
            QLineEdit* box = fx_->amountBox();
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            box->selectAll();
            QTest::keyClicks(box, text);
            QCOMPARE(box->text(), text);
            QTest::mouseClick(fx_->button(GermanMarkButton), Qt::LeftButton);
            QCOMPARE(box->text(), text);
            checkBox(box, points, expected);
        }
    }

    void designFontComesBackWhenTheTextFitsAgain() {
        fx_->loadWindow();
        QLineEdit* box = fx_->resultBox(GermanMark);
        const QFont design = NumberBoxFitter::of(box)->designFont();
        fx_->convert(QStringLiteral("2367630030660"), GermanMarkButton);
        QVERIFY(box->font().pointSizeF() < design.pointSizeF());
        fx_->convert(QStringLiteral("1"), GermanMarkButton);
        QCOMPARE(box->font(), design);
        QCOMPARE(firstShownPosition(box), 0);
    }

    // The tile behind the coin keeps its whole outline on a screen of any
    // scale, drawn where the window puts it (at 1.25 its place falls between
    // device pixels): every row of the tile has a dark pixel near its left
    // and its right edge, every column near its top and its bottom.
    void coinTileKeepsItsWholeOutline() {
        fx_->loadWindow();
        QWidget& window = fx_->window();
        auto* tile = window.findChild<QWidget*>(QStringLiteral("Shape1"));
        QVERIFY(tile);
        const QImage image = window.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRectF logical(tile->mapTo(&window, QPoint(0, 0)), tile->size());
        const QRect box(QPoint(qFloor(logical.left() * ratio), qFloor(logical.top() * ratio)),
                        QPoint(qCeil(logical.right() * ratio), qCeil(logical.bottom() * ratio)));
        const auto darkNear = [&image](int fromX, int toX, int fromY, int toY) {
            for (int y = fromY; y <= toY; ++y) {
                for (int x = fromX; x <= toX; ++x) {
                    if (image.valid(x, y) && qGray(image.pixel(x, y)) < 96) return true;
                }
            }
            return false;
        };
        for (int y = box.top() + 2; y <= box.bottom() - 2; ++y) {
            QVERIFY2(darkNear(box.left() - 1, box.left() + 2, y, y),
                     qPrintable(QStringLiteral("left, row %1").arg(y)));
            QVERIFY2(darkNear(box.right() - 2, box.right() + 1, y, y),
                     qPrintable(QStringLiteral("right, row %1").arg(y)));
        }
        for (int x = box.left() + 2; x <= box.right() - 2; ++x) {
            QVERIFY2(darkNear(x, x, box.top() - 1, box.top() + 2),
                     qPrintable(QStringLiteral("top, column %1").arg(x)));
            QVERIFY2(darkNear(x, x, box.bottom() - 2, box.bottom() + 1),
                     qPrintable(QStringLiteral("bottom, column %1").arg(x)));
        }
    }

    void promptFitsItsLabel_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("prompt");
        for (const qreal points : {9.0, 13.5}) {
            QTest::addRow("%s pt, refused amount", qPrintable(QString::number(points)))
                << points << QStringLiteral("abc")
                << QStringLiteral("Please enter amount here >>>>");
            QTest::addRow("%s pt, check the rate", qPrintable(QString::number(points)))
                << points << QStringLiteral("1")
                << QStringLiteral("Check the rate of Luxembrg. Franc");
        }
    }
    void promptFitsItsLabel() {
        QFETCH(qreal, points);
        QFETCH(QString, amount);
        QFETCH(QString, prompt);
        const ApplicationFontSize font(points);
        // A rate that is not a number stops the conversion at its own box.
        fx_->store->seed(SettingsKeys::ratesSection,
                         SettingsKeys::rateKey(movrant::RateSetKind::PerEuro, LuxembourgFranc),
                         QStringLiteral("none"));
        fx_->loadWindow();
        QLabel* label = fx_->promptLabel();
        const QRect place = label->geometry();
        fx_->convert(amount, movrant::CurrencyTable::buttonIndex(LuxembourgFranc));
        QCOMPARE(label->text(), prompt);
        label->grab();
        const int width = QFontMetrics(label->font()).horizontalAdvance(prompt);
        QVERIFY2(width <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 px at %2 pt in %3 px")
                                .arg(width)
                                .arg(label->font().pointSizeF())
                                .arg(label->contentsRect().width())));
        QCOMPARE(label->geometry(), place);

        // A currency's name fits at the design size again.
        fx_->convert(QStringLiteral("1"), GermanMarkButton);
        label->grab();
        QCOMPARE(label->font().pointSizeF(), points);
        QCOMPARE(fx_->result(GermanMark), QStringLiteral("1.00"));
    }
};

QTEST_MAIN(ConverterWindowFittingTest)
#include "tst_converterwindow_fitting.moc"
