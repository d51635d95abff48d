// Bandrix.ini as the window sees it: the eighteen keys on real files, the
// values mended to states the window can reach, saves that never leave a
// damaged file, and where the file lives.
#include "FileBytes.h"
#include "app/CodePage932.h"
#include "app/ProfileFile.h"
#include "app/Settings.h"
#include "colorcode/BandrixError.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <array>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// ReadOnlyFolder lets anyone list and enter a folder but not add or remove entries, and OpenFolder
// adds write permission for all. ReadOnlyFile and OpenFile do the same for files.
constexpr QFileDevice::Permissions ReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions OpenFolder
    = ReadOnlyFolder | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
constexpr QFileDevice::Permissions ReadOnlyFile
    = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions OpenFile
    = ReadOnlyFile | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// Root passes every permission check. While this lives, a process running as
// root acts as the user "nobody", so that read-only folders and files are
// read-only for it too; other users need no change.
class TPermissionsApply
{
public:
    // A process whose effective user is not root gets Works with nothing changed. Root switches
    // its group first and its user second, because after seteuid the process no longer has the
    // privilege to change its group.
    TPermissionsApply()
    {
#ifdef Q_OS_UNIX
        if (geteuid() != 0) {
            Works = true;
            return;
        }
        constexpr uid_t nobody = 65534;
        if (setegid(nobody) != 0)
            return;
        // If the user switch fails, the group goes back to root so the process is not left half
        // switched. Works stays false, so the caller skips.
        if (seteuid(nobody) != 0) {
            if (setegid(0) != 0)
                qFatal("cannot return to group root");
            return;
        }
        Works = Dropped = true;
#endif
    }
    // Restoring in the destructor undoes the switch even when a QVERIFY or QSKIP returns early
    // from the test.
    ~TPermissionsApply()
    {
        Restore();
    }
    TPermissionsApply(const TPermissionsApply &) = delete;
    TPermissionsApply &operator=(const TPermissionsApply &) = delete;

    void Restore()
    {
#ifdef Q_OS_UNIX
        // The user must go back to root first, because only then may setegid restore the group.
        // Failing either step is fatal, since later tests would run as the wrong user.
        if (Dropped && (seteuid(0) != 0 || setegid(0) != 0))
            qFatal("cannot return to user root");
        // Clearing Dropped makes a second call do nothing, such as the destructor running after an
        // explicit Restore.
        Dropped = false;
#endif
    }

    // True when permission checks apply to this process: either it was never root, or it now acts
    // as nobody.
    bool Works = false;

private:
    bool Dropped = false;
};

// Builds one line holding the window position, tab, kinds, list indexes, texts and N1. Failure
// messages use it so that a mismatch shows both states in full.
QString Describe(const TFormSettings &s)
{
    QStringList combos;
    for (const int index : s.ComboBox)
        combos << QString::number(index);
    return QStringList {QStringLiteral("pos"),
                        QString::number(s.WindowPosX),
                        QString::number(s.WindowPosY),
                        QStringLiteral("tab"),
                        QString::number(s.Tabindex),
                        QStringLiteral("kinds"),
                        QString::number(s.RadioButton1),
                        QString::number(s.RadioButton2),
                        QString::number(s.RadioButton3),
                        QString::number(s.RadioButton4),
                        QStringLiteral("lists"),
                        combos.join(QLatin1Char(',')),
                        QStringLiteral("edits [") + s.Edit1 + QStringLiteral("] [") + s.Edit2 + QStringLiteral("] [")
                            + s.Edit3 + QStringLiteral("] N1"),
                        QString::number(s.N1)}
        .join(QLatin1Char(' '));
}

// Each argument is evaluated once into a copy, and the copies are compared with !=.
// do/while(false) makes the macro a single statement. QFAIL returns from the enclosing function,
// so the macro fits only where a plain return is allowed.
#define COMPARE_SETTINGS(actual, expected)                                                                             \
    do {                                                                                                               \
        const TFormSettings actual_ = (actual);                                                                        \
        const TFormSettings expected_ = (expected);                                                                    \
        if (actual_ != expected_)                                                                                      \
            QFAIL(qPrintable(QStringLiteral("settings differ\n   got  ") + Describe(actual_)                           \
                             + QStringLiteral("\n   want ") + Describe(expected_)));                                   \
    } while (false)

