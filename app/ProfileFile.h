// A profile ("INI") file in the convention of the desktop's profile functions,
// held in memory: read whole, looked up and changed by section and key, and
// written back whole. It knows nothing of the keys its callers keep in it.
//
// Reading: section and key names match without regard to ASCII letter case;
// the first section of a name and the first key of a name in it count. Blank
// lines, lines before the first section and lines without "=" are kept but
// never match. A value loses the blanks (space, tab) around it and then one
// pair of matching quotation marks (double or single) that encloses it.
// Line ends are CR LF, LF or a lone CR; the file is in code page 932, which
// matters only where a text value is cut.
//
// Writing: an existing key's line becomes "Key=value" where it stands, a
// missing key goes after the last non-blank line of its section, a missing
// section goes at the end. Every other line keeps its bytes; every line is
// written with CR LF.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class TProfileFile
{
public:
    enum class TLoadResult { Loaded, Missing, Unreadable };

    // Text values come back with at most this many bytes.
    static constexpr qsizetype MaxValueBytes = 2047;
    // Larger files are not profile files this program made or can sensibly
    // edit; they count as unreadable, so their contents are never replaced.
    static constexpr qsizetype MaxFileBytes = 16 * 1024 * 1024;

    TProfileFile() = default;
    explicit TProfileFile(QByteArrayView contents);

    // On any result but Loaded the profile is empty. Never throws.
    TLoadResult Load(const QString &path);

    QByteArray ReadString(QByteArrayView section, QByteArrayView key, const QByteArray &defaultValue) const;
    // Decimal with an optional sign (32-bit range), or hexadecimal after "$",
    // "x", "X", "0x" or "0X" with up to eight digits taken as the 32-bit
    // pattern; anything else gives the default.
    qint32 ReadInteger(QByteArrayView section, QByteArrayView key, qint32 defaultValue) const;
    // Read as an integer whose default is 1 or 0; non-zero is true.
    bool ReadBool(QByteArrayView section, QByteArrayView key, bool defaultValue) const;

    // The value stays on its one line: CR and LF in it become blanks. A value
    // that reading would change (blanks around it, enclosing quotation
    // marks) is written in double quotation marks, so it reads back as given.
    void WriteString(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    void WriteInteger(QByteArrayView section, QByteArrayView key, qint32 value);
    void WriteBool(QByteArrayView section, QByteArrayView key, bool value);

    QByteArray Contents() const;

    // Replaces the file whole or leaves it as it was (through a temporary file
    // beside it); where its folder is not writable but the file is, the file
    // is rewritten in place. Creates a missing file. False on failure.
    bool Save(const QString &path) const;

private:
    struct TKeyLine
    {
        qsizetype Line;
        QByteArray Value;
    };

    // Index of the section's header line and one past its last line, or -1.
    std::pair<qsizetype, qsizetype> FindSection(QByteArrayView section) const;
    std::optional<TKeyLine> FindKey(QByteArrayView section, QByteArrayView key) const;

    std::vector<QByteArray> Lines;
};

// The first bytes of a code page 932 value, no more than maxBytes, never
// ending in the first half of a double-byte character.
QByteArray CutCodePage932(QByteArrayView bytes, qsizetype maxBytes);
