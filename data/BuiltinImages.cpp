#include "BuiltinImages.h"
