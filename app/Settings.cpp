/*
 * Maps the main window's settings to profile-file keys through one table, SettingKeys, whose
 * entries say where each value lives in TFormSettings and how it is checked. ReadSettings loads
 * the file whatever the outcome, so a missing or unreadable file is an empty profile and every key
 * takes its default; it then repairs both radio pairs. WriteSettings loads first to keep the
 * file's other lines, writes each table key in turn and saves the whole. SettingsPathFor chooses
 * the file's folder, probing the program folder by creating a temporary file there.
 */
#include "app/Settings.h"

#include "app/CodePage932.h"
#include "app/ProfileFile.h"
#include "colorcode/BandrixError.h"
#include "colorcode/ColorCode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

const char *const FileName = "Bandrix.ini";

enum class TKeyKind {
    Integer,
    TabIndex, // an integer; negative means no page, which the user cannot choose
    ListIndex, // an integer that must name an item of its list
    Boolean,
    Text
};

// Only the member pointer that matches Kind is set, and the others are null: Integer for Integer
// and TabIndex, Boolean for Boolean and Text for Text. A ListIndex key sets none of them and uses
// List as an index into ComboBox instead. ReadKey and WriteKey pick the pointer by Kind.
struct TSettingKey
{
    const char *Section;
    const char *Key;
    TKeyKind Kind;
    int Default; // booleans: 1 or 0; texts: always empty
    int TFormSettings::*Integer;
    bool TFormSettings::*Boolean;
    QString TFormSettings::*Text;
    int List; // ListIndex: 0 for ComboBox1 ... 6 for ComboBox7
};

constexpr TSettingKey IntegerKey(const char *section, const char *key, TKeyKind kind, int TFormSettings::*field)
{
    return {section, key, kind, 0, field, nullptr, nullptr, -1};
}

constexpr TSettingKey BooleanKey(const char *key, bool TFormSettings::*field, bool defaultValue)
{
    return {"Setting", key, TKeyKind::Boolean, defaultValue ? 1 : 0, nullptr, field, nullptr, -1};
}

constexpr TSettingKey ListKey(const char *key, int list)
{
    return {"Setting", key, TKeyKind::ListIndex, 0, nullptr, nullptr, nullptr, list};
}

constexpr TSettingKey TextKey(const char *key, QString TFormSettings::*field)
{
    return {"Setting", key, TKeyKind::Text, 0, nullptr, nullptr, field, -1};
}

// The keys in the order of the file; both reading and writing walk it.
const TSettingKey SettingKeys[] = {
    IntegerKey("Window", "WindowPosX", TKeyKind::Integer, &TFormSettings::WindowPosX),
    IntegerKey("Window", "WindowPosY", TKeyKind::Integer, &TFormSettings::WindowPosY),
    IntegerKey("Setting", "Tabindex", TKeyKind::TabIndex, &TFormSettings::Tabindex),
    BooleanKey("RadioButton1", &TFormSettings::RadioButton1, true),
    BooleanKey("RadioButton2", &TFormSettings::RadioButton2, false),
    BooleanKey("RadioButton3", &TFormSettings::RadioButton3, true),
    BooleanKey("RadioButton4", &TFormSettings::RadioButton4, false),
    ListKey("ComboBox1", 0),
    ListKey("ComboBox2", 1),
    ListKey("ComboBox3", 2),
    ListKey("ComboBox4", 3),
    ListKey("ComboBox5", 4),
    ListKey("ComboBox6", 5),
    ListKey("ComboBox7", 6),
    TextKey("Edit1", &TFormSettings::Edit1),
    TextKey("Edit2", &TFormSettings::Edit2),
    TextKey("Edit3", &TFormSettings::Edit3),
    BooleanKey("N1", &TFormSettings::N1, false),
};

// Lists 0 to 2 share the digit items; list 6, and any other number, takes the value-tolerance
// items.
qsizetype ListSize(int list)
{
    switch (list) {
    case 0:
    case 1:
    case 2:
        return qsizetype(DigitListItems().size());
    case 3:
        return qsizetype(MultiplierListItems().size());
    case 4:
        return qsizetype(CodeToleranceListItems().size());
    case 5:
        return qsizetype(UnitListItems().size());
    default:
        return qsizetype(ValueToleranceListItems().size());
    }
}

void ReadKey(const TProfileFile &profile, const TSettingKey &key, TFormSettings &settings)
{
    switch (key.Kind) {
    case TKeyKind::Integer:
        settings.*key.Integer = profile.ReadInteger(key.Section, key.Key, key.Default);
        break;
    case TKeyKind::TabIndex: {
        const int index = profile.ReadInteger(key.Section, key.Key, key.Default);
        // A negative stored tab, such as -1, becomes 0, the code tab.
        settings.*key.Integer = index < 0 ? key.Default : index;
        break;
    }
    case TKeyKind::ListIndex: {
        const int index = profile.ReadInteger(key.Section, key.Key, key.Default);
        // The index is checked against the list's item count. An index of -1, which is written for
        // a list with nothing selected, reads back as 0, and so does an index one past the end.
        settings.ComboBox[key.List] = index >= 0 && index < ListSize(key.List) ? index : key.Default;
        break;
    }
    case TKeyKind::Boolean:
        settings.*key.Boolean = profile.ReadBool(key.Section, key.Key, key.Default != 0);
        break;
    case TKeyKind::Text:
        // ReadString has already cut the bytes to MaxValueBytes on a character boundary before the
        // conversion.
        settings.*key.Text = FromCodePage932(profile.ReadString(key.Section, key.Key, QByteArray()));
        break;
    }
}

