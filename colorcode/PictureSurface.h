// The drawing surface behind each resistor picture control: the picture it
// holds and the current fill colour, with loading, band painting (a flood fill
// of one band slot) and reading a pixel. Qt Gui only (QImage); no widgets.
#pragma once

#include <QImage>
#include <QPoint>
#include <functional>
#include <optional>

#include "colorcode/ColorCode.h"

// The two tabs fill the precision tolerance slot from different seed points.
enum TSeedTable { stCodeTab, stValueTab };

struct TPictureSurface
{
    explicit TPictureSurface(TSeedTable seeds)
        : Seeds(seeds)
    {
    }

    TSeedTable Seeds;
    QImage Picture;               // null until the first load
    TColor FillColor = 0xFFFFFF;  // white until a colour is painted; survives loads
    std::function<void()> Changed; // the control redraws itself here
};

// Point of the picture whose colour is the body colour, in both pictures.
constexpr QPoint BodyColorSamplePoint{135, 22};

QPoint SeedPoint(TSeedTable seeds, TResistorKind kind, int slot);

// A fresh copy of the kind's picture: "ippan" or "seimitu", looked up without regard to case.
QImage ResistorPicture(TResistorKind kind);
QImage ResistorPictureByName(const QString &name);

void LoadResistorPicture(TPictureSurface &surface, TResistorKind kind);
// Makes color the current fill colour, then fills the slot with it.
void PaintBand(TPictureSurface &surface, TResistorKind kind, int slot, TColor color);
// Fills the slot with the current fill colour.
void PaintBand(TPictureSurface &surface, TResistorKind kind, int slot);
// No colour outside the picture, or before the first load.
std::optional<TColor> PixelColor(const TPictureSurface &surface, QPoint point);
