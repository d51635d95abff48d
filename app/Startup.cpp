#include "app/Startup.h"

#include <QApplication>

int RunBandrix(int &argc, char **argv, const TStartHooks &)
{
    QApplication app(argc, argv);
    return 0;
}