// Maps a data-row column name to that field's value, with bools as 0 or 1. ComboBoxN reads index
// N-1 through at(), so a number outside 1..7 throws. An unknown name stops the run with qFatal.
int Field(const TFormSettings &s, const QString &name)
{
    if (name == u"WindowPosX")
        return s.WindowPosX;
    if (name == u"WindowPosY")
        return s.WindowPosY;
    if (name == u"Tabindex")
        return s.Tabindex;
    if (name == u"RadioButton1")
        return s.RadioButton1;
    if (name == u"RadioButton2")
        return s.RadioButton2;
    if (name == u"RadioButton3")
        return s.RadioButton3;
    if (name == u"RadioButton4")
        return s.RadioButton4;
    if (name == u"N1")
        return s.N1;
    if (name.startsWith(u"ComboBox"))
        return s.ComboBox.at(name.mid(8).toInt() - 1);
    qFatal("unknown field %s", qPrintable(name));
}

// Items of ComboBox1 ... ComboBox7, as the window shows them.
constexpr std::array<int, 7> ListSizes = {10, 10, 10, 12, 8, 3, 8};

qsizetype ListSize(int list)
{
    // std::array::at throws for a list outside 0..6 instead of reading past the end.
    return ListSizes.at(std::size_t(list));
}

// What the window can show: a selection in every list, a page and a kind on each page.
void VerifyReachable(const TFormSettings &s)
{
    for (int list = 0; list < 7; ++list)
        QVERIFY2(s.ComboBox[list] >= 0 && s.ComboBox[list] < ListSize(list), qPrintable(Describe(s)));
    // Only a negative tab is unreachable. A tab past the end is kept for the window to handle, as
    // one of the mending rows shows.
    QVERIFY2(s.Tabindex >= 0, qPrintable(Describe(s)));
    // Each page needs at least one kind chosen; both chosen is also allowed.
    QVERIFY2(s.RadioButton1 || s.RadioButton2, qPrintable(Describe(s)));
    QVERIFY2(s.RadioButton3 || s.RadioButton4, qPrintable(Describe(s)));
    for (const QString *text : {&s.Edit1, &s.Edit2, &s.Edit3}) {
        QVERIFY(!text->contains(u'\r') && !text->contains(u'\n'));
        QVERIFY(text->size() <= TProfileFile::MaxValueBytes);
    }
}

} // namespace

// init gives each test function, and each of its data rows, a fresh temporary folder, and cleanup
// removes it, so no test sees another test's files.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultsWithoutReadableFile_data();
    void defaultsWithoutReadableFile();
    void writeHoldsAllKeysInOrder();
    void handMadeFileRestoresAndKeepsItsLines();
    void valuesAreMendedToReachableStates_data();
    void valuesAreMendedToReachableStates();
    void mendedValuesAreWrittenBack();
    void textsStayOnOneLine();
    void reachableStatesRoundTrip();
    void failedWriteThrowsAndKeepsOldFile_data();
    void failedWriteThrowsAndKeepsOldFile();
    void readOnlyFolderWithWritableFileIsWrittenInPlace();
    void settingsPathDecision_data();
    void settingsPathDecision();
    void defaultPathIsBesideTheProgram();
    void malformedFilesNeverCrash();

private:
    QString Path(const QString &name) const { return Dir->filePath(name); }

    // Holding the QTemporaryDir in a unique_ptr lets init create one and cleanup destroy it for
    // each test, rather than one for the whole run.
    std::unique_ptr<QTemporaryDir> Dir;
};

void TestSettings::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    // Reachable for the unprivileged user of the permission tests.
    QVERIFY(QFile::setPermissions(Dir->path(), ReadOnlyFolder | QFileDevice::WriteOwner));
}

