#pragma once

// The title menu, until the player quits.
void titulni_smycka();
