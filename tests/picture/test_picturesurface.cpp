// The resistor pictures checked pixel for pixel against the drawing of the two
// resistors, and band painting checked against a plain model: a slot is a
// rectangle that takes the paint colour, nothing else changes.
#include "colorcode/PictureSurface.h"

#include <QFile>
#include <QTest>
#include <random>
#include <vector>

namespace {

// The four colours of the pictures, as Qt pixels and as 0xBBGGRR.
const QRgb Background = qRgb(0, 255, 255);
const QRgb Outline = qRgb(48, 48, 48);
const QRgb Body = qRgb(87, 177, 175);
const QRgb Leads = qRgb(140, 140, 140);
// The body colour in 0xBBGGRR order: blue 0xAF, green 0xB1 and red 0x57 give qRgb(87, 177, 175),
// so PixelColor on a body pixel must return this value.
constexpr TColor BodyColorValue = 0xAFB157;
// Blue 0xFF, green 0xFF and red 0x00, the same cyan as Background.
constexpr TColor BackgroundColorValue = 0xFFFF00;

// One band slot of one picture kind. Slot is the 1-based band number, Rect the inclusive rectangle
// a paint must fill, and Pixels its area, which slotIsEnclosedBodyRectangle checks against width
// times height.
struct TSlot
{
    TResistorKind Kind;
    int Slot;
    QRect Rect;
    int Pixels;
};

// A QRect built from two corner points includes both, so rkGeneral slot 1 spans x 50 to 56 and y 1
// to 42, which is 7 x 42 = 294 pixels. The later slots lie between y 5 and 38, so rkPrecision slot
// 2 is 5 x 34 = 170 pixels.
const std::vector<TSlot> Slots = {
    {rkGeneral, 1, QRect(QPoint(50, 1), QPoint(56, 42)), 294},
    {rkGeneral, 2, QRect(QPoint(72, 5), QPoint(78, 38)), 238},
    {rkGeneral, 3, QRect(QPoint(92, 5), QPoint(99, 38)), 272},
    {rkGeneral, 4, QRect(QPoint(111, 5), QPoint(117, 38)), 238},
    {rkPrecision, 1, QRect(QPoint(53, 1), QPoint(57, 42)), 210},
    {rkPrecision, 2, QRect(QPoint(69, 5), QPoint(73, 38)), 170},
    {rkPrecision, 3, QRect(QPoint(84, 5), QPoint(88, 38)), 170},
    {rkPrecision, 4, QRect(QPoint(98, 5), QPoint(102, 38)), 170},
    {rkPrecision, 5, QRect(QPoint(112, 5), QPoint(119, 38)), 272},
};

// An unknown kind and slot pair gives a null QRect, whose bottom is above its top, so FillRect
// leaves the image untouched for it.
QRect SlotRect(TResistorKind kind, int slot)
{
    for (const TSlot &s : Slots) {
        if (s.Kind == kind && s.Slot == slot)
            return s.Rect;
    }
    return {};
}

// rkGeneral has four slots and any other kind five, matching the rows of Slots; the random test
// draws slot numbers from 1 to this count.
int SlotCount(TResistorKind kind)
{
    return kind == rkGeneral ? 4 : 5;
}

// The band colours as 0xBBGGRR with the pixel they must give.
struct TPaint
{
    // Value is what PaintBand receives and Pixel what each slot pixel must read afterwards. For
    // example 0x4080FF means blue 0x40, green 0x80 and red 0xFF, so the pixel is qRgb(255, 128,
    // 64).
    TColor Value;
    QRgb Pixel;
};

// The last entry is the body colour itself, so a random sequence can also paint a slot back to the
// body; anySequenceOfPaintsMatchesModel uses the index size() for the colourless paint.
const std::vector<TPaint> BandPaints = {
    {0x000000, qRgb(0, 0, 0)},       {0x000080, qRgb(128, 0, 0)},   {0x0000FF, qRgb(255, 0, 0)},
    {0x4080FF, qRgb(255, 128, 64)},  {0x00FFFF, qRgb(255, 255, 0)}, {0x008000, qRgb(0, 128, 0)},
    {0xFF0000, qRgb(0, 0, 255)},     {0x800080, qRgb(128, 0, 128)}, {0x808080, qRgb(128, 128, 128)},
    {0xFFFFFF, qRgb(255, 255, 255)}, {0x00D7FF, qRgb(255, 215, 0)}, {0xC0C0C0, qRgb(192, 192, 192)},
    {BodyColorValue, Body},
};

// The drawing of both resistors without band lines: segments (first x, last x, colour) of rows 0-24;
// rows 25-43 mirror rows 18-0.
struct TSegment
{
    // First and Last are both inclusive x positions.
    int First;
    int Last;
    QRgb Color;
};

// Rows above 21 fold onto 43 - y, so row 22 uses row 21 and row 43 uses row 0. This makes the
// drawing vertically symmetric, which pictureInvariants demands of the real pictures.
std::vector<TSegment> DrawingRow(int y)
{
    if (y > 21)
        y = 43 - y;
    // Rows 5 to 17 fall to the default: outline at x 35 and 156 with body in between.
    switch (y) {
    case 0:
        return {{38, 60, Outline}, {133, 153, Outline}};
    case 1:
        return {{37, 37, Outline},   {38, 59, Body},   {60, 60, Outline},
                {132, 132, Outline}, {133, 153, Body}, {154, 154, Outline}};
    case 2:
        return {{36, 36, Outline},   {37, 60, Body},   {61, 61, Outline},
                {131, 131, Outline}, {132, 154, Body}, {155, 155, Outline}};
    case 3:
        return {{36, 36, Outline},   {37, 61, Body},   {62, 62, Outline},
                {130, 130, Outline}, {131, 154, Body}, {155, 155, Outline}};
    case 4:
        // In row 4 a single outline run from x 63 to 129 joins the two caps.
        return {{35, 35, Outline}, {36, 62, Body}, {63, 129, Outline}, {130, 155, Body}, {156, 156, Outline}};
    case 18:
        // Row 18 is the outline edge above the leads, which in rows 19 to 21 run from x 1 to 34
        // and from 157 to 190.
        return {{0, 35, Outline}, {36, 155, Body}, {156, 191, Outline}};
    case 19:
    case 20:
    case 21:
        return {{0, 0, Outline},     {1, 34, Leads},    {35, 35, Outline},  {36, 155, Body},
                {156, 156, Outline}, {157, 190, Leads}, {191, 191, Outline}};
    default:
        return {{35, 35, Outline}, {36, 155, Body}, {156, 156, Outline}};
    }
}

QImage ExpectedPicture(TResistorKind kind)
{
    QImage image(192, 44, QImage::Format_RGB32);
    image.fill(Background);
    for (int y = 0; y < 44; ++y) {
        for (const TSegment &segment : DrawingRow(y)) {
            for (int x = segment.First; x <= segment.Last; ++x)
                image.setPixel(x, y, segment.Color);
        }
    }
    const std::vector<int> capLines = kind == rkGeneral ? std::vector<int> {49, 57} : std::vector<int> {52, 58};
    const std::vector<int> middleLines = kind == rkGeneral ? std::vector<int> {71, 79, 91, 100, 110, 118}
                                                           : std::vector<int> {68, 74, 83, 89, 97, 103, 111, 120};
    // The lines are set after the segments, so they overwrite body pixels.
    for (int x : capLines) {
        for (int y = 1; y <= 42; ++y)
            image.setPixel(x, y, Outline);
    }
    for (int x : middleLines) {
        for (int y = 5; y <= 38; ++y)
            image.setPixel(x, y, Outline);
    }
    return image;
}

// Uses inclusive bounds through top() and bottom(), the model that painting must follow: every
// pixel of the rect takes the colour and no other pixel changes.
void FillRect(QImage &image, const QRect &rect, QRgb color)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            image.setPixel(x, y, color);
    }
}

