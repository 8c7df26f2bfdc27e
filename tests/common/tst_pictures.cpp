// The program's pictures: every one loads at its size and shows a drawing.

#include <algorithm>

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include "core/currencytable.h"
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
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("id");
        for (const movrant::CurrencySlot& s : movrant::CurrencyTable::allSlots()) {
            const QString id =
                QString::fromLatin1(s.pictureId.data(), qsizetype(s.pictureId.size()));
            QTest::newRow(qPrintable(id)) << s.slot << id;
        }
    }

    void currencyPictureLoads() {
        QFETCH(int, slot);
        QFETCH(QString, id);
        QCOMPARE(Pictures::currencyResource(slot), QStringLiteral(":/pictures/%1.svg").arg(id));
        QVERIFY(QFile::exists(Pictures::currencyResource(slot)));

        const QPixmap picture = Pictures::currencyPicture(slot);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        const QImage image = picture.toImage();
        QVERIFY2(distinctColours(image) > 2, "a flat picture");
        // Every flag is drawn at its own proportion, centred, with the square's
        // corners left transparent.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(31, 31)), 0);
        QVERIFY(opaquePixels(image) >= 30 * 15);
        QCOMPARE(qAlpha(image.pixel(16, 16)), 255);

        const QIcon icon = Pictures::currencyIcon(slot);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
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

    void programIconIsTheEuroPicture() {
        const QIcon icon = Pictures::programIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        for (const int side : {16, 32, 48, 256}) QVERIFY(sizes.contains(QSize(side, side)));
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
                 Pictures::currencyPicture(movrant::EuroSlot)
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32));
    }

    void slotsOutsideTheTableHaveNoPicture_data() {
        QTest::addColumn<int>("slot");
        QTest::newRow("-1") << -1;
        QTest::newRow("51") << movrant::CurrencyCatalogue::Size;
    }

    void slotsOutsideTheTableHaveNoPicture() {
        QFETCH(int, slot);
        QVERIFY(Pictures::currencyResource(slot).isEmpty());
        QVERIFY(Pictures::currencyPicture(slot).isNull());
        QVERIFY(Pictures::currencyIcon(slot).isNull());
    }

    // Every currency of the catalogue has a picture at any scale: its flag,
    // or the neutral placeholder while its flag has none.
    void everyCatalogueCurrencyHasAPicture() {
        for (int id = 0; id < movrant::CurrencyCatalogue::Size; ++id) {
            for (const qreal ratio : {1.0, 2.0}) {
                const QPixmap picture = Pictures::currencyPicture(id, ratio);
                QVERIFY2(!picture.isNull(), qPrintable(QString::number(id)));
                QCOMPARE(picture.deviceIndependentSize().toSize(), Pictures::IconSize);
            }
            QVERIFY(!Pictures::currencyIcon(id).isNull());
        }
        const QImage placeholder = Pictures::placeholderFlag(2.0).toImage();
        QCOMPARE(placeholder.size(), Pictures::IconSize * 2);
        // Transparent above the field, grey inside it.
        QCOMPARE(qAlpha(placeholder.pixel(32, 2)), 0);
        QCOMPARE(QColor(placeholder.pixel(32, 32)), QColor(216, 216, 216));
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
