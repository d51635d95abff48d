// A settings file with a line of 100,000 bytes, as an editor or another
// program may leave it: the keys around the line must still be read, a long
// text comes back cut to its first 2047 bytes, and a long number is refused.
#include "app/CodePage932.h"
#include "app/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestLongSettings : public QObject
{
    Q_OBJECT

private:
    static constexpr int LineBytes = 100000;
    static constexpr int First = 0, InWindow = 1, InSetting = 2; // where the long line stands

    static QByteArray Line(const QByteArray &head, const QByteArray &fill)
    {
        QByteArray line = head;
        while (line.size() + fill.size() <= LineBytes)
            line += fill;
        return line;
    }

private slots:
    void longLine_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("single-byte text")
            << InSetting << Line("Edit2=", "7") << "Edit2" << QString(2047, QLatin1Char('7'));
        // 2047 bytes would end in the first half of a character.
        QTest::newRow("double-byte text")
            << InSetting << Line("Edit1=", ToCodePage932(u"黄")) << "Edit1" << QStringLiteral("黄").repeated(1023);
        QTest::newRow("number of 99,989 digits") << InWindow << Line("WindowPosX=", "1") << "WindowPosX"
                                                 << "0";
        QTest::newRow("line without a key") << InSetting << Line("", "x") << "Edit2"
                                            << "";
        QTest::newRow("section name") << First << "[" + Line("", "S") + "]"
                                      << "Edit2"
                                      << "";
    }

    void longLine()
    {
        QFETCH(int, place);
        QFETCH(QByteArray, line);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QVERIFY(line.size() >= LineBytes - 2);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Bandrix.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Keys before and after the long line must be read as if it were short.
        const QByteArray placed = line + "\r\n";
        file.write((place == First ? placed : QByteArray()) + "[Window]\r\nWindowPosY=40\r\n"
                   + (place == InWindow ? placed : QByteArray()) + "[Setting]\r\nTabindex=1\r\n"
                   + (place == InSetting ? placed : QByteArray()) + "Edit3=after\r\nN1=1\r\n");
        file.close();

        const TFormSettings settings = ReadSettings(path);
        const QString value = key == QLatin1String("Edit1") ? settings.Edit1
            : key == QLatin1String("Edit2")                 ? settings.Edit2
                                                            : QString::number(settings.WindowPosX);
        QCOMPARE(value, expected);
        QCOMPARE(settings.WindowPosY, 40);
        QCOMPARE(settings.Tabindex, 1);
        QCOMPARE(settings.Edit3, QStringLiteral("after"));
        QVERIFY(settings.N1);
    }

    // The window writes its texts whole; the next start gets their first 2047 bytes.
    void longTextWrittenAndReadBack()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Bandrix.ini"));
        TFormSettings written;
        written.Edit2 = QString(1000000, QLatin1Char('4'));
        written.Edit3 = QStringLiteral("黄 紫 赤 金");
        WriteSettings(path, written);
        QVERIFY(QFileInfo(path).size() > 1000000);

        const TFormSettings read = ReadSettings(path);
        QCOMPARE(read.Edit2, QString(2047, QLatin1Char('4')));
        QCOMPARE(read.Edit3, written.Edit3);
    }
};

QTEST_GUILESS_MAIN(TestLongSettings)
#include "test_longsettings.moc"
