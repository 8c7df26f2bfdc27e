// The spinning coin: frames composed in the buffer, the angle, the faces, the
// display and the timer.

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include "ui/coin/coinspinner.h"
#include "ui/common/pictures.h"

namespace {

const QColor Background(212, 208, 200);
const QColor Front(255, 0, 0);
const QColor Back(0, 0, 255);

const QSize Coin(32, 32);
const QSize BannerFace(275, 71);
const QSize AboutBuffer(279, 58);
const QSize AboutDisplay(254, 58);

QPixmap solid(QSize size, const QColor& colour) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// Why the image is not a frame that shows `face` in columns [x, x + w) of
// rows [0, faceRows) and the background everywhere else; empty when it is.
QString frameMismatch(const QImage& image, int x, int w, int faceRows, const QColor& face) {
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const bool inFace = row < faceRows && column >= x && column < x + w;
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

// A face whose every pixel tells where it came from.
QImage codedFace(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int row = 0; row < size.height(); ++row) {
        for (int column = 0; column < size.width(); ++column) {
            image.setPixel(column, row, qRgb(column % 256, row, 100 + column / 256));
        }
    }
    return image;
}

void tickTimes(CoinSpinner& spinner, int ticks) {
    for (int i = 0; i < ticks; ++i) spinner.tick();
}

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class CoinSpinnerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> host_;

    std::unique_ptr<CoinSpinner> makeCoin() {
        auto spinner = std::make_unique<CoinSpinner>(host_.get(), Coin, Coin, Coin, Background);
        spinner->setFrontFace(solid(Coin, Front));
        spinner->setBackFace(solid(Coin, Back));
        return spinner;
    }

private slots:
    void init() { host_ = std::make_unique<QWidget>(); }
    void cleanup() { host_.reset(); }

    void startsWithPlainFacesAndNoTurn() {
        CoinSpinner spinner(host_.get(), Coin, QSize(40, 36), QSize(30, 28), Background);
        QCOMPARE(spinner.objectName(), QStringLiteral("CoinSpinner"));
        QCOMPARE(spinner.angle(), 0.0);
        QVERIFY(spinner.display() != nullptr);
        QCOMPARE(spinner.display()->objectName(), QStringLiteral("picDisplay"));
        QCOMPARE(spinner.display()->parentWidget(), host_.get());
        QCOMPARE(spinner.display()->size(), QSize(30, 28));
        QCOMPARE(spinner.displayImage().size(), QSize(30, 28));
        QCOMPARE(spinner.buffer().size(), QSize(40, 36));
        QCOMPARE(spinner.frontImage().size(), Coin);
        QCOMPARE(spinner.backImage().size(), Coin);
        QCOMPARE(frameMismatch(spinner.frontImage(), 0, 0, 0, Front), QString());
        QCOMPARE(frameMismatch(spinner.backImage(), 0, 0, 0, Back), QString());
        QCOMPARE(spinner.timer().interval(), 100);
        QVERIFY(!spinner.timer().isActive());
    }

    void firstTickDrawsFrontAtFullWidth() {
        auto spinner = makeCoin();
        spinner->tick();
        QCOMPARE(frameMismatch(spinner->buffer(), 0, 32, 32, Front), QString());
        QCOMPARE(spinner->angle(), 10.0);
    }

    void frameAtAngle_data() {
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("front");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("w");
        QTest::newRow("0 full front") << 0 << true << 0 << 32;
        QTest::newRow("30") << 30 << true << 2 << 28;
        QTest::newRow("60") << 60 << true << 8 << 16;
        QTest::newRow("80") << 80 << true << 13 << 6;
        QTest::newRow("90 edge on") << 90 << true << 16 << 0;
        QTest::newRow("100 back") << 100 << false << 13 << 6;
        QTest::newRow("120") << 120 << false << 8 << 16;
        QTest::newRow("180 full back") << 180 << false << 0 << 32;
        QTest::newRow("270 edge on") << 270 << false << 16 << 0;
        QTest::newRow("280 front again") << 280 << true << 13 << 6;
        QTest::newRow("350") << 350 << true << 0 << 32;
    }

    void frameAtAngle() {
        QFETCH(int, angle);
        QFETCH(bool, front);
        QFETCH(int, x);
        QFETCH(int, w);
        auto spinner = makeCoin();
        tickTimes(*spinner, angle / 10);
        QCOMPARE(spinner->angle(), double(angle));
        spinner->tick();
        QCOMPARE(frameMismatch(spinner->buffer(), x, w, 32, front ? Front : Back), QString());
        QCOMPARE(frameMismatch(spinner->displayImage(), x, w, 32, front ? Front : Back), QString());
    }