void TestSettings::cleanup()
{
    // Undo the read-only folders so that the temporary folder can go.
    QDirIterator it(Dir->path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // On Unix, removing a file depends on its folder's write permission. Opening every subfolder
    // is therefore enough for the tree to be deleted, read-only and write-only files included.
    while (it.hasNext())
        QFile::setPermissions(it.next(), OpenFolder);
    // Resetting destroys the QTemporaryDir, which removes the folder and everything in it.
    Dir.reset();
}

void TestSettings::defaultsWithoutReadableFile_data()
{
    QTest::addColumn<QByteArray>("contents");

    // Rows in angle brackets name fixtures that the test builds; every other row is the file's
    // exact contents.
    QTest::newRow("no file") << QByteArray("<none>");
    QTest::newRow("a folder in its place") << QByteArray("<folder>");
    QTest::newRow("file that cannot be read") << QByteArray("<write-only>");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("keys without sections") << QByteArray("Tabindex=1\r\nRadioButton1=0\r\n");
    // Neither [Settings] nor [Win] is one of the two sections the settings use, so their keys are
    // ignored even though the names start alike.
    QTest::newRow("other sections only") << QByteArray("[Settings]\r\nTabindex=1\r\n[Win]\r\nN1=1");
}

void TestSettings::defaultsWithoutReadableFile()
{
    QFETCH(QByteArray, contents);
    const QString path = Path("Bandrix.ini");
    if (contents == "<folder>") {
        QVERIFY(QDir().mkdir(path));
    } else if (contents == "<write-only>") {
        QVERIFY(WriteFileBytes(path, "[Setting]\r\nTabindex=1\r\n"));
        // The file is writable by its owner only, so reading it fails once the process is no
        // longer root.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (contents != "<none>") {
        QVERIFY(WriteFileBytes(path, contents));
    }

    // The files are made before the switch, because as nobody the test cannot write into the
    // temporary folder, which only its owner may write to.
    TPermissionsApply permissions;
    if (!permissions.Works)
        QSKIP("cannot leave the root user, so every file is readable here");
    const TFormSettings settings = ReadSettings(path);
    TFormSettings expected;
    expected.WindowPosX = 0;
    expected.WindowPosY = 0;
    expected.Tabindex = 0;
    expected.RadioButton1 = true;
    expected.RadioButton2 = false;
    expected.RadioButton3 = true;
    expected.RadioButton4 = false;
    expected.ComboBox = {0, 0, 0, 0, 0, 0, 0};
    expected.N1 = false;
    COMPARE_SETTINGS(settings, expected);
    // The defaults a window starts from without reading are the same.
    COMPARE_SETTINGS(TFormSettings {}, expected);
}

void TestSettings::writeHoldsAllKeysInOrder()
{
    const QString path = Path("Bandrix.ini");
    TFormSettings settings;
    settings.WindowPosX = -50;
    settings.WindowPosY = 109;
    settings.Edit1 = QStringLiteral("4.7k\u03A9 \u00B15%");
    settings.Edit3 = QStringLiteral("黄 紫 赤 金");
    // WriteSettings writes all eighteen keys in a fixed order under [Window] and [Setting]. Bools
    // are written as 1 or 0, and texts are converted to code page 932 with the same bytes as the
    // conversion tests.
    WriteSettings(path, settings);

    QCOMPARE(ReadFileBytes(path),
             QByteArray("[Window]\r\n"
                        "WindowPosX=-50\r\n"
                        "WindowPosY=109\r\n"
                        "[Setting]\r\n"
                        "Tabindex=0\r\n"
                        "RadioButton1=1\r\n"
                        "RadioButton2=0\r\n"
                        "RadioButton3=1\r\n"
                        "RadioButton4=0\r\n"
                        "ComboBox1=0\r\n"
                        "ComboBox2=0\r\n"
                        "ComboBox3=0\r\n"
                        "ComboBox4=0\r\n"
                        "ComboBox5=0\r\n"
                        "ComboBox6=0\r\n"
                        "ComboBox7=0\r\n"
                        "Edit1=4.7k\x83\xB6 \x81\x7D"
                        "5%\r\n"
                        "Edit2=\r\n"
                        "Edit3=\x89\xA9\x20\x8E\x87\x20\x90\xD4\x20\x8B\xE0\r\n"
                        "N1=0\r\n"));
    COMPARE_SETTINGS(ReadSettings(path), settings);
}

void TestSettings::handMadeFileRestoresAndKeepsItsLines()
{
    const QByteArray yellow("\x89\xA9"); // 黄
    // The hand-made file uses lower- and upper-case names, hex numbers, quotes and blanks around
    // '='. It also has an unrelated section holding a Tabindex, an unknown key, and a last line
    // with no line end.
    const QByteArray handMade = "; edited by hand\r\n"
                                "[window]\r\n"
                                "windowposx = 0x20\r\n"
                                "WINDOWPOSY=$FF\r\n"
                                "\r\n"
                                "[Other]\r\n"
                                "Tabindex=1\r\n"
                                "Colour = \"blue\" \r\n"
                                "\r\n"
                                "[ Setting ]\r\n"
                                "tabindex=1\r\n"
                                "RadioButton1 = 0\r\n"
                                "radiobutton2=1\r\n"
                                "ComboBox1=\t3 \r\n"
                                "ComboBox4='11'\r\n"
                                "Edit1=\"  4.7k\x83\xB6  \"\r\n"
                                "Edit2=  47  \r\n"
                                "Edit3="
        + yellow.repeated(1500)
        + "\r\n"
          "Unknown=keep me\r\n"
          "N1=-1\r\n"
          "\r\n"
          "[Last]\r\n"
          "x=y";
    const QString path = Path("Bandrix.ini");
    QVERIFY(WriteFileBytes(path, handMade));

    // The Tabindex in [Other] is ignored and N1=-1 reads as true. The quotes around Edit1 keep its
    // blanks, while Edit2 is trimmed and ComboBox4 loses its quotes.
    const TFormSettings settings = ReadSettings(path);
    TFormSettings expected;
    expected.WindowPosX = 32;
    expected.WindowPosY = 255;
    expected.Tabindex = 1;
    expected.RadioButton1 = false;
    expected.RadioButton2 = true;
    expected.ComboBox = {3, 0, 0, 11, 0, 0, 0};
    expected.Edit1 = QStringLiteral("  4.7k\u03A9  ");
    expected.Edit2 = QStringLiteral("47");
    expected.Edit3 = QStringLiteral("黄").repeated(1023); // 2047 bytes would end in half a character
    expected.N1 = true;
    COMPARE_SETTINGS(settings, expected);

    // Matched lines are rewritten with the standard key spelling and the new value. Headers keep
    // their hand-made spelling, and unrelated lines stay as they were.
    WriteSettings(path, settings);
    // Keys missing from [ Setting ] are added after its last key line, before the blank line, in
    // the standard order. Edit1 comes out quoted again, which keeps its outer blanks.
    QCOMPARE(ReadFileBytes(path),
             "; edited by hand\r\n"
             "[window]\r\n"
             "WindowPosX=32\r\n"
             "WindowPosY=255\r\n"
             "\r\n"
             "[Other]\r\n"
             "Tabindex=1\r\n"
             "Colour = \"blue\" \r\n"
             "\r\n"
             "[ Setting ]\r\n"
             "Tabindex=1\r\n"
             "RadioButton1=0\r\n"
             "RadioButton2=1\r\n"
             "ComboBox1=3\r\n"
             "ComboBox4=11\r\n"
             "Edit1=\"  4.7k\x83\xB6  \"\r\n"
             "Edit2=47\r\n"
             "Edit3="
                 + yellow.repeated(1023)
                 + "\r\n"
                   "Unknown=keep me\r\n"
                   "N1=1\r\n"
                   "RadioButton3=1\r\n"
                   "RadioButton4=0\r\n"
                   "ComboBox2=0\r\n"
                   "ComboBox3=0\r\n"
                   "ComboBox5=0\r\n"
                   "ComboBox6=0\r\n"
                   "ComboBox7=0\r\n"
                   "\r\n"
                   "[Last]\r\n"
                   "x=y\r\n");
    COMPARE_SETTINGS(ReadSettings(path), settings);
}

// Each row's lines go under [Setting]. Window rows bring their own [Window] header, which then
// follows [Setting].
void TestSettings::valuesAreMendedToReachableStates_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");

    // A list index outside 0 to one less than the list's size becomes 0. ComboBox5 has 8 items, so
    // 7 stays while 8 and 20 become 0.
    QTest::newRow("tolerance list past its end") << QByteArray("ComboBox5=20") << "ComboBox5" << 0;
    QTest::newRow("tolerance list, last item") << QByteArray("ComboBox5=7") << "ComboBox5" << 7;
    QTest::newRow("tolerance list, one past") << QByteArray("ComboBox5=8") << "ComboBox5" << 0;
    QTest::newRow("no selection") << QByteArray("ComboBox1=-1") << "ComboBox1" << 0;
    QTest::newRow("digit list, last item") << QByteArray("ComboBox3=9") << "ComboBox3" << 9;
    QTest::newRow("digit list, one past") << QByteArray("ComboBox3=10") << "ComboBox3" << 0;
    QTest::newRow("multiplier list, last item") << QByteArray("ComboBox4=11") << "ComboBox4" << 11;
    QTest::newRow("multiplier list, one past") << QByteArray("ComboBox4=12") << "ComboBox4" << 0;
    QTest::newRow("unit list, last item") << QByteArray("ComboBox6=2") << "ComboBox6" << 2;
    QTest::newRow("unit list, one past") << QByteArray("ComboBox6=3") << "ComboBox6" << 0;
    QTest::newRow("value tolerance list, last item") << QByteArray("ComboBox7=7") << "ComboBox7" << 7;
    QTest::newRow("value tolerance list, one past") << QByteArray("ComboBox7=8") << "ComboBox7" << 0;

    QTest::newRow("value tab") << QByteArray("Tabindex=1") << "Tabindex" << 1;
    // A negative tab becomes 0, but a tab past the last one is kept.
    QTest::newRow("no tab") << QByteArray("Tabindex=-1") << "Tabindex" << 0;
    QTest::newRow("tab past the end stays for the window") << QByteArray("Tabindex=5") << "Tabindex" << 5;

    // A page with neither kind chosen gets the general kind. If one kind is chosen nothing
    // changes, and if both are chosen both stay.
    QTest::newRow("code tab without kind: general")
        << QByteArray("RadioButton1=0\r\nRadioButton2=0") << "RadioButton1" << 1;
    QTest::newRow("code tab without kind: not precision")
        << QByteArray("RadioButton1=0\r\nRadioButton2=0") << "RadioButton2" << 0;
    QTest::newRow("value tab without kind: general")
        << QByteArray("RadioButton3=0\r\nRadioButton4=0") << "RadioButton3" << 1;
    QTest::newRow("value tab precision: no general")
        << QByteArray("RadioButton3=0\r\nRadioButton4=1") << "RadioButton3" << 0;
    QTest::newRow("both kinds stay: general") << QByteArray("RadioButton1=1\r\nRadioButton2=2") << "RadioButton1" << 1;
    QTest::newRow("both kinds stay: precision")
        << QByteArray("RadioButton3=-1\r\nRadioButton4=1") << "RadioButton4" << 1;
    // A word is not an integer, so the boolean keeps its default: true for RadioButton1, false for
    // N1.
    QTest::newRow("word in a true boolean") << QByteArray("RadioButton1=yes") << "RadioButton1" << 1;
    QTest::newRow("word in a false boolean") << QByteArray("N1=yes") << "N1" << 0;
    QTest::newRow("stay on top") << QByteArray("N1=1") << "N1" << 1;

    // Window positions are not clamped to the screen and hex forms are read. Only a value that is
    // not an integer falls back to 0.
    QTest::newRow("window partly off the screen") << QByteArray("[Window]\r\nWindowPosX=-50") << "WindowPosX" << -50;
    QTest::newRow("window far off the screen") << QByteArray("[Window]\r\nWindowPosY=99999") << "WindowPosY" << 99999;
    QTest::newRow("window position not a number") << QByteArray("[Window]\r\nWindowPosX=abc") << "WindowPosX" << 0;
    QTest::newRow("window position in hexadecimal") << QByteArray("[Window]\r\nWindowPosX=0x20") << "WindowPosX" << 32;
}

