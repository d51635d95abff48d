// Code page 932 conversion: the program's texts in exact bytes, the NEC and
// IBM extensions, and what happens to what the code page cannot hold.
#include "app/CodePage932.h"

#include <QTest>

// Each private slot ending in _data adds rows with QTest::newRow. Qt Test runs the slot of the
// same name without the suffix once per row, fetching the columns with QFETCH.
class TestCodePage932 : public QObject
{
    Q_OBJECT

private slots:
    void knownTexts_data();
    void knownTexts();
    void unrepresentableCharactersBecomeQuestionMarks_data();
    void unrepresentableCharactersBecomeQuestionMarks();
    void undecodableBytesBecomeReplacementCharacters_data();
    void undecodableBytesBecomeReplacementCharacters();
    void everyRepresentableCharacterRoundTrips();
    void everyDecodableByteSequenceRoundTrips();
};

void TestCodePage932::knownTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // knownTexts checks these rows in both directions, so each row must be an exact pair: the text
    // encodes to exactly these bytes, and these bytes decode to exactly this text.
    QTest::newRow("ascii") << QStringLiteral("4.7 +-%") << QByteArray("4.7 +-%");
    QTest::newRow("colour names") << QStringLiteral("黄 紫 赤 金")
                                  << QByteArray("\x89\xA9\x20\x8E\x87\x20\x90\xD4\x20\x8B\xE0");
    QTest::newRow("ohm sign") << QStringLiteral("\u03A9") << QByteArray("\x83\xB6");
    // When ASCII and double-byte characters are mixed, each ASCII character must stay one byte,
    // with nothing added between them.
    QTest::newRow("result line") << QStringLiteral("4.7k\u03A9 \u00B15%")
                                 << QByteArray("4.7k\x83\xB6 \x81\x7D"
                                               "5%");
    QTest::newRow("half-width katakana") << QStringLiteral("ｱｲ") << QByteArray("\xB1\xB2");
    // Backslash and tilde keep their own ASCII bytes in both directions. The full-width tilde in
    // the next row has a separate double-byte code.
    QTest::newRow("backslash stays a backslash") << QStringLiteral("\\~") << QByteArray("\\~");
    QTest::newRow("fullwidth tilde") << QStringLiteral("\uFF5E") << QByteArray("\x81\x60");
    QTest::newRow("NEC circled digit") << QStringLiteral("①") << QByteArray("\x87\x40");
    QTest::newRow("IBM small roman numeral") << QStringLiteral("ⅰ") << QByteArray("\xFA\x40");
    QTest::newRow("not sign") << QStringLiteral("\uFFE2") << QByteArray("\x81\xCA");
    QTest::newRow("user-defined area") << QStringLiteral("\uE000") << QByteArray("\xF0\x40");
    // QString() is a null string, and QCOMPARE on QString treats null and empty as equal. So this
    // row checks that empty input gives empty output both ways.
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestCodePage932::knownTexts()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToCodePage932(text), bytes);
    QCOMPARE(FromCodePage932(bytes), text);
}

void TestCodePage932::unrepresentableCharactersBecomeQuestionMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // These rows go one way only. '?' decodes as '?', so what these rows lose cannot be recovered.
    QTest::newRow("euro sign") << QStringLiteral("1\u20AC") << QByteArray("1?");
    QTest::newRow("accented letter") << QStringLiteral("caf\u00E9") << QByteArray("caf?");
    // Close look-alikes would read back as another character.
    QTest::newRow("yen sign") << QStringLiteral("\u00A5") << QByteArray("?");
    QTest::newRow("wave dash") << QStringLiteral("\u301C") << QByteArray("?");
    QTest::newRow("minus sign") << QStringLiteral("\u2212") << QByteArray("?");
    // U+1F600 takes two UTF-16 units but yields a single '?', so the encoder works per code point.
    // A lone surrogate half, in the next two rows, yields one '?' of its own.
    QTest::newRow("surrogate pair is one character") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + u'x' << QByteArray("?x");
    QTest::newRow("lone low surrogate") << u'x' + QString(QChar(0xDC00)) << QByteArray("x?");
    QTest::newRow("replacement character") << QStringLiteral("\uFFFD") << QByteArray("?");
}

