// The spinning coin on a scaled screen (run with QT_SCALE_FACTOR above 1):
// frames are composed in device pixels from faces drawn at the window's
// ratio, so they carry more detail than a 1× frame blown up; the squeeze is
// done in device pixels; a tick still makes no new image.

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>
#include <vector>

#include "core/currencytable.h"
#include "tests/support/framemeasures.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/pictures.h"

namespace {

const QColor Background(212, 208, 200);
const QColor Front(255, 0, 0);
const QColor Back(0, 0, 255);

// The coin of the main and splash windows: 480 twips, 32 logical pixels.
const QSize Coin(32, 32);

// A solid face drawn for each ratio: size × ratio device pixels.
CoinSpinner::FacePicture solidFace(QSize size, const QColor& colour) {
    return [size, colour](qreal ratio) {
        QPixmap pixmap(size * ratio);
        pixmap.fill(colour);
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    };
}

CoinSpinner::FacePicture euroFace() {
    return [](qreal ratio) { return Pictures::currencyPicture(movrant::EuroSlot, ratio); };
}

// Why the image is not a frame that shows `face` in columns [x, x + w) and
// the background everywhere else; empty when it is.
QString frameMismatch(const QImage& image, int x, int w, const QColor& face) {
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const bool inFace = column >= x && column < x + w;
            const QRgb expected = (inFace ? face : Background).rgb();
            const QRgb actual = image.pixel(column, row);
            if (actual != expected) {
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(column)
                    .arg(row)
                    .arg(QColor(actual).name(), QColor(expected).name());
            }
        }
    }
    return {};
}

}  // namespace

class CoinScaledTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> host_;
    qreal ratio_ = 1;