// Names the first differing pixel, so that a failure says where.
QString FirstDifference(const QImage &actual, const QImage &expected)
{
    // Sizes are compared first, so the pixel loop runs only where both images have the same
    // bounds; a null actual image reports as size 0x0.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(actual.width()).arg(actual.height());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // The alpha byte is masked off, so pixels of images in different formats compare by
            // colour alone.
            const QRgb a = actual.pixel(x, y) & 0xFFFFFF;
            const QRgb e = expected.pixel(x, y) & 0xFFFFFF;
            if (a != e)
                return QStringLiteral("(%1,%2) is RGB %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(a, 6, 16, QLatin1Char('0'))
                    .arg(e, 6, 16, QLatin1Char('0'));
        }
    }
    // An empty string means that no pixel differs, which is what COMPARE_IMAGES checks against
    // QString().
    return {};
}

// On failure QCOMPARE prints the text for the first differing pixel rather than two whole images.
#define COMPARE_IMAGES(actual, expected) QCOMPARE(FirstDifference((actual), (expected)), QString())

// Assembles size bytes little-endian, starting from the highest byte. For example, bytes 36 00 00
// 00 give 54. The quint8 cast stops bytes above 0x7F from sign-extending.
quint32 ReadLE(const QByteArray &bytes, int offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[offset + i]);
    return value;
}

} // namespace

