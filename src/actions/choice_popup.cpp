#include "actions/choice_popup.h"

namespace {
OtevrenaVolba otevrena;
}

const OtevrenaVolba& otevrena_volba() { return otevrena; }
