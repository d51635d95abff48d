#include "app/Application.h"

#include "app/MessageBoxes.h"
#include "colorcode/NumberText.h"
#include "resources/ProgramIcon.h"

#include <QFont>
#include <QFontDatabase>
#include <QLocale>

TBandrixApplication::TBandrixApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TBandrixApplication::notify(QObject *receiver, QEvent *event)
{
    // Handlers catch their own errors at their entry points, before the error
    // could unwind through the toolkit; this catches what any other event
    // handler lets escape, so the program goes on after the report.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ReportError(error);
        return false;
    }
}

bool TBandrixApplication::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        ApplyLocaleDecimalSeparator();
    return QApplication::event(event);
}

namespace {

const QString DesignedFamily = QStringLiteral("ＭＳ Ｐゴシック");

// What stands in for the designed family where it is not installed under that
// name: first the same face under its English name, then proportional Japanese
// Gothic faces, most alike first.
QStringList StandInFamilies()
{
    return {QStringLiteral("MS PGothic"),       QStringLiteral("IPAPGothic"),         QStringLiteral("IPAexGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"), QStringLiteral("TakaoPGothic"),
            QStringLiteral("VL PGothic"),       QStringLiteral("IPAGothic")};
}

// Asking the toolkit for a family that is not installed makes it search for
// fallbacks each time a font is first used, which costs more than the rest of
// the window's start together; the family that will actually be drawn is
// therefore looked up once, among the installed families' names, and named
// directly.
QString ResolveWindowFontFamily()
{
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(DesignedFamily, Qt::CaseInsensitive))
        return DesignedFamily;
    for (const QString &family : StandInFamilies()) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return DesignedFamily;
}

} // namespace

QString WindowFontFamily()
{
    static const QString family = ResolveWindowFontFamily();
    return family;
}

QFont WindowFont()
{
    QFont font(WindowFontFamily());
    font.setPixelSize(12);
    return font;
}

void SetupBandrixApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Bandrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0.0"));
    QApplication::setWindowIcon(ProgramIcon());
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BANDRIX_APP_ID));
    // Fonts that still ask for the designed family by name (the About box's)
    // get a stand-in, so no text shows missing-glyph boxes.
    QFont::insertSubstitutions(DesignedFamily, StandInFamilies());
    // Menus, list pop-ups and message boxes are windows of their own and do
    // not inherit the main window's font.
    QApplication::setFont(WindowFont());
    ApplyLocaleDecimalSeparator();
}

char DecimalSeparatorOf(const QString &localeDecimalPoint)
{
    if (localeDecimalPoint.size() == 1 && localeDecimalPoint.at(0).unicode() < 0x80)
        return static_cast<char>(localeDecimalPoint.at(0).unicode());
    return '.';
}

void ApplyLocaleDecimalSeparator()
{
    SetDecimalSeparator(DecimalSeparatorOf(QLocale::system().decimalPoint()));
}
