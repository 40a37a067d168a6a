// Take and Drop. Not built yet: the buttons answer nothing.
#include "rovadedu.h"

void vezmi_pr() {}
void poloz_pr() {}
