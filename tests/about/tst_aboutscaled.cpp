// The About window on a scaled screen (run with QT_SCALE_FACTOR above 1): the
// turning banner and the icon are drawn at the window's device pixels, in
// the same logical places and sizes as at 1×.

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "tests/support/framemeasures.h"
#include "ui/about/aboutwindow.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/pictures.h"

namespace {

const QSize BannerDisplay(254, 58);

}  // namespace

class AboutScaledTest : public QObject {
    Q_OBJECT

private:
    qreal ratio_ = 1;

private slots:
    void initTestCase() {
        ratio_ = qApp->devicePixelRatio();
        QVERIFY2(ratio_ > 1, "this suite runs with QT_SCALE_FACTOR above 1");
    }

    void placesStayLogical() {
        AboutWindow about;
        QCOMPARE(about.size(), QSize(427, 266));
        QCOMPARE(about.banner().display()->geometry(), QRect(QPoint(177, 81), BannerDisplay));
        QCOMPARE(about.icon()->geometry(), QRect(58, 16, 34, 34));
        QCOMPARE(about.icon()->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    }

    void imagesHoldDevicePixels() {
        AboutWindow about;
        const CoinSpinner& banner = about.banner();
        QCOMPARE(banner.devicePixelRatio(), ratio_);
        QCOMPARE(banner.frontImage().size(), Pictures::BannerSize * ratio_);
        QCOMPARE(banner.backImage().size(), Pictures::BannerSize * ratio_);
        QCOMPARE(banner.backImage(), banner.frontImage().mirrored(true, false));
        QCOMPARE(banner.buffer().size(), QSize(279, 58) * ratio_);
        QCOMPARE(banner.displayImage().size(), BannerDisplay * ratio_);
        QCOMPARE(banner.displayImage().devicePixelRatio(), ratio_);
        QCOMPARE(about.icon()->pixmap().size(), QSize(32, 32) * ratio_);
        QCOMPARE(about.icon()->pixmap().devicePixelRatio(), ratio_);
    }

    void bannerHasMoreDetailThanABlownUpOne() {
        AboutWindow about;
        about.banner().tick();  // 0 degrees: the banner at full width
        const QImage frame = about.banner().displayImage().convertToFormat(QImage::Format_RGB32);
        const QSize device = BannerDisplay * ratio_;
        QCOMPARE(frame.size(), device);
        const QRect shown(QPoint(0, 0), device);

        // The frame is the banner drawn from its vectors at the device pixels,
        // cut to the display ...
        const QImage sharp =
            FrameMeasures::over(Pictures::banner(ratio_), Qt::white, Pictures::BannerSize * ratio_);
        QCOMPARE(FrameMeasures::differingShare(frame, sharp.copy(shown), 0), 0.0);
        // ... not the 1× frame blown up: it differs from that, and its edges
        // lie much closer to where the banner's edges are.
        const QImage small =
            FrameMeasures::over(Pictures::banner(), Qt::white, Pictures::BannerSize)
                .copy(QRect(QPoint(0, 0), BannerDisplay));
        const QImage blownUp = FrameMeasures::blownUp(small, device);
        const QImage truth =
            FrameMeasures::truePicture([](qreal ratio) { return Pictures::banner(ratio); }, ratio_,
                                       Qt::white, Pictures::BannerSize * ratio_)
                .copy(shown);
        QCOMPARE(FrameMeasures::sharperThanBlownUp(frame, blownUp, truth), QString());
    }

    void shownBannerIsTheFramePixelForPixel() {
        AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        about.banner().tick();
        const QPixmap grabbed = about.banner().display()->grab();
        QCOMPARE(grabbed.devicePixelRatio(), ratio_);
        QCOMPARE(FrameMeasures::differingShare(grabbed.toImage(), about.banner().displayImage(), 0),
                 0.0);
    }
};

QTEST_MAIN(AboutScaledTest)
#include "tst_aboutscaled.moc"
