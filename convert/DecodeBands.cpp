#include "convert/DecodeBands.h"
