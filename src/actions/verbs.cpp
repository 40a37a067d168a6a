// The five verbs. Each picks its object through the choice popup; they come with it, and until then
// a verb button answers nothing.
#include "rovadedu.h"

void jdi_do() {}
void vezmi_pr() {}
void poloz_pr() {}
void prozkoum_pr() {}
void pouzij_pr() {}
