// The About box: program name and version, the copyright line, where support is
// given, and two link labels for the web page and the mail address. One box
// lives for the whole run; it is shown modally and hidden again on closing.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

class QLabel;
class QPushButton;
class TURLLink;

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    // When the labels are fitted to their texts. Measuring the texts first has
    // to find the font that stands in for the box's, which is costly; a box made
    // hidden at the program's start leaves that to its first showing.
    enum TFitting { ftNow, ftOnFirstShow };

    explicit TAboutBox(QWidget *parent = nullptr, TFitting fitting = ftNow);

    void setVisible(bool visible) override;

    QPushButton *OKButton;
    TURLLink *MAIL;
    TURLLink *URL;
    QLabel *Comments;
    QLabel *ProgramIcon;
    QLabel *Copyright;
    QLabel *ProductName;
    QLabel *Version;

private:
    // At their designed places, grown to their texts or not (yet).
    void PlaceLabels(bool fitToText);

    bool FFitted = false;
    bool FPlaced = false;
    QPoint FLastPos;
};

// Top-left corner that centres a window of the given size in the available
// area, but never above or left of that area's top-left corner.
QPoint CentredTopLeft(const QRect &available, const QSize &size);

// The program's 32 x 32 drawing with its cyan background made transparent.
QImage ProgramIconImage();
