// The main window driven as a user drives it: clicks, keys and list picks on
// the real controls, pictures read back from what the controls draw, and the
// settings file in a temporary folder.
#include "AppTestSupport.h"
#include "about/Unit2.h"
#include "app/Application.h"
#include "app/ResistorImage.h"
#include "app/Unit1.h"
#include "theme/ComCtrlsXP.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <memory>

// Registers QList<QColor> as a metatype so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(QList<QColor>)

namespace {

// Replaces the text of an edit field as a user does: select all, delete, type.
void Type(QLineEdit *edit, const QString &text)
{
    // Ctrl+A selects the whole text and Backspace removes the selection, so typing an empty text
    // leaves the field empty, as the "empty" row of the refused-value test needs.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Clicks the centre of the tab's rectangle, so the page changes through the tab bar as a user's
// click would, not by setting the current page directly.
void ShowPage(TForm1 &form, int index)
{
    QTabBar *tabs = form.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// With no position given, QTest clicks the middle of the control.
void Click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Both are created again in init for every test function, so no test sees another's settings
    // file or recorded boxes.
    std::unique_ptr<QTemporaryDir> FFolder;
    std::unique_ptr<TMessageRecorder> FBoxes;

    // Every window a test opens reads and writes the settings file in that test's own folder.
    std::unique_ptr<TForm1> Open(const QByteArray &settings = QByteArray()) { return OpenForm(*FFolder, settings); }

    // Converts on the value tab with the unit and tolerance picked from their lists.
    void ConvertValue(TForm1 &form, const QString &value, int unit, int tolerance)
    {
        // The value is typed and both lists are picked before Convert is clicked, so the
        // conversion reads all three.
        Type(form.Edit2, value);
        Pick(form.ComboBox6, unit);
        Pick(form.ComboBox7, tolerance);
        Click(form.Button2);
    }

private slots:
    // init runs before each test function. A new temporary folder holds no settings file until a
    // test writes one, and the recorder is installed before any window opens, so boxes shown at
    // start-up are recorded too.
    void init()
    {
        FFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(FFolder->isValid());
        FBoxes = std::make_unique<TMessageRecorder>();
    }

    void cleanup()
    {
        // The windows are locals of the test functions and are already gone here; dropping the
        // recorder clears the message sink, and dropping the folder deletes it with the settings
        // file.
        FBoxes.reset();
        FFolder.reset();
    }

    void startsWithDefaultsWithoutSettings()
    {
        auto form = Open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandrix"));
        QCOMPARE(form->size(), QSize(312, 154));
        QCOMPARE(form->pos(), QPoint(0, 0));
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet1);
        QVERIFY(form->RadioButton1->isChecked() && !form->RadioButton2->isChecked());
        QVERIFY(form->RadioButton3->isChecked() && !form->RadioButton4->isChecked());
        QVERIFY(form->ComboBox3->isHidden());
        for (QComboBox *list : {form->ComboBox1, form->ComboBox2, form->ComboBox3, form->ComboBox4, form->ComboBox5,
                                form->ComboBox6, form->ComboBox7})
            QCOMPARE(list->currentIndex(), 0);
        QVERIFY(form->Edit1->text().isEmpty() && form->Edit2->text().isEmpty() && form->Edit3->text().isEmpty());
        QVERIFY(!form->N1->isChecked());
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // The code tab shows the first item of each list; the value tab an unpainted picture.
        QCOMPARE(SlotColors(form->Image1, GeneralSlots),
                 QList<QColor>({Shown::Black, Shown::Black, Shown::Black, Shown::Brown}));
        // With no conversion done, all four slots of the value tab's picture show the body colour.
        QCOMPARE(SlotColors(form->Image2, GeneralSlots), QList<QColor>(4, Shown::Body));
    }

    // Picks are the indexes for ComboBox1 to ComboBox5. In the rows, index 2 of the fourth list
    // multiplies by 100: 47 × 100 = 4700 gives 4.7kΩ. Index 11 gives 47 → 0.47Ω. In the precision
    // row, 475 with index 1 gives 4750, shown as 4.75kΩ. The general row's third pick, 9, leaves
    // 10 × 100 = 1kΩ. Tolerance indexes 0, 5, 6 and 7 show ±1%, ±5%, ±10% and ±20%.
    void codeTabConvertFillsEdit1_data()
    {
        QTest::addColumn<bool>("precision");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QString>("expected");
        QTest::newRow("yellow violet red gold") << false << QList<int> {4, 7, 0, 2, 5} << QStringLiteral("4.7kΩ ±5%");
        QTest::newRow("silver multiplier") << false << QList<int> {4, 7, 0, 11, 6} << QStringLiteral("0.47Ω ±10%");
        QTest::newRow("general ignores the third list")
            << false << QList<int> {1, 0, 9, 2, 5} << QStringLiteral("1kΩ ±5%");
        QTest::newRow("precision") << true << QList<int> {4, 7, 5, 1, 0} << QStringLiteral("4.75kΩ ±1%");
        QTest::newRow("largest, tolerance none") << true << QList<int> {9, 9, 9, 9, 7} << QStringLiteral("999GΩ ±20%");
    }

    void codeTabConvertFillsEdit1()
    {
        QFETCH(bool, precision);
        QFETCH(QList<int>, picks);
        QFETCH(QString, expected);
        auto form = Open();
        // Precision is chosen first because ComboBox3 is hidden in the general kind and must be
        // visible to take the keyboard pick. General rows switch back afterwards.
        Click(form->RadioButton2);
        const QList<QComboBox *> lists
            = {form->ComboBox1, form->ComboBox2, form->ComboBox3, form->ComboBox4, form->ComboBox5};
        for (int i = 0; i < lists.size(); ++i)
            Pick(lists[i], picks[i]);
        if (!precision)
            Click(form->RadioButton1);
        Click(form->Button1);
        QCOMPARE(form->Edit1->text(), expected);
        // A successful conversion shows no message box.
        QVERIFY(FBoxes->Shown.isEmpty());
    }

    // Return in Edit2 on the value tab converts only that page: Edit3 is filled and Edit1 stays
    // empty. On the code tab, keypad Enter from ComboBox4 converts ComboBox1 index 1 with the
    // other lists at 0, giving 10 × 1 = 10Ω ±1%, and leaves Edit3 as it was.
    void enterClicksConvertOfPageShown()
    {
        auto form = Open();
        ShowPage(*form, 1);
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet2);
        form->Edit2->setFocus();
        QTest::keyClicks(form->Edit2, QStringLiteral("4.7"));
        QTest::keyClick(form->Edit2, Qt::Key_Return);
        QCOMPARE(form->Edit3->text(), QStringLiteral("黄 紫 金 紫"));
        QVERIFY(form->Edit1->text().isEmpty());

        ShowPage(*form, 0);
        Pick(form->ComboBox1, 1);
        form->ComboBox4->setFocus();
        QTest::keyClick(form->ComboBox4, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form->Edit1->text(), QStringLiteral("10Ω ±1%"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("黄 紫 金 紫"));
    }

    // A focused button takes Return for itself, so Enter here copies Edit1 and does not run the
    // code tab's conversion.
    void enterOnFocusedButtonClicksThatButton()
    {
        auto form = Open();
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1, QStringLiteral("typed"));
        form->Button3->setFocus();
        QTest::keyClick(form->Button3, Qt::Key_Return);
        // Button1 would have replaced the text; Button3 copied it.
        QCOMPARE(form->Edit1->text(), QStringLiteral("typed"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("typed"));
    }

    // Each row starts from the named control and lists the controls that each Tab, or each
    // Backtab, must reach in turn.
    void tabKeyFollowsTabOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("precision");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("reached");
        QTest::newRow("value tab") << 1 << false << QStringLiteral("Edit2") << false
                                   << QStringList {"ComboBox7", "Edit3", "ComboBox6", "Button4"};
        // Tab from ComboBox5 goes straight to Button3, so the result field Edit1 is left out of
        // the tab order.
        QTest::newRow("Edit1 is skipped")
            << 0 << false << QStringLiteral("ComboBox5") << false << QStringList {"Button3"};
        // Backtab from Button1 lands on the checked radio button of the kind group only, never on
        // the unchecked one.
        QTest::newRow("only the checked general kind")
            << 0 << false << QStringLiteral("Button1") << true << QStringList {"RadioButton1"};
        QTest::newRow("only the checked precision kind")
            << 0 << true << QStringLiteral("Button1") << true << QStringList {"RadioButton2"};
    }

