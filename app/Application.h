// The Bandrix application object: names and version, the window font with its
// stand-ins, the decimal separator of the user's locale, and the last line of
// the general error report in the event dispatch.
#pragma once

#include <QApplication>

class TBandrixApplication : public QApplication
{
    Q_OBJECT
public:
    TBandrixApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;
};

// Names, version, font and decimal separator; also used by the window tests.
void SetupBandrixApplication();

// The family the program's windows are drawn in, 12 pixels high: "ＭＳ Ｐゴシック"
// where it is installed, else the first installed Japanese Gothic standing in
// for it. Looked up once, on the first call, which needs the application object.
QString WindowFontFamily();
QFont WindowFont();

// The number rules take a one-byte separator: anything else falls back to ".".
char DecimalSeparatorOf(const QString &localeDecimalPoint);
void ApplyLocaleDecimalSeparator();