void WriteKey(TProfileFile &profile, const TSettingKey &key, const TFormSettings &settings)
{
    switch (key.Kind) {
    case TKeyKind::Integer:
    case TKeyKind::TabIndex:
        // A tab index is written as stored, negative or not.
        profile.WriteInteger(key.Section, key.Key, settings.*key.Integer);
        break;
    case TKeyKind::ListIndex:
        profile.WriteInteger(key.Section, key.Key, settings.ComboBox[key.List]);
        break;
    case TKeyKind::Boolean:
        profile.WriteBool(key.Section, key.Key, settings.*key.Boolean);
        break;
    case TKeyKind::Text:
        // The text goes into the file as the bytes ToCodePage932 gives.
        profile.WriteString(key.Section, key.Key, ToCodePage932(settings.*key.Text));
        break;
    }
}

// Each page shows one resistor kind; with neither stored, the general one.
void EnsureKindSelected(bool &general, bool precision)
{
    if (!general && !precision)
        general = true;
}

[[noreturn]] void ThrowWriteError(const QString &path)
{
    // The path is made absolute and native, so the message names the full file path even when a
    // relative path was given.
    const QString nativePath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    throw EBandrixError((nativePath + QStringLiteral(" に書き込めません")).toStdString());
}

// Asking the file system beats reading permission bits: it also sees
// read-only mounts, access control lists and protected program folders.
bool CanCreateFilesIn(const QString &directory)
{
    // QTemporaryFile replaces the XXXXXX to make a unique name, and the probe file is removed when
    // probe goes out of scope.
    QTemporaryFile probe(QDir(directory).filePath(QStringLiteral("Bandrix-XXXXXX.tmp")));
    return probe.open();
}

} // namespace

bool operator==(const TFormSettings &a, const TFormSettings &b)
{
    // Compares every field, so two states that differ only in one edit's text are not equal.
    return a.WindowPosX == b.WindowPosX && a.WindowPosY == b.WindowPosY && a.Tabindex == b.Tabindex
        && a.RadioButton1 == b.RadioButton1 && a.RadioButton2 == b.RadioButton2 && a.RadioButton3 == b.RadioButton3
        && a.RadioButton4 == b.RadioButton4 && a.ComboBox == b.ComboBox && a.Edit1 == b.Edit1 && a.Edit2 == b.Edit2
        && a.Edit3 == b.Edit3 && a.N1 == b.N1;
}

bool operator!=(const TFormSettings &a, const TFormSettings &b)
{
    return !(a == b);
}

TFormSettings ReadSettings(const QString &path)
{
    TProfileFile profile;
    // The load result is ignored: a missing or unreadable file leaves the profile empty, and each
    // read falls back to its default.
    profile.Load(path);
    TFormSettings settings;
    for (const TSettingKey &key : SettingKeys)
        ReadKey(profile, key, settings);
    // Runs after all keys are read, so both members of each pair are known.
    EnsureKindSelected(settings.RadioButton1, settings.RadioButton2);
    EnsureKindSelected(settings.RadioButton3, settings.RadioButton4);
    return settings;
}

void WriteSettings(const QString &path, const TFormSettings &settings)
{
    TProfileFile profile;
    // Lines that cannot be read cannot be kept: leave such a file alone.
    if (profile.Load(path) == TProfileFile::TLoadResult::Unreadable)
        ThrowWriteError(path);
    // Keys are written in table order. Into a new or empty file this lays out the Window section
    // with its two keys, then the Setting section with the rest, because each missing key goes
    // after the last line of its section.
    for (const TSettingKey &key : SettingKeys)
        WriteKey(profile, key, settings);
    if (!profile.Save(path))
        ThrowWriteError(path);
}

QString SettingsPathFor(const QString &programDir, const QString &configDir)
{
    const QString beside = QDir(programDir).filePath(QLatin1String(FileName));
    // An existing file beside the program wins first, so no probe file is made when it is found.
    // With no configuration folder to fall back on, the program folder is used even if it is not
    // writable.
    if (QFileInfo::exists(beside) || configDir.isEmpty() || CanCreateFilesIn(programDir))
        return beside;
    // Creates the folder and any missing parents before the path into it is returned.
    QDir().mkpath(configDir);
    return QDir(configDir).filePath(QLatin1String(FileName));
}

QString DefaultSettingsPath()
{
    // writableLocation can return an empty path, and SettingsPathFor then keeps the program
    // folder.
    return SettingsPathFor(QCoreApplication::applicationDirPath(),
                           QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}
