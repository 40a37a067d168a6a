#pragma once

// The Hint and Talk buttons; both always cost an action.
void pomoc();
void mluv();
