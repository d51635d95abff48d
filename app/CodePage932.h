// Code page 932 (Windows-31J: Shift_JIS with the NEC and IBM extensions), the
// byte encoding of the settings file. Only the settings-file module converts
// to and from it; everywhere else texts are Unicode.
//
// Conversion is strict in both directions, so that a text written and read
// back is the text that was written:
// - a character that code page 932 cannot hold, or can only approximate
//   (the yen sign, the wave dash U+301C ...), is written as "?";
// - a byte or byte pair that spells no character reads as U+FFFD, one per
//   bad unit, so the damage is visible in the field instead of silently
//   turning into a different character. A lead byte takes the next byte as
//   its pair only when that byte is a valid trail byte.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

QByteArray ToCodePage932(QStringView text);
QString FromCodePage932(QByteArrayView bytes);

// The first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
bool IsCodePage932LeadByte(unsigned char byte);
// A byte that can follow a lead byte (0x40-0x7E, 0x80-0xFC).
bool IsCodePage932TrailByte(unsigned char byte);
