// The whole program start and end: the stored state is on screen at the first
// paint, the About box exists hidden, and closing the window ends the program
// after storing the settings.
#include "about/Unit2.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "theme/ComCtrlsXP.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Runs the whole program once through RunBandrix, with hooks that point it at a temporary settings
// file and inspect the window at its first paint.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void startShowsStoredStateAndCloseStoresIt()
    {
        // The temporary folder and its settings file are removed when the test ends, so the run
        // never reads or writes any other settings file.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Bandrix.ini"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Tabindex=1 should select the second tab sheet, and Edit2=47 should appear as the
            // field's text; each line ends in CRLF, as the stored file is checked for later.
            file.write("[Window]\r\nWindowPosX=24\r\nWindowPosY=16\r\n"
                       "[Setting]\r\nTabindex=1\r\nEdit2=47\r\n");
        }

        bool painted = false;
        TStartHooks hooks;
        hooks.SettingsPath = path;
        // FirstPaint runs inside the program's event loop, so the checks see the window exactly as
        // first shown, after the stored state was applied.
        hooks.FirstPaint = [&](TForm1 &form) {
            painted = true;
            QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Bandrix"));
            QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.2.0.0"));
            QVERIFY(form.isVisible());
            QCOMPARE(form.pos(), QPoint(24, 16));
            QCOMPARE(form.PageControl1->currentWidget(), static_cast<QWidget *>(form.TabSheet2));
            QCOMPARE(form.Edit2->text(), QStringLiteral("47"));
            QVERIFY(form.AboutBox && !form.AboutBox->isVisible());
            // The field is changed before closing, so the stored file must hold the edited text,
            // not the loaded one.
            form.Edit2->setText(QStringLiteral("4.7"));
            // Triggering Exit1 closes the window, which ends the event loop and lets RunBandrix
            // return.
            form.Exit1->trigger();
        };
        int argc = 1;
        // argv points into a writable char array and ends with a null pointer, as the argc and
        // argv handed on to the program require.
        char name[] = "Bandrix";
        char *argv[] = {name, nullptr};
        QCOMPARE(RunBandrix(argc, argv, hooks), 0);
        // Without this flag, a start that never painted would pass, since all the other checks run
        // inside the hook.
        QVERIFY(painted);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        // Closing stores both the edited field and the window position, each line ending in CRLF.
        QVERIFY(stored.contains("Edit2=4.7\r\n"));
        QVERIFY(stored.contains("WindowPosX=24\r\n"));
    }
};

// The appless main leaves the application object to RunBandrix, which gets argc and argv.
QTEST_APPLESS_MAIN(TestStartup)

#include "test_startup.moc"
