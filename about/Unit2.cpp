/*
 * Builds the About box at a fixed size, with each label first placed at its designed rectangle.
 * Finish sets the picture and lets each label grow to its text. It runs either in the constructor
 * or on the first showing, as TFinishing chooses. setVisible centres the box on the first showing,
 * allowing for the window frame, and on each hiding remembers where the box was, so later showings
 * reopen there. ProgramIconImage loads the icon resource, or draws a placeholder when that is
 * missing, and keys out the cyan background.
 */
#include "about/Unit2.h"

#include "about/URLLink.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <utility>
#include <vector>

namespace {

const QString DialogFontFamily = QStringLiteral("ＭＳ Ｐゴシック");
// ProgramIconImage makes every pixel of exactly this RGB fully transparent.
const QRgb TransparentColour = qRgb(0, 255, 255);

// The family is asked for by name; what is actually drawn where it is absent depends on the font
// substitutions in force.
QFont DialogFont()
{
    QFont font(DialogFontFamily);
    font.setPixelSize(12);
    return font;
}

// Stands in for the program icon while the resources do not carry it: a
// resistor drawn diagonally with brown, black and red bands and "1kΩ".
QImage PlaceholderIcon()
{
    // RGB32 has no alpha, so the key colour fill marks every pixel the drawing leaves untouched.
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(TransparentColour);
    QPainter painter(&image);
    // Hard edges only: a blended edge pixel would be neither cyan nor drawing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // After moving the origin to (16, 18) and turning by -45 degrees, the horizontal rectangles
    // below run diagonally across the 32-pixel square, with the 32-pixel lead centred on the
    // origin.
    painter.translate(16, 18);
    painter.rotate(-45);
    painter.fillRect(-16, -1, 32, 2, QColor(128, 128, 128));
    painter.fillRect(-9, -4, 18, 8, QColor(222, 196, 150));
    painter.fillRect(-6, -4, 2, 8, QColor(128, 64, 0));
    painter.fillRect(-2, -4, 2, 8, Qt::black);
    painter.fillRect(2, -4, 2, 8, Qt::red);
    // The text is drawn unrotated, in the top-left corner.
    painter.resetTransform();
    QFont small;
    small.setPixelSize(8);
    small.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(small);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 20, 10), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("1kΩ"));
    return image;
}

// The layout was drawn for one particular font; with the font the desktop
// substitutes a text may need a pixel or two more. A label keeps its designed
// place and grows to its text, so that no letter and no underline is cut off.
void FitToText(QLabel *label, const QRect &designed)
{
    QSize needed = label->sizeHint();
    if (label->wordWrap())
        needed = QSize(designed.width(), label->heightForWidth(designed.width()));
    // expandedTo keeps the larger of each dimension, so a label never shrinks below its design:
    // designed 57 x 12 at (88, 24) with a hint of 60 x 14 becomes 60 x 14 at (88, 24).
    label->setGeometry(QRect(designed.topLeft(), designed.size().expandedTo(needed)));
}

// Where the window system will put the frame around the box. Some systems know
// it only once a window is on screen; the main window's frame is then the best guess.
QMargins ExpectedFrameMargins(QWidget *box)
{
    // Creating the native window makes windowHandle() non-null before the box is ever shown.
    box->winId();
    QMargins margins = box->windowHandle()->frameMargins();
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Stops at the first non-null margins, taken from a visible, framed top-level window or
    // dialog; if none qualifies, zero margins are returned.
    for (int i = 0; margins.isNull() && i < windows.size(); ++i) {
        const QWidget *other = windows.at(i);
        if (other != box && other->isVisible() && other->windowHandle()
            && (other->windowType() == Qt::Window || other->windowType() == Qt::Dialog)
            && !(other->windowFlags() & Qt::FramelessWindowHint))
            margins = other->windowHandle()->frameMargins();
    }
    return margins;
}

} // namespace

QPoint CentredTopLeft(const QRect &available, const QSize &size)
{
    const int left = available.left() + (available.width() - size.width()) / 2;
    const int top = available.top() + (available.height() - size.height()) / 2;
    // An area of 1920 x 1040 at the origin and a size of 300 x 210 give (810, 415); a window
    // larger than the area would get a negative offset, which is clamped to the area's corner.
    return QPoint(qMax(left, available.left()), qMax(top, available.top()));
}

