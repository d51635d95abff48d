// The program icon as the window and the task bar show it, built from the
// drawings embedded in the program. The About box uses the 256-colour drawing
// on cyan instead, embedded as ":/icons/bandrix-32.png".
#pragma once

#include <QIcon>

// Every drawn size, from 16 to 256 pixels, on a transparent background.
QIcon ProgramIcon();
