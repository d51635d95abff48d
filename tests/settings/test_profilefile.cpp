// The profile-file convention on its own: how values are found and read, how
// writes change the lines, and the cut of long texts.
#include "FileBytes.h"
#include "app/ProfileFile.h"

#include <QTemporaryDir>
#include <QTest>

// Tests TProfileFile on bytes held in memory; only loadAndSaveRealFiles touches real files. Keys
// and values are QByteArray, so no code-page conversion takes part.
class TestProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void readString_data();
    void readString();
    void readInteger_data();
    void readInteger();
    void readBool_data();
    void readBool();
    void longTextIsCut_data();
    void longTextIsCut();
    void writeChangesOnlyItsLines();
    void writeIntoEmptyProfile();
    void writtenValueReadsBackUnchanged_data();
    void writtenValueReadsBackUnchanged();
    void loadAndSaveRealFiles();
};

void TestProfileFile::readString_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");

    // readString passes "<default>" as the fallback. A row expecting "<default>" therefore means
    // the key was not found, while an empty expectation means the key was found with no value.
    QTest::newRow("plain") << QByteArray("[S]\r\nK=v\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("v");
    // Blanks and tabs are trimmed around both key and value, but the blank inside "a b" stays.
    QTest::newRow("blanks around value and key")
        << QByteArray("[S]\r\n \tK \t=  a b \t\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("a b");
    // Quotes are removed only after trimming, so blanks inside them survive: this value reads as
    // space, a, space, b, space.
    QTest::newRow("double quotes") << QByteArray("[S]\r\nK= \" a b \" \r\n") << QByteArray("S") << QByteArray("K")
                                   << QByteArray(" a b ");
    QTest::newRow("single quotes") << QByteArray("[S]\r\nK='x'\r\n") << QByteArray("S") << QByteArray("K")
                                   << QByteArray("x");
    // Only one pair of quotes is removed from the ends, so the value reads as x still enclosed in
    // its inner quotes.
    QTest::newRow("one pair only") << QByteArray("[S]\r\nK=\"\"x\"\"\r\n") << QByteArray("S") << QByteArray("K")
                                   << QByteArray("\"x\"");
    // Quotes come off only when the first and last characters are the same kind of quote and the
    // value has at least two characters. A lone or mismatched quote stays.
    QTest::newRow("mismatched quotes stay")
        << QByteArray("[S]\r\nK=\"x'\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("\"x'");
    QTest::newRow("lone quote stays") << QByteArray("[S]\r\nK=\"\r\n") << QByteArray("S") << QByteArray("K")
                                      << QByteArray("\"");
    QTest::newRow("empty value") << QByteArray("[S]\r\nK=\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("");
    // The line splits at its first '=', so any later '=' belongs to the value.
    QTest::newRow("equals sign in value")
        << QByteArray("[S]\r\nK=a=b\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("a=b");
    // Key and section names match without regard to letter case, and blanks inside the brackets
    // are trimmed from the section name.
    QTest::newRow("key in other letter case")
        << QByteArray("[S]\r\ntabindex=1\r\n") << QByteArray("S") << QByteArray("Tabindex") << QByteArray("1");
    QTest::newRow("section in other letter case, blanks in brackets")
        << QByteArray("[ setting ]\r\nK=v\r\n") << QByteArray("Setting") << QByteArray("K") << QByteArray("v");
    // The search stays between the [S] header and the next header, so K in [A] and [B] does not
    // count.
    QTest::newRow("key of another section") << QByteArray("[A]\r\nK=a\r\n[S]\r\nX=x\r\n[B]\r\nK=b\r\n")
                                            << QByteArray("S") << QByteArray("K") << QByteArray("<default>");
    // Lines before the first header belong to no section.
    QTest::newRow("key before any section")
        << QByteArray("K=a\r\n[S]\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("<default>");
    QTest::newRow("missing section") << QByteArray("[T]\r\nK=a\r\n") << QByteArray("S") << QByteArray("K")
                                     << QByteArray("<default>");
    // The key must match the whole name before '=', so "Key" does not find "Key2".
    QTest::newRow("prefix of a key is another key")
        << QByteArray("[S]\r\nKey2=a\r\n") << QByteArray("S") << QByteArray("Key") << QByteArray("<default>");
    // When two lines match, the first one wins.
    QTest::newRow("first of two keys") << QByteArray("[S]\r\nK=1\r\nk=2\r\n") << QByteArray("S") << QByteArray("K")
                                       << QByteArray("1");
    // \n, \r\n and a lone \r each end a line. Blank lines are skipped, and the last line needs no
    // line end.
    QTest::newRow("line feeds only, blank lines")
        << QByteArray("\n\n[S]\n\nK=v\n") << QByteArray("S") << QByteArray("K") << QByteArray("v");
    QTest::newRow("lone carriage returns")
        << QByteArray("[S]\rK=v\rL=w") << QByteArray("S") << QByteArray("L") << QByteArray("w");
    QTest::newRow("no line end at the end")
        << QByteArray("[S]\r\nK=v") << QByteArray("S") << QByteArray("K") << QByteArray("v");
    // A line without '=' is skipped rather than read as a key with an empty value, so the next
    // line supplies K.
    QTest::newRow("line without equals sign is no key")
        << QByteArray("[S]\r\nK\r\nK=v\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("v");
}

void TestProfileFile::readString()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    QCOMPARE(TProfileFile(contents).ReadString(section, key, "<default>"), expected);
}

void TestProfileFile::readInteger_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");

    // Each value is read from K in [S] with this fallback. A row expecting the fallback therefore
    // means ReadInteger rejected the whole value.
    constexpr int fallback = -77;
    QTest::newRow("decimal") << QByteArray("47") << 47;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("negative") << QByteArray("-50") << -50;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("blanks around") << QByteArray("  12\t") << 12;
    QTest::newRow("quoted") << QByteArray("\"12\"") << 12;
    // The decimal rows reach both ends of the int range.
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483647 - 1);
    // Hexadecimal may start with 0x, 0X, $, or a bare x or X, and its digits may be in either
    // letter case.
    QTest::newRow("0x") << QByteArray("0x20") << 32;
    QTest::newRow("0X mixed case digits") << QByteArray("0XfF") << 255;
    QTest::newRow("dollar") << QByteArray("$FF") << 255;
    QTest::newRow("x") << QByteArray("x1a") << 26;
    QTest::newRow("X") << QByteArray("X10") << 16;
    // Up to eight hex digits are taken as a 32-bit pattern, so $FFFFFFFF reads as -1 and
    // 0x80000000 as the smallest int. Decimal 2147483648, further down, is rejected instead.
    QTest::newRow("eight hex digits are a bit pattern") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("top bit") << QByteArray("0x80000000") << int(-2147483647 - 1);

    // Any leftover character, missing digits, an extra or misplaced sign, or decimal overflow
    // rejects the value. The result is then the fallback, never a partial number.
    QTest::newRow("word") << QByteArray("abc") << fallback;
    QTest::newRow("empty") << QByteArray("") << fallback;
    QTest::newRow("blank inside") << QByteArray("1 2") << fallback;
    QTest::newRow("trailing letters") << QByteArray("12abc") << fallback;
    QTest::newRow("decimal point") << QByteArray("1.5") << fallback;
    QTest::newRow("sign alone") << QByteArray("-") << fallback;
    QTest::newRow("two signs") << QByteArray("+-1") << fallback;
    QTest::newRow("above range") << QByteArray("2147483648") << fallback;
    QTest::newRow("below range") << QByteArray("-2147483649") << fallback;
    QTest::newRow("far above range") << QByteArray("99999999999999999999999") << fallback;
    // A ninth hex digit no longer fits in 32 bits, so the value is rejected rather than cut.
    QTest::newRow("nine hex digits") << QByteArray("$123456789") << fallback;
    QTest::newRow("prefix alone") << QByteArray("0x") << fallback;
    QTest::newRow("dollar alone") << QByteArray("$") << fallback;
    QTest::newRow("not a hex digit") << QByteArray("0x1G") << fallback;
    QTest::newRow("signed hex") << QByteArray("-0x10") << fallback;
    // Bytes outside ASCII are never digits.
    QTest::newRow("full-width digits") << QByteArray("\x82\x50") << fallback;
}

void TestProfileFile::readInteger()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    const TProfileFile profile("[S]\r\nK=" + value + "\r\n");
    QCOMPARE(profile.ReadInteger("S", "K", -77), expected);
}

void TestProfileFile::readBool_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");

    // ReadBool gives true for any nonzero integer that ReadInteger would accept and false for
    // zero. A value that is not an integer, empty included, gives the default.
    QTest::newRow("1") << QByteArray("1") << false << true;
    QTest::newRow("0") << QByteArray("0") << true << false;
    QTest::newRow("2 is true") << QByteArray("2") << false << true;
    QTest::newRow("-1 is true") << QByteArray("-1") << false << true;
    QTest::newRow("hex") << QByteArray("$10") << false << true;
    QTest::newRow("word, true default") << QByteArray("yes") << true << true;
    QTest::newRow("word, false default") << QByteArray("yes") << false << false;
    QTest::newRow("empty, true default") << QByteArray("") << true << true;
}

