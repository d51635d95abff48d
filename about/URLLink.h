// Link label: a text label that takes the link colour under the pointer, shows
// its address in a small hint window beside the pointer, and hands the address
// to the desktop's web browser or mail program when it is pressed with the left
// button. The address (Link) is independent of the caption the label shows.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <functional>

class QUrl;

// The borderless window that shows a link label's address. It never takes the
// focus and keeps its text so that it repaints itself after being covered.
class THintForm : public QWidget
{
    Q_OBJECT
public:
    explicit THintForm(QWidget *owner);

    QString Text() const { return FText; }
    void SetText(const QString &text);
    void SetBackground(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString FText;
    QColor FBackground;
};

class TURLLink : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(TURLtype URLType READ URLType WRITE SetURLType)
    Q_PROPERTY(QString Link READ Link WRITE SetLink)
    Q_PROPERTY(QFont HintFormFont READ HintFormFont WRITE SetHintFormFont)
    Q_PROPERTY(bool EnableShowHint READ EnableShowHint WRITE SetEnableShowHint)
    Q_PROPERTY(QColor HintFormColor READ HintFormColor WRITE SetHintFormColor)
    Q_PROPERTY(int HintOffsetX READ HintOffsetX WRITE SetHintOffsetX)
    Q_PROPERTY(int HintOffsetY READ HintOffsetY WRITE SetHintOffsetY)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(QColor LinkColor READ LinkColor WRITE SetLinkColor)

public:
    enum TURLtype { tpURL, tpMAIL };
    Q_ENUM(TURLtype)

    // Hands a target to the desktop. Every link label goes through this one
    // opener; an empty function puts the desktop's default handler back.
    using TLinkOpener = std::function<void(const QUrl &)>;
    static TLinkOpener SetLinkOpener(TLinkOpener opener);

    explicit TURLLink(QWidget *parent = nullptr);
    ~TURLLink() override;

    TURLtype URLType() const { return FURLType; }
    void SetURLType(TURLtype value);
    QString Link() const { return FLink; }
    void SetLink(const QString &value);
    QFont HintFormFont() const { return FHintFormFont; }
    void SetHintFormFont(const QFont &value);
    bool EnableShowHint() const { return FEnableShowHint; }
    void SetEnableShowHint(bool value);
    QColor HintFormColor() const { return FHintFormColor; }
    void SetHintFormColor(const QColor &value);
    int HintOffsetX() const { return FHintOffsetX; }
    void SetHintOffsetX(int value);
    int HintOffsetY() const { return FHintOffsetY; }
    void SetHintOffsetY(int value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    QColor LinkColor() const { return FLinkColor; }
    void SetLinkColor(const QColor &value);

    // What a left press opens: "mailto:" + Link for a mail link, Link itself otherwise.
    QUrl Target() const;

    THintForm *HintForm() const { return FHintForm; }
    bool HintShown() const { return FHintShown; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void ShowHint(const QPoint &globalPos);
    void HideHint();
    void SetFontColor(const QColor &color);

    TURLtype FURLType = tpURL;
    QString FLink;
    QFont FHintFormFont;
    bool FEnableShowHint = true;
    QColor FHintFormColor;
    int FHintOffsetX = 15;
    int FHintOffsetY = 15;
    bool FTransparent = false;
    QColor FLinkColor;

    THintForm *FHintForm = nullptr;
    bool FHintShown = false;
    QColor FSavedFontColor;
};
