#include "colorcode/NumberText.h"
