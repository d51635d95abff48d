#include "app/ResistorImage.h"

#include "colorcode/ColorCode.h"

#include <QPainter>

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The band colour whose display colour a slot shows; the body colour is the
// colour "無" is painted with, and a colour of no band (none occurs) names nothing.
std::optional<TBandColor> ShownBandColor(TColor shown, std::optional<TColor> body)
{
    for (int index = 0; index < BandColorCount; ++index) {
        const auto color = static_cast<TBandColor>(index);
        if (DisplayColor(color) == shown)
            return color;
    }
    if (body == shown)
        return bcNone;
    return std::nullopt;
}

} // namespace

TResistorImage::TResistorImage(TSeedTable seeds, QWidget *parent)
    : QWidget(parent)
    , Surface(seeds)
{
    Surface.Changed = [this] {
        PictureChanged();
    };
}

void TResistorImage::LoadPicture(TResistorKind kind)
{
    FKind = kind;
    LoadResistorPicture(Surface, kind);
}

QString TResistorImage::BandNames() const
{
    if (!FKind || Surface.Picture.isNull())
        return QString();
    const std::optional<TColor> body = BodyColor(Surface);
    QStringList names;
    for (int slot = 1; slot <= BandSlotCount(*FKind); ++slot) {
        const std::optional<TColor> shown = PixelColor(Surface, SeedPoint(Surface.Seeds, *FKind, slot));
        const std::optional<TBandColor> color = shown ? ShownBandColor(*shown, body) : std::nullopt;
        names << (color ? FromUtf8(ColorName(*color)) : QStringLiteral("?"));
    }
    return names.join(QLatin1Char(' '));
}

void TResistorImage::PictureChanged()
{
    // A conversion paints several bands in a row: the transparent copy is made
    // once, at the next paint, not after every band.
    FShown = QImage();
    const QString names = BandNames();
    setAccessibleDescription(names.isEmpty() ? QString()
                                             : FromUtf8(KindCaption(*FKind)) + QStringLiteral(": ") + names);
    update();
}

void TResistorImage::paintEvent(QPaintEvent *)
{
    if (Surface.Picture.isNull())
        return;
    if (FShown.isNull())
        FShown = ShownPicture(Surface.Picture);
    QPainter painter(this);
    // On a high-density screen the pixels are enlarged, never blended.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), FShown);
}
