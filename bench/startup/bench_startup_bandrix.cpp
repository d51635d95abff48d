// Start-up of the real program, from process start to the main window's first
// paint, then out: the settings come from a typical Bandrix.ini in a folder of
// its own, so the read is part of what is measured and nothing is left behind.
#include "app/Startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;
    const QString path = folder.filePath(QStringLiteral("Bandrix.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    // What a closed session leaves: the value tab with a converted value.
    file.write("[Window]\r\nWindowPosX=100\r\nWindowPosY=80\r\n\r\n[Setting]\r\nTabindex=1\r\n"
               "RadioButton1=1\r\nRadioButton2=0\r\nRadioButton3=1\r\nRadioButton4=0\r\n"
               "ComboBox1=4\r\nComboBox2=7\r\nComboBox3=0\r\nComboBox4=2\r\nComboBox5=5\r\n"
               "ComboBox6=1\r\nComboBox7=5\r\nEdit1=4.7k\x83\xb6 \x81\x7d"
               "5%\r\nEdit2=4.7\r\n"
               "Edit3=\x89\xa9 \x8e\x87 \x90\xd4 \x8b\xe0\r\nN1=0\r\n");
    file.close();

    TStartHooks hooks;
    hooks.SettingsPath = path;
    hooks.FirstPaint = [](TForm1 &) {
        QCoreApplication::quit();
    };
    return RunBandrix(argc, argv, hooks);
}
