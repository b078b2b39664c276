// Compiled as a game script: must not compile, scripts reach SDL only through the engine.
#include <SDL.h>

int layeringProbe() { return SDL_INIT_VIDEO; }
