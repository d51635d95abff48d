// The number text rules both conversions decide on: formatting and reading
// numbers of the x87 extended format to the last character, independent of the
// C library's locale. Only the process-wide decimal separator changes what is
// read and written.
#pragma once

#include <cfloat>
#include <string>
#include <string_view>

#include "colorcode/BandrixError.h"

static_assert(LDBL_MANT_DIG == 64, "Bandrix needs the x87 extended format for long double");

// General format with 15 significant digits ("4.7", "1E15", "0.0001", "1.5E-7").
std::string FloatToStr(long double value);

// Throws EConvertError "'<text>' は浮動小数点数ではありません" when text is not a number.
long double StrToFloat(std::string_view text);

// Throws EConvertError "'<text>' は整数ではありません" when text is not a 32-bit integer.
int StrToInt(std::string_view text);

std::string IntToStr(int value);

// Integral exponents by repeated squaring, each step rounded; others through exp/log.
long double Power(long double base, long double exponent);

// Throws EOverflow when a result of the conversions' arithmetic left the extended range.
long double CheckedResult(long double value);

char DecimalSeparator();
void SetDecimalSeparator(char separator);
