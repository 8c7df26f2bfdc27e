// The program's pictures: every one loads at its size and shows a drawing;
// every currency of the catalogue has a flag of its own, sharp at any scale.

#include <algorithm>

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include "core/currencycatalogue.h"
#include "ui/common/pictures.h"

namespace {

// Fewer than two colours means a blank or flat picture.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            colours.insert(image.pixel(column, row));
            if (colours.size() > 2) return int(colours.size());
        }
    }
    return int(colours.size());
}

int opaquePixels(const QImage& image) {
    int count = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (qAlpha(image.pixel(column, row)) == 255) ++count;
        }
    }
    return count;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void currencyPictureLoads_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<qreal>("ratio");
        for (int id = 0; id < movrant::CurrencyCatalogue::Size; ++id) {
            const std::string_view flag = movrant::CurrencyCatalogue::at(id).flagId;
            const QString name = QString::fromLatin1(flag.data(), qsizetype(flag.size()));
            for (const qreal ratio : {1.0, 2.0}) {
                QTest::addRow("%s at %g", qPrintable(name), ratio) << id << name << ratio;
            }
        }
    }

    void currencyPictureLoads() {
        QFETCH(int, id);
        QFETCH(QString, flag);
        QFETCH(qreal, ratio);
        QCOMPARE(Pictures::currencyResource(id), QStringLiteral(":/pictures/%1.svg").arg(flag));
        QVERIFY(QFile::exists(Pictures::currencyResource(id)));

        const QPixmap picture = Pictures::currencyPicture(id, ratio);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(picture.size(), QSize(32, 32) * ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        const QImage image = picture.toImage();
        QVERIFY2(distinctColours(image) > 2, "a flat picture");
        // Every flag is drawn at its own proportion, centred, with the square's
        // corners left transparent.
        const int last = image.width() - 1;
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(last, last)), 0);
        QVERIFY(opaquePixels(image) >= int(30 * 20 * ratio * ratio));
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);

        // The button's icon is the same flag, drawn at the ratio asked for.
        const QIcon icon = Pictures::currencyIcon(id);
        QVERIFY(!icon.isNull());
        const QPixmap shown = icon.pixmap(QSize(32, 32), ratio);
        QCOMPARE(shown.size(), QSize(32, 32) * ratio);
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
                 image.convertToFormat(QImage::Format_ARGB32));
    }

    void flagIconsAreDrawnForTheScreenTheyShowOn_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("3") << 3.0;
    }

    void flagIconsAreDrawnForTheScreenTheyShowOn() {
        // Not a smaller or larger drawing scaled: the flag drawn at that ratio.
        QFETCH(qreal, ratio);
        const int spanish = *movrant::CurrencyCatalogue::idFromCode("ESP");
        const QPixmap shown = Pictures::currencyIcon(spanish).pixmap(QSize(32, 32), ratio);
        const QImage drawn = Pictures::currencyPicture(spanish, ratio).toImage();
        QCOMPARE(shown.size(), drawn.size());
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
        // A disabled button greys its flag as the style greys any icon.
        const QImage disabled =
            Pictures::currencyIcon(spanish).pixmap(QSize(32, 32), ratio, QIcon::Disabled).toImage();
        QCOMPARE(disabled.size(), drawn.size());
        QVERIFY(disabled.convertToFormat(QImage::Format_ARGB32)
                != drawn.convertToFormat(QImage::Format_ARGB32));
    }

    void everyCurrencyHasAFlagOfItsOwn() {
        // A flag copied under the wrong name would show twice.
        QHash<QByteArray, QString> seen;
        for (int id = 0; id < movrant::CurrencyCatalogue::Size; ++id) {
            const QImage image = Pictures::currencyPicture(id).toImage();
            const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()),
                                    image.sizeInBytes());
            const QString code = QString::fromLatin1(movrant::CurrencyCatalogue::at(id).isoCode);
            QVERIFY2(!seen.contains(pixels),
                     qPrintable(code + QStringLiteral(" shows the flag of ") + seen.value(pixels)));
            seen.insert(pixels, code);
        }
    }

    void flagsAreDrawnSharpAtEveryScale() {
        // At twice the scale, drawn from the vectors, not the small flag blown up.
        const int german = *movrant::CurrencyCatalogue::idFromCode("DEM");
        const QImage twice = Pictures::currencyPicture(german, 2.0).toImage();
        const QImage blownUp = Pictures::currencyPicture(german).toImage().scaled(
            64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(twice.size(), QSize(64, 64));
        QVERIFY(twice.convertToFormat(blownUp.format()) != blownUp);
        // The black, red and gold bands meet on a pixel row: each row is one
        // colour across the flag's middle, with no blend between bands.
        const int middle = twice.width() / 2;
        QSet<QRgb> bandColours;
        for (int row = 0; row < twice.height(); ++row) {
            const QRgb pixel = twice.pixel(middle, row);
            if (qAlpha(pixel) == 255) bandColours.insert(pixel);
        }
        QVERIFY2(bandColours.size() <= 6, "bands blurred into each other");
    }

    void designPicturesLoad_data() {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("dollar") << Pictures::dollarSign() << QSize(32, 32);
        QTest::newRow("banner") << Pictures::banner() << QSize(275, 71);
        QTest::newRow("mirrored banner") << Pictures::mirroredBanner() << QSize(275, 71);
    }

    void designPicturesLoad() {
        QFETCH(QPixmap, picture);
        QFETCH(QSize, size);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), size);
        QVERIFY2(distinctColours(picture.toImage()) > 2, "a flat picture");
    }

    void mirroredBannerIsTheBannerReversed() {
        const QImage banner = Pictures::banner().toImage();
        const QImage mirrored = Pictures::mirroredBanner().toImage();
        QVERIFY(banner != mirrored);
        for (int row = 0; row < banner.height(); row += 7) {
            for (int column = 0; column < banner.width(); ++column) {
                QCOMPARE(mirrored.pixel(column, row),
                         banner.pixel(banner.width() - 1 - column, row));
            }
        }
    }

    void bannerIsOpaque() {
        // It is drawn in the About window as a 24-bit picture.
        const QImage banner = Pictures::banner().toImage();
        QCOMPARE(opaquePixels(banner), 275 * 71);
    }

    void programIconIsTheProgramsPicture() {
        const QIcon icon = Pictures::programIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        for (const int side : {16, 32, 48, 256}) QVERIFY(sizes.contains(QSize(side, side)));
        const QImage shown = icon.pixmap(QSize(32, 32)).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 Pictures::fromSvg(Pictures::resourcePath(QStringLiteral("movrant")), QSize(32, 32))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32));
        QVERIFY2(distinctColours(shown) > 2, "a flat picture");
    }

    void idsOutsideTheCatalogueHaveNoPicture_data() {
        QTest::addColumn<int>("id");
        QTest::newRow("-1") << -1;
        QTest::newRow("51") << movrant::CurrencyCatalogue::Size;
    }

    void idsOutsideTheCatalogueHaveNoPicture() {
        QFETCH(int, id);
        QVERIFY(Pictures::currencyResource(id).isEmpty());
        QVERIFY(Pictures::currencyPicture(id).isNull());
        QVERIFY(Pictures::currencyIcon(id).isNull());
    }

    void unreadablePictureGivesNullPixmap() {
        QVERIFY(Pictures::fromSvg(QStringLiteral(":/pictures/none.svg"), QSize(32, 32)).isNull());
        QVERIFY(Pictures::fromSvg(QString(), QSize(32, 32)).isNull());
        QVERIFY(Pictures::fromSvg(Pictures::resourcePath(QStringLiteral("eu")), QSize()).isNull());
    }

    void scaledRenderingIsSharp() {
        const QString dollar = Pictures::resourcePath(QStringLiteral("dollar"));
        const QPixmap twice = Pictures::fromSvg(dollar, QSize(32, 32), 2.0);
        QCOMPARE(twice.size(), QSize(64, 64));
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        QCOMPARE(twice.deviceIndependentSize(), QSizeF(32, 32));
        // Drawn from the vectors at the device pixels, not a 32 x 32 picture
        // blown up: the same pixels as a 64 x 64 rendering, and not those of
        // the small one scaled up.
        const QImage sharp = Pictures::fromSvg(dollar, QSize(64, 64)).toImage();
        const QImage blownUp = Pictures::fromSvg(dollar, QSize(32, 32))
                                   .toImage()
                                   .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage drawn = twice.toImage().convertToFormat(sharp.format());
        QCOMPARE(drawn.size(), sharp.size());
        QVERIFY(std::equal(drawn.constBits(), drawn.constBits() + drawn.sizeInBytes(),
                           sharp.constBits()));
        QVERIFY(drawn.convertToFormat(blownUp.format()) != blownUp);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
