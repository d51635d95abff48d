// Errors the user sees. Each carries the exact text of its message box; the
// application's event dispatch catches them and shows the general error report.
#pragma once

#include <stdexcept>
#include <string>

class EBandrixError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number or not an integer.
class EConvertError : public EBandrixError
{
public:
    using EBandrixError::EBandrixError;
};

// An arithmetic result beyond the range of the extended format.
class EOverflow : public EBandrixError
{
public:
    EOverflow()
        : EBandrixError("浮動小数点数のオーバーフロー")
    {
    }
};