    void tabKeyFollowsTabOrder()
    {
        QFETCH(int, page);
        QFETCH(bool, precision);
        QFETCH(QString, start);
        QFETCH(bool, backwards);
        QFETCH(QStringList, reached);
        auto form = Open();
        ShowPage(*form, page);
        if (precision)
            Click(form->RadioButton2);
        // Controls are found by object name, so the names in the rows must match objectName
        // exactly.
        form->findChild<QWidget *>(start)->setFocus();
        for (const QString &name : reached) {
            QTest::keyClick(form->focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
            QCOMPARE(form->focusWidget()->objectName(), name);
        }
    }

    // Each row gives the typed text, the expected error message and what Edit2 holds after the
    // refusal: an empty value is replaced by "0", while the other refused texts stay as typed.
    void refusedValueShowsErrorBoxAndKeepsResult_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("empty") << QString() << QStringLiteral("数値が小さすぎます") << QStringLiteral("0");
        QTest::newRow("two points") << QStringLiteral("1.2.3") << QStringLiteral("小数点は1つまでです")
                                    << QStringLiteral("1.2.3");
        QTest::newRow("letter") << QStringLiteral("4k") << QStringLiteral("半角数字で入力してください")
                                << QStringLiteral("4k");
        QTest::newRow("three significant digits")
            << QStringLiteral("4.75") << QStringLiteral("有効数字が3桁以上か無効な数値です") << QStringLiteral("4.75");
    }

