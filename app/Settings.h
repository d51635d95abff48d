// What the main window remembers between runs, and where and how it is stored:
// one table of the eighteen keys of Bandrix.ini (section, key, kind, default)
// read at start and written at close.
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
    std::array<int, 7> ComboBox{}; // ComboBox1 ... ComboBox7, selected index
    QString Edit1;
    QString Edit2;
    QString Edit3;
    bool N1 = false;
};

// Every key missing or unreadable gives its default; never throws.
TFormSettings ReadSettings(const QString &path);

// Replaces the file whole or not at all. Throws EBandrixError "<path> に書き込めません".
void WriteSettings(const QString &path, const TFormSettings &settings);

// "Bandrix.ini" beside the program, or in the user's configuration folder when
// the program's folder is not writable and holds no such file.
QString DefaultSettingsPath();