void TestSettings::valuesAreMendedToReachableStates()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, field);
    QFETCH(int, expected);
    const QString path = Path("Bandrix.ini");
    QVERIFY(WriteFileBytes(path, "[Setting]\r\n" + lines + "\r\n"));
    QCOMPARE(Field(ReadSettings(path), field), expected);
}

void TestSettings::mendedValuesAreWrittenBack()
{
    const QString path = Path("Bandrix.ini");
    QVERIFY(WriteFileBytes(path,
                           "[Setting]\r\n"
                           "Tabindex=5\r\n"
                           "RadioButton1=0\r\n"
                           "RadioButton2=0\r\n"
                           "ComboBox5=20\r\n"
                           "ComboBox7=-1\r\n"));
    // Reading mends the values and writing stores the mended ones, so a damaged file is repaired
    // on the next save. The tab of 5 stays as it was read.
    WriteSettings(path, ReadSettings(path));
    const QByteArray written = ReadFileBytes(path);
    // Each needle starts with \n and ends with \r, so it matches a whole line and never the end of
    // a longer key.
    for (const char *line :
         {"\nTabindex=5\r", "\nRadioButton1=1\r", "\nRadioButton2=0\r", "\nComboBox5=0\r", "\nComboBox7=0\r"})
        QVERIFY2(written.contains(line), line);
}

