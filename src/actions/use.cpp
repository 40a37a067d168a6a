// Use. Not built yet: the button answers nothing.
#include "rovadedu.h"

void pouzij_pr() {}
