#pragma once
// The memory the start-up let go of, handed back to the system once the
// first picture is on screen.

// Asks, once per run, for the heap's free pages to be given back as soon
// as the event loop is idle; later calls do nothing.
void TrimHeapAfterFirstPicture();
