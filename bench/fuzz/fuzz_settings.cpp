// Fuzz target for the settings file: random file contents must read without
// crash or hang, every key must come back as a value the window can use or as
// its default, and writing what was read into that same file and reading it
// again must give the same settings (texts that held undecodable bytes come
// back with "?" for them, so only they may differ on the first round).
#include "app/Settings.h"
#include "colorcode/BandrixError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// In memory where possible: saving syncs the file to disk, which on a real
// disk would bound the rate of inputs.
QString SettingsFile()
{
    // The path is built once per process by this static lambda. The folder is created under
    // /dev/shm when possible, otherwise under /tmp, and the program aborts if neither works,
    // because every input needs the file.
    static const QString path = [] {
        char folder[] = "/dev/shm/bandrix-fuzz-XXXXXX";
        char fallback[] = "/tmp/bandrix-fuzz-XXXXXX";
        if (!mkdtemp(folder) && !mkdtemp(fallback))
            std::abort();
        // The fallback is chosen when the first template still ends in 'X', that is, when the
        // first mkdtemp did not fill it in. `made` is static so that the capture-free atexit
        // lambda can reach it.
        static const QString made = QString::fromLocal8Bit(folder[std::strlen(folder) - 1] == 'X' ? fallback : folder);
        // Removes the folder and the ini file in it when the fuzzer process exits.
        std::atexit([] { QDir(made).removeRecursively(); });
        return made + QStringLiteral("/Bandrix.ini");
    }();
    return path;
}

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Case-insensitive substring search over the raw bytes. A key counts as mentioned wherever its
// name appears, even inside a value, so the default checks below only fire when the name is absent
// from the file altogether.
bool Mentions(const QByteArray &contents, const char *key)
{
    return contents.toLower().contains(QByteArray(key).toLower());
}

void CheckDomain(const TFormSettings &settings, const QByteArray &contents)
{
    const TFormSettings defaults;
    if (settings.Tabindex < 0)
        Fail("negative tab index");
    for (int list = 0; list < 7; ++list) {
        // List sizes match the drop-down lists: three digit lists of 10, 12 multipliers, 8 code
        // tolerances, 3 units and 8 value tolerances. For example, ComboBox4 may hold 11 but not
        // 12.
        const int size = list < 3 ? 10 : list == 3 ? 12 : list == 4 ? 8 : list == 5 ? 3 : 8;
        if (settings.ComboBox[list] < 0 || settings.ComboBox[list] >= size)
            Fail("list index outside its list");
    }
    // Each radio pair must have at least one button set, whatever the file says.
    if (!settings.RadioButton1 && !settings.RadioButton2)
        Fail("code page without a kind");
    if (!settings.RadioButton3 && !settings.RadioButton4)
        Fail("value page without a kind");
    for (const QString *text : {&settings.Edit1, &settings.Edit2, &settings.Edit3}) {
        if (text->size() > 2047)
            Fail("text longer than 2047 bytes");
        if (text->contains(QLatin1Char('\r')) || text->contains(QLatin1Char('\n')))
            Fail("text holds a line end");
    }
    // A key the file never names must come back as a default-constructed TFormSettings value.
    if (!Mentions(contents, "WindowPosX") && settings.WindowPosX != defaults.WindowPosX)
        Fail("WindowPosX not in the file but not its default");
    if (!Mentions(contents, "WindowPosY") && settings.WindowPosY != defaults.WindowPosY)
        Fail("WindowPosY not in the file but not its default");
    if (!Mentions(contents, "Tabindex") && settings.Tabindex != defaults.Tabindex)
        Fail("Tabindex not in the file but not its default");
    const bool *flags[] = {&settings.RadioButton1, &settings.RadioButton2, &settings.RadioButton3,
                           &settings.RadioButton4, &settings.N1};
    // The switch defaults: RadioButton1 and RadioButton3 on, the others off.
    const bool flagDefaults[] = {true, false, true, false, false};
    const char *flagKeys[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "N1"};
    for (int i = 0; i < 5; ++i) {
        if (!Mentions(contents, flagKeys[i]) && *flags[i] != flagDefaults[i])
            Fail("switch not in the file but not its default");
    }
    for (int list = 0; list < 7; ++list) {
        const std::string key = "ComboBox" + std::to_string(list + 1);
        // Keys are "ComboBox1".."ComboBox7", one per list index 0..6, and each defaults to index
        // 0.
        if (!Mentions(contents, key.c_str()) && settings.ComboBox[list] != 0)
            Fail("list not in the file but not its default");
    }
    const QString *texts[] = {&settings.Edit1, &settings.Edit2, &settings.Edit3};
    for (int i = 0; i < 3; ++i) {
        const std::string key = "Edit" + std::to_string(i + 1);
        if (!Mentions(contents, key.c_str()) && !texts[i]->isEmpty())
            Fail("text not in the file but not empty");
    }
}

// The three texts are copied from b into a copy of a, so operator== then compares every other
// field only.
bool SameApartFromTexts(const TFormSettings &a, const TFormSettings &b)
{
    TFormSettings x = a;
    x.Edit1 = b.Edit1;
    x.Edit2 = b.Edit2;
    x.Edit3 = b.Edit3;
    return x == b;
}

// U+FFFD marks bytes that could not be decoded. Such a text comes back with "?" after the first
// write, so only decodable texts must survive the round unchanged.
bool Decodable(const QString &text)
{
    return !text.contains(QChar(0xFFFD));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = SettingsFile();
    const QByteArray contents(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
            Fail("cannot write the input file");
    }
    // ReadSettings is not wrapped in a try, so any exception it throws on odd contents ends the
    // run as a crash.
    const TFormSettings first = ReadSettings(path);
    CheckDomain(first, contents);

    // A failing write of settings that were just read is turned into an explicit failure with its
    // own message.
    try {
        WriteSettings(path, first);
    } catch (const EBandrixError &) {
        Fail("writing into a readable file failed");
    }
    const TFormSettings second = ReadSettings(path);
    if (!SameApartFromTexts(first, second))
        Fail("numbers or switches changed by a write and read");
    if ((Decodable(first.Edit1) && first.Edit1 != second.Edit1)
        || (Decodable(first.Edit2) && first.Edit2 != second.Edit2)
        || (Decodable(first.Edit3) && first.Edit3 != second.Edit3))
        Fail("a text changed by a write and read");

    // The second round must be an exact fixed point, texts included. This write is not guarded, so
    // a throw here also ends the run.
    WriteSettings(path, second);
    if (ReadSettings(path) != second)
        Fail("a second write and read changed the settings");
    return 0;
}