// Lets addColumn and QFETCH carry the enum types used in the data tables.
Q_DECLARE_METATYPE(TResistorKind)
Q_DECLARE_METATYPE(TSeedTable)

class TestPictureSurface : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the rows that its test of the same name runs once per row; several
    // _data slots reuse another slot's table.
    void pictureMatchesDrawing_data();
    void pictureMatchesDrawing();
    void pictureInvariants_data();
    void pictureInvariants();
    void resourceIsPlainBottomUpBmp_data();
    void resourceIsPlainBottomUpBmp();
    void pictureByName_data();
    void pictureByName();

    void slotIsEnclosedBodyRectangle_data();
    void slotIsEnclosedBodyRectangle();
    void paintingFillsExactlyTheSlot_data();
    void paintingFillsExactlyTheSlot();
    void anySequenceOfPaintsMatchesModel_data();
    void anySequenceOfPaintsMatchesModel();
    void noneBandRestoresBodyWithoutMerging_data();
    void noneBandRestoresBodyWithoutMerging();
    void colourlessPaintUsesCurrentFillColour_data();
    void colourlessPaintUsesCurrentFillColour();
    void fillTakesEdgeNeighboursOfExactlyTheSeedColour();
    void loadGivesFreshPictureAndKeepsFillColour();
    void precisionToleranceSeedsFillSameArea();
    void nothingIsPaintedWithoutPictureOrSlot();
    void shownPictureHidesBackground();
};

void TestPictureSurface::pictureMatchesDrawing_data()
{
    QTest::addColumn<TResistorKind>("kind");
    QTest::newRow("IPPAN") << rkGeneral;
    QTest::newRow("SEIMITU") << rkPrecision;
}

void TestPictureSurface::pictureMatchesDrawing()
{
    QFETCH(TResistorKind, kind);
    // The loaded picture must equal the hand-built drawing pixel for pixel, ignoring alpha.
    COMPARE_IMAGES(ResistorPicture(kind), ExpectedPicture(kind));
}

void TestPictureSurface::pictureInvariants_data()
{
    pictureMatchesDrawing_data();
}