private slots:
    void initTestCase() {
        ratio_ = qApp->devicePixelRatio();
        QVERIFY2(ratio_ > 1, "this suite runs with QT_SCALE_FACTOR above 1");
    }
    void init() { host_ = std::make_unique<QWidget>(); }
    void cleanup() { host_.reset(); }

    void imagesHoldDevicePixels() {
        CoinSpinner spinner(host_.get(), Coin, Coin, Coin, Background);
        spinner.setFrontFace(euroFace());
        const QSize device = Coin * ratio_;  // 64 × 64 at 2, 48 × 48 at 1.5
        QCOMPARE(spinner.devicePixelRatio(), ratio_);
        for (const QImage* image : {&spinner.buffer(), &spinner.displayImage(),
                                    &spinner.frontImage(), &spinner.backImage()}) {
            QCOMPARE(image->size(), device);
            QCOMPARE(image->devicePixelRatio(), ratio_);
            QCOMPARE(image->deviceIndependentSize(), QSizeF(Coin));
        }
        // The places and sizes of the window stay logical.
        QCOMPARE(spinner.display()->size(), Coin);
        QCOMPARE(spinner.display()->sizeHint(), Coin);
    }

    void frameHasMoreDetailThanABlownUpOne_data() {
        QTest::addColumn<CoinSpinner::FacePicture>("picture");
        QTest::newRow("euro") << euroFace();
        QTest::newRow("dollar sign") << CoinSpinner::FacePicture(Pictures::dollarSign);
    }

    void frameHasMoreDetailThanABlownUpOne() {
        QFETCH(CoinSpinner::FacePicture, picture);
        CoinSpinner spinner(host_.get(), Coin, Coin, Coin, Background);
        spinner.setFrontFace(picture);
        spinner.tick();  // 0 degrees: the front face at full width
        const QImage frame = spinner.buffer().convertToFormat(QImage::Format_RGB32);
        const QSize device = Coin * ratio_;
        QCOMPARE(frame.size(), device);

        // The frame is the picture drawn from its vectors at the device pixels ...
        QCOMPARE(FrameMeasures::differingShare(
                     frame, FrameMeasures::over(picture(ratio_), Background, device), 0),
                 0.0);
        // ... not the 1× frame (the picture at 32 × 32) blown up: it differs from
        // that, and its edges lie much closer to where the picture's edges are.
        const QImage small = FrameMeasures::over(picture(1.0), Background, Coin);
        const QImage blownUp = FrameMeasures::blownUp(small, device);
        const QImage truth = FrameMeasures::truePicture(picture, ratio_, Background, device);
        QCOMPARE(FrameMeasures::sharperThanBlownUp(frame, blownUp, truth), QString());
    }

    void edgeIsSharperThanABlownUpOne() {
        if (ratio_ < 1.5) QSKIP("below 1.5 a blown-up column may stay one column wide");
        // A face whose colours meet at 10.5 logical pixels from the left: a
        // half-pixel edge, blurred into one mixed column at 1×.
        const CoinSpinner::FacePicture halves = [](qreal ratio) {
            QPixmap pixmap(Coin * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Back);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillRect(QRectF(0, 0, 10.5, 32), Front);
            return pixmap;
        };
        CoinSpinner spinner(host_.get(), Coin, Coin, Coin, Background);
        spinner.setFrontFace(halves);
        spinner.tick();
        const QImage frame = spinner.buffer().convertToFormat(QImage::Format_RGB32);
        const QImage blownUp = FrameMeasures::blownUp(
            FrameMeasures::over(halves(1.0), Background, Coin), Coin * ratio_);
        const int last = frame.width() - 1;
        const int sharp = FrameMeasures::mixedPixels(frame, 0, 0, last, Front, Back);
        const int blurred = FrameMeasures::mixedPixels(blownUp, 0, 0, last, Front, Back);
        QVERIFY2(
            sharp <= 1 && sharp < blurred,
            qPrintable(QStringLiteral("%1 mixed columns, %2 blown up").arg(sharp).arg(blurred)));
    }

    void squeezeIsInDevicePixels_data() {
        // x and w in device pixels of a 32 × 32 face: the nearest whole
        // numbers to (width − |cos| × width) / 2 and |cos| × width.
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("front");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("w");
        QTest::newRow("2, 0") << 2.0 << 0 << true << 0 << 64;
        QTest::newRow("2, 30") << 2.0 << 30 << true << 4 << 55;  // 1× blown up: 4, 56
        QTest::newRow("2, 60") << 2.0 << 60 << true << 16 << 32;
        QTest::newRow("2, 80") << 2.0 << 80 << true << 26 << 11;  // 1× blown up: 26, 12
        QTest::newRow("2, 100 back") << 2.0 << 100 << false << 26 << 11;
        QTest::newRow("2, 180 back") << 2.0 << 180 << false << 0 << 64;
        QTest::newRow("1.5, 0") << 1.5 << 0 << true << 0 << 48;
        QTest::newRow("1.5, 30") << 1.5 << 30 << true << 3 << 42;
        QTest::newRow("1.5, 60") << 1.5 << 60 << true << 12 << 24;
        QTest::newRow("1.5, 80") << 1.5 << 80 << true << 20 << 8;
        QTest::newRow("1.5, 120 back") << 1.5 << 120 << false << 12 << 24;
    }

    void squeezeIsInDevicePixels() {
        QFETCH(qreal, ratio);
        QFETCH(int, angle);
        QFETCH(bool, front);
        QFETCH(int, x);
        QFETCH(int, w);
        if (!qFuzzyCompare(ratio, ratio_)) QSKIP("a row for another scale");
        CoinSpinner spinner(host_.get(), Coin, Coin, Coin, Background);
        spinner.setFrontFace(solidFace(Coin, Front));
        spinner.setBackFace(solidFace(Coin, Back));
        for (int i = 0; i <= angle / 10; ++i) spinner.tick();
        const QColor& face = front ? Front : Back;
        QCOMPARE(frameMismatch(spinner.buffer(), x, w, face), QString());
        QCOMPARE(frameMismatch(spinner.displayImage(), x, w, face), QString());
    }

    void fixedPixmapIsScaledToTheDevicePixels() {
        CoinSpinner spinner(host_.get(), Coin, Coin, Coin, Background);
        QPixmap red(Coin);  // a plain 1× pixmap
        red.fill(Front);
        spinner.setFrontFace(red);
        QCOMPARE(spinner.frontImage().size(), Coin * ratio_);
        spinner.tick();
        QCOMPARE(frameMismatch(spinner.buffer(), 0, spinner.buffer().width(), Front), QString());
    }

    void shownDisplayIsTheFramePixelForPixel() {
        CoinSpinner spinner(host_.get(), Coin, Coin, Coin, Background);
        spinner.setFrontFace(euroFace());
        host_->resize(100, 100);
        spinner.display()->move(10, 10);
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        spinner.tick();
        const QPixmap grabbed = spinner.display()->grab();
        QCOMPARE(grabbed.devicePixelRatio(), ratio_);
        const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), Coin * ratio_);
        QCOMPARE(FrameMeasures::differingShare(shown, spinner.buffer(), 0), 0.0);
    }

    void tickMakesNoNewImage() {
        CoinSpinner spinner(host_.get(), Coin, Coin, Coin, Background);
        spinner.setFrontFace(euroFace());
        spinner.setBackFace(CoinSpinner::FacePicture(Pictures::dollarSign));
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        spinner.tick();
        auto seen = [&spinner] {
            std::vector<std::pair<const uchar*, qint64>> images;
            for (const QImage* image : {&spinner.buffer(), &spinner.displayImage(),
                                        &spinner.frontImage(), &spinner.backImage()}) {
                images.emplace_back(image->constBits(), image->cacheKey() >> 32);
            }
            return images;
        };
        const auto before = seen();
        for (int i = 0; i < 40; ++i) spinner.tick();
        QCOMPARE(seen(), before);
        QCOMPARE(spinner.devicePixelRatio(), ratio_);
    }
};

QTEST_MAIN(CoinScaledTest)
#include "tst_coinscaled.moc"
