// A desktop system's files are read as they lie on the disk, written by any run: nothing to bring in.
#include "platform/storage.h"

void refresh_kept_files() {}