void TestPictureSurface::pictureInvariants()
{
    QFETCH(TResistorKind, kind);
    const QImage picture = ResistorPicture(kind);
    QCOMPARE(picture.size(), QSize(192, 44));
    for (int y = 0; y < 44; ++y) {
        for (int x = 0; x < 192; ++x) {
            const QRgb p = picture.pixel(x, y);
            // Every pixel must be one of the four colours and must equal its mirror pixel in row
            // 43 - y.
            QVERIFY2(p == Background || p == Outline || p == Body || p == Leads,
                     qPrintable(QStringLiteral("colour %1 at (%2,%3)").arg(p, 8, 16).arg(x).arg(y)));
            QCOMPARE(picture.pixel(x, 43 - y), p);
        }
    }

    TPictureSurface surface(stCodeTab);
    LoadResistorPicture(surface, kind);
    // PixelColor answers in 0xBBGGRR order, so the sample point must read the body value and
    // corner (0,43) must read the background value.
    QCOMPARE(PixelColor(surface, BodyColorSamplePoint), std::optional<TColor>(BodyColorValue));
    QCOMPARE(BodyColorSamplePoint, QPoint(135, 22));
    QCOMPARE(PixelColor(surface, QPoint(0, 43)), std::optional<TColor>(BackgroundColorValue));
}

void TestPictureSurface::resourceIsPlainBottomUpBmp_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("ippan") << ":/pictures/ippan.bmp";
    QTest::newRow("seimitu") << ":/pictures/seimitu.bmp";
}

void TestPictureSurface::resourceIsPlainBottomUpBmp()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bmp = file.readAll();

    // A 14-byte file header plus the 40-byte info header puts the pixels at offset 54, with no
    // colour table between them.
    const int pixelOffset = 54;
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(ReadLE(bmp, 2, 4), quint32(bmp.size()));
    QCOMPARE(ReadLE(bmp, 10, 4), quint32(pixelOffset));
    QCOMPARE(ReadLE(bmp, 14, 4), 40u); // BITMAPINFOHEADER
    QCOMPARE(ReadLE(bmp, 18, 4), 192u); // width
    QCOMPARE(ReadLE(bmp, 22, 4), 44u); // positive height: bottom-up
    QCOMPARE(ReadLE(bmp, 26, 2), 1u); // planes
    QCOMPARE(ReadLE(bmp, 28, 2), 24u); // bits per pixel
    QCOMPARE(ReadLE(bmp, 30, 4), 0u); // uncompressed
    // The horizontal and vertical resolution fields both hold 3780.
    QCOMPARE(ReadLE(bmp, 38, 4), 3780u);
    QCOMPARE(ReadLE(bmp, 42, 4), 3780u);
    // Each row is 192 x 3 = 576 bytes, already a multiple of four, so the rows carry no padding
    // and the file is 54 + 576 x 44 = 25398 bytes.
    QCOMPARE(bmp.size(), pixelOffset + 576 * 44);

    // Blue-green-red, the bottom row first.
    auto storedPixel = [&](int x, int y) {
        // Row y is stored at position 43 - y because the positive height makes the file bottom-up;
        // each x step moves three bytes.
        return bmp.mid(pixelOffset + (43 - y) * 576 + x * 3, 3);
    };
    // Bytes are stored blue first, so AF B1 57 is the body colour at the sample point; (1,20) is a
    // lead pixel of grey 0x8C.
    QCOMPARE(storedPixel(135, 22), QByteArray("\xAF\xB1\x57", 3));
    QCOMPARE(storedPixel(0, 43), QByteArray("\xFF\xFF\x00", 3));
    QCOMPARE(storedPixel(1, 20), QByteArray("\x8C\x8C\x8C", 3));
}

void TestPictureSurface::pictureByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<TResistorKind>("kind");
    QTest::newRow("ippan") << "ippan" << true << rkGeneral;
    QTest::newRow("IPPAN") << "IPPAN" << true << rkGeneral;
    QTest::newRow("IpPaN") << "IpPaN" << true << rkGeneral;
    QTest::newRow("seimitu") << "seimitu" << true << rkPrecision;
    QTest::newRow("SEIMITU") << "SEIMITU" << true << rkPrecision;
    QTest::newRow("empty") << "" << false << rkGeneral;
    QTest::newRow("trailing blank") << "ippan " << false << rkGeneral;
    QTest::newRow("other spelling") << "seimitsu" << false << rkGeneral;
    QTest::newRow("file name") << "ippan.bmp" << false << rkGeneral;
}

