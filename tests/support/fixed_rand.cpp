// Loaded ahead of the game by the screen-reader test: every random draw is
// 0, so the first puzzle is laid untwisted (it starts solved, the globe
// unturned) and two turns by key, there and back, win it.
extern "C" int rand() {
    return 0;
}
