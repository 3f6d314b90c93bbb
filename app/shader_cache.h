#pragma once
// Mesa keeps compiled shaders in a cache folder of its own choosing:
// XDG_CACHE_HOME as it stands, else ~/.cache of the user database's home,
// which for root may be "/". The game writes nothing outside the player's
// folders, so before EGL is first touched Mesa is sent to the player's
// cache home, or its cache is turned off when there is none. What the
// player set for Mesa's cache is left as it is.
void KeepShaderCacheInPlayersFolders();
