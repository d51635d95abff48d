// About box: its texts and links, the place and size of every control, the
// ways it closes, and where it appears on the first and on later showings.
#include "about/URLLink.h"
#include "about/Unit2.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

// The family every dialog and link font must carry. initTestCase maps it to an installed font, so
// label sizes are measured with real glyphs rather than a fallback.
const QString DialogFamily = QStringLiteral("ＭＳ Ｐゴシック");

// The font must be set in pixels. pixelSize() is -1 for a font sized in points, so a 9-point font
// would fail here whatever the screen's resolution.
void ExpectDialogFont(const QFont &font)
{
    QCOMPARE(font.family(), DialogFamily);
    QCOMPARE(font.pixelSize(), 12);
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void showsProgramTextsAndLinks();
    void linksLookAndHint();
    void controlsKeepTheirPlaces_data();
    void controlsKeepTheirPlaces();
    void layoutHasNoOverlaps();
    void programIconBackgroundIsTransparent();
    void boxFinishedOnFirstShowingMatchesOneFinishedAtOnce();
    void closesWithResult_data();
    void closesWithResult();
    void firstShowingIsCentredLaterOnesWhereItWasLeft();
    void centringNeverLeavesTheArea_data();
    void centringNeverLeavesTheArea();
};

// initTestCase runs once before every test function. The substitution therefore holds for each box
// built below.
void TestAboutBox::initTestCase()
{
    // As on the desktop, the box's font name stands for the installed Japanese Gothic.
    QFont::insertSubstitution(DialogFamily, QStringLiteral("IPAPGothic"));
}

void TestAboutBox::showsProgramTextsAndLinks()
{
    TAboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("バージョン情報"));
    ExpectDialogFont(box.font());
    QCOMPARE(box.ProductName->text(), QStringLiteral("Bandrix"));
    QCOMPARE(box.Version->text(), QStringLiteral("ver 1.20"));
    QCOMPARE(box.Copyright->text(), QString::fromUtf8(BANDRIX_COPYRIGHT));
    QCOMPARE(box.Comments->text(),
             QStringLiteral("サポートはホームページ上のBBSまたはE-Mailで行っております。"
                            "なるべくBBSの方をご利用下さい。"));
    // The comment has to fit the 250 by 36 area given in controlsKeepTheirPlaces_data, so it must
    // wrap rather than widen the box.
    QVERIFY(box.Comments->wordWrap());
    QCOMPARE(box.OKButton->text(), QStringLiteral("OK"));
    // As the default button, OK is what Return and keypad Enter trigger in closesWithResult.
    QVERIFY(box.OKButton->isDefault());

    QCOMPARE(box.URL->URLType(), TURLLink::tpURL);
    QCOMPARE(box.URL->Link(), QString::fromUtf8(BANDRIX_HOMEPAGE));
    QCOMPARE(box.URL->text(), QString::fromUtf8(BANDRIX_HOMEPAGE));
    QCOMPARE(box.URL->Target().toString(), QString::fromUtf8(BANDRIX_HOMEPAGE));
    QCOMPARE(box.MAIL->URLType(), TURLLink::tpMAIL);
    QCOMPARE(box.MAIL->Link(), QString::fromUtf8(BANDRIX_MAIL));
    QCOMPARE(box.MAIL->text(), QString::fromUtf8(BANDRIX_MAIL));
    QCOMPARE(box.MAIL->Target().toString(), QStringLiteral("mailto:") + QString::fromUtf8(BANDRIX_MAIL));
}

