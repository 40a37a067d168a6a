// Examine. Not built yet: the button answers nothing.
#include "rovadedu.h"

void prozkoum_pr() {}
