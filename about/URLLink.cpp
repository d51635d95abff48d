#include "about/URLLink.h"
