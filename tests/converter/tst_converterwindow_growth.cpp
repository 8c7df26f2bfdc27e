// The converter window grows with its font and its currencies: with the
// window's 24 or all 51 shown, at the design's font and at one half larger,
// every caption and every result of 123,456,789,012 German Mark shows
// whole, nothing overlaps, and the window stays on the screen, the grid
// scrolling where the screen cannot hold it. Run as well on a 1366 × 768
// screen at scales 1.5 and 2.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "core/currencycatalogue.h"
#include "tests/support/applicationfontsize.h"
#include "tests/support/gridlayoutcheck.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/common/numberboxfitter.h"
#include "ui/common/textfitting.h"
#include "ui/converter/currencygrid.h"

using movrant::CurrencyCatalogue;

class ConverterWindowGrowthTest : public WindowTest {
    Q_OBJECT

private slots:
    void everyTextShowsWhole_data() {
        QTest::addColumn<bool>("all");
        QTest::addColumn<qreal>("fontFactor");
        QTest::newRow("24, design font") << false << 1.0;
        QTest::newRow("24, font 1.5x") << false << 1.5;
        QTest::newRow("51, design font") << true << 1.0;
        QTest::newRow("51, font 1.5x") << true << 1.5;
    }
    void everyTextShowsWhole() {
        QFETCH(bool, all);
        QFETCH(qreal, fontFactor);
        const ApplicationFontSize font(QApplication::font().pointSizeF() * fontFactor);
        if (all) fx_->seedShownCurrencies(CurrencyCatalogue::allCurrencies());
        ConverterWindow& window = fx_->loadWindow();
        const int germanMark = *CurrencyCatalogue::idFromCode("DEM");
        fx_->convert(QStringLiteral("123456789012"), germanMark + 1);
        QCOMPARE(fx_->result(germanMark), QStringLiteral("123,456,789,012.00"));

        const CurrencyGrid& grid = window.grid();
        QCOMPARE(grid.currencies().size(), all ? 51U : 24U);
        // Widened boxes take their places at the next pass of the event loop.
        static_cast<void>(
            QTest::qWaitFor([&grid] { return GridLayoutCheck::faults(grid).isEmpty(); }));
        const QStringList faults = GridLayoutCheck::faults(grid);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        for (const int id : grid.currencies()) {
            QLineEdit* box = grid.resultBox(id);
            if (grid.lacksRate(id)) continue;
            QVERIFY(!box->text().isEmpty());
            const QString why = QStringLiteral("%1 needs %2 px of %3 px")
                                    .arg(box->text())
                                    .arg(TextFitting::requiredWidth(box->font(), box->text(),
                                                                    TextFitting::Measure::LineEdit))
                                    .arg(TextFitting::lineEditTextWidth(box));
            QVERIFY2(NumberBoxFitter::of(box)->textFits(), qPrintable(why));
        }

        // The window on the screen; what the screen cannot hold scrolls.
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY2(screen.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3 x %4 on %5 x %6")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        auto* area = window.findChild<QScrollArea*>(QStringLiteral("Frame1"));
        QVERIFY(area);
        const QSize seen = area->viewport()->size();
        if (grid.height() > seen.height()) QVERIFY(area->verticalScrollBar()->isVisible());
        if (grid.width() > seen.width()) QVERIFY(area->horizontalScrollBar()->isVisible());
        // The amount line stays in view above the grid.
        QVERIFY(fx_->amountBox()->isVisible());
        QVERIFY(fx_->amountBox()->mapTo(&window, QPoint(0, 0)).y()
                < area->mapTo(&window, QPoint(0, 0)).y());
    }
};

QTEST_MAIN(ConverterWindowGrowthTest)
#include "tst_converterwindow_growth.moc"
