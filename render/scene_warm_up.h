#pragma once
// Draws, once, the states a frame uses, so that the driver has
// built its shader variants for them before the first picture is wanted.
// Reads and writes none of the game's state (no node, no orientation, no
// random draw); the first frame clears whatever it leaves in the buffers.
// Expects SetupSceneResources on the current context.
void WarmUpScene();