void TestCodePage932::unrepresentableCharactersBecomeQuestionMarks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToCodePage932(text), bytes);
}

void TestCodePage932::undecodableBytesBecomeReplacementCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString bad(QChar(0xFFFD));
    QTest::newRow("unassigned single byte") << QByteArray("a\x80z") << u'a' + bad + u'z';
    QTest::newRow("0xFF") << QByteArray("\xFF") << bad;
    // A lead byte followed by a valid trail byte that names no character uses up both bytes for
    // one U+FFFD, so the 'a' after it is still read.
    QTest::newRow("unassigned pair is one bad character") << QByteArray("\x85\x40"
                                                                        "a")
                                                          << bad + u'a';
    // When a lead byte is followed by a blank or a line feed, only the lead byte is replaced. The
    // next byte is then decoded on its own, so a broken pair never swallows a blank or a line end.
    QTest::newRow("lead byte before a blank keeps the blank") << QByteArray("\x81 a") << bad + QStringLiteral(" a");
    QTest::newRow("lead byte before a line feed keeps it") << QByteArray("\x89\n") << bad + u'\n';
    // A lead byte at the very end has no partner and becomes one U+FFFD. The complete pair before
    // it still decodes.
    QTest::newRow("lone lead byte at the end") << QByteArray("\x89\xA9\x89") << QStringLiteral("黄") + bad;
}

void TestCodePage932::undecodableBytesBecomeReplacementCharacters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(FromCodePage932(bytes), text);
}

// Whatever the code page can hold comes back unchanged from the file.
void TestCodePage932::everyRepresentableCharacterRoundTrips()
{
    int representable = 0;
    // Walks every code point below 0x10000. The surrogate range is skipped because a lone half is
    // not a character and encodes as '?'.
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QString text {QChar(char16_t(code))};
        const QByteArray bytes = ToCodePage932(text);
        // "?" marks an unrepresentable character. The exception is '?' itself, which encodes to
        // its own byte and still counts.
        if (bytes == "?" && code != u'?')
            continue;
        ++representable;
        // No character may take more than two bytes. The failure message is the code point in
        // hexadecimal, so a failure names its character.
        QVERIFY2(bytes.size() <= 2, qPrintable(QString::number(code, 16)));
        QVERIFY2(FromCodePage932(bytes) == text, qPrintable(QString::number(code, 16)));
    }
    // JIS X 0208 with the NEC and IBM extensions and the user-defined area
    // hold far more than seven thousand characters; a converter that fell
    // back to ASCII would hold 128.
    QVERIFY2(representable > 9000, qPrintable(QString::number(representable)));
}

// Duplicate codes (NEC-selected IBM extensions) may come back as their
// preferred code, but always as the same character.
void TestCodePage932::everyDecodableByteSequenceRoundTrips()
{
    // Every lead byte in 0x81..0xFC that IsCodePage932LeadByte accepts is paired with every trail
    // byte in 0x40..0xFC that IsCodePage932TrailByte accepts.
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsCodePage932LeadByte(lead))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsCodePage932TrailByte(trail))
                continue;
            const QByteArray bytes = QByteArray(1, char(lead)) + char(trail);
            const QString text = FromCodePage932(bytes);
            // Each accepted pair must decode to exactly one QChar, either a character or U+FFFD,
            // never two.
            QCOMPARE(text.size(), 1);
            // A pair that names no character is skipped. U+FFFD encodes as '?', which would not
            // decode back to U+FFFD.
            if (text[0] == QChar(0xFFFD))
                continue;
            QCOMPARE(FromCodePage932(ToCodePage932(text)), text);
        }
    }
}

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication and runs every private slot in
// declaration order.
QTEST_GUILESS_MAIN(TestCodePage932)
#include "test_codepage932.moc"