// At rest both links are underlined and blue, and LinkColor red is their hover colour. Their hint
// uses the same dialog font without the underline.
void TestAboutBox::linksLookAndHint()
{
    TAboutBox box;
    for (TURLLink *link : {box.URL, box.MAIL}) {
        ExpectDialogFont(link->font());
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(link->LinkColor(), QColor(Qt::red));
        ExpectDialogFont(link->HintFormFont());
        QVERIFY(!link->HintFormFont().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
}

// Designed rectangles are in box coordinates. Only the top-left corner must match exactly; labels
// may be larger than the size given here.
void TestAboutBox::controlsKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");
    QTest::newRow("ProgramIcon") << QStringLiteral("ProgramIcon") << QRect(16, 16, 49, 49);
    QTest::newRow("ProductName") << QStringLiteral("ProductName") << QRect(88, 24, 57, 12);
    QTest::newRow("Version") << QStringLiteral("Version") << QRect(184, 24, 40, 12);
    QTest::newRow("Copyright") << QStringLiteral("Copyright") << QRect(72, 48, 218, 12);
    QTest::newRow("Comments") << QStringLiteral("Comments") << QRect(24, 80, 250, 36);
    QTest::newRow("URL") << QStringLiteral("URL") << QRect(24, 120, 123, 12);
    QTest::newRow("MAIL") << QStringLiteral("MAIL") << QRect(160, 120, 105, 12);
    QTest::newRow("OKButton") << QStringLiteral("OKButton") << QRect(111, 148, 75, 25);
}

void TestAboutBox::controlsKeepTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    TAboutBox box;
    // Equal minimum and maximum sizes keep the box at a fixed 298 by 182.
    QCOMPARE(box.minimumSize(), QSize(298, 182));
    QCOMPARE(box.maximumSize(), QSize(298, 182));
    auto *control = box.findChild<QWidget *>(name);
    QVERIFY(control);
    // The parent must be the box itself, so that pos() is measured from the box and can be
    // compared with the designed corner.
    QCOMPARE(control->parentWidget(), static_cast<QWidget *>(&box));
    QCOMPARE(control->pos(), designed.topLeft());

    // A label may grow past its designed size to fit its text in the substituted
    // font, never shrink below it, and never reach outside the box.
    QVERIFY2(control->width() >= designed.width() && control->height() >= designed.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(control->width()).arg(control->height())));
    // A wrapping label must be tall enough for heightForWidth at its actual width. Other labels
    // must reach their sizeHint. Any control that is not a label, such as the button, keeps its
    // designed size exactly.
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const QSize needed
            = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
        QVERIFY2(control->width() >= needed.width() && control->height() >= needed.height(),
                 qPrintable(QStringLiteral("text needs %1 x %2").arg(needed.width()).arg(needed.height())));
    } else {
        QCOMPARE(control->size(), designed.size());
    }
    // The whole control, grown or not, must lie inside the fixed 298 by 182 box.
    QVERIFY(QRect(0, 0, 298, 182).contains(control->geometry()));
}

// Each pair is checked once (j > i), so the 8 controls give 28 pairs. This catches growth allowed
// above that collides with a neighbour: ProductName starts at x 88, so any width past 96 reaches
// Version at x 184.
void TestAboutBox::layoutHasNoOverlaps()
{
    TAboutBox box;
    const QList<QWidget *> controls {box.OKButton,    box.MAIL,      box.URL,         box.Comments,
                                     box.ProgramIcon, box.Copyright, box.ProductName, box.Version};
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + QStringLiteral(" overlaps ") + controls[j]->objectName()));
}

// The picture is shown at 49 by 49. The corner must be fully transparent and no fully opaque
// pure-cyan pixel may remain. The clear count must lie strictly between 0 and 2401, so the picture
// is neither blank nor left without a mask.
void TestAboutBox::programIconBackgroundIsTransparent()
{
    TAboutBox box;
    const QPixmap picture = box.ProgramIcon->pixmap();
    QCOMPARE(picture.size(), QSize(49, 49));
    // Converting to ARGB32 gives pixelColor straight, non-premultiplied alpha whatever format the
    // pixmap came in.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int clear = 0;
    int cyan = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            clear += colour.alpha() == 0;
            cyan += colour.alpha() == 255 && colour == QColor(0, 255, 255);
        }
    }
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(cyan, 0);
    QVERIFY(clear > 0 && clear < 49 * 49);
}

// The program makes its box at start but measures the labels and decodes the
// picture only when it is first shown; shown, it must look like a box finished at once.
void TestAboutBox::boxFinishedOnFirstShowingMatchesOneFinishedAtOnce()
{
    TAboutBox now;
    // fnOnFirstShow defers the work to the first showing. The loop shows the box twice, so the
    // second pass checks that showing it again changes nothing.
    TAboutBox later(nullptr, TAboutBox::fnOnFirstShow);
    const auto controls = [](TAboutBox &box) {
        return QList<QWidget *> {box.OKButton,    box.MAIL,      box.URL,         box.Comments,
                                 box.ProgramIcon, box.Copyright, box.ProductName, box.Version};
    };
    for (int showing = 1; showing <= 2; ++showing) {
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        const QList<QWidget *> expected = controls(now);
        const QList<QWidget *> actual = controls(later);
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(actual[i]->geometry(), expected[i]->geometry());
        // The deferred picture must match the immediate one pixel for pixel, not only in size.
        QCOMPARE(later.ProgramIcon->pixmap().toImage(), now.ProgramIcon->pixmap().toImage());
        later.hide();
    }
}