void TestPictureSurface::pictureByName()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(TResistorKind, kind);
    // The match ignores case but allows nothing extra: an empty name, a trailing blank, another
    // spelling or a file extension gives a null image.
    const QImage picture = ResistorPictureByName(name);
    if (!found) {
        QVERIFY(picture.isNull());
        return;
    }
    COMPARE_IMAGES(picture, ExpectedPicture(kind));
}

void TestPictureSurface::slotIsEnclosedBodyRectangle_data()
{
    QTest::addColumn<TResistorKind>("kind");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("pixels");
    for (const TSlot &s : Slots) {
        QTest::addRow("%s slot %d", s.Kind == rkGeneral ? "IPPAN" : "SEIMITU", s.Slot)
            << s.Kind << s.Slot << s.Rect << s.Pixels;
    }
}

void TestPictureSurface::slotIsEnclosedBodyRectangle()
{
    QFETCH(TResistorKind, kind);
    QFETCH(int, slot);
    QFETCH(QRect, rect);
    QFETCH(int, pixels);
    const QImage picture = ResistorPicture(kind);
    QCOMPARE(rect.width() * rect.height(), pixels);
    // Walks the rect plus a one-pixel frame. Inside pixels must be body and edge neighbours
    // outside must be outline, so a fill seeded in the slot cannot leave the rect.
    for (int y = rect.top() - 1; y <= rect.bottom() + 1; ++y) {
        for (int x = rect.left() - 1; x <= rect.right() + 1; ++x) {
            const bool inside = rect.contains(x, y);
            // Corners are skipped because the fill spreads only across edges, so only edge
            // neighbours have to block it.
            const bool corner = (x < rect.left() || x > rect.right()) && (y < rect.top() || y > rect.bottom());
            if (corner)
                continue;
            QVERIFY2(picture.pixel(x, y) == (inside ? Body : Outline),
                     qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
        }
    }
    // Both seed tables must put the seed on row 22 inside the rect, so a fill from either tab
    // starts in the slot.
    for (TSeedTable seeds : {stCodeTab, stValueTab}) {
        const QPoint seed = SeedPoint(seeds, kind, slot);
        QCOMPARE(seed.y(), 22);
        QVERIFY(rect.contains(seed));
    }
}

void TestPictureSurface::paintingFillsExactlyTheSlot_data()
{
    slotIsEnclosedBodyRectangle_data();
}

void TestPictureSurface::paintingFillsExactlyTheSlot()
{
    QFETCH(TResistorKind, kind);
    QFETCH(int, slot);
    QFETCH(QRect, rect);
    QFETCH(int, pixels);
    TPictureSurface surface(stCodeTab);
    LoadResistorPicture(surface, kind);
    const QImage before = surface.Picture;
    // 0x0000FF in 0xBBGGRR order is pure red. Every changed pixel must lie in the rect and read
    // qRgb(255, 0, 0), and the count must equal the slot area, so no slot pixel is missed.
    PaintBand(surface, kind, slot, 0x0000FF);

    int changed = 0;
    for (int y = 0; y < 44; ++y) {
        for (int x = 0; x < 192; ++x) {
            if (surface.Picture.pixel(x, y) == before.pixel(x, y))
                continue;
            ++changed;
            QVERIFY2(rect.contains(x, y), qPrintable(QStringLiteral("(%1,%2) changed").arg(x).arg(y)));
            QCOMPARE(surface.Picture.pixel(x, y), qRgb(255, 0, 0));
        }
    }
    QCOMPARE(changed, pixels);
}

void TestPictureSurface::anySequenceOfPaintsMatchesModel_data()
{
    QTest::addColumn<TResistorKind>("kind");
    QTest::addColumn<TSeedTable>("seeds");
    QTest::newRow("IPPAN, code tab") << rkGeneral << stCodeTab;
    QTest::newRow("IPPAN, value tab") << rkGeneral << stValueTab;
    QTest::newRow("SEIMITU, code tab") << rkPrecision << stCodeTab;
    QTest::newRow("SEIMITU, value tab") << rkPrecision << stValueTab;
}

// Random slots, band colours, the body colour and colourless repaints, in any order.
void TestPictureSurface::anySequenceOfPaintsMatchesModel()
{
    QFETCH(TResistorKind, kind);
    QFETCH(TSeedTable, seeds);
    TPictureSurface surface(seeds);
    int redraws = 0;
    // Counts every call of Changed, so each step can demand exactly one redraw.
    surface.Changed = [&redraws] {
        ++redraws;
    };
    LoadResistorPicture(surface, kind);

    QImage expected = ExpectedPicture(kind);
    // The model's fill colour starts as white. Colourless paints reuse it until a coloured paint
    // replaces it, following the surface's FillColor.
    QRgb fill = qRgb(255, 255, 255);
    // The seed depends on kind and table, so the four rows get different sequences, yet each rerun
    // repeats the same steps.
    std::mt19937 random(20240613u + unsigned(kind) * 7 + unsigned(seeds));
    std::uniform_int_distribution<int> slotOf(1, SlotCount(kind));
    // The distribution includes its upper bound, so the value size(), one past the last paint,
    // stands for a colourless paint.
    std::uniform_int_distribution<int> paintOf(0, int(BandPaints.size())); // the last means: no colour
    for (int step = 0; step < 300; ++step) {
        const int slot = slotOf(random);
        const int paint = paintOf(random);
        redraws = 0;
        if (paint == int(BandPaints.size())) {
            PaintBand(surface, kind, slot);
        } else {
            PaintBand(surface, kind, slot, BandPaints[std::size_t(paint)].Value);
            fill = BandPaints[std::size_t(paint)].Pixel;
        }
        // The model overwrites the rect whatever it held before. A slot already painted, even with
        // the same colour, must still come out in the new colour.
        FillRect(expected, SlotRect(kind, slot), fill);
        // Every paint must call Changed exactly once, even one that changes no pixel.
        QCOMPARE(redraws, 1);
        const QString difference = FirstDifference(surface.Picture, expected);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("step %1, slot %2: %3").arg(step).arg(slot).arg(difference)));
    }
}

