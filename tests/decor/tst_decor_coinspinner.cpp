// The spinning coin: frames composed in the buffer, the angle, the faces, the
// display and the timer.

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/decor/coinspinner.h"
#include "ui/decor/pictures.h"

namespace {

const QColor kBackground(212, 208, 200);
const QColor kFront(255, 0, 0);
const QColor kBack(0, 0, 255);

const QSize kCoin(32, 32);
const QSize kBannerFace(275, 71);
const QSize kAboutBuffer(279, 58);
const QSize kAboutDisplay(254, 58);

QPixmap Solid(QSize size, const QColor& colour) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// Why the image is not a frame that shows `face` in columns [x, x + w) of
// rows [0, faceRows) and the background everywhere else; empty when it is.
QString FrameMismatch(const QImage& image, int x, int w, int faceRows, const QColor& face) {
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const bool inFace = row < faceRows && column >= x && column < x + w;
            const QRgb expected = (inFace ? face : kBackground).rgb();
            const QRgb actual = image.pixel(column, row);
            if (actual != expected) {
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(column).arg(row)
                    .arg(QColor(actual).name(), QColor(expected).name());
            }
        }
    }
    return {};
}

// A face whose every pixel tells where it came from.
QImage CodedFace(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int row = 0; row < size.height(); ++row) {
        for (int column = 0; column < size.width(); ++column) {
            image.setPixel(column, row, qRgb(column % 256, row, 100 + column / 256));
        }
    }
    return image;
}

