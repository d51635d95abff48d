// The drawing surface behind each resistor picture control: the picture it
// holds and the current fill colour, with loading, band painting (a flood fill
// of one band slot) and reading a pixel. Qt Gui only (QImage); no widgets.
#pragma once

#include "colorcode/ColorCode.h"

#include <QImage>
#include <QPoint>
#include <functional>
#include <optional>

// The two tabs fill the precision tolerance slot from different seed points.
enum TSeedTable { stCodeTab, stValueTab };

struct TPictureSurface
{
    explicit TPictureSurface(TSeedTable seeds)
        : Seeds(seeds)
    {
    }

    TSeedTable Seeds;
    QImage Picture; // null until the first load
    TColor FillColor = 0xFFFFFF; // white until a colour is painted; survives loads
    std::function<void()> Changed; // the control redraws itself here
};

// Point of the picture whose colour is the body colour, in both pictures.
constexpr QPoint BodyColorSamplePoint {135, 22};

// Slots are numbered from 1 at the left; a slot the kind does not have gets a point outside
// the picture, from which nothing is painted.
QPoint SeedPoint(TSeedTable seeds, TResistorKind kind, int slot);

// A fresh copy of the kind's picture: "ippan" or "seimitu", looked up without regard to case;
// any other name gives a null image.
QImage ResistorPicture(TResistorKind kind);
QImage ResistorPictureByName(const QString &name);

void LoadResistorPicture(TPictureSurface &surface, TResistorKind kind);
// Makes color the current fill colour, then fills the slot with it.
void PaintBand(TPictureSurface &surface, TResistorKind kind, int slot, TColor color);
// Fills the slot with the current fill colour.
void PaintBand(TPictureSurface &surface, TResistorKind kind, int slot);
// No colour outside the picture, or before the first load.
std::optional<TColor> PixelColor(const TPictureSurface &surface, QPoint point);

// The colour bcNone is painted with: the body colour as the picture holds it now.
std::optional<TColor> BodyColor(const TPictureSurface &surface);
// Paints a band colour: its display colour, or for bcNone the body colour read just before.
void PaintBandColor(TPictureSurface &surface, TResistorKind kind, int slot, TBandColor color);

// The picture as a control shows it: the pixels of its transparent colour, the colour of the
// bottom-left pixel, become fully transparent so that the background behind shows through.
QImage ShownPicture(const QImage &picture);

// Conversions between TColor (0xBBGGRR) and Qt's QRgb (0xAARRGGBB), opaque.
QRgb ToQRgb(TColor color);
TColor FromQRgb(QRgb rgb);