void TestPictureSurface::noneBandRestoresBodyWithoutMerging_data()
{
    slotIsEnclosedBodyRectangle_data();
}

void TestPictureSurface::noneBandRestoresBodyWithoutMerging()
{
    QFETCH(TResistorKind, kind);
    QFETCH(int, slot);
    QFETCH(QRect, rect);
    TPictureSurface surface(stValueTab);
    LoadResistorPicture(surface, kind);
    PaintBandColor(surface, kind, slot, bcRed);
    // bcNone must restore the drawing exactly and set FillColor to the body value.
    PaintBandColor(surface, kind, slot, bcNone);
    COMPARE_IMAGES(surface.Picture, ExpectedPicture(kind));
    QCOMPARE(surface.FillColor, BodyColorValue);

    // Were the slot joined to the body around it, this would flood the whole body.
    PaintBandColor(surface, kind, slot, bcBlue);
    // The blue must stay inside the rect, and BodyColor must still read the body value.
    QImage expected = ExpectedPicture(kind);
    FillRect(expected, rect, qRgb(0, 0, 255));
    COMPARE_IMAGES(surface.Picture, expected);
    QCOMPARE(BodyColor(surface), std::optional<TColor>(BodyColorValue));
}

void TestPictureSurface::colourlessPaintUsesCurrentFillColour_data()
{
    pictureMatchesDrawing_data();
}

