#include "platform/core/ComponentRegistry.h"
#include "pursuers/FilmDog.h"

/// The third dog of the grandpa's film, trotting in at walking pace.
class chapter1dog3 : public FilmDog {
public:
    chapter1dog3() : FilmDog(1.0f) {}
};

ENG_REGISTER_COMPONENT(chapter1dog3)
