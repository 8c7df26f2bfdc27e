// Texts fitted to fixed boxes: the font shrinks, the box never changes; a
// number box stops at its floor and then shows the start of its number.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>

#include "ui/common/labelfitter.h"
#include "ui/common/numberboxfitter.h"
#include "ui/common/textfitting.h"

namespace {

using Measure = TextFitting::Measure;

QFont pointFont(qreal points) {
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

// The character shown first in a painted line edit.
int firstShownPosition(QLineEdit* box) {
    box->grab();  // a paint settles the line edit's scrolling
    const QRect text = TextFitting::lineEditTextRect(box);
    return box->cursorPositionAt(QPoint(text.left(), text.center().y()));
}

}  // namespace

class TextFittingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> host_;

private slots:
    void init() {
        host_ = std::make_unique<QWidget>();
        host_->resize(400, 100);
    }
    void cleanup() { host_.reset(); }

    void fitFontToWidth_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("floor");
        for (const qreal points : {9.0, 13.5}) {
            const QString size = QString::number(points);
            QTest::addRow("%s pt, fits", qPrintable(size))
                << points << QStringLiteral("1.95583") << 400 << 0.0;
            QTest::addRow("%s pt, shrinks without floor", qPrintable(size))
                << points << QStringLiteral("Please enter amount here >>>>") << 60 << 0.0;
            QTest::addRow("%s pt, shrinks above floor", qPrintable(size))
                << points << QStringLiteral("1,936,270,000.00") << 100 << 0.7;
            QTest::addRow("%s pt, stops at floor", qPrintable(size))
                << points << QStringLiteral("2,367,630,030,660,000,000.00") << 60 << 0.7;
        }
    }
    void fitFontToWidth() {
        QFETCH(qreal, points);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(qreal, floor);
        const QFont design = pointFont(points);
        const QFont fitted = TextFitting::fitFontToWidth(design, text, width, floor);
        QCOMPARE(fitted.family(), design.family());
        QVERIFY(fitted.pointSizeF() <= points);
        if (floor > 0) QVERIFY(fitted.pointSizeF() >= points * floor - 1e-9);

        const bool fitsAtDesign = TextFitting::fitsWidth(design, text, width);
        const bool fitsAtFloor =
            floor <= 0
            || TextFitting::fitsWidth(TextFitting::fitFontToWidth(design, text, 1, floor), text,
                                      width);
        if (fitsAtDesign) {
            QCOMPARE(fitted, design);
        } else if (fitsAtFloor) {
            QVERIFY(QFontMetrics(fitted).horizontalAdvance(text) <= width);
            // Not needlessly small: the design size would not fit.
            QVERIFY(fitted.pointSizeF() < points);
        } else {
            QCOMPARE(fitted.pointSizeF(), points * floor);
        }
    }

    void pixelSizedFontsShrinkAndKeepTheFloor() {
        QFont design = QApplication::font();
        design.setPixelSize(20);
        const QString text = QStringLiteral("1,936,270,000.00");
        const QFont fitted = TextFitting::fitFontToWidth(design, text, 120, 0.7);
        QVERIFY(fitted.pixelSize() < 20);
        QVERIFY(fitted.pixelSize() >= 14);
        const QFont floored = TextFitting::fitFontToWidth(design, text, 10, 0.7);
        QCOMPARE(floored.pixelSize(), 14);
    }

    void labelShrinksToItsBoxAndRegrows_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("text");
        for (const qreal points : {9.0, 13.5}) {
            const QString size = QString::number(points);
            QTest::addRow("%s pt, refused amount", qPrintable(size))
                << points << QStringLiteral("Please enter amount here >>>>");
            QTest::addRow("%s pt, check the rate", qPrintable(size))
                << points << QStringLiteral("Check the rate of Luxembrg. Franc");
        }
    }
    void labelShrinksToItsBoxAndRegrows() {
        QFETCH(qreal, points);
        QFETCH(QString, text);
        // The prompt's place and size: 2535 x 255 twips.
        auto* label = new QLabel(host_.get());
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(30, 15, 169, 17);
        label->setFont(pointFont(points));
        LabelFitter* fitter = LabelFitter::attach(label);
        QCOMPARE(LabelFitter::attach(label), fitter);
        QCOMPARE(fitter->designFont().pointSizeF(), points);

        label->setText(text);
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        label->grab();
        QVERIFY2(
            QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width(),
            qPrintable(QStringLiteral("%1 px at %2 pt in %3 px")
                           .arg(QFontMetrics(label->font()).horizontalAdvance(text))
                           .arg(label->font().pointSizeF())
                           .arg(label->contentsRect().width())));
        QVERIFY(label->font().pointSizeF() < points);
        QCOMPARE(label->geometry(), QRect(30, 15, 169, 17));

        label->setText(QStringLiteral("Euro"));
        label->grab();
        QCOMPARE(label->font(), fitter->designFont());
    }

    void labelTakesANewDesignFont() {
        auto* label = new QLabel(QStringLiteral("Version 2.0"), host_.get());
        label->setGeometry(0, 0, 300, 20);
        LabelFitter* fitter = LabelFitter::attach(label);
        const QFont bigger = pointFont(12);
        label->setFont(bigger);
        QCOMPARE(fitter->designFont(), bigger);
        QCOMPARE(label->font(), bigger);
    }

    void numberBox_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");  // fits, shrinks, floor
        // A result box's width: 1545 twips.
        QTest::newRow("9 pt, fits") << 9.0 << 6 << QStringLiteral("fits");
        QTest::newRow("9 pt, shrinks") << 9.0 << 15 << QStringLiteral("shrinks");
        QTest::newRow("9 pt, beyond the floor") << 9.0 << 30 << QStringLiteral("floor");
        QTest::newRow("13.5 pt, fits") << 13.5 << 4 << QStringLiteral("fits");
        QTest::newRow("13.5 pt, shrinks") << 13.5 << 9 << QStringLiteral("shrinks");
        QTest::newRow("13.5 pt, beyond the floor") << 13.5 << 30 << QStringLiteral("floor");
    }
    void numberBox() {
        QFETCH(qreal, points);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        auto* box = new QLineEdit(host_.get());
        box->setGeometry(10, 10, 103, 25);
        box->setFont(pointFont(points));
        NumberBoxFitter* fitter = NumberBoxFitter::attach(box);
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));

        QString text;
        for (int i = 0; i < digits; ++i) text += QChar(u'1' + i % 9);
        box->setText(text);
        const qreal size = box->font().pointSizeF();
        QVERIFY2(size >= points * TextFitting::NumberBoxFloor - 1e-9,
                 qPrintable(QString::number(size)));
        QCOMPARE(firstShownPosition(box), 0);
        if (expected == QLatin1String("fits")) {
            QCOMPARE(box->font(), fitter->designFont());
        } else if (expected == QLatin1String("shrinks")) {
            QVERIFY(size < points);
            QVERIFY2(fitter->textFits(),
                     qPrintable(QStringLiteral("%1 pt: %2 px in %3 px")
                                    .arg(size)
                                    .arg(TextFitting::requiredWidth(box->font(), text,
                                                                    TextFitting::Measure::LineEdit))
                                    .arg(TextFitting::lineEditTextWidth(box))));
        } else {
            QCOMPARE(size, points * TextFitting::NumberBoxFloor);
            QVERIFY(!fitter->textFits());
            QCOMPARE(box->text(), text);  // the whole number is still there
        }
        QCOMPARE(box->geometry(), QRect(10, 10, 103, 25));

        // A short text brings the design font back.
        box->setText(QStringLiteral("1.00"));
        QCOMPARE(box->font(), fitter->designFont());
    }

    void typingFollowsTheCursorUntilTheFocusLeaves() {
        auto* box = new QLineEdit(host_.get());
        box->setGeometry(10, 10, 103, 25);
        auto* other = new QLineEdit(host_.get());
        other->setGeometry(10, 50, 103, 25);
        NumberBoxFitter::attach(box);
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        const QString typed = QStringLiteral("123456789012345678901234567890");
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), typed);
        QCOMPARE(box->cursorPosition(), int(typed.size()));  // typing goes on at the end
        QVERIFY(box->font().pointSizeF() < QApplication::font().pointSizeF());
        other->setFocus();
        QTRY_VERIFY(!box->hasFocus());
        QCOMPARE(firstShownPosition(box), 0);
    }
};

QTEST_MAIN(TextFittingTest)
#include "tst_textfitting.moc"
