// Two random sources: the game's, and the title's own for the intro restart, so that a replay of the
// game does not depend on how long the title waited.
#include "platform/platform.h"

namespace {
uint32_t game_state = 1, title_state = 1;

int next(uint32_t& state)
{
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}
}  // namespace

void seed_random(uint32_t seed)
{
    game_state = seed;
    title_state = seed ^ 0x5EEDu;
}

void seed_game_random(uint32_t seed) { game_state = seed; }

void seed_title_random(uint32_t seed) { title_state = seed; }

int game_rand() { return next(game_state); }

int title_rand() { return next(title_state); }