void TestSettings::textsStayOnOneLine()
{
    const QString path = Path("Bandrix.ini");
    TFormSettings settings;
    // There is one text for each kind of line break, plus one made of a bare \r.
    settings.Edit1 = QStringLiteral("a\nb");
    settings.Edit2 = QStringLiteral("x\r\ny");
    settings.Edit3 = QStringLiteral("\r");
    settings.N1 = true;
    WriteSettings(path, settings);

    const QList<QByteArray> lines = ReadFileBytes(path).split('\n');
    QCOMPARE(lines.size(), 21); // twenty lines and nothing after the last line end
    // Every line ends in a single \r before its \n, so no break from the texts reached the file.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        QVERIFY(lines[i].endsWith('\r') && lines[i].count('\r') == 1);

    TFormSettings expected = settings;
    // \n and a lone \r each become one blank and \r\n becomes two, as in the profile-file tests.
    expected.Edit1 = QStringLiteral("a b");
    expected.Edit2 = QStringLiteral("x  y");
    expected.Edit3 = QStringLiteral(" ");
    COMPARE_SETTINGS(ReadSettings(path), expected);
}

void TestSettings::reachableStatesRoundTrip()
{
    // The pieces include quotes, '=', brackets, ';', blanks and tabs, which the file syntax treats
    // specially, plus double-byte characters. The exact round trip expects the code page to hold
    // each of them.
    const QStringList pieces = {
        "a", "Z", "0",  "9",  ".",  "-",  "%",      " ",      "\t",     "\"",     "'",      "=",
        "[", "]", ";",  "\\", "~",  "黄", "紫",     "赤",     "金",     "\u03A9", "\u00B1", "ｱ",
        "①", "ⅰ", "あ", "Ω",  "ー", "表", "\u3000", "\uFF5E", "\uE000", "k",      "M",      "?",
    };
    // A fixed seed makes every run use the same settings, so a failure repeats.
    QRandomGenerator random(20240611);
    const auto randomText = [&] {
        QString text;
        // bounded(0, 24) gives 0 to 23 pieces, at most 46 bytes. That is far below the 2047-byte
        // cut, so texts come back whole.
        const int length = random.bounded(0, 24);
        for (int i = 0; i < length; ++i)
            text += pieces[random.bounded(qsizetype(pieces.size()))];
        return text;
    };

    const QString path = Path("Bandrix.ini");
    for (int round = 0; round < 100; ++round) {
        TFormSettings settings;
        // Positions take any 32-bit value, negatives included, since reading does not clamp them.
        settings.WindowPosX = int(random.generate());
        settings.WindowPosY = int(random.generate());
        // The tab and exactly one kind per page stay within what mending leaves alone, so
        // ReadSettings must return the written state unchanged.
        settings.Tabindex = random.bounded(2);
        settings.RadioButton1 = random.bounded(2) == 0;
        settings.RadioButton2 = !settings.RadioButton1;
        settings.RadioButton3 = random.bounded(2) == 0;
        settings.RadioButton4 = !settings.RadioButton3;
        for (int list = 0; list < 7; ++list)
            settings.ComboBox[list] = int(random.bounded(ListSize(list)));
        settings.Edit1 = randomText();
        settings.Edit2 = randomText();
        settings.Edit3 = randomText();
        settings.N1 = random.bounded(2) == 0;

        WriteSettings(path, settings);
        COMPARE_SETTINGS(ReadSettings(path), settings);
    }
}