void TestProfileFile::readBool()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    const TProfileFile profile("[S]\r\nK=" + value + "\r\n");
    QCOMPARE(profile.ReadBool("S", "K", defaultValue), expected);
}

void TestProfileFile::longTextIsCut_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray yellow("\x89\xA9");
    // Values longer than 2047 bytes read back cut to 2047 bytes. A value of exactly 2047 bytes is
    // kept whole.
    QTest::newRow("3000 single bytes") << QByteArray(3000, 'a') << QByteArray(2047, 'a');
    QTest::newRow("exactly 2047") << QByteArray(2047, 'a') << QByteArray(2047, 'a');
    // 1500 pairs are 3000 bytes. Cutting at 2047 bytes would leave 1023 pairs plus a lead byte
    // without its trail, so that byte is dropped too, leaving 2046 bytes.
    QTest::newRow("double bytes: lone lead byte at the cut dropped") << yellow.repeated(1500) << yellow.repeated(1023);
    // One 'a' first shifts the pairs: 1 + 1023 × 2 = 2047 bytes, which ends on a whole pair, so
    // nothing more is dropped.
    QTest::newRow("double byte ending at the cut kept")
        << QByteArray(1, 'a') + yellow.repeated(1500) << QByteArray(1, 'a') + yellow.repeated(1023);
    // Pairs are counted from the start of the value. So although 0x89 also serves as a trail byte
    // here, byte 2047 (counting from one) opens a pair and is dropped.
    QTest::newRow("trail bytes that look like lead bytes")
        << QByteArray("\x89\x89").repeated(1500) << QByteArray("\x89\x89").repeated(1023);
    // 0xB1 is a single-byte character, so all 2047 bytes are kept.
    QTest::newRow("half-width katakana are single bytes") << QByteArray(3000, '\xB1') << QByteArray(2047, '\xB1');
    // The quotes come off first. The value is 2050 bytes with its quotes and 2048 without, and
    // cutting to 2047 loses the 'c'.
    QTest::newRow("cut after the quotes are gone")
        << '"' + QByteArray(2046, 'a') + "bc\"" << QByteArray(2046, 'a') + 'b';
    // Dropping a lone lead byte happens only at the cut, so a value under the limit keeps its last
    // byte.
    QTest::newRow("short text with a lone lead byte is not cut") << QByteArray("ab\x89") << QByteArray("ab\x89");
}

