/*
 * Parses a profile file's bytes into a vector of lines with their line ends removed. Every lookup
 * scans those lines afresh: FindSection finds the section's range of lines, and FindKey finds the
 * first key line inside that range. Reads and writes both go through FindKey. A write replaces,
 * inserts or appends single lines, and Contents joins the lines again for Save. Values pass
 * through Unquoted when read, so WriteString quotes any value that Unquoted would alter.
 */
#include "app/ProfileFile.h"

#include "app/CodePage932.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Only space and tab count as blanks; a form feed or any other control byte stays part of the
// text.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Moves two indices inward from the ends; an empty or all-blank view gives an empty view.
QByteArrayView Trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Folds only the bytes A to Z; every other byte compares as it is.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Names of different lengths never match; otherwise they are compared byte by byte after folding,
// so "Window" matches "WINDOW".
bool SameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

qsizetype IndexOf(QByteArrayView text, char c)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == c)
            return i;
    }
    return -1;
}

// The name of a header line "[name]"; a header without its closing bracket
// names what follows the opening one.
std::optional<QByteArrayView> SectionName(QByteArrayView line)
{
    const QByteArrayView text = Trimmed(line);
    // Leading blanks are allowed, so any line whose first non-blank byte is "[" is a header, even
    // a line such as "[a]=1".
    if (text.isEmpty() || text[0] != '[')
        return std::nullopt;
    const QByteArrayView rest = text.sliced(1);
    // Text after the first closing bracket is ignored, so "[ Main ] note" names "Main". A lone "["
    // gives an empty name, and that line still counts as a header.
    const qsizetype close = IndexOf(rest, ']');
    return Trimmed(close < 0 ? rest : rest.first(close));
}

struct TKeyValue
{
    QByteArrayView Key;
    QByteArrayView Value;
};

std::optional<TKeyValue> SplitKeyLine(QByteArrayView line)
{
    // Splits at the first "=", so "a=b=c" has key "a" and value "b=c". The value is kept raw here
    // and trimmed later by Unquoted. A line whose key part is empty or all blanks is not a key
    // line.
    const qsizetype equals = IndexOf(line, '=');
    if (equals < 0)
        return std::nullopt;
    const QByteArrayView key = Trimmed(line.first(equals));
    if (key.isEmpty())
        return std::nullopt;
    return TKeyValue {key, line.sliced(equals + 1)};
}

QByteArrayView Unquoted(QByteArrayView value)
{
    const QByteArrayView text = Trimmed(value);
    // The text needs at least two bytes, and the same mark must open and close it. "x" in quotes
    // gives x, while a lone quote or a value opened by a double mark and closed by a single one
    // stays as it is. Only the outer pair goes, and blanks inside the marks are kept.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return text.sliced(1, text.size() - 2);
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<qint32> ParseHexadecimal(QByteArrayView digits)
{
    // More than eight digits cannot fit 32 bits, so such a value is refused rather than truncated.
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 value = 0;
    for (const char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        // Each digit shifts the value four bits left. "FFFFFFFF" builds 0xFFFFFFFF, which as a
        // 32-bit pattern reads back as -1.
        value = value << 4 | quint32(digit);
    }
    return static_cast<qint32>(value);
}

std::optional<qint32> ParseDecimal(QByteArrayView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text = text.sliced(1);
    }
    // A sign with nothing after it, "-" or "+", gives no value.
    if (text.isEmpty())
        return std::nullopt;
    // The limit is one larger for a negative number, so "-2147483648" is accepted while
    // "2147483648" is not. Checking after each digit keeps magnitude within qint64 however long
    // the input is.
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<qint32>(negative ? -magnitude : magnitude);
}