void TestSettings::failedWriteThrowsAndKeepsOldFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("folder missing") << "missing";
    QTest::newRow("parent is a file") << "file parent";
    QTest::newRow("folder in the file's place") << "folder";
    QTest::newRow("relative path names the full path") << "relative";
    QTest::newRow("read-only file in a read-only folder") << "read-only";
    QTest::newRow("file that cannot be read, so its lines cannot be kept") << "write-only";
}

// In each case WriteSettings must throw EBandrixError, with a message made of the absolute path
// and a fixed suffix. The old file and the folder's entries must stay as they were.
void TestSettings::failedWriteThrowsAndKeepsOldFile()
{
    QFETCH(QString, fixture);
    const QByteArray old("[Setting]\r\nN1=1\r\n");
    QString path;
    QString argument;
    QString keptFile;
    QString workFolder = Dir->path();
    if (fixture == u"missing") {
        path = Path("missing/Bandrix.ini");
    } else if (fixture == u"file parent") {
        QVERIFY(WriteFileBytes(Path("parent"), old));
        keptFile = Path("parent");
        path = Path("parent/Bandrix.ini");
    } else if (fixture == u"folder") {
        path = Path("Bandrix.ini");
        QVERIFY(QDir().mkdir(path));
        QVERIFY(WriteFileBytes(path + "/inside", old));
        keptFile = path + "/inside";
    } else if (fixture == u"relative") {
        // The relative argument is resolved against the current folder, which is set to the
        // temporary folder below. The message must give the resolved full path.
        argument = QStringLiteral("missing/Bandrix.ini");
        path = Path(argument);
    } else if (fixture == u"write-only") {
        path = Path("Bandrix.ini");
        QVERIFY(WriteFileBytes(path, old));
        // Saving needs the old lines in order to keep them, so a file that cannot be read must
        // make the write fail rather than be overwritten.
        QVERIFY(
            QFile::setPermissions(path, QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
        keptFile = path;
    } else {
        // Both the file and its folder are read-only, so the file cannot be overwritten in place
        // and no new file can be put beside it.
        workFolder = Path("ro");
        QVERIFY(QDir().mkdir(workFolder));
        path = workFolder + "/Bandrix.ini";
        QVERIFY(WriteFileBytes(path, old));
        QVERIFY(QFile::setPermissions(path, ReadOnlyFile));
        QVERIFY(QFile::setPermissions(workFolder, ReadOnlyFolder));
        keptFile = path;
    }
    if (argument.isEmpty())
        argument = path;

    // The entry list is taken before the switch and compared afterwards, so any new entry left
    // behind fails the test.
    const QStringList entriesBefore = QDir(workFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    TPermissionsApply permissions;
    if (!permissions.Works)
        QSKIP("cannot leave the root user, so nothing is read-only here");
    const QString previousCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Dir->path()));

    QString message;
    // Only EBandrixError is caught. If nothing is thrown, message stays empty and the comparison
    // below fails.
    try {
        WriteSettings(argument, TFormSettings {});
    } catch (const EBandrixError &error) {
        message = QString::fromStdString(error.what());
    }
    // The process returns to root, and the current folder is restored, before the checks, so that
    // the kept file's permissions can be opened and the file read.
    permissions.Restore();
    QDir::setCurrent(previousCurrent);

    QCOMPARE(message, path + QStringLiteral(" に書き込めません"));
    if (!keptFile.isEmpty()) {
        // The kept file may be write-only, so it is opened up before it is read.
        QVERIFY(QFile::setPermissions(keptFile, OpenFile));
        QCOMPARE(ReadFileBytes(keptFile), old);
    }
    QCOMPARE(QDir(workFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entriesBefore);
}

void TestSettings::readOnlyFolderWithWritableFileIsWrittenInPlace()
{
    const QString folder = Path("ro");
    const QString path = folder + "/Bandrix.ini";
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(WriteFileBytes(path, "[Setting]\r\nN1=1\r\n"));
    QVERIFY(QFile::setPermissions(path, OpenFile));
    QVERIFY(QFile::setPermissions(folder, ReadOnlyFolder));

    TPermissionsApply permissions;
    if (!permissions.Works)
        QSKIP("cannot leave the root user, so nothing is read-only here");
    TFormSettings settings;
    settings.Tabindex = 1;
    // Only the file is writable, so WriteSettings must overwrite it in place. The entry list below
    // shows that no other file was made.
    WriteSettings(path, settings);
    permissions.Restore();

    COMPARE_SETTINGS(ReadSettings(path), settings);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {"Bandrix.ini"});
}

void TestSettings::settingsPathDecision_data()
{
    QTest::addColumn<bool>("programFolderWritable");
    QTest::addColumn<bool>("fileBesideProgram");
    QTest::addColumn<bool>("configChosen");

    // The file goes beside the program when that folder is writable or already holds the file.
    // Only a read-only folder without the file sends it to the config folder.
    QTest::newRow("writable folder without file") << true << false << false;
    QTest::newRow("writable folder with file") << true << true << false;
    QTest::newRow("read-only folder without file") << false << false << true;
    QTest::newRow("read-only folder with file") << false << true << false;
}

void TestSettings::settingsPathDecision()
{
    QFETCH(bool, programFolderWritable);
    QFETCH(bool, fileBesideProgram);
    QFETCH(bool, configChosen);

    const QString programFolder = Path("program");
    const QString configParent = Path("config");
    const QString configFolder = configParent + "/Bandrix";
    QVERIFY(QDir().mkdir(programFolder));
    QVERIFY(QDir().mkdir(configParent));
    QVERIFY(QFile::setPermissions(configParent, OpenFolder));
    QVERIFY(QFile::setPermissions(programFolder, programFolderWritable ? OpenFolder : ReadOnlyFolder));
    const QString beside = programFolder + "/Bandrix.ini";
    if (fileBesideProgram) {
        QVERIFY(WriteFileBytes(beside, "[Setting]\r\nTabindex=1\r\n"));
        QVERIFY(QFile::setPermissions(beside, OpenFile));
    }
    const QStringList programEntries = QDir(programFolder).entryList(QDir::AllEntries | QDir::Hidden);

    TPermissionsApply permissions;
    if (!permissions.Works)
        QSKIP("cannot leave the root user, so nothing is read-only here");
    // SettingsPathFor is called as nobody, so the folder permissions decide the outcome.
    const QString chosen = SettingsPathFor(programFolder, configFolder);
    // The chosen place takes the file (in place where only the file is writable).
    WriteSettings(chosen, TFormSettings {});
    permissions.Restore();

    QCOMPARE(chosen, configChosen ? configFolder + "/Bandrix.ini" : beside);
    // The config folder exists after the write only when it was chosen.
    QCOMPARE(QFileInfo(configFolder).isDir(), configChosen);
    QVERIFY(QFileInfo(chosen).isFile());
    // A read-only program folder without the file gains nothing, and a writable one gains only the
    // settings file.
    if (!fileBesideProgram && !programFolderWritable)
        QCOMPARE(QDir(programFolder).entryList(QDir::AllEntries | QDir::Hidden), programEntries);
    if (!fileBesideProgram && programFolderWritable)
        QCOMPARE(QDir(programFolder).entryList(QDir::AllEntries | QDir::Hidden),
                 programEntries + QStringList {"Bandrix.ini"});
}

void TestSettings::defaultPathIsBesideTheProgram()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The comparison holds only for a writable program folder, so other setups skip this test.
    if (!QFileInfo(programFolder).isWritable())
        QSKIP("the test program's folder is read-only");
    QCOMPARE(DefaultSettingsPath(), programFolder + "/Bandrix.ini");
}

