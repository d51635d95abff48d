// The two resistor pictures are embedded BMP resources, decoded once into a
// cache; every load hands out a copy that detaches on its first paint, so the
// cached originals always stay unpainted. Pixels are kept as RGB32 so that
// colours compare exactly, which the flood fill relies on.
#include "colorcode/PictureSurface.h"

#include <QImageReader>
#include <QtGlobal>
#include <array>
#include <vector>

namespace {

constexpr QRgb ColorMask = 0x00FFFFFF;

QImage DecodePicture(const char *path)
{
    // Read as the bitmap it is: guessing the format would load every image plugin at start.
    QImageReader reader(QString::fromLatin1(path), "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // Both pictures are part of the program; without them it is not built right.
    if (image.isNull() || image.size() != QSize(192, 44))
        qFatal("Resistor picture %s is missing from the program's resources", path);
    return image.convertToFormat(QImage::Format_RGB32);
}

const QImage &CachedPicture(TResistorKind kind)
{
    static const std::array<QImage, 2> pictures
        = {DecodePicture(":/pictures/ippan.bmp"), DecodePicture(":/pictures/seimitu.bmp")};
    return pictures[kind == rkPrecision ? 1 : 0];
}

// Fills the 4-connected area of the seed's colour with fill; the picture must hold the seed.
void FloodFill(QImage &image, QPoint seed, QRgb fill)
{
    const QRgb target = image.pixel(seed) & ColorMask;
    fill |= ~ColorMask;
    if ((fill & ColorMask) == target)
        return;

    const int width = image.width();
    const int height = image.height();
    // The picture is detached from its shared copies once, here, not per pixel.
    QRgb *const pixels = reinterpret_cast<QRgb *>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto pixelAt = [pixels, stride](int x, int y) {
        return pixels + y * stride + x;
    };

    // Each pixel is recoloured when it is pushed, so none is pushed twice.
    std::vector<QPoint> pending;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        QRgb *pixel = pixelAt(x, y);
        if ((*pixel & ColorMask) != target)
            return;
        *pixel = fill;
        pending.emplace_back(x, y);
    };
    visit(seed.x(), seed.y());
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        visit(p.x() - 1, p.y());
        visit(p.x() + 1, p.y());
        visit(p.x(), p.y() - 1);
        visit(p.x(), p.y() + 1);
    }
}

void Redraw(const TPictureSurface &surface)
{
    if (surface.Changed)
        surface.Changed();
}

} // namespace

QRgb ToQRgb(TColor color)
{
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQRgb(QRgb rgb)
{
    return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
}

QPoint SeedPoint(TSeedTable seeds, TResistorKind kind, int slot)
{
    static const std::array<int, 4> generalX = {53, 75, 95, 113};
    static const std::array<int, 5> precisionX = {55, 71, 86, 100, 115};
    constexpr int seedY = 22;

    if (kind == rkGeneral) {
        if (slot >= 1 && slot <= 4)
            return {generalX[std::size_t(slot - 1)], seedY};
    } else if (slot >= 1 && slot <= 5) {
        // Both points lie in the same tolerance slot; the value tab has always used the left one.
        if (slot == 5 && seeds == stValueTab)
            return {113, seedY};
        return {precisionX[std::size_t(slot - 1)], seedY};
    }
    return {-1, -1};
}

QImage ResistorPicture(TResistorKind kind)
{
    return CachedPicture(kind);
}

QImage ResistorPictureByName(const QString &name)
{
    if (name.compare(QLatin1String("ippan"), Qt::CaseInsensitive) == 0)
        return ResistorPicture(rkGeneral);
    if (name.compare(QLatin1String("seimitu"), Qt::CaseInsensitive) == 0)
        return ResistorPicture(rkPrecision);
    return {};
}

void LoadResistorPicture(TPictureSurface &surface, TResistorKind kind)
{
    surface.Picture = ResistorPicture(kind);
    Redraw(surface);
}

void PaintBand(TPictureSurface &surface, TResistorKind kind, int slot, TColor color)
{
    surface.FillColor = color & ColorMask;
    PaintBand(surface, kind, slot);
}

void PaintBand(TPictureSurface &surface, TResistorKind kind, int slot)
{
    const QPoint seed = SeedPoint(surface.Seeds, kind, slot);
    if (!PixelColor(surface, seed))
        return;
    FloodFill(surface.Picture, seed, ToQRgb(surface.FillColor));
    Redraw(surface);
}

std::optional<TColor> PixelColor(const TPictureSurface &surface, QPoint point)
{
    if (!surface.Picture.valid(point))
        return std::nullopt;
    return FromQRgb(surface.Picture.pixel(point));
}

std::optional<TColor> BodyColor(const TPictureSurface &surface)
{
    return PixelColor(surface, BodyColorSamplePoint);
}

void PaintBandColor(TPictureSurface &surface, TResistorKind kind, int slot, TBandColor color)
{
    const std::optional<TColor> display = color == bcNone ? BodyColor(surface) : DisplayColor(color);
    if (display)
        PaintBand(surface, kind, slot, *display);
}

QImage ShownPicture(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage source
        = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    // Premultiplied, so that drawing it blends without another conversion; an
    // opaque pixel is the same in both forms.
    QImage shown(source.size(), QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    const QRgb transparent = source.pixel(0, height - 1) & ColorMask;
    for (int y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(shown.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = (in[x] & ColorMask) == transparent ? 0 : (in[x] | ~ColorMask);
    }
    return shown;
}