void TickTimes(CoinSpinner& spinner, int ticks) {
    for (int i = 0; i < ticks; ++i) spinner.Tick();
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

class TestCoinSpinner : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> host_;

    std::unique_ptr<CoinSpinner> MakeCoin() {
        auto spinner = std::make_unique<CoinSpinner>(host_.get(), kCoin, kCoin, kCoin, kBackground);
        spinner->SetFrontFace(Solid(kCoin, kFront));
        spinner->SetBackFace(Solid(kCoin, kBack));
        return spinner;
    }

private slots:
    void init() { host_ = std::make_unique<QWidget>(); }
    void cleanup() { host_.reset(); }

    void startsWithPlainFacesAndNoTurn() {
        CoinSpinner spinner(host_.get(), kCoin, QSize(40, 36), QSize(30, 28), kBackground);
        QCOMPARE(spinner.objectName(), QStringLiteral("CoinSpinner"));
        QCOMPARE(spinner.Angle(), 0.0);
        QVERIFY(spinner.Display() != nullptr);
        QCOMPARE(spinner.Display()->objectName(), QStringLiteral("picDisplay"));
        QCOMPARE(spinner.Display()->parentWidget(), host_.get());
        QCOMPARE(spinner.Display()->size(), QSize(30, 28));
        QCOMPARE(spinner.DisplayImage().size(), QSize(30, 28));
        QCOMPARE(spinner.Buffer().size(), QSize(40, 36));
        QCOMPARE(spinner.FrontImage().size(), kCoin);
        QCOMPARE(spinner.BackImage().size(), kCoin);
        QCOMPARE(FrameMismatch(spinner.FrontImage(), 0, 0, 0, kFront), QString());
        QCOMPARE(FrameMismatch(spinner.BackImage(), 0, 0, 0, kBack), QString());
        QCOMPARE(spinner.Timer().interval(), 100);
        QVERIFY(!spinner.Timer().isActive());
    }

    void firstTickDrawsFrontAtFullWidth() {
        auto spinner = MakeCoin();
        spinner->Tick();
        QCOMPARE(FrameMismatch(spinner->Buffer(), 0, 32, 32, kFront), QString());
        QCOMPARE(spinner->Angle(), 10.0);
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
        auto spinner = MakeCoin();
        TickTimes(*spinner, angle / 10);
        QCOMPARE(spinner->Angle(), double(angle));
        spinner->Tick();
        QCOMPARE(FrameMismatch(spinner->Buffer(), x, w, 32, front ? kFront : kBack), QString());
        QCOMPARE(FrameMismatch(spinner->DisplayImage(), x, w, 32, front ? kFront : kBack), QString());
    }

    void angleAdvancesTenDegreesAndWrapsAfterATurn() {
        auto spinner = MakeCoin();
        for (int tick = 1; tick <= 36; ++tick) {
            spinner->Tick();
            QCOMPARE(spinner->Angle(), double(tick * 10 % 360));
        }
        QCOMPARE(spinner->Angle(), 0.0);
        spinner->Tick();
        QCOMPARE(FrameMismatch(spinner->Buffer(), 0, 32, 32, kFront), QString());
    }

    void newPictureIsDrawnFromTheNextTick() {
        auto spinner = MakeCoin();
        spinner->Tick();
        const QColor green(0, 160, 0);
        spinner->SetFrontFace(Solid(kCoin, green));
        QCOMPARE(FrameMismatch(spinner->Buffer(), 0, 32, 32, kFront), QString());
        spinner->Tick();  // 10 degrees: still full width
        QCOMPARE(FrameMismatch(spinner->Buffer(), 0, 32, 32, green), QString());
    }

    void faceWithoutPictureIsDrawnAsBackground() {
        CoinSpinner spinner(host_.get(), kCoin, kCoin, kCoin, kBackground);
        spinner.SetFrontFace(Solid(kCoin, kFront));
        TickTimes(spinner, 19);  // the frame at 180 degrees: the back face at full width
        QCOMPARE(FrameMismatch(spinner.Buffer(), 0, 0, 0, kFront), QString());
    }

    void noPictureResetsFaceToDesignSize() {
        auto spinner = MakeCoin();
        spinner->SetFrontFace(Solid(QSize(20, 12), kFront));
        QCOMPARE(spinner->FrontImage().size(), QSize(20, 12));
        spinner->SetFrontFace(QPixmap());
        QCOMPARE(spinner->FrontImage().size(), kCoin);
        QCOMPARE(FrameMismatch(spinner->FrontImage(), 0, 0, 0, kFront), QString());
        spinner->Tick();
        QCOMPARE(FrameMismatch(spinner->Buffer(), 0, 0, 0, kFront), QString());
    }

    void transparentPartsBecomeBackground() {
        auto spinner = MakeCoin();
        QPixmap picture(kCoin);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, 12, 32), kFront);
        painter.end();
        spinner->SetFrontFace(picture);
        QCOMPARE(FrameMismatch(spinner->FrontImage(), 0, 12, 32, kFront), QString());
        spinner->Tick();
        QCOMPARE(FrameMismatch(spinner->Buffer(), 0, 12, 32, kFront), QString());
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
        auto spinner = MakeCoin();
        spinner->SetFrontFace(Solid(faceSize, kFront));
        spinner->SetBackFace(Solid(faceSize, kBack));
        TickTimes(*spinner, angle / 10 + 1);
        const QColor& face = angle > 90 && angle < 270 ? kBack : kFront;
        QCOMPARE(FrameMismatch(spinner->Buffer(), x, w, faceSize.height(), face), QString());
    }

    void stretchKeepsTheWholeFace() {
        // A face of four coloured quarters, squeezed to half width at 60
        // degrees: every quarter is still there, in order.
        auto spinner = MakeCoin();
        QPixmap picture(kCoin);
        QPainter painter(&picture);
        const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int i = 0; i < 4; ++i) painter.fillRect(QRect(8 * i, 0, 8, 32), colours[i]);
        painter.end();
        spinner->SetFrontFace(picture);
        TickTimes(*spinner, 7);  // the frame at 60 degrees: x 8, w 16
        for (int row : {0, 31}) {
            for (int i = 0; i < 4; ++i) {
                for (int column = 8 + 4 * i; column < 12 + 4 * i; ++column) {
                    QCOMPARE(QColor(spinner->Buffer().pixel(column, row)), colours[i]);
                }
            }
            QCOMPARE(QColor(spinner->Buffer().pixel(7, row)), kBackground);
            QCOMPARE(QColor(spinner->Buffer().pixel(24, row)), kBackground);
        }
    }

    void bannerIsCutAtTheBufferEdges() {
        CoinSpinner spinner(host_.get(), kBannerFace, kAboutBuffer, kAboutDisplay, Qt::white);
        const QImage face = CodedFace(kBannerFace);
        spinner.SetFrontFace(QPixmap::fromImage(face));
        spinner.SetBackFace(QPixmap::fromImage(face.mirrored(true, false)));
        QCOMPARE(spinner.FrontImage().size(), kBannerFace);
        spinner.Tick();

        const QImage& buffer = spinner.Buffer();
        QCOMPARE(buffer.size(), kAboutBuffer);
        // The top 58 rows of the banner's 275 columns, then four columns of background.
        QCOMPARE(buffer.copy(0, 0, 275, 58), face.copy(0, 0, 275, 58));
        QImage rightEdge(4, 58, QImage::Format_RGB32);
        rightEdge.fill(Qt::white);
        QCOMPARE(buffer.copy(275, 0, 4, 58), rightEdge);
        // The display holds the buffer's left 254 columns.
        QCOMPARE(spinner.DisplayImage().size(), kAboutDisplay);
        QCOMPARE(spinner.DisplayImage(), buffer.copy(0, 0, 254, 58));
    }

    void bannerBackFaceIsTheMirror() {
        CoinSpinner spinner(host_.get(), kBannerFace, kAboutBuffer, kAboutDisplay, Qt::white);
        const QImage face = CodedFace(kBannerFace);
        spinner.SetFrontFace(QPixmap::fromImage(face));
        spinner.SetBackFace(QPixmap::fromImage(face.mirrored(true, false)));
        TickTimes(spinner, 19);  // the frame at 180 degrees
        QCOMPARE(spinner.Buffer().copy(0, 0, 275, 58), face.mirrored(true, false).copy(0, 0, 275, 58));
    }

    void tickMakesNoNewImage() {
        auto spinner = MakeCoin();
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        spinner->Tick();
        struct Seen {
            const uchar* bits;
            qint64 serial;
        };
        auto seen = [](const QImage& image) { return Seen{image.constBits(), image.cacheKey() >> 32}; };
        const std::vector<Seen> before = {seen(spinner->Buffer()), seen(spinner->DisplayImage()),
                                          seen(spinner->FrontImage()), seen(spinner->BackImage())};
        TickTimes(*spinner, 40);
        const std::vector<Seen> after = {seen(spinner->Buffer()), seen(spinner->DisplayImage()),
                                         seen(spinner->FrontImage()), seen(spinner->BackImage())};
        for (std::size_t i = 0; i < before.size(); ++i) {
            QCOMPARE(after[i].bits, before[i].bits);
            QCOMPARE(after[i].serial, before[i].serial);
        }
    }

    void tickRepaintsTheShownDisplayAtOnce() {
        auto spinner = MakeCoin();
        host_->resize(100, 100);
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        PaintCounter counter;
        spinner->Display()->installEventFilter(&counter);
        for (int tick = 0; tick < 7; ++tick) {  // up to the frame at 60 degrees
            const int before = counter.paints;
            spinner->Tick();
            QVERIFY2(counter.paints > before, "the tick returned before the display was painted");
        }
        const QImage shown = spinner->Display()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(FrameMismatch(shown, 8, 16, 32, kFront), QString());
    }

    void timerDrivesTheTicks() {
        auto spinner = MakeCoin();
        spinner->Start();
        QVERIFY(spinner->Timer().isActive());
        QCOMPARE(spinner->Timer().interval(), 100);
        QTRY_VERIFY(spinner->Angle() >= 20.0);
        spinner->Stop();
        QVERIFY(!spinner->Timer().isActive());
    }

    void standAloneDisplayGoesWithTheSpinner() {
        auto spinner = std::make_unique<CoinSpinner>(nullptr, kCoin, kCoin, kCoin, kBackground);
        QPointer<QWidget> display = spinner->Display();
        QVERIFY(display);
        spinner.reset();
        QVERIFY(!display);
    }

    void spinnerOutlivesItsWindowsDisplay() {
        auto spinner = MakeCoin();
        QPointer<QWidget> display = spinner->Display();
        host_.reset();
        QVERIFY(!display);
        QVERIFY(spinner->Display() == nullptr);
        QVERIFY(spinner->DisplayImage().isNull());
        spinner->Tick();  // still composes the buffer and turns
        QCOMPARE(FrameMismatch(spinner->Buffer(), 0, 32, 32, kFront), QString());
        QCOMPARE(spinner->Angle(), 10.0);
    }

    void aboutBannerPictureFillsTheFaceBox() {
        CoinSpinner spinner(host_.get(), kBannerFace, kAboutBuffer, kAboutDisplay, Qt::white);
        spinner.SetFrontFace(Pictures::Banner());
        spinner.SetBackFace(Pictures::MirroredBanner());
        QCOMPARE(spinner.FrontImage().size(), kBannerFace);
        QCOMPARE(spinner.BackImage().size(), kBannerFace);
        QCOMPARE(spinner.BackImage(), spinner.FrontImage().mirrored(true, false));
    }
};

QTEST_MAIN(TestCoinSpinner)
#include "tst_decor_coinspinner.moc"
