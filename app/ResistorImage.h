// Picture control of the main window (Image1, Image2): shows its surface's
// resistor picture at the top-left corner, unscaled and clipped, with the
// picture's transparent colour letting the page show through. It is redrawn
// whenever the surface reports a change, and tells assistive technology which
// band colours the picture shows.
#pragma once

#include "colorcode/PictureSurface.h"

#include <QImage>
#include <QWidget>
#include <optional>

class TResistorImage : public QWidget
{
    Q_OBJECT
public:
    TResistorImage(TSeedTable seeds, QWidget *parent);

    TPictureSurface Surface;

    // Loads a fresh picture of the kind onto the surface.
    void LoadPicture(TResistorKind kind);

    // The colour names of the bands the picture shows, in slot order.
    QString BandNames() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void PictureChanged();

    QImage FShown;
    std::optional<TResistorKind> FKind;
};
