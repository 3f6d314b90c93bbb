#pragma once
// Without XDG_RUNTIME_DIR (su, ssh, a bare startx) Qt says so on standard
// error each time it looks for a sandbox's files there. The game keeps
// nothing in that folder: the line tells the player nothing.
void DropRuntimeFolderNotice();
