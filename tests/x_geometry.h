// The game's window as the X server has it (not as SDL believes it is), for the window tests.
#pragma once

#include <cstdio>

// Found by its title; the position is the client area's, inside any frame a window manager adds.
struct XGeometry {
    int x = 0, y = 0, w = 0, h = 0;
};
inline XGeometry x_geometry()
{
    XGeometry g;
    FILE* p = popen("xwininfo -name KRALOVANKA 2>/dev/null", "r");
    if (!p) return g;
    char line[160];
    while (fgets(line, sizeof line, p)) {
        std::sscanf(line, " Absolute upper-left X: %d", &g.x);
        std::sscanf(line, " Absolute upper-left Y: %d", &g.y);
        std::sscanf(line, " Width: %d", &g.w);
        std::sscanf(line, " Height: %d", &g.h);
    }
    pclose(p);
    return g;
}

