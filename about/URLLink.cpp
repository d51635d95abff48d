/*
 * Implements a link label whose hover colour, pointer-side hint window and left-press action all
 * hang off Qt's mouse events. Entering saves the text colour and switches to the link colour. The
 * first move inside the label shows the hint. Leaving restores the colour and hides the hint. A
 * left press hands Target() to one opener shared by every label. The hint window is a child kept
 * hidden until ShowHint sizes it to the address and moves it next to the pointer. FHintShown
 * records whether it is up, so HideHint can be called from any path.
 */
#include "about/URLLink.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {

// The default opener: used until SetLinkOpener installs another, and put back whenever
// SetLinkOpener receives an empty function.
void OpenWithDesktop(const QUrl &target)
{
    // Whether a handler exists or what it does is not our business: nothing is reported.
    QDesktopServices::openUrl(target);
}

TURLLink::TLinkOpener &LinkOpener()
{
    // Function-local static, created on the first call and shared by every TURLLink; returning a
    // reference lets SetLinkOpener assign through it.
    static TURLLink::TLinkOpener opener = OpenWithDesktop;
    return opener;
}

} // namespace

THintForm::THintForm(QWidget *owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    // Owned by the link label so that it goes with it, yet a window of its own.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Stays hidden until ShowHint sizes, places and shows it.
    hide();
}

void THintForm::SetText(const QString &text)
{
    FText = text;
    update();
}

void THintForm::SetBackground(const QColor &color)
{
    FBackground = color;
    update();
}

void THintForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), FBackground);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // The text starts 2 pixels in from the left and top; ShowHint makes the window 6 pixels wider
    // and 3 taller than the text, leaving that inset as a margin.
    painter.drawText(QRect(2, 2, width() - 2, height() - 2), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FText);
}

TURLLink::TLinkOpener TURLLink::SetLinkOpener(TLinkOpener opener)
{
    TLinkOpener previous = LinkOpener();
    // An empty function is replaced by the desktop opener, so the stored opener is never empty;
    // mousePressEvent calls it without checking.
    LinkOpener() = opener ? std::move(opener) : TLinkOpener(OpenWithDesktop);
    return previous;
}

TURLLink::TURLLink(QWidget *parent)
    : QLabel(parent)
    , FLink(QStringLiteral("http://"))
    , FHintFormFont(QFont())
    , FHintFormColor(palette().color(QPalette::ToolTipBase))
    , FLinkColor(Qt::red)
{
    // Created once per label and reused for every showing; only its text, colour, font, size and
    // place change.
    FHintForm = new THintForm(this);

    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // Blue is the resting colour; FLinkColor, red here, is only the hover colour applied in
    // enterEvent.
    SetFontColor(Qt::blue);
    setAutoFillBackground(!FTransparent);
    setCursor(Qt::PointingHandCursor);
    // Moves must arrive without a pressed button for the hint window to follow the pointer in.
    setMouseTracking(true);
}

TURLLink::~TURLLink()
{
    delete FHintForm;
}

// Each setter returns early on an unchanged value. The update() repaints only the label; hint
// font, colour and offsets take effect the next time ShowHint reads them.
void TURLLink::SetURLType(TURLtype value)
{
    if (FURLType == value)
        return;
    FURLType = value;
    update();
}

void TURLLink::SetLink(const QString &value)
{
    if (FLink == value)
        return;
    FLink = value;
    update();
}

void TURLLink::SetHintFormFont(const QFont &value)
{
    if (FHintFormFont == value)
        return;
    FHintFormFont = value;
    update();
}

void TURLLink::SetEnableShowHint(bool value)
{
    if (FEnableShowHint == value)
        return;
    FEnableShowHint = value;
    update();
}

void TURLLink::SetHintFormColor(const QColor &value)
{
    if (FHintFormColor == value)
        return;
    FHintFormColor = value;
    update();
}

void TURLLink::SetHintOffsetX(int value)
{
    if (FHintOffsetX == value)
        return;
    FHintOffsetX = value;
    update();
}

void TURLLink::SetHintOffsetY(int value)
{
    if (FHintOffsetY == value)
        return;
    FHintOffsetY = value;
    update();
}

void TURLLink::SetTransparent(bool value)
{
    if (FTransparent == value)
        return;
    FTransparent = value;
    // Without auto-fill the label paints no background of its own, so the parent shows through.
    setAutoFillBackground(!FTransparent);
    update();
}

void TURLLink::SetLinkColor(const QColor &value)
{
    if (FLinkColor == value)
        return;
    FLinkColor = value;
    update();
}

QUrl TURLLink::Target() const
{
    // A mail link with Link "a@b" gives "mailto:a@b"; a URL link passes Link unchanged to QUrl.
    return QUrl(FURLType == tpMAIL ? QStringLiteral("mailto:") + FLink : FLink);
}

void TURLLink::SetFontColor(const QColor &color)
{
    // Only the WindowText role of a palette copy changes, the role in which the label draws its
    // text.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void TURLLink::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    // Saved at each entry, so leaving restores whatever colour the label had, including one set
    // from outside.
    FSavedFontColor = palette().color(QPalette::WindowText);
    SetFontColor(FLinkColor);
    update();
}

void TURLLink::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    SetFontColor(FSavedFontColor);
    update();
    HideHint();
}

void TURLLink::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    // The hint appears once per visit, at the first move, and does not follow the pointer
    // afterwards; FHintShown is cleared only by HideHint on leave, press or hide.
    if (!FEnableShowHint || FHintShown)
        return;
    ShowHint(event->globalPosition().toPoint());
}

void TURLLink::mousePressEvent(QMouseEvent *event)
{
    update();
    QLabel::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Only the left button opens the target; the hint is hidden after the opener returns.
    LinkOpener()(Target());
    HideHint();
    event->accept();
}

void TURLLink::hideEvent(QHideEvent *event)
{
    // A hint left standing after its dialog closed would float alone on the desktop.
    HideHint();
    QLabel::hideEvent(event);
}

void TURLLink::ShowHint(const QPoint &globalPos)
{
    FHintForm->SetBackground(FHintFormColor);
    FHintForm->setFont(FHintFormFont);
    FHintForm->SetText(FLink);
    const QFontMetrics metrics(FHintFormFont);
    // A text 100 pixels wide in a 15-pixel-high font gives a 106 x 18 window.
    FHintForm->resize(metrics.horizontalAdvance(FLink) + 6, metrics.height() + 3);
    // With the default offsets of 15, a pointer at (400, 300) puts the window's corner at (415,
    // 315).
    FHintForm->move(globalPos.x() + FHintOffsetX, globalPos.y() + FHintOffsetY);
    FHintForm->show();
    FHintShown = true;
}

void TURLLink::HideHint()
{
    // Safe to call repeatedly: leave, press and hide all call it whether or not the hint is up.
    if (!FHintShown)
        return;
    FHintForm->hide();
    FHintShown = false;
}