void TestPictureSurface::colourlessPaintUsesCurrentFillColour()
{
    QFETCH(TResistorKind, kind);
    TPictureSurface surface(stCodeTab);
    LoadResistorPicture(surface, kind);
    QImage expected = ExpectedPicture(kind);

    // With no coloured paint yet, a colourless paint uses white.
    PaintBand(surface, kind, 2);
    FillRect(expected, SlotRect(kind, 2), qRgb(255, 255, 255));
    COMPARE_IMAGES(surface.Picture, expected);

    PaintBand(surface, kind, 1, 0x000000);
    // After the black paint, the colourless repaint of slot 2 uses black as well, and FillColor
    // keeps 0x000000.
    PaintBand(surface, kind, 2);
    FillRect(expected, SlotRect(kind, 1), qRgb(0, 0, 0));
    FillRect(expected, SlotRect(kind, 2), qRgb(0, 0, 0));
    COMPARE_IMAGES(surface.Picture, expected);
    QCOMPARE(surface.FillColor, TColor(0x000000));
}

// The pictures cannot tell these apart, so a small drawing of its own shows them: an L-shaped
// area is filled whole, a pixel touching it only at a corner and a pixel of nearly the same
// colour are not.
void TestPictureSurface::fillTakesEdgeNeighboursOfExactlyTheSeedColour()
{
    const QPoint seed = SeedPoint(stCodeTab, rkGeneral, 1);
    QImage drawing(192, 44, QImage::Format_RGB32);
    drawing.fill(Outline);
    const std::vector<QPoint> area
        = {seed, seed + QPoint(0, -1), seed + QPoint(1, -1), seed + QPoint(2, -1), seed + QPoint(-1, 0)};
    for (const QPoint &p : area)
        drawing.setPixel(p, Body);
    const QPoint corner = seed + QPoint(1, 1);
    const QPoint nearColour = seed + QPoint(1, 0);
    drawing.setPixel(corner, Body);
    drawing.setPixel(nearColour, qRgb(87, 177, 176));

    TPictureSurface surface(stCodeTab);
    // Assigning Picture directly skips LoadResistorPicture, so the fill runs on whatever image the
    // surface holds.
    surface.Picture = drawing;
    PaintBand(surface, rkGeneral, 1, 0x0000FF);

    QImage expected = drawing;
    for (const QPoint &p : area)
        expected.setPixel(p, qRgb(255, 0, 0));
    COMPARE_IMAGES(surface.Picture, expected);
}

void TestPictureSurface::loadGivesFreshPictureAndKeepsFillColour()
{
    TPictureSurface first(stCodeTab);
    int redraws = 0;
    first.Changed = [&redraws] {
        ++redraws;
    };
    LoadResistorPicture(first, rkGeneral);
    // A load calls Changed once.
    QCOMPARE(redraws, 1);
    PaintBand(first, rkGeneral, 1, 0x800080);
    PaintBand(first, rkGeneral, 3, 0x00D7FF);

    // Another surface, and a later load, get the unpainted picture.
    TPictureSurface second(stValueTab);
    LoadResistorPicture(second, rkGeneral);
    COMPARE_IMAGES(second.Picture, ExpectedPicture(rkGeneral));
    COMPARE_IMAGES(ResistorPicture(rkGeneral), ExpectedPicture(rkGeneral));

    redraws = 0;
    LoadResistorPicture(first, rkPrecision);
    QCOMPARE(redraws, 1);
    COMPARE_IMAGES(first.Picture, ExpectedPicture(rkPrecision));
    // A load keeps FillColor from the last coloured paint, so the colourless paint of slot 4 that
    // follows uses qRgb(255, 215, 0).
    QCOMPARE(first.FillColor, TColor(0x00D7FF));

    PaintBand(first, rkPrecision, 4);
    QImage expected = ExpectedPicture(rkPrecision);
    FillRect(expected, SlotRect(rkPrecision, 4), qRgb(255, 215, 0));
    COMPARE_IMAGES(first.Picture, expected);

    LoadResistorPicture(first, rkGeneral);
    COMPARE_IMAGES(first.Picture, ExpectedPicture(rkGeneral));
}