    void angleAdvancesTenDegreesAndWrapsAfterATurn() {
        auto spinner = makeCoin();
        for (int tick = 1; tick <= 36; ++tick) {
            spinner->tick();
            QCOMPARE(spinner->angle(), double(tick * 10 % 360));
        }
        QCOMPARE(spinner->angle(), 0.0);
        spinner->tick();
        QCOMPARE(frameMismatch(spinner->buffer(), 0, 32, 32, Front), QString());
    }

    void newPictureIsDrawnFromTheNextTick() {
        auto spinner = makeCoin();
        spinner->tick();
        const QColor green(0, 160, 0);
        spinner->setFrontFace(solid(Coin, green));
        QCOMPARE(frameMismatch(spinner->buffer(), 0, 32, 32, Front), QString());
        spinner->tick();  // 10 degrees: still full width
        QCOMPARE(frameMismatch(spinner->buffer(), 0, 32, 32, green), QString());
    }

    void faceWithoutPictureIsDrawnAsBackground() {
        CoinSpinner spinner(host_.get(), Coin, Coin, Coin, Background);
        spinner.setFrontFace(solid(Coin, Front));
        tickTimes(spinner, 19);  // the frame at 180 degrees: the back face at full width
        QCOMPARE(frameMismatch(spinner.buffer(), 0, 0, 0, Front), QString());
    }

    void noPictureResetsFaceToDesignSize() {
        auto spinner = makeCoin();
        spinner->setFrontFace(solid(QSize(20, 12), Front));
        QCOMPARE(spinner->frontImage().size(), QSize(20, 12));
        spinner->setFrontFace(QPixmap());
        QCOMPARE(spinner->frontImage().size(), Coin);
        QCOMPARE(frameMismatch(spinner->frontImage(), 0, 0, 0, Front), QString());
        spinner->tick();
        QCOMPARE(frameMismatch(spinner->buffer(), 0, 0, 0, Front), QString());
    }

