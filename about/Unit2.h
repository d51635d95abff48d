// The About box: program name and version, the copyright line, where support is
// given, and two link labels for the web page and the mail address. One box
// lives for the whole run; it is shown modally and hidden again on closing.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class TURLLink;

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    // When the box gets its picture and fits its labels to their texts. That
    // costs more than the rest of the box: the picture is decoded, and the
    // texts can only be measured once the font standing in for the box's is
    // found. A box made hidden at the program's start leaves it to its first showing.
    enum TFinishing { fnNow, fnOnFirstShow };

    explicit TAboutBox(QWidget *parent = nullptr, TFinishing finishing = fnNow);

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
    std::vector<std::pair<QLabel *, QRect>> DesignedPlaces() const;
    void Finish();

    bool FFinished = false;
    bool FPlaced = false;
    QPoint FLastPos;
};

// Top-left corner that centres a window of the given size in the available
// area, but never above or left of that area's top-left corner.
QPoint CentredTopLeft(const QRect &available, const QSize &size);

// The program's 32 x 32 drawing with its cyan background made transparent.
QImage ProgramIconImage();
