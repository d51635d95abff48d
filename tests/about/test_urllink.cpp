// Link label: hover colour, the address hint window, what a press opens, and
// the properties, driven with the pointer events the window system would send.
#include "about/URLLink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {

// The local point also serves as the window position. Events go straight to the widget, so no test
// depends on where the real pointer is.
void Enter(QWidget *widget, QPoint local, QPoint global)
{
    QEnterEvent event(local, local, global);
    QApplication::sendEvent(widget, &event);
}

// A plain move with no button held. The hint's place comes from the global point given here.
void MoveTo(QWidget *widget, QPoint local, QPoint global)
{
    QMouseEvent event(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A leave event carries no position, only the fact that the pointer has gone.
void Leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// The pressed button is also reported as held.
void Press(QWidget *widget, Qt::MouseButton button, QPoint local, QPoint global)
{
    QMouseEvent event(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// After a release, no button is reported as held any more.
void Release(QWidget *widget, Qt::MouseButton button, QPoint local, QPoint global)
{
    QMouseEvent event(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// WindowText is the colour the link swaps to its LinkColor while hovered and restores afterwards.
QColor FontColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Counts paint events without consuming them: returning false lets the widget still paint.
class TPaintCounter : public QObject
{
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

} // namespace

// Receives what the desktop services hand to a registered scheme handler.
class TUrlReceiver : public QObject
{
    Q_OBJECT
public:
    // URLs in the order they arrived. Handle must be a slot, because setUrlHandler calls it by
    // name.
    QList<QUrl> Received;
public slots:
    void Handle(const QUrl &url) { Received << url; }
};

class TestURLLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hoverColourAndHint_data();
    void hoverColourAndHint();
    void hintStaysWhereItAppeared_data();
    void hintStaysWhereItAppeared();
    void hintKeepsFocusWhereItWas();
    void hintReappearsAfterLeavingAndReentering();
    void pressOpensOnlyForLeftButton_data();
    void pressOpensOnlyForLeftButton();
    void defaultOpenerHandsTargetToDesktop_data();
    void defaultOpenerHandsTargetToDesktop();
    void linkAndCaptionAreIndependent();
    void propertiesStartAtDefaultsAndRepaintOnlyOnChange_data();
    void propertiesStartAtDefaultsAndRepaintOnlyOnChange();
    void hintGoesWithTheLabel();

private:
    // The host owns the edit and the link as children. init and cleanup run around every test
    // function and every data row, so each starts with a fresh host, link and focus.
    std::unique_ptr<QWidget> FHost;
    QLineEdit *FEdit = nullptr;
    TURLLink *FLink = nullptr;
    QList<QUrl> FOpened;
};

void TestURLLink::init()
{
    FHost = std::make_unique<QWidget>();
    FHost->resize(300, 80);
    FEdit = new QLineEdit(FHost.get());
    FEdit->setGeometry(10, 40, 100, 20);
    FLink = new TURLLink(FHost.get());
    FLink->setGeometry(10, 10, 150, 14);
    FLink->setText(QStringLiteral("caption"));
    FHost->show();
    FHost->activateWindow();
    // Focus is put in the edit so that hintKeepsFocusWhereItWas can show that the hint takes
    // neither focus nor activation.
    FEdit->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(FHost.get()));
    FOpened.clear();
    // The opener is set for the whole class, not for one link. Recording targets here keeps
    // presses from launching the desktop, and cleanup restores the default with an empty function.
    TURLLink::SetLinkOpener([this](const QUrl &target) { FOpened << target; });
}

void TestURLLink::cleanup()
{
    TURLLink::SetLinkOpener({});
    FHost.reset();
}

// The third row uses non-default colours, to show that the colour restored on leaving is the one
// set on the palette, not the default blue.
void TestURLLink::hoverColourAndHint_data()
{
    QTest::addColumn<bool>("enableHint");
    QTest::addColumn<QColor>("linkColour");
    QTest::addColumn<QColor>("fontColour");
    QTest::newRow("hint on, default colours") << true << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("hint off, still hovers") << false << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("own colours come back") << true << QColor(0, 128, 0) << QColor(120, 0, 120);
}

void TestURLLink::hoverColourAndHint()
{
    QFETCH(bool, enableHint);
    QFETCH(QColor, linkColour);
    QFETCH(QColor, fontColour);
    // Colours are set before the pointer enters, so leaving must bring back exactly this
    // WindowText.
    FLink->SetEnableShowHint(enableHint);
    FLink->SetLinkColor(linkColour);
    QPalette colours = FLink->palette();
    colours.setColor(QPalette::WindowText, fontColour);
    FLink->setPalette(colours);

    // Entering changes the colour at once, but the hint appears only on the first move. With the
    // hint disabled, the colour still changes.
    Enter(FLink, QPoint(5, 5), QPoint(105, 105));
    QCOMPARE(FontColour(FLink), linkColour);
    MoveTo(FLink, QPoint(6, 5), QPoint(106, 105));
    QCOMPARE(FLink->HintForm()->isVisible(), enableHint);
    QCOMPARE(FLink->HintShown(), enableHint);
    QCOMPARE(FontColour(FLink), linkColour);

    // Leaving both restores the font colour and hides the hint, whether or not it was shown.
    Leave(FLink);
    QCOMPARE(FontColour(FLink), fontColour);
    QVERIFY(!FLink->HintForm()->isVisible());
    QVERIFY(!FLink->HintShown());
}

// An invalid colour in a row means the hint keeps its default background.
void TestURLLink::hintStaysWhereItAppeared_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("offsetX");
    QTest::addColumn<int>("offsetY");
    QTest::addColumn<QColor>("background");
    QTest::newRow("mail, default offsets")
        << int(TURLLink::tpMAIL) << QStringLiteral("someone@example.net") << 15 << 15 << QColor();
    QTest::newRow("web, own offsets and colour")
        << int(TURLLink::tpURL) << QStringLiteral("https://example.net/a/long/path") << -40 << 30
        << QColor(200, 240, 200);
}

void TestURLLink::hintStaysWhereItAppeared()
{
    QFETCH(int, type);
    QFETCH(QString, link);
    QFETCH(int, offsetX);
    QFETCH(int, offsetY);
    QFETCH(QColor, background);
    FLink->SetURLType(TURLLink::TURLtype(type));
    FLink->SetLink(link);
    FLink->SetHintOffsetX(offsetX);
    FLink->SetHintOffsetY(offsetY);
    if (background.isValid())
        FLink->SetHintFormColor(background);
    QFont hintFont(QStringLiteral("DejaVu Serif"));
    hintFont.setPixelSize(17);
    FLink->SetHintFormFont(hintFont);

    Enter(FLink, QPoint(3, 3), QPoint(303, 203));
    MoveTo(FLink, QPoint(4, 3), QPoint(304, 203));
    THintForm *hint = FLink->HintForm();
    QVERIFY(hint->isVisible());
    QVERIFY(hint->isWindow());
    // The hint sits at the global point of the first move plus the offsets. With the defaults that
    // is 319, 218; with the second row's offsets it is 264, 233.
    QCOMPARE(hint->pos(), QPoint(304 + offsetX, 203 + offsetY));
    QCOMPARE(hint->Text(), link);
    const QFontMetrics metrics(hintFont);
    // The hint is sized from its own font, not the label's: the text's advance plus 6 wide and the
    // line height plus 3 high.
    QCOMPARE(hint->size(), QSize(metrics.horizontalAdvance(link) + 6, metrics.height() + 3));

    // Background all round the text, which starts at 2, 2.
    const QImage picture = hint->grab().toImage();
    const QColor expected = FLink->HintFormColor();
    QCOMPARE(picture.pixelColor(0, 0), expected);
    bool marginsClear = true;
    for (int x = 0; x < picture.width(); ++x)
        marginsClear = marginsClear && picture.pixelColor(x, 0) == expected && picture.pixelColor(x, 1) == expected;
    for (int y = 0; y < picture.height(); ++y)
        marginsClear = marginsClear && picture.pixelColor(0, y) == expected && picture.pixelColor(1, y) == expected;
    QVERIFY(marginsClear);
    int textPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            textPixels += picture.pixelColor(x, y) != expected;
    QVERIFY(textPixels > 0);

    // Later moves inside the label leave the hint where it first appeared.
    MoveTo(FLink, QPoint(60, 8), QPoint(360, 208));
    MoveTo(FLink, QPoint(90, 2), QPoint(390, 202));
    QCOMPARE(hint->pos(), QPoint(304 + offsetX, 203 + offsetY));
    QVERIFY(hint->isVisible());
}

void TestURLLink::hintKeepsFocusWhereItWas()
{
    // The hint window must become exposed while the active window and the focused edit stay as
    // they were.
    QWidget *activeBefore = QApplication::activeWindow();
    Enter(FLink, QPoint(3, 3), QPoint(303, 203));
    MoveTo(FLink, QPoint(4, 3), QPoint(304, 203));
    QVERIFY(QTest::qWaitForWindowExposed(FLink->HintForm()));
    QCOMPARE(QApplication::activeWindow(), activeBefore);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(FEdit));
}

void TestURLLink::hintReappearsAfterLeavingAndReentering()
{
    Enter(FLink, QPoint(3, 3), QPoint(303, 203));
    MoveTo(FLink, QPoint(4, 3), QPoint(304, 203));
    Leave(FLink);
    QVERIFY(!FLink->HintForm()->isVisible());

    // Entering again does not show the hint by itself. The first move does, at 401 + 15 and 210 +
    // 15 with the default offsets.
    Enter(FLink, QPoint(100, 10), QPoint(400, 210));
    QVERIFY(!FLink->HintForm()->isVisible());
    MoveTo(FLink, QPoint(101, 10), QPoint(401, 210));
    QVERIFY(FLink->HintForm()->isVisible());
    QCOMPARE(FLink->HintForm()->pos(), QPoint(416, 225));
}

// A mail link is opened with the mailto: prefix and a web link unchanged. Right and middle presses
// open nothing.
void TestURLLink::pressOpensOnlyForLeftButton_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("link");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("opened");
    const QString mail = QStringLiteral("someone@example.net");
    const QString web = QStringLiteral("https://example.net/page?x=1");
    QTest::newRow("left on mail") << int(TURLLink::tpMAIL) << mail << Qt::LeftButton
                                  << QStringLiteral("mailto:someone@example.net");
    QTest::newRow("left on web") << int(TURLLink::tpURL) << web << Qt::LeftButton << web;
    QTest::newRow("right on mail") << int(TURLLink::tpMAIL) << mail << Qt::RightButton << QString();
    QTest::newRow("middle on web") << int(TURLLink::tpURL) << web << Qt::MiddleButton << QString();
}

void TestURLLink::pressOpensOnlyForLeftButton()
{
    QFETCH(int, type);
    QFETCH(QString, link);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, opened);
    FLink->SetURLType(TURLLink::TURLtype(type));
    FLink->SetLink(link);
    Enter(FLink, QPoint(3, 3), QPoint(303, 203));
    MoveTo(FLink, QPoint(4, 3), QPoint(304, 203));

    // The target is opened on the press itself. A left press hides the hint, but its recorded
    // place stays 319, 218 (304 + 15, 203 + 15) either way.
    Press(FLink, button, QPoint(20, 5), QPoint(320, 205));
    const bool left = button == Qt::LeftButton;
    QCOMPARE(FOpened.size(), left ? 1 : 0);
    if (left)
        QCOMPARE(FOpened.first().toString(), opened);
    QCOMPARE(FLink->HintForm()->isVisible(), !left);
    QCOMPARE(FLink->HintForm()->pos(), QPoint(319, 218));

    // The press did the work: the release opens nothing more.
    Release(FLink, button, QPoint(20, 5), QPoint(320, 205));
    QCOMPARE(FOpened.size(), left ? 1 : 0);

    // The next move shows the hint again at the pointer if the press had hidden it.
    MoveTo(FLink, QPoint(50, 6), QPoint(350, 206));
    QVERIFY(FLink->HintForm()->isVisible());
    QCOMPARE(FLink->HintForm()->pos(), left ? QPoint(365, 221) : QPoint(319, 218));
}

