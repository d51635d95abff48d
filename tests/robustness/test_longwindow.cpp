// A million characters pasted into the value field and converted: the window
// must end as with any short value (the error report, the refusal box or the
// bands), keep the whole text in the field, store it at the close and bring
// back its first 2047 bytes at the next start.
//
// The value field has no length limit, but a line edit keeps 32767 characters
// unless told otherwise; until the window lifts that limit the checks of the
// whole length are expected failures, and the rest is checked on what the
// field holds.
#include "../app/AppTestSupport.h"
#include "app/Application.h"
#include "app/ResistorImage.h"
#include "app/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

Q_DECLARE_METATYPE(QList<QColor>)

namespace {

constexpr int Length = 1000000;
constexpr int Ohm = 0, KiloOhm = 1;
constexpr int FivePercent = 5;

QString Fill(const QString &head, QChar fill, const QString &tail)
{
    return head + QString(Length - head.size() - tail.size(), fill) + tail;
}

// Replaces the field's text the way a user brings in a text this long.
void Paste(QLineEdit *edit, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void ShowValueTab(TForm1 &form)
{
    QTabBar *tabs = form.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
}

} // namespace

class TestLongWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> FFolder;
    std::unique_ptr<TMessageRecorder> FBoxes;

    std::unique_ptr<TForm1> Open() { return OpenForm(*FFolder); }

private slots:
    void init()
    {
        FFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(FFolder->isValid());
        FBoxes = std::make_unique<TMessageRecorder>();
    }

    void cleanup()
    {
        FBoxes.reset();
        FFolder.reset();
    }

    void convertPastedValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("caption"); // of the box shown, empty for none
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QList<QColor>>("colors");

        const QString before = QStringLiteral("黄 紫 赤 金");
        const QList<QColor> beforeSlots = {Shown::Yellow, Shown::Violet, Shown::Red, Shown::Gold};
        // %1 stands for the text the field holds.
        QTest::newRow("digits beyond the range") << Fill(QString(), QLatin1Char('1'), QString()) << Ohm << "Bandrix"
                                                 << "'%1' は浮動小数点数ではありません." << before << beforeSlots;
        QTest::newRow("zero") << Fill(QStringLiteral("0."), QLatin1Char('0'), QString()) << KiloOhm << "エラー"
                              << "数値が小さすぎます" << before << beforeSlots;
        QTest::newRow("trailing zeros") << Fill(QStringLiteral("47."), QLatin1Char('0'), QString()) << Ohm << QString()
                                        << QString() << QStringLiteral("黄 紫 黒 金")
                                        << QList<QColor> {Shown::Yellow, Shown::Violet, Shown::Black, Shown::Gold};
    }

    void convertPastedValue()
    {
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(QString, names);
        QFETCH(QList<QColor>, colors);

        auto form = Open();
        ShowValueTab(*form);
        QTest::keyClicks(form->Edit2, QStringLiteral("4.7"));
        Pick(form->ComboBox6, KiloOhm);
        Pick(form->ComboBox7, FivePercent);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(form->Edit3->text(), QStringLiteral("黄 紫 赤 金"));

        Paste(form->Edit2, text);
        const QString held = form->Edit2->text();
        QVERIFY(text.startsWith(held) && held.size() >= 32767);
        QCOMPARE(held.size(), Length);
        Pick(form->ComboBox6, unit);
        QTest::mouseClick(form->Button2, Qt::LeftButton);

        if (caption.isEmpty()) {
            QVERIFY(FBoxes->Shown.isEmpty());
        } else {
            QCOMPARE(FBoxes->Shown.size(), 1);
            QCOMPARE(FBoxes->Shown[0].Caption, caption);
            QVERIFY(FBoxes->Shown[0].Text == (message.contains(QLatin1String("%1")) ? message.arg(held) : message));
        }
        QVERIFY(form->Edit2->text() == held);
        QCOMPARE(form->Edit3->text(), names);
        QCOMPARE(SlotColors(form->Image2, GeneralSlots), colors);
    }

    void pastedValueStoredAndCutAtNextStart()
    {
        const QString text = Fill(QString(), QLatin1Char('4'), QString());
        QString held;
        {
            auto form = Open();
            ShowValueTab(*form);
            Paste(form->Edit2, text);
            held = form->Edit2->text();
            form->close();
        }
        QVERIFY(ReadAll(SettingsFile(*FFolder)).contains("\r\nEdit2=" + held.toLatin1() + "\r\n"));
        QCOMPARE(held.size(), Length);

        auto form = Open();
        QCOMPARE(form->Edit2->text(), QString(2047, QLatin1Char('4')));
        QVERIFY(FBoxes->Shown.isEmpty());
    }
};

int main(int argc, char **argv)
{
    TBandrixApplication application(argc, argv);
    SetupBandrixApplication();
    TestLongWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_longwindow.moc"
