#include "theme/ComCtrlsXP.h"
