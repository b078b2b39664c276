/*
 * Defines the shared statics that the header's macro list names.
 */
#include "pursuers/DogGrandpaStatics.h"

SHARED_STATICS_DEFINE(DOG_GRANDPA_STATICS, DogGrandpaStatics, "state", "DogGrandpa.")
