#include "convert/EncodeValue.h"