    void refusedValueShowsErrorBoxAndKeepsResult()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shownAfter);
        auto form = Open();
        ShowPage(*form, 1);
        // A successful conversion comes first, so the later checks prove that a refused value
        // keeps the earlier names and picture.
        ConvertValue(*form, QStringLiteral("4.7"), 1, 5);
        QCOMPARE(form->Edit3->text(), QStringLiteral("黄 紫 赤 金"));
        const QImage before = form->Image2->grab().toImage();

        Type(form->Edit2, typed);
        Click(form->Button2);
        QCOMPARE(FBoxes->Shown.size(), 1);
        QCOMPARE(FBoxes->Shown[0].Caption, QStringLiteral("エラー"));
        QCOMPARE(FBoxes->Shown[0].Text, message);
        QCOMPARE(form->Edit2->text(), shownAfter);
        QCOMPARE(form->Edit3->text(), QStringLiteral("黄 紫 赤 金"));
        // The whole picture is compared pixel by pixel with the one grabbed before the refusal.
        QCOMPARE(form->Image2->grab().toImage(), before);
    }

    // An index of -1 in ComboBox2 makes the conversion fail inside the click handler. The failure
    // is reported under the caption Bandrix with a point added, and Edit1 keeps its text. After a
    // valid pick the same button converts to 10Ω ±1% and no further box appears.
    void errorInHandlerIsReportedAndProgramGoesOn()
    {
        auto form = Open();
        Pick(form->ComboBox1, 1);
        // What a settings file with an index the list lacks leaves behind.
        form->ComboBox2->setCurrentIndex(-1);
        Type(form->Edit1, QStringLiteral("before"));
        Click(form->Button1);
        QCOMPARE(FBoxes->Shown.size(), 1);
        QCOMPARE(FBoxes->Shown[0].Caption, QStringLiteral("Bandrix"));
        QCOMPARE(FBoxes->Shown[0].Text, QStringLiteral("'1-1' は整数ではありません."));
        QCOMPARE(form->Edit1->text(), QStringLiteral("before"));

        Pick(form->ComboBox2, 0);
        Click(form->Button1);
        QCOMPARE(form->Edit1->text(), QStringLiteral("10Ω ±1%"));
        QCOMPARE(FBoxes->Shown.size(), 1);
    }

    // Switching to precision puts ComboBox3's pick in as the third band and moves multiplier and
    // tolerance one slot right. ComboBox3 is hidden again in the general kind but keeps its index
    // 3, so orange returns in slot 2 once precision is chosen again.
    void precisionKindShowsThirdListAndFiveBands()
    {
        auto form = Open();
        Pick(form->ComboBox1, 4);
        Pick(form->ComboBox2, 7);
        Pick(form->ComboBox4, 2);
        Pick(form->ComboBox5, 5);
        QCOMPARE(SlotColors(form->Image1, GeneralSlots),
                 QList<QColor>({Shown::Yellow, Shown::Violet, Shown::Red, Shown::Gold}));

        Click(form->RadioButton2);
        QVERIFY(form->ComboBox3->isVisible());
        QCOMPARE(SlotColors(form->Image1, PrecisionSlots),
                 QList<QColor>({Shown::Yellow, Shown::Violet, Shown::Black, Shown::Red, Shown::Gold}));
        Pick(form->ComboBox3, 3);
        QCOMPARE(ShownColor(form->Image1, PrecisionSlots[2]), Shown::Orange);

        Click(form->RadioButton1);
        QVERIFY(form->ComboBox3->isHidden());
        QCOMPARE(form->ComboBox3->currentIndex(), 3);
        QCOMPARE(SlotColors(form->Image1, GeneralSlots),
                 QList<QColor>({Shown::Yellow, Shown::Violet, Shown::Red, Shown::Gold}));

        Click(form->RadioButton2);
        QCOMPARE(ShownColor(form->Image1, PrecisionSlots[2]), Shown::Orange);
    }

    // Tolerance index 7 leaves the tolerance slot in the body colour and index 5 paints it gold.
    // In precision the tolerance is slot 4, while slot 3 shows the multiplier, still at black.
    void toleranceNonePaintsBodyColor()
    {
        auto form = Open();
        Pick(form->ComboBox5, 7);
        QCOMPARE(SlotColors(form->Image1, GeneralSlots),
                 QList<QColor>({Shown::Black, Shown::Black, Shown::Black, Shown::Body}));
        Pick(form->ComboBox5, 5);
        QCOMPARE(ShownColor(form->Image1, GeneralSlots[3]), Shown::Gold);

        Click(form->RadioButton2);
        Pick(form->ComboBox5, 7);
        QCOMPARE(ShownColor(form->Image1, PrecisionSlots[4]), Shown::Body);
        QCOMPARE(ShownColor(form->Image1, PrecisionSlots[3]), Shown::Black);
    }

    // The point 4 pixels left of the picture is taken as the page colour, and it must differ from
    // the picture's own background colour. The corners and the uncovered margin at (200, 48) must
    // show that page colour, so the picture's background is not drawn there.
    void pictureBackgroundShowsPage()
    {
        auto form = Open();
        const QImage window = form->grab().toImage();
        const QColor page = window.pixelColor(form->Image1->mapTo(form.get(), QPoint(-4, 2)));
        QVERIFY(page != Shown::Background);
        // Picture background at the corners and the margin the picture does not cover.
        for (const QPoint &point : {QPoint(0, 0), QPoint(191, 0), QPoint(0, 43), QPoint(191, 43), QPoint(200, 48)})
            QCOMPARE(window.pixelColor(form->Image1->mapTo(form.get(), point)), page);
        QCOMPARE(window.pixelColor(form->Image1->mapTo(form.get(), QPoint(10, 22))), QColor(140, 140, 140));
    }

    // The second conversion must repaint every slot: "20% then 5%" turns the empty tolerance slot
    // gold, and "5% then 20%" must clear gold back to the body colour. In the precision row, the
    // value 1 gives the bands brown, black, black with a brown multiplier, and tolerance 3 gives
    // brown.
    void valueConversionsRepaintEverySlot_data()
    {
        QTest::addColumn<bool>("precision");
        QTest::addColumn<QString>("firstValue");
        QTest::addColumn<int>("firstTolerance");
        QTest::addColumn<QString>("firstNames");
        QTest::addColumn<QString>("secondValue");
        QTest::addColumn<int>("secondTolerance");
        QTest::addColumn<QString>("secondNames");
        QTest::addColumn<QList<QColor>>("secondSlots");
        QTest::newRow("4.7k then 1k") << false << QStringLiteral("4.7") << 5 << QStringLiteral("黄 紫 赤 金")
                                      << QStringLiteral("1") << 5 << QStringLiteral("茶 黒 赤 金")
                                      << QList<QColor>({Shown::Brown, Shown::Black, Shown::Red, Shown::Gold});
        QTest::newRow("20% then 5%") << false << QStringLiteral("1.5") << 7 << QStringLiteral("茶 緑 赤 無")
                                     << QStringLiteral("1.5") << 5 << QStringLiteral("茶 緑 赤 金")
                                     << QList<QColor>({Shown::Brown, Shown::Green, Shown::Red, Shown::Gold});
        QTest::newRow("5% then 20%") << false << QStringLiteral("1.5") << 5 << QStringLiteral("茶 緑 赤 金")
                                     << QStringLiteral("1.5") << 7 << QStringLiteral("茶 緑 赤 無")
                                     << QList<QColor>({Shown::Brown, Shown::Green, Shown::Red, Shown::Body});
        QTest::newRow("precision") << true << QStringLiteral("4.7") << 5 << QStringLiteral("黄 紫 黒 茶 金")
                                   << QStringLiteral("1") << 3 << QStringLiteral("茶 黒 黒 茶 茶")
                                   << QList<QColor>(
                                          {Shown::Brown, Shown::Black, Shown::Black, Shown::Brown, Shown::Brown});
    }

    void valueConversionsRepaintEverySlot()
    {
        QFETCH(bool, precision);
        QFETCH(QString, firstValue);
        QFETCH(int, firstTolerance);
        QFETCH(QString, firstNames);
        QFETCH(QString, secondValue);
        QFETCH(int, secondTolerance);
        QFETCH(QString, secondNames);
        QFETCH(QList<QColor>, secondSlots);
        auto form = Open();
        ShowPage(*form, 1);
        // RadioButton4 selects the precision kind on the value tab.
        if (precision)
            Click(form->RadioButton4);
        ConvertValue(*form, firstValue, 1, firstTolerance);
        QCOMPARE(form->Edit3->text(), firstNames);
        ConvertValue(*form, secondValue, 1, secondTolerance);
        QCOMPARE(form->Edit3->text(), secondNames);
        QCOMPARE(SlotColors(form->Image2, precision ? PrecisionSlots : GeneralSlots), secondSlots);
        // The rest of the body keeps its colour; the picture's background still shows the page.
        QCOMPARE(ShownColor(form->Image2, QPoint(135, 22)), Shown::Body);
        QVERIFY(ShownColor(form->Image2, QPoint(0, 0)) != Shown::Background);
        const QString kind = precision ? QStringLiteral("精密抵抗") : QStringLiteral("一般抵抗");
        // The picture's accessible description holds the kind name, ": " and the same names as
        // Edit3.
        QCOMPARE(form->Image2->accessibleDescription(), kind + QStringLiteral(": ") + secondNames);
        QVERIFY(FBoxes->Shown.isEmpty());
    }

    // Switching kind after a conversion empties Edit3 and shows an unpainted five-slot picture,
    // but keeps the typed value and both list picks. Clicking the kind that is already checked
    // changes neither the names nor the picture.
    void kindSwitchAfterConversionGivesUnpaintedPicture()
    {
        auto form = Open();
        ShowPage(*form, 1);
        ConvertValue(*form, QStringLiteral("4.7"), 1, 5);
        Click(form->RadioButton4);
        QVERIFY(form->Edit3->text().isEmpty());
        QCOMPARE(SlotColors(form->Image2, PrecisionSlots), QList<QColor>(5, Shown::Body));
        // x 52 is a band line of the precision picture only.
        QCOMPARE(ShownColor(form->Image2, QPoint(52, 10)), QColor(48, 48, 48));
        QCOMPARE(form->Edit2->text(), QStringLiteral("4.7"));
        QCOMPARE(form->ComboBox6->currentIndex(), 1);
        QCOMPARE(form->ComboBox7->currentIndex(), 5);

        // A click on the checked kind changes nothing.
        ConvertValue(*form, QStringLiteral("4.7"), 1, 5);
        const QImage painted = form->Image2->grab().toImage();
        Click(form->RadioButton4);
        QCOMPARE(form->Edit3->text(), QStringLiteral("黄 紫 黒 茶 金"));
        QCOMPARE(form->Image2->grab().toImage(), painted);
    }

    void storedStateComesBackAfterExit()
    {
        // Only the path is taken here; with no content no file is written, so the file read later
        // is the one written on exit.
        const QString path = SettingsFile(*FFolder);
        {
            auto form = Open();
            Click(form->RadioButton2);
            Pick(form->ComboBox1, 4);
            Pick(form->ComboBox2, 7);
            Pick(form->ComboBox3, 5);
            Pick(form->ComboBox4, 11);
            Pick(form->ComboBox5, 7);
            Click(form->Button1);
            ShowPage(*form, 1);
            Click(form->RadioButton4);
            ConvertValue(*form, QStringLiteral("2.2"), 2, 3);
            form->N1->trigger();
            form->move(40, 30);
            form->Exit1->trigger();
            // The first window is destroyed at the end of the block, before the second one reads
            // the file.
            QVERIFY(!form->isVisible());
        }
        QVERIFY(FBoxes->Shown.isEmpty());
        // The stored tab index 1 is the value tab, where the window was left.
        QVERIFY(ReadAll(path).contains("Tabindex=1"));

        auto form = Open();
        QCOMPARE(form->pos(), QPoint(40, 30));
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet2);
        QVERIFY(!form->RadioButton1->isChecked() && form->RadioButton2->isChecked());
        QVERIFY(!form->RadioButton3->isChecked() && form->RadioButton4->isChecked());
        QCOMPARE(QList<int>({form->ComboBox1->currentIndex(), form->ComboBox2->currentIndex(),
                             form->ComboBox3->currentIndex(), form->ComboBox4->currentIndex(),
                             form->ComboBox5->currentIndex(), form->ComboBox6->currentIndex(),
                             form->ComboBox7->currentIndex()}),
                 QList<int>({4, 7, 5, 11, 7, 2, 3}));
        // Digits 4, 7, 5 with multiplier index 11 give 475 × 0.01 = 4.75, and tolerance index 7
        // gives ±20%.
        QCOMPARE(form->Edit1->text(), QStringLiteral("4.75Ω ±20%"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("2.2"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("赤 赤 黒 黄 茶"));
        QVERIFY(form->N1->isChecked());
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(SlotColors(form->Image1, PrecisionSlots),
                 QList<QColor>({Shown::Yellow, Shown::Violet, Shown::Green, Shown::Silver, Shown::Body}));
        // The restored names are not painted: the value tab's picture starts unpainted.
        QCOMPARE(SlotColors(form->Image2, PrecisionSlots), QList<QColor>(5, Shown::Body));
    }

    void unusualSettingsRestoreSoundState()
    {
        // Tabindex 5 and ComboBox5=20 lie outside the page and list ranges and fall back to the
        // first page and index 0. Both radio buttons are stored as checked.
        auto form = Open("[Setting]\r\nTabindex=5\r\nComboBox5=20\r\nRadioButton1=1\r\nRadioButton2=1\r\n");
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet1);
        QCOMPARE(form->ComboBox5->currentIndex(), 0);
        // Both kinds stored: the general one is restored first, the precision one wins.
        QVERIFY(!form->RadioButton1->isChecked() && form->RadioButton2->isChecked());
        QVERIFY(form->ComboBox3->isVisible());
        QCOMPARE(SlotColors(form->Image1, PrecisionSlots),
                 QList<QColor>({Shown::Black, Shown::Black, Shown::Black, Shown::Black, Shown::Brown}));
    }

    // A window partly on screen keeps its position, while one entirely off every screen opens at
    // the origin. The largest int coordinates also give the origin, where adding the window's size
    // would overflow.
    void positionOffEveryScreenOpensAtOrigin_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("opened");
        QTest::newRow("on screen") << QPoint(40, 30) << QPoint(40, 30);
        QTest::newRow("partly off to the left") << QPoint(-50, 10) << QPoint(-50, 10);
        QTest::newRow("entirely left") << QPoint(-400, 10) << QPoint(0, 0);
        QTest::newRow("far beyond") << QPoint(5000, 5000) << QPoint(0, 0);
        QTest::newRow("largest coordinates") << QPoint(2147483647, 2147483647) << QPoint(0, 0);
    }

    void positionOffEveryScreenOpensAtOrigin()
    {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, opened);
        auto form = Open(QStringLiteral("[Window]\r\nWindowPosX=%1\r\nWindowPosY=%2\r\n")
                             .arg(stored.x())
                             .arg(stored.y())
                             .toLatin1());
        QCOMPARE(form->pos(), opened);
    }

    // While a folder stands in the file's place, closing and Exit are both refused with the same
    // box, so the window stays open. Once the folder is removed, close succeeds, writes the
    // settings and shows no further box.
    void unwritableSettingsKeepWindowOpen()
    {
        const QString path = SettingsFile(*FFolder);
        // A folder in the file's place cannot be written, whoever runs the test.
        QVERIFY(QDir().mkdir(path));
        auto form = Open();
        const QString expected = QDir::toNativeSeparators(path) + QStringLiteral(" に書き込めません.");

        // close() returns false when the close event was ignored.
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        form->Exit1->trigger();
        QVERIFY(form->isVisible());
        QCOMPARE(FBoxes->Shown.size(), 2);
        for (const TShownBox &box : FBoxes->Shown) {
            QCOMPARE(box.Caption, QStringLiteral("Bandrix"));
            QCOMPARE(box.Text, expected);
        }

        QVERIFY(QDir().rmdir(path));
        QVERIFY(form->close());
        QVERIFY(ReadAll(path).contains("[Setting]"));
        QCOMPARE(FBoxes->Shown.size(), 2);
    }

    // Qt hides a widget whose window flags change, so each toggle must leave the window visible
    // and at its position.
    void stayOnTopTogglesTwice()
    {
        auto form = Open();
        form->move(40, 30);
        for (bool expected : {true, false}) {
            form->N1->trigger();
            QCOMPARE(form->N1->isChecked(), expected);
            QCOMPARE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);
            QVERIFY(form->isVisible());
            QCOMPARE(form->pos(), QPoint(40, 30));
        }
    }

    // Button1 on the defaults gives "0Ω ±1%". Button3 copies Edit1's current text including the
    // user's edit, not the last result. Button4 copies the empty Edit3, leaving the clipboard
    // empty.
    void copyButtonsPutCurrentText()
    {
        auto form = Open();
        QClipboard *clipboard = QGuiApplication::clipboard();
        Click(form->Button1);
        QTest::keyClicks(form->Edit1, QStringLiteral(" edited"));
        Click(form->Button3);
        QCOMPARE(clipboard->text(), QStringLiteral("0Ω ±1% edited"));

        ShowPage(*form, 1);
        Click(form->Button4);
        QCOMPARE(clipboard->text(), QString());
    }

    // A mouse context menu on Edit1 opens the popup at the pointer. A keyboard context menu opens
    // it at the window's top-left corner rather than at ComboBox1.
    void rightClickOpensPopupMenu()
    {
        auto form = Open();
        const QList<QAction *> items = form->PopupMenu1->actions();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0]->text(), QStringLiteral("常に手前に表示(&T)"));
        QCOMPARE(items[1]->text(), QStringLiteral("バージョン情報(&A)"));
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3]->text(), QStringLiteral("終了(&X)"));

        const QPoint pointer = form->Edit1->mapToGlobal(QPoint(5, 5));
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), pointer);
        QApplication::sendEvent(form->Edit1, &rightClick);
        QVERIFY(form->PopupMenu1->isVisible());
        QCOMPARE(form->PopupMenu1->pos(), pointer);
        // The edit field shows no menu of its own.
        int menusShown = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            menusShown += qobject_cast<QMenu *>(window) && window->isVisible() ? 1 : 0;
        QCOMPARE(menusShown, 1);
        form->PopupMenu1->hide();

        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                  form->ComboBox1->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(form->ComboBox1, &menuKey);
        QVERIFY(form->PopupMenu1->isVisible());
        QCOMPARE(form->PopupMenu1->pos(), form->mapToGlobal(QPoint(0, 0)));
        form->PopupMenu1->hide();
    }

    // The QPointer becomes null if the box is deleted, so it staying set after two showings shows
    // the box is kept. The zero-delay timer fires inside the modal loop and checks that the box is
    // the active modal widget before rejecting it.
    void aboutBoxIsShownModallyAndKept()
    {
        auto form = Open();
        QPointer<TAboutBox> about = new TAboutBox(form.get());
        form->AboutBox = about;
        for (int showing = 0; showing < 2; ++showing) {
            bool wasModal = false;
            QTimer::singleShot(0, form.get(), [&] {
                wasModal = QApplication::activeModalWidget() == about;
                about->reject();
            });
            form->About1->trigger();
            QVERIFY(wasModal);
            QVERIFY(about);
            QVERIFY(!about->isVisible());
        }
    }
};

int main(int argc, char **argv)
{
    TBandrixApplication application(argc, argv);
    SetupBandrixApplication();
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mainwindow.moc"