void TestURLLink::defaultOpenerHandsTargetToDesktop_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mail") << int(TURLLink::tpMAIL) << QStringLiteral("help@example.net") << QStringLiteral("mailto")
                          << QStringLiteral("mailto:help@example.net");
    QTest::newRow("web") << int(TURLLink::tpURL) << QStringLiteral("https://example.net/bbs/")
                         << QStringLiteral("https") << QStringLiteral("https://example.net/bbs/");
}

void TestURLLink::defaultOpenerHandsTargetToDesktop()
{
    QFETCH(int, type);
    QFETCH(QString, link);
    QFETCH(QString, scheme);
    QFETCH(QString, expected);
    // An empty opener restores the default, which hands the target to the desktop services. The
    // scheme handler catches it there, so nothing is launched.
    TURLLink::SetLinkOpener({});
    TUrlReceiver receiver;
    QDesktopServices::setUrlHandler(scheme, &receiver, "Handle");
    FLink->SetURLType(TURLLink::TURLtype(type));
    FLink->SetLink(link);

    Press(FLink, Qt::LeftButton, QPoint(5, 5), QPoint(305, 205));
    // The handler is removed before any comparison, because a failing QCOMPARE returns at once and
    // would otherwise leave it registered.
    QDesktopServices::unsetUrlHandler(scheme);

    QCOMPARE(receiver.Received.size(), 1);
    QCOMPARE(receiver.Received.first().toString(), expected);
    // An empty FOpened shows that the recorder installed in init is no longer used.
    QVERIFY(FOpened.isEmpty());
}

