/*
 * Converts between UTF-16 text and code page 932 one character at a time. ASCII is copied directly
 * and everything else goes through a platform converter: the Windows API, or iconv elsewhere.
 * Encoding keeps a character only when its bytes decode back to the same character; otherwise it
 * writes "?". Decoding uses the lead and trail byte ranges to split the input into units, and each
 * unit that fails becomes U+FFFD. Each conversion call makes its own converter.
 */
#include "app/CodePage932.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace {

// Appended once for each byte unit that FromCodePage932 cannot decode.
constexpr char16_t ReplacementCharacter = 0xFFFD;

// Converts one character (one or two UTF-16 units, one or two bytes) at a
// time, so that every failure stays confined to the character that caused it.
class TCodePage932Converter
{
public:
    TCodePage932Converter();
    ~TCodePage932Converter();
    TCodePage932Converter(const TCodePage932Converter &) = delete;
    TCodePage932Converter &operator=(const TCodePage932Converter &) = delete;

    // Both append to out only on success; on failure they return false with out unchanged.
    bool Encode(QStringView character, QByteArray &out);
    bool Decode(QByteArrayView unit, QString &out);

private:
#ifndef Q_OS_WIN
    // Without a code page 932 converter in the C library only ASCII gets
    // through; everything else follows the rules for unconvertible text.
    static bool IsOpen(iconv_t converter)
    {
        // iconv_open signals failure with (iconv_t)-1; the constructor stores that value as it is,
        // so construction never fails.
        return converter != reinterpret_cast<iconv_t>(-1);
    }
    iconv_t Encoder;
    iconv_t Decoder;
#endif
};

#ifdef Q_OS_WIN

TCodePage932Converter::TCodePage932Converter() = default;
TCodePage932Converter::~TCodePage932Converter() = default;

bool TCodePage932Converter::Encode(QStringView character, QByteArray &out)
{
    // Ample for one character, which takes at most two bytes in this code page.
    char buffer[8];
    BOOL usedDefault = FALSE;
    // WC_NO_BEST_FIT_CHARS stops mapping to look-alike characters, and usedDefault reports a
    // substituted default character; either one counts as failure.
    const int length = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, reinterpret_cast<LPCWCH>(character.utf16()),
                                           int(character.size()), buffer, int(sizeof buffer), nullptr, &usedDefault);
    if (length <= 0 || usedDefault)
        return false;
    out.append(buffer, length);
    return true;
}

bool TCodePage932Converter::Decode(QByteArrayView unit, QString &out)
{
    wchar_t buffer[4];
    // MB_ERR_INVALID_CHARS makes an invalid sequence fail with 0 instead of converting to a
    // substitute.
    const int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, unit.data(), int(unit.size()), buffer, 4);
    if (length <= 0)
        return false;
    out.append(QStringView(reinterpret_cast<const char16_t *>(buffer), length));
    return true;
}

#else

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
// The byte order is named explicitly so iconv reads and writes char16_t in host memory order;
// plain "UTF-16" may expect or emit a byte order mark.
constexpr const char *HostUtf16 = "UTF-16LE";
#else
constexpr const char *HostUtf16 = "UTF-16BE";
#endif

// One whole unit in, one whole result out, or failure.
bool ConvertWhole(iconv_t converter, const char *in, size_t inLength, char *out, size_t &outLength)
{
    // The null call resets the shift state, so a failure on an earlier unit cannot affect this
    // one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char *input = const_cast<char *>(in);
    size_t inLeft = inLength;
    char *output = out;
    size_t outLeft = outLength;
    const size_t result = iconv(converter, &input, &inLeft, &output, &outLeft);
    // Leftover input means only part of the unit converted, which also counts as failure.
    if (result == static_cast<size_t>(-1) || inLeft != 0)
        return false;
    // outLength goes in as the capacity and comes out as the bytes written: 8 in with 6 left gives
    // 2.
    outLength -= outLeft;
    return true;
}

TCodePage932Converter::TCodePage932Converter()
    : Encoder(iconv_open("CP932", HostUtf16))
    , Decoder(iconv_open(HostUtf16, "CP932"))
{
}

TCodePage932Converter::~TCodePage932Converter()
{
    if (IsOpen(Encoder))
        iconv_close(Encoder);
    if (IsOpen(Decoder))
        iconv_close(Decoder);
}

bool TCodePage932Converter::Encode(QStringView character, QByteArray &out)
{
    if (!IsOpen(Encoder))
        return false;
    char buffer[8];
    size_t length = sizeof buffer;
    if (!ConvertWhole(Encoder, reinterpret_cast<const char *>(character.utf16()),
                      size_t(character.size()) * sizeof(char16_t), buffer, length))
        return false;
    out.append(buffer, qsizetype(length));
    return true;
}

bool TCodePage932Converter::Decode(QByteArrayView unit, QString &out)
{
    if (!IsOpen(Decoder))
        return false;
    char16_t buffer[4];
    size_t length = sizeof buffer;
    if (!ConvertWhole(Decoder, unit.data(), size_t(unit.size()), reinterpret_cast<char *>(buffer), length))
        return false;
    // iconv counts bytes; dividing by two gives UTF-16 units.
    out.append(QStringView(buffer, qsizetype(length / sizeof(char16_t))));
    return true;
}

#endif

} // namespace

bool IsCodePage932LeadByte(unsigned char byte)
{
    // 0x82 and 0xE0 start a pair; 0xA0 does not, and stands as a single byte.
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsCodePage932TrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

QByteArray ToCodePage932(QStringView text)
{
    TCodePage932Converter converter;
    QByteArray out;
    // Two bytes per UTF-16 unit is the most any character here can need.
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size();) {
        const char16_t unit = text[i].unicode();
        // ASCII bypasses the converter, so it still gets through when iconv could not be opened.
        if (unit < 0x80) {
            out.append(char(unit));
            ++i;
            continue;
        }
        const qsizetype length
            = QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = text.mid(i, length);
        QByteArray bytes;
        QString back;
        // Approximations (the yen sign as a backslash ...) would come back as
        // another character: only exact round trips count as representable.
        if (converter.Encode(character, bytes) && converter.Decode(bytes, back) && back == character)
            out.append(bytes);
        else
            out.append('?');
        i += length;
    }
    return out;
}

QString FromCodePage932(QByteArrayView bytes)
{
    TCodePage932Converter converter;
    QString out;
    // Each byte yields at most one UTF-16 unit from a single-byte unit or two from a pair, so the
    // byte count is a close estimate.
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            out.append(QChar(byte));
            ++i;
            continue;
        }
        const qsizetype length
            = IsCodePage932LeadByte(byte) && i + 1 < bytes.size() && IsCodePage932TrailByte(bytes[i + 1]) ? 2 : 1;
        // On success Decode appends straight into out, so nothing is copied afterwards.
        if (!converter.Decode(bytes.sliced(i, length), out))
            out.append(QChar(ReplacementCharacter));
        i += length;
    }
    return out;
}
