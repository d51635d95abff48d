// The embedded program icon: the About box's 256-colour drawing on cyan and
// the window icon's sizes on a transparent background.
#include "resources/ProgramIcon.h"

#include <QImage>
#include <QSet>
#include <QTest>

namespace {

const QRgb Cyan = qRgb(0, 255, 255);

QImage WindowIconImage(int size)
{
    return QImage(QStringLiteral(":/icons/window/bandrix-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestProgramIcon : public QObject
{
    Q_OBJECT
private slots:
    // The About box makes exactly the cyan transparent, so the drawing must
    // reach the cyan with hard edges: a blend of cyan with the drawing would
    // stay behind as a coloured fringe.
    void aboutBoxDrawingIsOn256ColourCyan()
    {
        const QImage image = QImage(QStringLiteral(":/icons/bandrix-32.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(image.pixel(0, 0), Cyan);

        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() <= 256);
        for (const QRgb band : {qRgb(128, 0, 0), qRgb(0, 0, 0), qRgb(255, 0, 0)})
            QVERIFY2(colours.contains(band), qPrintable(QString::number(band, 16)));
        for (const QRgb colour : colours) {
            const bool nearCyan = qRed(colour) < 40 && qGreen(colour) > 215 && qBlue(colour) > 215;
            QVERIFY2(colour == Cyan || !nearCyan, qPrintable(QString::number(colour, 16)));
        }
    }

    void windowIconHasEverySize_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }
    void windowIconHasEverySize()
    {
        QFETCH(int, size);
        QVERIFY(ProgramIcon().availableSizes().contains(QSize(size, size)));
        const QImage image = WindowIconImage(size);
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size * 2 / 5, size * 2 / 5)), 255); // the resistor's middle
    }

    // The small window icons are the About box drawing with its cyan made transparent.
    void smallWindowIconMatchesAboutBoxDrawing()
    {
        const QImage onCyan = QImage(QStringLiteral(":/icons/bandrix-32.png")).convertToFormat(QImage::Format_RGB32);
        const QImage clear = WindowIconImage(32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb shown = clear.pixel(x, y);
                if (onCyan.pixel(x, y) == Cyan)
                    QCOMPARE(qAlpha(shown), 0);
                else
                    QCOMPARE(shown, onCyan.pixel(x, y));
            }
        }
    }
};

QTEST_MAIN(TestProgramIcon)
#include "test_programicon.moc"
