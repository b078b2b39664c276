// Compiled as a game script: must not compile, scripts reach Bullet only through the engine.
#include <btBulletDynamicsCommon.h>

int layeringProbe() { return static_cast<int>(sizeof(btVector3)); }
