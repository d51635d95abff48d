#include "app/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

TMessageSink &InstalledSink()
{
    static TMessageSink sink;
    return sink;
}

// A conversion error quotes the whole typed text, which may be a paste of a
// million characters: the box shows its beginning and its end, so that it
// opens at once and fits on the screen.
QString ShownText(const QString &text)
{
    constexpr qsizetype Kept = 70;
    if (text.size() <= 2 * Kept + 20)
        return text;
    return text.left(Kept) + QChar(0x2026) + text.right(Kept);
}

void ShowRealBox(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, caption, ShownText(text), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void SetMessageSink(TMessageSink sink)
{
    InstalledSink() = std::move(sink);
}

void ShowErrorBox(QWidget *parent, const QString &caption, const QString &text)
{
    if (InstalledSink())
        InstalledSink()(parent, caption, text);
    else
        ShowRealBox(parent, caption, text);
}

QString ErrorReportText(const QString &message)
{
    // Byte order of the encoded text: any character outside ASCII ends in a
    // byte above 0x7F and so sorts after ".".
    const QByteArray bytes = message.toUtf8();
    if (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) > '.')
        return message + QLatin1Char('.');
    return message;
}

void ReportError(const std::exception &error)
{
    ShowErrorBox(QApplication::activeWindow(), QCoreApplication::applicationName(),
                 ErrorReportText(QString::fromUtf8(error.what())));
}

bool RunReportingErrors(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        ReportError(error);
        return false;
    }
}