    void transparentPartsBecomeBackground() {
        auto spinner = makeCoin();
        QPixmap picture(Coin);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, 12, 32), Front);
        painter.end();
        spinner->setFrontFace(picture);
        QCOMPARE(frameMismatch(spinner->frontImage(), 0, 12, 32, Front), QString());
        spinner->tick();
        QCOMPARE(frameMismatch(spinner->buffer(), 0, 12, 32, Front), QString());
    }

    void faceSmallerThanBufferStaysAtItsOwnPlace_data() {
        QTest::addColumn<QSize>("faceSize");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("w");
        QTest::newRow("narrow, full width") << QSize(16, 32) << 0 << 0 << 16;
        QTest::newRow("narrow, 60") << QSize(16, 32) << 60 << 4 << 8;
        QTest::newRow("narrow, 80") << QSize(16, 32) << 80 << 7 << 3;
        QTest::newRow("narrow, 100 back") << QSize(16, 32) << 100 << 7 << 3;
        QTest::newRow("short, full width") << QSize(32, 20) << 0 << 0 << 32;
        QTest::newRow("short, 60") << QSize(32, 20) << 60 << 8 << 16;
    }

    void faceSmallerThanBufferStaysAtItsOwnPlace() {
        QFETCH(QSize, faceSize);
        QFETCH(int, angle);
        QFETCH(int, x);
        QFETCH(int, w);
        auto spinner = makeCoin();
        spinner->setFrontFace(solid(faceSize, Front));
        spinner->setBackFace(solid(faceSize, Back));
        tickTimes(*spinner, angle / 10 + 1);
        const QColor& face = angle > 90 && angle < 270 ? Back : Front;
        QCOMPARE(frameMismatch(spinner->buffer(), x, w, faceSize.height(), face), QString());
    }

    void stretchKeepsTheWholeFace() {
        // A face of four coloured quarters, squeezed to half width at 60
        // degrees: every quarter is still there, in order.
        auto spinner = makeCoin();
        QPixmap picture(Coin);
        QPainter painter(&picture);
        const std::array<QColor, 4> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
        int left = 0;
        for (const QColor& colour : colours) {
            painter.fillRect(QRect(left, 0, 8, 32), colour);
            left += 8;
        }
        painter.end();
        spinner->setFrontFace(picture);
        tickTimes(*spinner, 7);  // the frame at 60 degrees: x 8, w 16
        for (int row : {0, 31}) {
            int squeezedLeft = 8;
            for (const QColor& colour : colours) {
                for (int column = squeezedLeft; column < squeezedLeft + 4; ++column) {
                    QCOMPARE(QColor(spinner->buffer().pixel(column, row)), colour);
                }
                squeezedLeft += 4;
            }
            QCOMPARE(QColor(spinner->buffer().pixel(7, row)), Background);
            QCOMPARE(QColor(spinner->buffer().pixel(24, row)), Background);
        }
    }

    void bannerIsCutAtTheBufferEdges() {
        CoinSpinner spinner(host_.get(), BannerFace, AboutBuffer, AboutDisplay, Qt::white);
        const QImage face = codedFace(BannerFace);
        spinner.setFrontFace(QPixmap::fromImage(face));
        spinner.setBackFace(QPixmap::fromImage(face.mirrored(true, false)));
        QCOMPARE(spinner.frontImage().size(), BannerFace);
        spinner.tick();

        const QImage& buffer = spinner.buffer();
        QCOMPARE(buffer.size(), AboutBuffer);
        // The top 58 rows of the banner's 275 columns, then four columns of background.
        QCOMPARE(buffer.copy(0, 0, 275, 58), face.copy(0, 0, 275, 58));
        QImage rightEdge(4, 58, QImage::Format_RGB32);
        rightEdge.fill(Qt::white);
        QCOMPARE(buffer.copy(275, 0, 4, 58), rightEdge);
        // The display holds the buffer's left 254 columns.
        QCOMPARE(spinner.displayImage().size(), AboutDisplay);
        QCOMPARE(spinner.displayImage(), buffer.copy(0, 0, 254, 58));
    }

    void bannerBackFaceIsTheMirror() {
        CoinSpinner spinner(host_.get(), BannerFace, AboutBuffer, AboutDisplay, Qt::white);
        const QImage face = codedFace(BannerFace);
        spinner.setFrontFace(QPixmap::fromImage(face));
        spinner.setBackFace(QPixmap::fromImage(face.mirrored(true, false)));
        tickTimes(spinner, 19);  // the frame at 180 degrees
        QCOMPARE(spinner.buffer().copy(0, 0, 275, 58),
                 face.mirrored(true, false).copy(0, 0, 275, 58));
    }

    void tickMakesNoNewImage() {
        auto spinner = makeCoin();
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        spinner->tick();
        struct Seen {
            const uchar* bits;
            qint64 serial;
        };
        auto seen = [](const QImage& image) {
            return Seen{image.constBits(), image.cacheKey() >> 32};
        };
        const std::vector<Seen> before = {seen(spinner->buffer()), seen(spinner->displayImage()),
                                          seen(spinner->frontImage()), seen(spinner->backImage())};
        tickTimes(*spinner, 40);
        const std::vector<Seen> after = {seen(spinner->buffer()), seen(spinner->displayImage()),
                                         seen(spinner->frontImage()), seen(spinner->backImage())};
        for (std::size_t i = 0; i < before.size(); ++i) {
            QCOMPARE(after[i].bits, before[i].bits);
            QCOMPARE(after[i].serial, before[i].serial);
        }
    }

    void tickRepaintsTheShownDisplayAtOnce() {
        auto spinner = makeCoin();
        host_->resize(100, 100);
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        PaintCounter counter;
        spinner->display()->installEventFilter(&counter);
        for (int tick = 0; tick < 7; ++tick) {  // up to the frame at 60 degrees
            const int before = counter.paints;
            spinner->tick();
            QVERIFY2(counter.paints > before, "the tick returned before the display was painted");
        }
        const QImage shown =
            spinner->display()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frameMismatch(shown, 8, 16, 32, Front), QString());
    }

    void timerDrivesTheTicks() {
        auto spinner = makeCoin();
        spinner->start();
        QVERIFY(spinner->timer().isActive());
        QCOMPARE(spinner->timer().interval(), 100);
        QTRY_VERIFY(spinner->angle() >= 20.0);
        spinner->stop();
        QVERIFY(!spinner->timer().isActive());
    }

    void standAloneDisplayGoesWithTheSpinner() {
        auto spinner = std::make_unique<CoinSpinner>(nullptr, Coin, Coin, Coin, Background);
        QPointer<QWidget> display = spinner->display();
        QVERIFY(display);
        spinner.reset();
        QVERIFY(!display);
    }

    void spinnerOutlivesItsWindowsDisplay() {
        auto spinner = makeCoin();
        QPointer<QWidget> display = spinner->display();
        host_.reset();
        QVERIFY(!display);
        QVERIFY(spinner->display() == nullptr);
        QVERIFY(spinner->displayImage().isNull());
        spinner->tick();  // still composes the buffer and turns
        QCOMPARE(frameMismatch(spinner->buffer(), 0, 32, 32, Front), QString());
        QCOMPARE(spinner->angle(), 10.0);
    }

    void aboutBannerPictureFillsTheFaceBox() {
        CoinSpinner spinner(host_.get(), BannerFace, AboutBuffer, AboutDisplay, Qt::white);
        spinner.setFrontFace(Pictures::banner());
        spinner.setBackFace(Pictures::mirroredBanner());
        QCOMPARE(spinner.frontImage().size(), BannerFace);
        QCOMPARE(spinner.backImage().size(), BannerFace);
        QCOMPARE(spinner.backImage(), spinner.frontImage().mirrored(true, false));
    }
};

QTEST_MAIN(CoinSpinnerTest)
#include "tst_coinspinner.moc"
