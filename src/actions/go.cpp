// Go. Not built yet: the button answers nothing.
#include "rovadedu.h"

void jdi_do() {}
