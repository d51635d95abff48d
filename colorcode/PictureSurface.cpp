#include "colorcode/PictureSurface.h"
