// What the main window remembers between runs, and where and how it is stored:
// one table of the eighteen keys of Bandrix.ini (section, key, kind, default)
// read at start and written at close. The file is a profile file in code page
// 932 (app/ProfileFile.h); this module only knows which keys it holds.
#pragma once

#include <QString>
#include <array>

struct TFormSettings
{
    int WindowPosX = 0;
    int WindowPosY = 0;
    int Tabindex = 0;
    bool RadioButton1 = true;
    bool RadioButton2 = false;
    bool RadioButton3 = true;
    bool RadioButton4 = false;
    std::array<int, 7> ComboBox {}; // ComboBox1 ... ComboBox7, selected index
    QString Edit1;
    QString Edit2;
    QString Edit3;
    bool N1 = false;
};

bool operator==(const TFormSettings &a, const TFormSettings &b);
bool operator!=(const TFormSettings &a, const TFormSettings &b);

// Every key missing or unreadable gives its default; never throws. Only
// states the window can reach come back: a list index outside its list and a
// negative tab index give 0, and a page with neither kind selected gets the
// general kind. A tab index of 2 or more, both kinds of a page selected and
// any window position are returned as stored; the window deals with them.
TFormSettings ReadSettings(const QString &path);

// Writes all eighteen keys into the file's existing lines and replaces the file
// whole or not at all; lines of other keys and sections stay as they are.
// Throws EBandrixError "<full native path> に書き込めません" when the file
// cannot be written, and also when it exists but cannot be read, because its
// other lines could not be kept.
void WriteSettings(const QString &path, const TFormSettings &settings);

// "Bandrix.ini" beside the program, or in the user's configuration folder when
// the program's folder is not writable and holds no such file.
QString DefaultSettingsPath();
// The same decision for given folders; creates configDir when it picks it.
QString SettingsPathFor(const QString &programDir, const QString &configDir);
