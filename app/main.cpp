/*
 * Hands the command line to RunBandrix and returns its exit status.
 */
#include "app/Startup.h"

int main(int argc, char **argv)
{
    return RunBandrix(argc, argv);
}
