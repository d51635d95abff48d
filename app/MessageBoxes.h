// The program's two kinds of modal message box go through one sink: the
// "エラー" box of the value tab and the general error report that shows an
// error which ended a handler. The application shows real boxes; a test
// installs a recorder and reads what would have been shown.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

// Both kinds are modal, with the error icon and one OK button.
using TMessageSink = std::function<void(QWidget *parent, const QString &caption, const QString &text)>;

// An empty sink restores the real message boxes.
void SetMessageSink(TMessageSink sink);

void ShowErrorBox(QWidget *parent, const QString &caption, const QString &text);

// The report's text: the error's text with a "." appended when its last
// character sorts after "." (every Japanese text does).
QString ErrorReportText(const QString &message);

// The general error report, captioned with the application's name.
void ReportError(const std::exception &error);

// Runs one handler; an error that ends it is reported and the program goes on.
// Returns whether the handler completed.
bool RunReportingErrors(const std::function<void()> &handler);
