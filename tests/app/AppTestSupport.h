// What the window tests share: a recorder in place of the message boxes,
// settings files in a temporary folder, picking list items with the keyboard
// as a user does, and reading the colours a picture control shows on screen.
#pragma once

#include "app/MessageBoxes.h"
#include "app/Unit1.h"

#include <QByteArray>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

struct TShownBox
{
    QString Caption;
    QString Text;
};

// Records every message box instead of showing it, for as long as it lives.
class TMessageRecorder
{
public:
    TMessageRecorder()
    {
        SetMessageSink([this](QWidget *, const QString &caption, const QString &text) {
            Shown.append({caption, text});
        });
    }
    ~TMessageRecorder() { SetMessageSink({}); }
    TMessageRecorder(const TMessageRecorder &) = delete;
    TMessageRecorder &operator=(const TMessageRecorder &) = delete;

    QList<TShownBox> Shown;
};

// The settings file of one test, in a folder of its own; empty content: no file.
inline QString SettingsFile(const QTemporaryDir &folder, const QByteArray &content = QByteArray())
{
    const QString path = folder.filePath(QStringLiteral("Bandrix.ini"));
    if (!content.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    return path;
}

// A main window on its own settings file, shown and active as after the program start.
inline std::unique_ptr<TForm1> OpenForm(const QTemporaryDir &folder, const QByteArray &settings = QByteArray())
{
    auto form = std::make_unique<TForm1>(SettingsFile(folder, settings));
    form->show();
    form->activateWindow();
    return form;
}

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Picks an item of a closed list with the keyboard, which is a user's choice:
// Home goes to the first item, each Down to the next one.
inline void Pick(QComboBox *list, int index)
{
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// The colour shown on screen at a point of a control, its children included.
inline QColor ShownColor(QWidget *widget, const QPoint &point)
{
    return widget->grab().toImage().pixelColor(point);
}

namespace Shown {
// The display colours of the bands and the pictures' own colours, as red, green, blue.
const QColor Black(0, 0, 0);
const QColor Brown(128, 0, 0);
const QColor Red(255, 0, 0);
const QColor Orange(255, 128, 64);
const QColor Yellow(255, 255, 0);
const QColor Green(0, 128, 0);
const QColor Violet(128, 0, 128);
const QColor White(255, 255, 255);
const QColor Gold(255, 215, 0);
const QColor Silver(192, 192, 192);
const QColor Body(87, 177, 175);
const QColor Background(0, 255, 255);
} // namespace Shown

// Seed points of the band slots, in the picture control's coordinates.
const QList<QPoint> GeneralSlots = {{53, 22}, {75, 22}, {95, 22}, {113, 22}};
const QList<QPoint> PrecisionSlots = {{55, 22}, {71, 22}, {86, 22}, {100, 22}, {115, 22}};

inline QList<QColor> SlotColors(QWidget *image, const QList<QPoint> &seeds)
{
    const QImage shown = image->grab().toImage();
    QList<QColor> colors;
    for (const QPoint &point : seeds)
        colors << shown.pixelColor(point);
    return colors;
}
