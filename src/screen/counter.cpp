// The action counter: the score, in the bottom right corner.
#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "screen/panels.h"

void print_ukon()
{
    const Obdelnik& c = pocitadlo;
    auto b = create_bitmap(c.x2 - c.x1 + 1, c.y2 - c.y1 + 1);
    textprintf_centre(b.get(), font2(), 30, 0, barva_zlata, "%d", ukony);
    blit(b.get(), screen, 0, 0, c.x1, c.y1, b->w, b->h);
    trace("counter " + std::to_string(ukony));
}