void TestProfileFile::longTextIsCut()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);
    const TProfileFile profile("[S]\r\nK=" + value + "\r\n");
    QCOMPARE(profile.ReadString("S", "K", {}), expected);
}

void TestProfileFile::writeChangesOnlyItsLines()
{
    // The contents mix \r\n and \n, and include a comment, blank lines, and a last line with no
    // line end.
    TProfileFile profile(QByteArray("; comment\r\n"
                                    "[A]\r\n"
                                    "  key = old \r\n"
                                    "Other=1\r\n"
                                    "\r\n"
                                    "[B]\n"
                                    "x=\"kept\"  \n"
                                    "\n"
                                    "\n"
                                    "[C]\r\n"
                                    "last line"));
    // Section "a" and key "Key" match [A] and "  key = old " without regard to case. The line is
    // rewritten in the writer's spelling, with no blanks.
    profile.WriteString("a", "Key", "new");
    // A new key goes after the last non-blank line of its section, before that section's trailing
    // blank lines. -1 is written in decimal.
    profile.WriteInteger("b", "Added", -1);
    // A missing section is added at the end, with its header spelled as given. WriteBool writes
    // true as 1.
    profile.WriteBool("D", "Flag", true);
    // A second new key in [B] lands after Added, so added keys keep the order they were written
    // in.
    profile.WriteString("B", "Second", "2");

    // Every line end comes out as \r\n and the last line gets one. All other text is unchanged,
    // including the trailing blanks after "kept".
    QCOMPARE(profile.Contents(),
             QByteArray("; comment\r\n"
                        "[A]\r\n"
                        "Key=new\r\n"
                        "Other=1\r\n"
                        "\r\n"
                        "[B]\r\n"
                        "x=\"kept\"  \r\n"
                        "Added=-1\r\n"
                        "Second=2\r\n"
                        "\r\n"
                        "\r\n"
                        "[C]\r\n"
                        "last line\r\n"
                        "[D]\r\n"
                        "Flag=1\r\n"));
}

