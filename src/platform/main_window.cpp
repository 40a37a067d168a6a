// The game in a window.
#include "platform/platform.h"
#include "rovadedu.h"

int main(int argc, char** argv)
{
    select_backend(Backend::window);
    return kralovanka_main(argc, argv);
}