// Setting the link leaves the caption alone, and the caption can change without touching the link.
void TestURLLink::linkAndCaptionAreIndependent()
{
    FLink->SetLink(QStringLiteral("https://example.net/"));
    QCOMPARE(FLink->text(), QStringLiteral("caption"));
    FLink->setText(QStringLiteral("another caption"));
    QCOMPARE(FLink->Link(), QStringLiteral("https://example.net/"));
}

// Each row gives a property name, its default and another value. The hint background defaults to
// the application's tooltip colour.
void TestURLLink::propertiesStartAtDefaultsAndRepaintOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("other");
    QFont otherFont(QStringLiteral("DejaVu Serif"));
    otherFont.setPixelSize(20);
    const QColor tooltip = QApplication::palette().color(QPalette::ToolTipBase);
    QTest::newRow("URLType") << QByteArray("URLType") << QVariant::fromValue(TURLLink::tpURL)
                             << QVariant::fromValue(TURLLink::tpMAIL);
    QTest::newRow("Link") << QByteArray("Link") << QVariant(QStringLiteral("http://"))
                          << QVariant(QStringLiteral("https://example.net/"));
    QTest::newRow("HintFormFont") << QByteArray("HintFormFont") << QVariant(QFont()) << QVariant(otherFont);
    QTest::newRow("EnableShowHint") << QByteArray("EnableShowHint") << QVariant(true) << QVariant(false);
    QTest::newRow("HintFormColor") << QByteArray("HintFormColor") << QVariant(tooltip) << QVariant(QColor(10, 20, 30));
    QTest::newRow("HintOffsetX") << QByteArray("HintOffsetX") << QVariant(15) << QVariant(-3);
    QTest::newRow("HintOffsetY") << QByteArray("HintOffsetY") << QVariant(15) << QVariant(40);
    QTest::newRow("Transparent") << QByteArray("Transparent") << QVariant(false) << QVariant(true);
    QTest::newRow("LinkColor") << QByteArray("LinkColor") << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::green));
}