// Return and keypad Enter are sent to the focused widget. Only closing from the title bar rejects.
void TestAboutBox::closesWithResult_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK clicked") << QStringLiteral("click") << int(QDialog::Accepted);
    QTest::newRow("Return") << QStringLiteral("return") << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << QStringLiteral("enter") << int(QDialog::Accepted);
    QTest::newRow("title-bar Close") << QStringLiteral("close") << int(QDialog::Rejected);
}

void TestAboutBox::closesWithResult()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    TAboutBox box;
    // The same box is shown again after it has closed.
    for (int showing = 0; showing < 2; ++showing) {
        QWidget *modal = nullptr;
        QWidget *focus = nullptr;
        // A zero-delay timer fires only once exec's own event loop runs, so the modal widget and
        // the focus are sampled while the box is actually open and modal.
        QTimer::singleShot(0, &box, [&] {
            modal = QApplication::activeModalWidget();
            focus = box.focusWidget();
            if (how == QLatin1String("click"))
                QTest::mouseClick(box.OKButton, Qt::LeftButton);
            else if (how == QLatin1String("return"))
                QTest::keyClick(focus, Qt::Key_Return);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
            else
                box.close();
        });
        QCOMPARE(box.exec(), result);
        QCOMPARE(modal, static_cast<QWidget *>(&box));
        QCOMPARE(focus, static_cast<QWidget *>(box.OKButton));
        QVERIFY(!box.isVisible());
    }
}

// The frame centre may be off by one pixel, because halving an odd difference between screen and
// frame sizes cannot land exactly on the centre.
void TestAboutBox::firstShowingIsCentredLaterOnesWhereItWasLeft()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect available = box.screen()->availableGeometry();
    const QPoint offCentre = box.frameGeometry().center() - available.center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2 from the centre").arg(offCentre.x()).arg(offCentre.y())));

    // The user drags the box away, the way the window system reports it.
    const QPoint dragged = available.topLeft() + QPoint(37, 29);
    // The window handle is moved, not the widget, so the new place arrives as a window-system
    // move. QTRY_COMPARE waits because some platforms report it later.
    box.windowHandle()->setPosition(dragged);
    QTRY_COMPARE(box.geometry().topLeft(), dragged);
    QTest::mouseClick(box.OKButton, Qt::LeftButton);
    QVERIFY(!box.isVisible());

    QPoint shownAt;
    // The position is sampled inside the second exec, after the box is shown. It must be the
    // dragged place, not the centre again.
    QTimer::singleShot(0, &box, [&] {
        shownAt = box.geometry().topLeft();
        QTest::mouseClick(box.OKButton, Qt::LeftButton);
    });
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QCOMPARE(shownAt, dragged);
}

// Worked rows for a 298 by 182 box. For the roomy screen, (800-298)/2 = 251 and (600-182)/2 = 209.
// For the left screen, -1024 + 363 = -661 and 40 + 273 = 313. For the small screen, 10 - 49 = -39
// is held back to the area's corner 10, 20.
void TestAboutBox::centringNeverLeavesTheArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("roomy screen") << QRect(0, 0, 800, 600) << QPoint(251, 209);
    QTest::newRow("screen left of the primary") << QRect(-1024, 40, 1024, 728) << QPoint(-661, 313);
    QTest::newRow("screen smaller than the box") << QRect(10, 20, 200, 100) << QPoint(10, 20);
}

void TestAboutBox::centringNeverLeavesTheArea()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(CentredTopLeft(available, QSize(298, 182)), expected);
}

// QTEST_MAIN builds the application object and runs each private slot in turn, feeding every row
// of a _data slot to its test.
QTEST_MAIN(TestAboutBox)
#include "test_aboutbox.moc"
