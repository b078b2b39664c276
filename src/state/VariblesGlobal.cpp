/*
 * Holds the program's one definition of the shared game state and its registry entries.
 */
#include "state/VariblesGlobal.h"

#include "platform/core/ComponentRegistry.h"

// Belongs in one source file only: a second expansion would define every static again and fail at
// link.
SHARED_STATICS_DEFINE(VARIBLES_GLOBAL_STATICS, VariblesGlobal, "state", "")

ENG_REGISTER_COMPONENT(VariblesGlobal)
