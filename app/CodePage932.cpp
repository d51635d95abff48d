#include "app/CodePage932.h"
