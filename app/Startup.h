// Program start and end, in the order the program needs: style binding,
// application title, main window with its restored settings, About box,
// event loop, save at close, release of the style binding.
#pragma once

#include <QString>
#include <functional>

class TForm1;

struct TStartHooks
{
    QString SettingsPath; // empty: the default location
    std::function<void(TForm1 &)> FirstPaint; // runs once after the main window's first paint
};

int RunBandrix(int &argc, char **argv, const TStartHooks &hooks = {});
