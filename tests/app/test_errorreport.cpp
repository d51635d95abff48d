// The general error report: what an error that ends an event handler shows,
// and that the program goes on; and the decimal separator taken from the locale.
#include "AppTestSupport.h"
#include "app/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

namespace {

// An object whose event handler fails with the given text.
class TFailingObject : public QObject
{
public:
    // With an empty message the handler counts the event and succeeds instead of throwing.
    explicit TFailingObject(std::string message)
        : FMessage(std::move(message))
    {
    }

    int Handled = 0;

protected:
    // Only QEvent::User reaches the counting branch; every other event type goes on to
    // QObject::event, so the object still handles its ordinary events. The count rises before the
    // throw, so Handled also counts deliveries that failed.
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++Handled;
        if (!FMessage.empty())
            throw std::runtime_error(FMessage);
        return true;
    }

private:
    std::string FMessage;
};

} // namespace

class TestErrorReport : public QObject
{
    Q_OBJECT

private slots:
    // The rows expect a point appended only when the text's last character sorts above '.' in
    // character order: '/' (0x2F) and the Japanese text get one, while '-' (0x2D), a blank (0x20)
    // and a '.' already at the end leave the text unchanged.
    void errorEndingAHandlerIsReported_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Japanese text") << QStringLiteral("'1-1' は整数ではありません")
                                       << QStringLiteral("'1-1' は整数ではありません.");
        QTest::newRow("letter") << QStringLiteral("abc") << QStringLiteral("abc.");
        QTest::newRow("slash sorts after the point") << QStringLiteral("a/") << QStringLiteral("a/.");
        QTest::newRow("point already there") << QStringLiteral("done.") << QStringLiteral("done.");
        QTest::newRow("minus sorts before the point") << QStringLiteral("a-") << QStringLiteral("a-");
        QTest::newRow("blank") << QStringLiteral("a ") << QStringLiteral("a ");
    }

    // sendEvent delivers the event at once, so the box must already be recorded when the call
    // returns, and the exception thrown in event() must not have reached the test.
    void errorEndingAHandlerIsReported()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        TMessageRecorder boxes;
        TFailingObject failing(message.toStdString());
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&failing, &event);
        QCOMPARE(boxes.Shown.size(), 1);
        QCOMPARE(boxes.Shown[0].Caption, QStringLiteral("Bandrix"));
        QCOMPARE(boxes.Shown[0].Text, shown);

        // The program goes on: the next event is handled as usual.
        QCoreApplication::sendEvent(&failing, &event);
        // Two handled deliveries and two boxes show that one failure neither stops later events
        // from being handled nor keeps the next failure from being reported.
        QCOMPARE(failing.Handled, 2);
        QCOMPARE(boxes.Shown.size(), 2);
    }

    void emptyTextGetsNoPoint() { QCOMPARE(ErrorReportText(QString()), QString()); }

    // The real box of a conversion error that quotes a pasted million digits
    // shows the text's beginning and end, not the whole text.
    void realBoxShowsLongTextShortened_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << QStringLiteral("'1-1' は整数ではありません") << true;
        QTest::newRow("million digits")
            << QStringLiteral("'%1' は浮動小数点数ではありません").arg(QString(1000000, '9')) << false;
    }

    // The zero-delay timer fires only once ShowErrorBox is running its modal loop; it reads the
    // active box's text and accepts it, which lets ShowErrorBox return. For the million-digit row
    // the shown text must stay under 200 characters yet keep both the quoted beginning and the
    // closing words.
    void realBoxShowsLongTextShortened()
    {
        QFETCH(QString, message);
        QFETCH(bool, whole);
        QString shown;
        QTimer::singleShot(0, this, [&shown] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            box->accept();
        });
        ShowErrorBox(nullptr, QStringLiteral("Bandrix"), message);
        if (whole) {
            QCOMPARE(shown, message);
        } else {
            QVERIFY(shown.size() < 200);
            QVERIFY(shown.startsWith(QStringLiteral("'9999")));
            QVERIFY(shown.endsWith(QStringLiteral("9' は浮動小数点数ではありません")));
        }
    }

    // In these rows only a single ',' comes through as it is; a non-ASCII separator, two
    // characters or an empty string all give '.'.
    void decimalSeparatorFromLocale_data()
    {
        QTest::addColumn<QString>("localePoint");
        QTest::addColumn<char>("separator");
        QTest::newRow("point") << QStringLiteral(".") << '.';
        QTest::newRow("comma") << QStringLiteral(",") << ',';
        QTest::newRow("arabic decimal separator") << QStringLiteral("\u066B") << '.';
        QTest::newRow("two characters") << QStringLiteral(",,") << '.';
        QTest::newRow("none") << QString() << '.';
    }

    void decimalSeparatorFromLocale()
    {
        QFETCH(QString, localePoint);
        QFETCH(char, separator);
        QCOMPARE(DecimalSeparatorOf(localePoint), separator);
    }
};

int main(int argc, char **argv)
{
    // The application object is created before the test object and before qExec, since widgets and
    // event delivery need it.
    TBandrixApplication application(argc, argv);
    SetupBandrixApplication();
    TestErrorReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_errorreport.moc"