void TestPictureSurface::precisionToleranceSeedsFillSameArea()
{
    // The two tables seed slot 5 at different x, 115 and 113, both inside 112 to 119, and both
    // fills must cover the same rect.
    QCOMPARE(SeedPoint(stCodeTab, rkPrecision, 5), QPoint(115, 22));
    QCOMPARE(SeedPoint(stValueTab, rkPrecision, 5), QPoint(113, 22));

    TPictureSurface codeTab(stCodeTab);
    TPictureSurface valueTab(stValueTab);
    LoadResistorPicture(codeTab, rkPrecision);
    LoadResistorPicture(valueTab, rkPrecision);
    PaintBand(codeTab, rkPrecision, 5, 0xC0C0C0);
    PaintBand(valueTab, rkPrecision, 5, 0xC0C0C0);
    QImage expected = ExpectedPicture(rkPrecision);
    FillRect(expected, SlotRect(rkPrecision, 5), qRgb(192, 192, 192));
    COMPARE_IMAGES(codeTab.Picture, expected);
    COMPARE_IMAGES(valueTab.Picture, expected);
}

void TestPictureSurface::nothingIsPaintedWithoutPictureOrSlot()
{
    TPictureSurface empty(stCodeTab);
    int redraws = 0;
    empty.Changed = [&redraws] {
        ++redraws;
    };
    // Without a picture the coloured paint still sets FillColor, bcNone leaves it as it is,
    // nothing is drawn and Changed is never called.
    PaintBand(empty, rkGeneral, 1, 0x0000FF);
    PaintBandColor(empty, rkGeneral, 2, bcNone);
    QVERIFY(empty.Picture.isNull());
    QCOMPARE(empty.FillColor, TColor(0x0000FF));
    QCOMPARE(PixelColor(empty, QPoint(0, 0)), std::optional<TColor>());
    QCOMPARE(redraws, 0);

    TPictureSurface surface(stCodeTab);
    LoadResistorPicture(surface, rkGeneral);
    // rkGeneral has no slots 0, 5 or -1, and rkPrecision has no slot 6. These paints leave the
    // image unchanged, yet a coloured one still updates FillColor.
    for (int slot : {0, 5, -1}) {
        PaintBand(surface, rkGeneral, slot, 0x008000);
        PaintBand(surface, rkGeneral, slot);
    }
    PaintBand(surface, rkPrecision, 6, 0x008000);
    COMPARE_IMAGES(surface.Picture, ExpectedPicture(rkGeneral));
    QCOMPARE(surface.FillColor, TColor(0x008000));
    // Points outside x 0 to 191 and y 0 to 43 give no colour.
    QCOMPARE(PixelColor(surface, QPoint(192, 22)), std::optional<TColor>());
    QCOMPARE(PixelColor(surface, QPoint(5, -1)), std::optional<TColor>());
}

void TestPictureSurface::shownPictureHidesBackground()
{
    const QImage picture = ResistorPicture(rkPrecision);
    const QImage shown = ShownPicture(picture);
    QCOMPARE(shown.size(), picture.size());
    for (int y = 0; y < 44; ++y) {
        for (int x = 0; x < 192; ++x) {
            const QRgb p = picture.pixel(x, y);
            const QRgb s = shown.pixel(x, y);
            // Background pixels must become fully transparent and every other pixel must keep its
            // value; a null image must give a null image.
            if (p == Background)
                QCOMPARE(qAlpha(s), 0);
            else
                QCOMPARE(s, p);
        }
    }
    QVERIFY(ShownPicture(QImage()).isNull());
}

// Builds main without an application object, which these image tests do not need.
QTEST_APPLESS_MAIN(TestPictureSurface)
#include "test_picturesurface.moc"
