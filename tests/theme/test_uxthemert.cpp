// Binding of the style library against two stand-in libraries built beside
// this test: one exporting all 46 entries, one exporting only six.
#include "theme/UxThemeRT.h"

#include <QFile>
#include <QSet>
#include <QTest>

namespace {

using TFakeEntry = int (*)();

const QSet<int> PartialExports = {0, 3, 35, 36, 44, 45};

// Whether the dynamic loader still has the library mapped into this process.
bool Mapped(const QString &path)
{
    // /proc/self/maps lists each file mapped into this process by path, so finding the library's
    // path there means the loader still holds it; an unreadable file counts as unmapped.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return QString::fromUtf8(maps.readAll()).contains(path);
}

} // namespace

class TestUxThemeRT : public QObject
{
    Q_OBJECT
private slots:
    // Unbinding after every test keeps one test's binding from carrying into the next.
    void cleanup() { UnbindThemeLibrary(); }

    void slotsHoldTheEntriesOfTheirNames_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<bool>("partial");
        QTest::newRow("all entries") << QStringLiteral(FAKE_UXTHEME_FULL) << false;
        QTest::newRow("six entries") << QStringLiteral(FAKE_UXTHEME_PARTIAL) << true;
    }
    void slotsHoldTheEntriesOfTheirNames()
    {
        QFETCH(QString, library);
        QFETCH(bool, partial);
        BindThemeLibrary(library);
        QVERIFY(ThemeLibraryBound());
        for (int position = 0; position < teCount; ++position) {
            const QFunctionPointer entry = ThemeEntry(TThemeEntry(position));
            if (partial && !PartialExports.contains(position)) {
                QVERIFY2(!entry, qPrintable(QString::number(position)));
            } else {
                QVERIFY2(entry, qPrintable(QString::number(position)));
                QCOMPARE(reinterpret_cast<TFakeEntry>(entry)(), position);
            }
        }
        QCOMPARE(int(teCount), 46);
    }

    void unbindReleasesTheLibrary()
    {
        const QString library = QStringLiteral(FAKE_UXTHEME_PARTIAL);
        BindThemeLibrary(library);
        QVERIFY(ThemeLibraryBound());
#ifdef Q_OS_LINUX
        // The mapping check reads /proc, so it runs only on Linux.
        QVERIFY(Mapped(library));
#endif
        UnbindThemeLibrary();
        QVERIFY(!ThemeLibraryBound());
        // Unbinding must clear the slots too, not leave addresses into the unloaded library.
        QVERIFY(!ThemeEntry(teOpenThemeData));
        QVERIFY(!ThemeEntry(teEnableTheming));
#ifdef Q_OS_LINUX
        QVERIFY(!Mapped(library));
#endif
        // A second unbind on an unbound library must be harmless.
        UnbindThemeLibrary();
        QVERIFY(!ThemeLibraryBound());
    }

    // A failed load leaves nothing of an earlier binding behind.
    void missingLibraryLeavesItUnbound()
    {
        BindThemeLibrary(QStringLiteral(FAKE_UXTHEME_FULL));
        QVERIFY(ThemeLibraryBound());
        // Appending ".missing" gives a path that fails to load; the earlier full binding must
        // still be dropped.
        BindThemeLibrary(QStringLiteral(FAKE_UXTHEME_FULL) + QStringLiteral(".missing"));
        QVERIFY(!ThemeLibraryBound());
        for (int position = 0; position < teCount; ++position)
            QVERIFY2(!ThemeEntry(TThemeEntry(position)), qPrintable(QString::number(position)));
#ifdef Q_OS_LINUX
        QVERIFY(!Mapped(QStringLiteral(FAKE_UXTHEME_FULL)));
#endif
    }

#ifndef Q_OS_WIN
    void noStyleLibraryOutsideWindows()
    {
        BindThemeLibrary(QStringLiteral(FAKE_UXTHEME_FULL));
        // With no path, binding finds no style library outside Windows, and this replaces the
        // successful binding made just before.
        BindThemeLibrary();
        QVERIFY(!ThemeLibraryBound());
        QVERIFY(!ThemeEntry(teIsThemeActive));
    }
#endif
};

QTEST_GUILESS_MAIN(TestUxThemeRT)
#include "test_uxthemert.moc"