QImage ProgramIconImage()
{
    QImage source(QStringLiteral(":/icons/bandrix-32.png"));
    if (source.isNull())
        source = PlaceholderIcon();
    // ARGB32 gives each pixel an alpha channel that the loop can clear.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only the colour bits are compared, so a source that already carries alpha still
            // matches on colour.
            if ((line[x] & RGB_MASK) == (TransparentColour & RGB_MASK))
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

TAboutBox::TAboutBox(QWidget *parent, TFinishing finishing)
    : QDialog(parent)
{
    // With CustomizeWindowHint only the listed title, system menu and close button remain, and the
    // fixed-size hint keeps the frame from offering resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFixedSize(298, 182);
    QPalette colours = palette();
    // The window background takes the button colour.
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setFont(DialogFont());

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 148, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    QFont linkFont = DialogFont();
    linkFont.setUnderline(true);
    const QFont hintFont = DialogFont();
    // The lambda captures linkFont and hintFont by reference; both outlive it because it is used
    // only within the constructor. Each link's caption is the same text as its address.
    const auto makeLink = [&](const char *name, TURLLink::TURLtype type, const QString &address) {
        auto *link = new TURLLink(this);
        link->setObjectName(QString::fromLatin1(name));
        link->setFont(linkFont);
        link->SetLinkColor(Qt::red);
        link->SetHintFormFont(hintFont);
        link->SetURLType(type);
        link->SetLink(address);
        link->setText(address);
        return link;
    };
    const auto makeLabel = [this](const char *name, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    MAIL = makeLink("MAIL", TURLLink::tpMAIL, QString::fromUtf8(BANDRIX_MAIL));
    URL = makeLink("URL", TURLLink::tpURL, QString::fromUtf8(BANDRIX_HOMEPAGE));
    Comments = makeLabel("Comments",
                         QStringLiteral("サポートはホームページ上のBBSまたはE-Mailで行っております。"
                                        "なるべくBBSの方をご利用下さい。"));
    Comments->setWordWrap(true);
    ProgramIcon = makeLabel("ProgramIcon", QString());
    Copyright = makeLabel("Copyright", QString::fromUtf8(BANDRIX_COPYRIGHT));
    ProductName = makeLabel("ProductName", QStringLiteral("Bandrix"));
    Version = makeLabel("Version", QStringLiteral("ver 1.20"));

    // The designed places make the box complete even before Finish, which later only enlarges
    // labels.
    for (const auto &[label, designed] : DesignedPlaces())
        label->setGeometry(designed);
    OKButton->setFocus();
    // With fnOnFirstShow, setVisible calls Finish before the first showing instead.
    if (finishing == fnNow)
        Finish();
}

std::vector<std::pair<QLabel *, QRect>> TAboutBox::DesignedPlaces() const
{
    // The one table that both the constructor and Finish use, so the two always agree; it holds
    // the pointers created in the constructor and is only meaningful after they exist.
    return {{ProgramIcon, QRect(16, 16, 49, 49)}, {ProductName, QRect(88, 24, 57, 12)},
            {Version, QRect(184, 24, 40, 12)},    {Copyright, QRect(72, 48, 218, 12)},
            {Comments, QRect(24, 80, 250, 36)},   {URL, QRect(24, 120, 123, 12)},
            {MAIL, QRect(160, 120, 105, 12)}};
}

void TAboutBox::Finish()
{
    // The 32 x 32 image is stretched to fill the 49 x 49 icon label.
    ProgramIcon->setPixmap(
        QPixmap::fromImage(ProgramIconImage().scaled(49, 49, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    for (const auto &[label, designed] : DesignedPlaces())
        FitToText(label, designed);
    // Marks the work as done, so setVisible never repeats it.
    FFinished = true;
}

void TAboutBox::setVisible(bool visible)
{
    // Acts only on a change from hidden to shown; calling setVisible(true) while already shown
    // leaves the position alone.
    if (visible && !isVisible()) {
        if (!FFinished)
            Finish();
        // Placing the box ourselves also keeps the dialog from re-centring it on every showing.
        if (!FPlaced) {
            const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
            if (screen)
                FLastPos = CentredTopLeft(screen->availableGeometry(), size().grownBy(ExpectedFrameMargins(this)));
            FPlaced = true;
        }
        move(FLastPos);
    } else if (!visible && isVisible()) {
        // Remembers the position at hiding, so the next showing reopens where the box was left.
        FLastPos = pos();
    }
    QDialog::setVisible(visible);
}
