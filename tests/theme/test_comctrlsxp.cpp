// The tab page and its radio buttons and labels must let the style's tab body
// show. Each check renders a real tab widget under a palette whose window
// colour is a loud magenta, so any flat fill of the page or of a control shows
// up as magenta where the pane should be.
#include "theme/ComCtrlsXP.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

const QColor WindowColor(255, 0, 255);
const QColor ButtonColor(40, 160, 40);

// A tab widget with one page holding a radio button and a label that both ask
// for a filled background, the way a form that sets up its controls carelessly
// would: the radio button while created on the page, the label before it is
// moved onto it.
struct TPageFixture
{
    QTabWidget Tabs;
    TXPTabSheet *Page = new TXPTabSheet;
    QRadioButton *Radio = nullptr;
    QLabel *Label = new QLabel(QStringLiteral("x"));

    TPageFixture()
    {
        QPalette palette = Tabs.palette();
        palette.setColor(QPalette::Window, WindowColor);
        palette.setColor(QPalette::Button, ButtonColor);
        Tabs.setPalette(palette);
        Tabs.resize(240, 150);
        Tabs.addTab(Page, QStringLiteral("page"));

        Radio = new QRadioButton(QStringLiteral("a"), Page);
        Radio->setGeometry(8, 24, 160, 17);
        Radio->setAutoFillBackground(true);

        Label->setAutoFillBackground(true);
        Label->ensurePolished();
        Label->setParent(Page);
        Label->setGeometry(8, 60, 160, 17);

        Tabs.show();
    }

    // The colour of the rendered tab widget at a point given in page coordinates.
    QColor At(const QPoint &onPage)
    {
        const QImage image = Tabs.grab().toImage();
        return image.pixelColor(Page->mapTo(&Tabs, onPage));
    }
    QColor Body() { return At(QPoint(200, 100)); }
    QColor BehindRadio() { return At(Radio->geometry().center() + QPoint(70, 0)); }
    QColor BehindLabel() { return At(Label->geometry().center() + QPoint(70, 0)); }
};

} // namespace

class TestComCtrlsXP : public QObject
{
    Q_OBJECT
    QString FDefaultStyle;

    void UseStyle(const QString &name) { QApplication::setStyle(QStyleFactory::create(name)); }

private slots:
    void initTestCase() { FDefaultStyle = QApplication::style()->name(); }
    void cleanup() { UseStyle(FDefaultStyle); }

    // Fusion draws a tab body of its own colour; the Windows style draws only a
    // frame, so there the page is the plain window colour.
    void controlsShowThePageBackground_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("styleHasTabBody");
        QTest::newRow("fusion") << QStringLiteral("Fusion") << true;
        QTest::newRow("windows") << QStringLiteral("Windows") << false;
    }
    void controlsShowThePageBackground()
    {
        QFETCH(QString, style);
        QFETCH(bool, styleHasTabBody);
        UseStyle(style);
        TPageFixture fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.Tabs));

        QVERIFY(!fixture.Page->autoFillBackground());
        const QColor body = fixture.Body();
        QCOMPARE(body != WindowColor, styleHasTabBody);
        QCOMPARE(fixture.BehindRadio(), body);
        QCOMPARE(fixture.BehindLabel(), body);
    }

    void styleAndPaletteChangesReachThePage()
    {
        UseStyle(QStringLiteral("Windows"));
        TPageFixture fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.Tabs));
        QCOMPARE(fixture.Body(), WindowColor);

        UseStyle(QStringLiteral("Fusion"));
        const QColor fusionBody = fixture.Body();
        QVERIFY(fusionBody != WindowColor);
        QCOMPARE(fixture.BehindRadio(), fusionBody);

        QPalette palette = fixture.Tabs.palette();
        palette.setColor(QPalette::Button, QColor(160, 40, 40));
        fixture.Tabs.setPalette(palette);
        const QColor repaintedBody = fixture.Body();
        QVERIFY(repaintedBody != fusionBody);
        QVERIFY(repaintedBody != WindowColor);
        QCOMPARE(fixture.BehindRadio(), repaintedBody);
    }
};

QTEST_MAIN(TestComCtrlsXP)
#include "test_comctrlsxp.moc"