void TestProfileFile::writeIntoEmptyProfile()
{
    TProfileFile profile;
    // Sections are created in the order of their first write. A later key for [Window] joins that
    // section instead of opening a new header, and an empty string writes "Text=".
    profile.WriteInteger("Window", "X", 0);
    profile.WriteString("Setting", "Text", "");
    profile.WriteInteger("Window", "Y", 2147483647);
    QCOMPARE(profile.Contents(), QByteArray("[Window]\r\nX=0\r\nY=2147483647\r\n[Setting]\r\nText=\r\n"));
}

void TestProfileFile::writtenValueReadsBackUnchanged_data()
{
    // The expected column is what ReadString returns. WriteString must keep leading and trailing
    // blanks and enclosing quotes, which reading would otherwise strip. Line breaks become blanks:
    // \r\n becomes two, and a lone \r or \n becomes one.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain") << QByteArray("4.7k") << QByteArray("4.7k");
    QTest::newRow("blanks inside") << QByteArray("a b") << QByteArray("a b");
    QTest::newRow("leading blank") << QByteArray(" 4.7") << QByteArray(" 4.7");
    QTest::newRow("trailing tab") << QByteArray("4.7\t") << QByteArray("4.7\t");
    QTest::newRow("blanks only") << QByteArray("   ") << QByteArray("   ");
    QTest::newRow("enclosed in double quotes") << QByteArray("\"q\"") << QByteArray("\"q\"");
    QTest::newRow("enclosed in single quotes") << QByteArray("'q'") << QByteArray("'q'");
    QTest::newRow("quote and blank") << QByteArray("\" ") << QByteArray("\" ");
    QTest::newRow("one quote") << QByteArray("\"") << QByteArray("\"");
    QTest::newRow("line breaks become blanks") << QByteArray("a\r\nb\rc\nd") << QByteArray("a  b c d");
    QTest::newRow("line break alone") << QByteArray("\n") << QByteArray(" ");
}

void TestProfileFile::writtenValueReadsBackUnchanged()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);
    TProfileFile profile;
    profile.WriteString("S", "K", value);
    // Writing a second key after K checks that the stored value neither swallowed nor broke the
    // line that follows it.
    profile.WriteString("S", "After", "x");
    const TProfileFile reread(profile.Contents());
    QCOMPARE(reread.ReadString("S", "K", "<default>"), expected);
    QCOMPARE(reread.ReadString("S", "After", "<default>"), QByteArray("x"));
}

void TestProfileFile::loadAndSaveRealFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    TProfileFile profile;
    // Load returns Missing for a path with no file and Unreadable for a folder. After both
    // failures the contents are still empty.
    QCOMPARE(profile.Load(dir.filePath("missing.ini")), TProfileFile::TLoadResult::Missing);
    QCOMPARE(profile.Load(dir.path()), TProfileFile::TLoadResult::Unreadable);
    QCOMPARE(profile.Contents(), QByteArray());

    const QString path = dir.filePath("a.ini");
    QVERIFY(WriteFileBytes(path, "[S]\nK=1\n"));
    // Load accepts \n line ends. Save then writes the changed value with \r\n line ends.
    QCOMPARE(profile.Load(path), TProfileFile::TLoadResult::Loaded);
    profile.WriteInteger("S", "K", 2);
    QVERIFY(profile.Save(path));
    QCOMPARE(ReadFileBytes(path), QByteArray("[S]\r\nK=2\r\n"));

    // Save returns false for a missing folder, for a path below a file, and for a folder. The last
    // check shows that none of these attempts touched the saved file.
    QVERIFY(!profile.Save(dir.filePath("no/such/folder/a.ini")));
    QVERIFY(!profile.Save(path + "/below-a-file.ini"));
    QVERIFY(!profile.Save(dir.path()));
    QCOMPARE(ReadFileBytes(path), QByteArray("[S]\r\nK=2\r\n"));
}

QTEST_GUILESS_MAIN(TestProfileFile)
#include "test_profilefile.moc"