void TestURLLink::propertiesStartAtDefaultsAndRepaintOnlyOnChange()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, other);
    QCOMPARE(FLink->property(name.constData()), initial);

    // The waits let paints still pending from showing the host finish before counting starts.
    // Setting the current value again must then cause no paint within 50 ms.
    TPaintCounter counter;
    QTest::qWait(50);
    FLink->installEventFilter(&counter);
    QVERIFY(FLink->setProperty(name.constData(), initial));
    QTest::qWait(50);
    QCOMPARE(counter.Paints, 0);

    // setProperty returns true only for a declared property. A misspelt name would make a dynamic
    // property and fail here.
    QVERIFY(FLink->setProperty(name.constData(), other));
    QCOMPARE(FLink->property(name.constData()), other);
    // QTRY_VERIFY waits, because a change schedules a repaint rather than painting at once.
    QTRY_VERIFY(counter.Paints > 0);
    FLink->removeEventFilter(&counter);
}

// The QPointer becomes null once the hint object is destroyed, which shows the hint does not
// outlive its label.
void TestURLLink::hintGoesWithTheLabel()
{
    Enter(FLink, QPoint(3, 3), QPoint(303, 203));
    MoveTo(FLink, QPoint(4, 3), QPoint(304, 203));
    QPointer<QWidget> hint = FLink->HintForm();
    QVERIFY(hint->isVisible());

    // Closing the window under the pointer must not leave the hint floating on the desktop.
    FHost->hide();
    QVERIFY(!hint->isVisible());
    QVERIFY(!FLink->HintShown());

    delete FLink;
    QVERIFY(hint.isNull());
}

// QTEST_MAIN runs every private slot. Around each one, and each data row, it calls init and
// cleanup.
QTEST_MAIN(TestURLLink)
#include "test_urllink.moc"
