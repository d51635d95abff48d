#include "theme/ComCtrlsXP.h"

#include <QCheckBox>
#include <QChildEvent>
#include <QLabel>
#include <QRadioButton>

#ifdef Q_OS_WIN
#include "theme/UxThemeRT.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <qt_windows.h>
#endif

TXPTabSheet::TXPTabSheet(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StyledBackground, false);
}

TXPTabSheet::~TXPTabSheet()
{
#ifdef Q_OS_WIN
    CloseTheme();
#endif
}

// A child that fills its own background would cover the pane with a flat
// rectangle around its caption. Buttons and labels are only fully constructed
// by the time they are polished, so both the adding and the polishing of a
// child are looked at.
void TXPTabSheet::LetBackgroundShowThrough(QObject *child)
{
    if (qobject_cast<QRadioButton *>(child) || qobject_cast<QCheckBox *>(child) || qobject_cast<QLabel *>(child))
        static_cast<QWidget *>(child)->setAutoFillBackground(false);
}

bool TXPTabSheet::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        LetBackgroundShowThrough(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::ThemeChange:
#ifdef Q_OS_WIN
        CloseTheme();
#endif
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TXPTabSheet::paintEvent(QPaintEvent *event)
{
#ifdef Q_OS_WIN
    if (Themed() && DrawThemedBody())
        return;
#endif
    QWidget::paintEvent(event);
}

#ifdef Q_OS_WIN
namespace {

using TOpenThemeData = HANDLE(WINAPI *)(HWND, LPCWSTR);
using TCloseThemeData = HRESULT(WINAPI *)(HANDLE);
using TDrawThemeBackground = HRESULT(WINAPI *)(HANDLE, HDC, int, int, const RECT *, const RECT *);
using TDrawThemeParentBackground = HRESULT(WINAPI *)(HWND, HDC, const RECT *);
using TThemeQuery = BOOL(WINAPI *)();

const int TabBodyPart = 10;

template<typename T>
T Entry(TThemeEntry entry)
{
    return reinterpret_cast<T>(ThemeEntry(entry));
}

bool PageEntriesFound()
{
    return ThemeLibraryBound() && ThemeEntry(teOpenThemeData) && ThemeEntry(teCloseThemeData)
        && ThemeEntry(teDrawThemeBackground) && ThemeEntry(teDrawThemeParentBackground) && ThemeEntry(teIsThemeActive)
        && ThemeEntry(teIsAppThemed);
}

} // namespace

// Only while Qt itself draws with the Windows visual style: under any other
// Qt style the style's own pane already is the page's background.
bool TXPTabSheet::Themed()
{
    if (!PageEntriesFound() || style()->name() != QLatin1String("windowsvista"))
        return false;
    if (!Entry<TThemeQuery>(teIsThemeActive)() || !Entry<TThemeQuery>(teIsAppThemed)())
        return false;
    if (!FTheme)
        FTheme = Entry<TOpenThemeData>(teOpenThemeData)(reinterpret_cast<HWND>(window()->winId()), L"TAB");
    return FTheme != nullptr;
}

void TXPTabSheet::CloseTheme()
{
    if (FTheme && PageEntriesFound())
        Entry<TCloseThemeData>(teCloseThemeData)(FTheme);
    FTheme = nullptr;
}

// The body is drawn into a device-independent bitmap, which Qt then paints.
bool TXPTabSheet::DrawThemedBody()
{
    const qreal ratio = devicePixelRatioF();
    const int width = qRound(this->width() * ratio);
    const int height = qRound(this->height() * ratio);
    if (width <= 0 || height <= 0)
        return true;

    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc || !bitmap) {
        if (bitmap)
            DeleteObject(bitmap);
        if (dc)
            DeleteDC(dc);
        return false;
    }
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT rect {0, 0, width, height};
    const bool drawn
        = SUCCEEDED(Entry<TDrawThemeBackground>(teDrawThemeBackground)(FTheme, dc, TabBodyPart, 0, &rect, nullptr));
    if (drawn) {
        GdiFlush();
        QImage body(static_cast<const uchar *>(bits), width, height, width * 4, QImage::Format_RGB32);
        body.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(QPoint(0, 0), body);
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return drawn;
}

// Native child controls ask their parent for a background brush; on a themed
// page they get the tab body drawn behind them and a hollow brush.
bool TXPTabSheet::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    const MSG *msg = static_cast<const MSG *>(message);
    if ((msg->message == WM_CTLCOLORBTN || msg->message == WM_CTLCOLORSTATIC) && Themed()) {
        HWND child = reinterpret_cast<HWND>(msg->lParam);
        RECT area;
        GetClientRect(child, &area);
        Entry<TDrawThemeParentBackground>(teDrawThemeParentBackground)(child, reinterpret_cast<HDC>(msg->wParam),
                                                                       &area);
        *result = reinterpret_cast<qintptr>(GetStockObject(HOLLOW_BRUSH));
        return true;
    }
    return QWidget::nativeEvent(eventType, message, result);
}
#endif
