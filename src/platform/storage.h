// Making a written file last, which each system does in its own way (src/platform/posix, windows,
// web; the build compiles one of them).
#pragma once

// Called once a file of the player's has been written and closed: true when it will outlive the
// program; false makes the write a failed one.
bool keep_written_files();

// Called before a file of the player's is read: it is read as the system keeps it now, also when
// another run of the game (a browser's other tab) has written it since this one started.
void refresh_kept_files();