std::optional<qint32> ParseInteger(QByteArrayView text)
{
    // The two-byte prefix is tested first, so "0x1F" is hexadecimal 31. "$10" and "x10" both give
    // 16, and "010" has no prefix and stays decimal 10.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ParseHexadecimal(text.sliced(2));
    if (!text.isEmpty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
        return ParseHexadecimal(text.sliced(1));
    return ParseDecimal(text);
}

std::vector<QByteArray> SplitLines(QByteArrayView contents)
{
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    // Each CR, LF or CR LF ends one line, and a final line without an ending is kept. An ending at
    // the very end adds no empty line: "a\r\nb\n" gives "a" and "b", while "a\n\n" gives "a" and
    // one empty line.
    for (qsizetype i = 0; i < contents.size(); ++i) {
        const char c = contents[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(contents.sliced(start, i - start).toByteArray());
        // A CR directly followed by LF is skipped over as one ending, so CR LF does not make an
        // extra empty line.
        if (c == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < contents.size())
        lines.emplace_back(contents.sliced(start).toByteArray());
    return lines;
}

} // namespace

QByteArray CutCodePage932(QByteArrayView bytes, qsizetype maxBytes)
{
    // A value within the limit is returned whole without being walked.
    if (bytes.size() <= maxBytes)
        return bytes.toByteArray();
    // Walks whole characters from the start, taking one byte or a lead byte with its trail byte,
    // and stops before any character that would pass maxBytes. With maxBytes 3 and two double-byte
    // characters, the walk ends at 2.
    qsizetype end = 0;
    while (end < maxBytes) {
        const qsizetype step = IsCodePage932LeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
        if (end + step > maxBytes)
            break;
        end += step;
    }
    return bytes.first(end).toByteArray();
}

TProfileFile::TProfileFile(QByteArrayView contents)
    : Lines(SplitLines(contents))
{
}

TProfileFile::TLoadResult TProfileFile::Load(const QString &path)
{
    Lines.clear();
    QFile file(path);
    if (!file.exists())
        return TLoadResult::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return TLoadResult::Unreadable;
    // A read sets aside as many bytes as it is asked for, so it asks for the
    // size the file gives and one byte more. Only a file that gives none (a
    // pipe, a device) or grows meanwhile is read on up to the limit.
    const qint64 size = file.size();
    // An oversized file is refused by its reported size before any byte is read.
    if (size > MaxFileBytes)
        return TLoadResult::Unreadable;
    QByteArray contents = file.read(size + 1);
    // Getting more bytes than the reported size means that size cannot be trusted. The second read
    // asks only up to one byte past the limit, so an endless source is cut off and its excess
    // still shows in the check below.
    if (contents.size() > size && file.error() == QFileDevice::NoError)
        contents += file.read(MaxFileBytes + 1 - contents.size());
    if (file.error() != QFileDevice::NoError || contents.size() > MaxFileBytes)
        return TLoadResult::Unreadable;
    Lines = SplitLines(contents);
    return TLoadResult::Loaded;
}

std::pair<qsizetype, qsizetype> TProfileFile::FindSection(QByteArrayView section) const
{
    const auto count = qsizetype(Lines.size());
    for (qsizetype header = 0; header < count; ++header) {
        const auto name = SectionName(Lines[header]);
        if (!name || !SameName(*name, section))
            continue;
        // The section runs up to the next header line of any name, or to the last line. Later
        // sections with the same name are never reached.
        qsizetype end = header + 1;
        while (end < count && !SectionName(Lines[end]))
            ++end;
        return {header, end};
    }
    return {-1, -1};
}

std::optional<TProfileFile::TKeyLine> TProfileFile::FindKey(QByteArrayView section, QByteArrayView key) const
{
    const auto [header, end] = FindSection(section);
    // With no section, header is -1 and the header >= 0 test stops the loop before any line is
    // read.
    for (qsizetype line = header + 1; header >= 0 && line < end; ++line) {
        const auto keyValue = SplitKeyLine(Lines[line]);
        if (keyValue && SameName(keyValue->Key, key))
            return TKeyLine {line, keyValue->Value.toByteArray()};
    }
    return std::nullopt;
}

QByteArray TProfileFile::ReadString(QByteArrayView section, QByteArrayView key, const QByteArray &defaultValue) const
{
    const auto found = FindKey(section, key);
    if (!found)
        return defaultValue;
    // The value is unquoted before the cut, so the quotation marks of a quoted value do not count
    // toward MaxValueBytes.
    return CutCodePage932(Unquoted(found->Value), MaxValueBytes);
}

qint32 TProfileFile::ReadInteger(QByteArrayView section, QByteArrayView key, qint32 defaultValue) const
{
    const auto found = FindKey(section, key);
    if (!found)
        return defaultValue;
    // A key that is present but holds an empty or unparsable value also gives the default.
    return ParseInteger(Unquoted(found->Value)).value_or(defaultValue);
}

bool TProfileFile::ReadBool(QByteArrayView section, QByteArrayView key, bool defaultValue) const
{
    // The default passes as 1 or 0, so a missing or unparsable key returns the given bool; any
    // other stored number, such as 2 or -1, reads as true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TProfileFile::WriteString(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    QByteArray text = value.toByteArray();
    text.replace('\r', ' ').replace('\n', ' ');
    // A value that carries its own quotation marks would lose them on reading, so it is wrapped in
    // another pair, which Unquoted then strips back off. A value with no blanks or marks at its
    // ends, including an empty one, is written bare.
    if (Unquoted(text) != QByteArrayView(text))
        text = '"' + text + '"';
    // The key is written as the caller spells it, so replacing an existing "tabindex=1" through
    // key "Tabindex" also changes its letter case.
    const QByteArray line = key.toByteArray() + '=' + text;

    // The whole line is replaced, including any blanks that stood around the "=".
    if (const auto found = FindKey(section, key)) {
        Lines[found->Line] = line;
        return;
    }
    const auto [header, end] = FindSection(section);
    // A missing section is appended after every existing line, header line first.
    if (header < 0) {
        Lines.push_back('[' + section.toByteArray() + ']');
        Lines.push_back(line);
        return;
    }
    qsizetype position = end;
    // Steps back over the blank lines that end the section, so they stay between the new key and
    // the next header. With the header at 0, a key at 1, a blank at 2 and the next header at 3,
    // the key is inserted at 2. The step never goes back past the line after the header.
    while (position - 1 > header && Trimmed(Lines[position - 1]).isEmpty())
        --position;
    Lines.insert(Lines.begin() + position, line);
}

void TProfileFile::WriteInteger(QByteArrayView section, QByteArrayView key, qint32 value)
{
    WriteString(section, key, QByteArray::number(value));
}

void TProfileFile::WriteBool(QByteArrayView section, QByteArrayView key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

QByteArray TProfileFile::Contents() const
{
    QByteArray contents;
    // Every line ends in CR LF, the last one included; an empty profile gives no bytes.
    for (const QByteArray &line : Lines)
        contents += line + "\r\n";
    return contents;
}

bool TProfileFile::Save(const QString &path) const
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray contents = Contents();
    // A short write discards the temporary file, so the old file stays as it was.
    if (file.write(contents) != contents.size()) {
        file.cancelWriting();
        return false;
    }
    // The new contents become final only here; false when that step fails.
    return file.commit();
}
