// The choice popup through which every verb picks its object.
#pragma once

#include "rovadedu.h"
#include "shell/input.h"  // the popup open now: otevrena_volba