void TestSettings::malformedFilesNeverCrash()
{
    const QString path = Path("Bandrix.ini");
    // Reading a text back can only differ where a byte spelled no character.
    const auto readableBack = [](TFormSettings s) {
        // U+FFFD encodes as '?', so a text holding it reads back with '?' in its place.
        for (QString *text : {&s.Edit1, &s.Edit2, &s.Edit3})
            text->replace(QChar(0xFFFD), u'?');
        return s;
    };
    // Each case writes the bytes, reads them, checks the state is reachable, writes it back and
    // expects to read the same state. A failing QVERIFY or QFAIL in here returns only from the
    // lambda.
    const auto check = [&](const QByteArray &contents) {
        QVERIFY(WriteFileBytes(path, contents));
        const TFormSettings settings = ReadSettings(path);
        VerifyReachable(settings);
        WriteSettings(path, settings);
        COMPARE_SETTINGS(ReadSettings(path), readableBack(settings));
    };

    // The fragments mix both section headers, line breaks, separators, quotes, numbers at the edge
    // of the int range and key names. They also include a lone lead byte, bytes that decode to
    // U+FFFD and a NUL byte.
    const QByteArrayList fragments = {
        "[Setting]",
        "[Window]",
        "[",
        "]",
        "\r\n",
        "\n",
        "\r",
        "=",
        "\"",
        "'",
        " ",
        "\t",
        "$",
        "0x",
        "-",
        "+",
        "1",
        "20",
        "2147483648",
        "Tabindex",
        "ComboBox5",
        "ComboBox4",
        "RadioButton1",
        "RadioButton2",
        "RadioButton4",
        "Edit1",
        "Edit3",
        "WindowPosX",
        "N1",
        "\x81",
        "\x89\xA9",
        "\xFF",
        "\x80",
        "\xB1",
        "yes",
        QByteArray(1, '\0'),
    };
    QRandomGenerator random(1999);
    for (int round = 0; round < 200; ++round) {
        QByteArray contents;
        const int parts = random.bounded(0, 60);
        for (int i = 0; i < parts; ++i) {
            // One part in four is a random byte instead of a fragment.
            if (random.bounded(4) == 0)
                contents += char(random.bounded(256));
            else
                contents += fragments[random.bounded(qsizetype(fragments.size()))];
        }
        check(contents);
        // A failure inside check ends only the lambda, so this stops the loop and prints the
        // contents in hexadecimal, allowing the case to be repeated.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable("failed for file contents " + contents.toHex(' ')));
    }

    // An empty file reads as defaults, and the settings written from it read back as defaults too.
    check(QByteArray());
    COMPARE_SETTINGS(ReadSettings(path), TFormSettings {});

    // The line is 100000 bytes with no line end. It starts with 'x', not '[', so it is never a
    // header and no key is found in any section.
    QByteArray longLine(100000, '\0');
    for (char &byte : longLine) {
        do
            byte = char(random.bounded(256));
        while (byte == '\r' || byte == '\n');
    }
    longLine[0] = 'x';
    check(longLine);
    COMPARE_SETTINGS(ReadSettings(path), TFormSettings {});

    // 100000 bytes of pairs are cut to 1023 pairs, as in the profile tests. 100000 digits overflow
    // int, so ComboBox1 falls back to 0.
    check("[Setting]\r\nEdit2=" + QByteArray("\x82\xA0").repeated(50000) + "\r\nComboBox1=" + QByteArray(100000, '1'));
    const TFormSettings longValues = ReadSettings(path);
    QCOMPARE(longValues.Edit2, QStringLiteral("あ").repeated(1023));
    QCOMPARE(longValues.ComboBox[0], 0);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
